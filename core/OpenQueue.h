#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quillfen {

// The open entries of a search in the order in which it takes them: lowest F first, and
// among equal F the one pushed first. Entries are numbered by their push since the last
// `Clear` (0, 1, 2, ...), and the search numbers its open records the same way; there is
// room for a fixed number of pushes between two `Clear`s.
//
// One first-in-first-out bucket per F value keeps the push order within a value; a bit per
// value marks the buckets that hold entries, so the lowest one is found 64 values at a time.
// F may go down between pops; the lowest bucket then simply moves back. An entry whose
// record has left the open list some other way stays behind; the search skips it.
class OpenQueue {
 public:
  explicit OpenQueue(std::size_t capacity) : next_(capacity, None) {}

  void Clear();
  bool Empty() const { return pending_ == 0; }

  [[gnu::always_inline]] void Push(std::int32_t f) {
    const auto value = static_cast<std::size_t>(f);
    if (value >= buckets_.size()) Grow(value);
    const std::uint32_t entry = pushed_++;
    next_[entry] = None;
    std::uint64_t& word = filled_[value / 64];
    const std::uint64_t bit = std::uint64_t{1} << (value % 64);
    Bucket& bucket = buckets_[value];
    if ((word & bit) != 0) {
      next_[bucket.last] = entry;
    } else {
      word |= bit;
      bucket.first = entry;
    }
    bucket.last = entry;
    lowest_ = std::min(lowest_, value);
    highest_ = std::max(highest_, value);
    ++pending_;
  }

  // Removes the first entry and returns its number. The queue must not be empty.
  [[gnu::always_inline]] std::uint32_t PopFirst() {
    const std::size_t value = LowestFilledValue();
    lowest_ = value;
    Bucket& bucket = buckets_[value];
    const std::uint32_t entry = bucket.first;
    bucket.first = next_[entry];
    if (bucket.first == None) filled_[value / 64] &= ~(std::uint64_t{1} << (value % 64));
    --pending_;
    return entry;
  }

 private:
  static constexpr std::uint32_t None = UINT32_MAX;
  struct Bucket {
    std::uint32_t first = None;  // valid while the bucket's bit is set
    std::uint32_t last = None;
  };

  std::size_t LowestFilledValue() const {
    std::size_t word = lowest_ / 64;
    std::uint64_t bits = filled_[word] & (~std::uint64_t{0} << (lowest_ % 64));
    while (bits == 0) bits = filled_[++word];
    return word * 64 + static_cast<std::size_t>(std::countr_zero(bits));
  }
  void Grow(std::size_t value);

  std::vector<Bucket> buckets_;        // by F
  std::vector<std::uint64_t> filled_;  // a bit per F: the bucket holds entries
  std::vector<std::uint32_t> next_;    // by entry: the next entry of its bucket
  std::size_t lowest_ = SIZE_MAX;      // no filled bucket lies below it
  std::size_t highest_ = 0;            // no filled bucket lies above it
  std::uint32_t pushed_ = 0;
  std::size_t pending_ = 0;
};

}  // namespace quillfen
