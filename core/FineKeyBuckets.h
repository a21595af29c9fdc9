#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quillfen {

// A queue of entries by a key of double precision for an A* whose every step raises the key
// by more than `Width` and by less than `Slots * Width` less one width, taken in the order of
// the key rounded down to a multiple of `Width`: entries that round alike come out in any
// order. Each step then lands in a later multiple than the entry it came from, so an entry is
// taken only after every entry before it on its way; and every queued key lies within the
// slots' reach of the lowest, so the slots, taken round and round, hold them all. A bit for
// each slot finds the next one that holds an entry without visiting the empty ones. Each slot
// is a chain of links in one store, and a push takes the link last freed: the few links in
// use lie close together and stay in the cache.
template <typename Entry, std::size_t Slots = 4096>
class FineKeyBuckets {
  static_assert(std::has_single_bit(Slots) && Slots % 64 == 0 && Slots <= std::size_t{64} * 64);

 public:
  static constexpr double Width = 1.0 / 1024.0;

  // Empties the queue, keeping its storage.
  void Clear() {
    for (std::size_t word = 0; word < Words; ++word) {
      for (std::uint64_t bits = held_[word]; bits != 0; bits &= bits - 1) {
        heads_[word * 64 + static_cast<std::size_t>(std::countr_zero(bits))] = None;
      }
      held_[word] = 0;
    }
    links_.clear();
    freed_ = None;
    words_ = 0;
    cursor_ = 0;
    queued_ = 0;
  }

  bool Empty() const { return queued_ == 0; }

  // `key` is no lower than the key of the entry last taken, or the first pushed.
  void Push(double key, const Entry& entry) {
    const std::size_t slot = SlotOf(key);
    std::uint32_t link = freed_;
    if (link != None) {
      freed_ = links_[link].next;
    } else {
      link = static_cast<std::uint32_t>(links_.size());
      links_.emplace_back();
    }
    links_[link] = {entry, heads_[slot]};
    heads_[slot] = link;
    held_[slot / 64] |= std::uint64_t{1} << (slot % 64);
    words_ |= std::uint64_t{1} << (slot / 64);
    ++queued_;
  }

  // An entry of the lowest rounded key; the queue holds one.
  Entry PopLowest() {
    const std::size_t slot = NextHeldSlot();
    cursor_ = slot;
    const std::uint32_t link = heads_[slot];
    Link& taken = links_[link];
    const Entry entry = taken.entry;
    heads_[slot] = taken.next;
    taken.next = freed_;
    freed_ = link;
    if (heads_[slot] == None) {
      held_[slot / 64] &= ~(std::uint64_t{1} << (slot % 64));
      if (held_[slot / 64] == 0) words_ &= ~(std::uint64_t{1} << (slot / 64));
    }
    --queued_;
    return entry;
  }

 private:
  static constexpr std::size_t Words = Slots / 64;
  static constexpr std::uint32_t None = ~std::uint32_t{0};

  // An entry and the link pushed before it into the same slot, or after it popped, the link
  // freed before it.
  struct Link {
    Entry entry;
    std::uint32_t next;
  };

  static constexpr std::array<std::uint32_t, Slots> Unlinked() {
    std::array<std::uint32_t, Slots> heads{};
    heads.fill(None);
    return heads;
  }

  static std::size_t SlotOf(double key) {
    return static_cast<std::size_t>(static_cast<std::uint64_t>(key * (1.0 / Width)) % Slots);
  }

  // The first slot holding an entry from the cursor on, round the end to the beginning.
  std::size_t NextHeldSlot() const {
    const std::size_t word = cursor_ / 64;
    // The cursor's own word, from the cursor's bit on.
    if (const std::uint64_t rest = held_[word] & (~std::uint64_t{0} << (cursor_ % 64)); rest) {
      return word * 64 + static_cast<std::size_t>(std::countr_zero(rest));
    }
    // The words after it, then those from the first, the cursor's own last (its bits below
    // the cursor: the keys that went round the end).
    const std::uint64_t later = word + 1 < 64 ? ~std::uint64_t{0} << (word + 1) : 0;
    const std::uint64_t after = words_ & later;
    const std::uint64_t all = after != 0 ? after : words_;
    const auto next = static_cast<std::size_t>(std::countr_zero(all));
    return next * 64 + static_cast<std::size_t>(std::countr_zero(held_[next]));
  }

  std::array<std::uint32_t, Slots> heads_ = Unlinked();  // each slot's last link pushed
  std::vector<Link> links_;
  std::uint32_t freed_ = None;  // the link last popped
  std::array<std::uint64_t, Words> held_{};
  std::uint64_t words_ = 0;  // a bit for each word of `held_` with a bit set
  std::size_t cursor_ = 0;
  std::size_t queued_ = 0;
};

}  // namespace quillfen
