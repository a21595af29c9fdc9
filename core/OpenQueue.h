#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace quillfen {

// The open entries of a search in the order in which it takes them: lowest F first, and
// among equal F the one pushed first. The search pushes the cells it opens, each at most once
// per run, and gets them back.
//
// One first-in-first-out bucket per F value keeps the push order within a value; a bit per
// value marks the buckets that hold entries, so the lowest one is found 64 values at a time,
// and a mark that is always set beyond the values ends the search for one in an empty queue.
// F may go down between pops; the lowest bucket then simply moves back. An entry whose
// record has left the open list some other way stays behind; the search skips it.
//
// The storage lives as long as the queue; each search works through a `Run`, a small value
// that it keeps in registers, and which empties the queue again when it ends. The window's
// searches keep to the room for values they made the queue with (`Run`); a search of a
// large map cannot know its highest F beforehand without room for far more values than it
// ever meets, so its run (`GrowingRun`) makes more room when an F lies beyond it.
class OpenQueue {
  struct Bucket {
    std::uint32_t first;  // valid while the bucket's bit is set
    std::uint32_t last;
  };

 public:
  // Room for entries below `entries` and F values below `values`; the caller keeps to both,
  // or to the entries alone with a `GrowingRun`.
  OpenQueue(std::size_t entries, std::size_t values);

  template <bool Grows>
  class BasicRun {
   public:
    explicit BasicRun(OpenQueue& queue)
        : queue_(queue),
          buckets_(queue.buckets_.get()),
          filled_(queue.filled_.data()),
          next_(queue.next_.get()),
          end_(queue.values_) {}
    // Only the marks of this run can be left; the buckets need nothing. Inline, so that the
    // run stays in the search's registers.
    ~BasicRun() {
      if (lowest_ <= highest_) std::fill(filled_ + lowest_ / 64, filled_ + highest_ / 64 + 1, 0);
    }
    BasicRun(const BasicRun&) = delete;
    BasicRun& operator=(const BasicRun&) = delete;

    // `entry` lies below the queue's room for entries and was not pushed before in this run.
    [[gnu::always_inline]] void Push(std::int32_t f, std::uint32_t entry) {
      const auto value = static_cast<std::size_t>(f);
      if constexpr (Grows) {
        if (value >= end_) [[unlikely]]
          MakeRoomFor(value);
      }
      std::uint64_t& word = filled_[value / 64];
      const std::uint64_t bit = std::uint64_t{1} << (value % 64);
      Bucket& bucket = buckets_[value];
      if ((word & bit) != 0) {
        next_[bucket.last] = entry;
      } else {
        // A bucket that holds entries already lies within the bounds.
        word |= bit;
        bucket.first = entry;
        lowest_ = std::min(lowest_, value);
        highest_ = std::max(highest_, value);
      }
      bucket.last = entry;
    }

    // Removes the first entry into `entry`, or says that the queue is empty: the mark beyond
    // the room for values ends the scan, so the queue keeps no count.
    [[gnu::always_inline]] bool TryPopFirst(std::uint32_t& entry) {
      const std::size_t value = LowestFilled();
      if (value >= end_) return false;
      entry = TakeFirst(value);
      return true;
    }

   private:
    // The lowest value whose bucket holds entries, or the mark's beyond the room for values.
    [[gnu::always_inline]] std::size_t LowestFilled() const {
      std::size_t word = lowest_ / 64;
      std::uint64_t bits = filled_[word] & (~std::uint64_t{0} << (lowest_ % 64));
      while (bits == 0) bits = filled_[++word];
      return word * 64 + static_cast<std::size_t>(std::countr_zero(bits));
    }

    [[gnu::always_inline]] std::uint32_t TakeFirst(std::size_t value) {
      lowest_ = value;
      Bucket& bucket = buckets_[value];
      const std::uint32_t entry = bucket.first;
      if (entry == bucket.last) {
        filled_[value / 64] &= ~(std::uint64_t{1} << (value % 64));
      } else {
        bucket.first = next_[entry];
      }
      return entry;
    }

    [[gnu::noinline]] void MakeRoomFor(std::size_t value) {
      queue_.Grow(value + 1, lowest_, highest_);
      buckets_ = queue_.buckets_.get();
      filled_ = queue_.filled_.data();
      end_ = queue_.values_;
    }

    OpenQueue& queue_;
    Bucket* buckets_;
    std::uint64_t* filled_;
    std::uint32_t* next_;
    std::size_t end_;            // the room for values; the mark lies at or beyond it
    std::size_t lowest_ = end_;  // no filled bucket lies below it
    std::size_t highest_ = 0;    // no filled bucket lies above it
  };

  using Run = BasicRun<false>;
  using GrowingRun = BasicRun<true>;

 private:
  // Room for values below `values` at least, the buckets from `lowest` to `highest` kept.
  void Grow(std::size_t values, std::size_t lowest, std::size_t highest);

  // Buckets are written before they are read (their bit says so), so they need no zeroing.
  std::size_t values_;
  std::unique_ptr<Bucket[]> buckets_;
  // A bit per F: the bucket holds entries; one more word holds the mark beyond the values,
  // which no run clears, since no value lies in its word.
  std::vector<std::uint64_t> filled_;
  // By entry: the next entry of its bucket, written when that entry is pushed.
  std::unique_ptr<std::uint32_t[]> next_;
};

}  // namespace quillfen
