#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quillfen {

// The cells a Dijkstra or A* has reached but not yet settled, by the value it settles them in
// the order of, where no step raises that value by more than `Spread`. Every queued value then
// lies between the lowest one and Spread beyond it, so Spread + 1 buckets taken round and
// round hold them all, and the cursor that finds the lowest only ever moves forward: no heap,
// no comparisons.
template <std::int32_t Spread>
class CostBuckets {
 public:
  // The cursor starts at `lowest`, the lowest value ever to be pushed.
  explicit CostBuckets(std::int32_t lowest) : cursor_(lowest) {}

  // Empties the buckets, keeping their storage, and starts again as a new queue would.
  void Restart(std::int32_t lowest) {
    for (std::vector<std::uint32_t>& bucket : buckets_) bucket.clear();
    cursor_ = lowest;
    queued_ = 0;
  }

  // `value` lies between the cursor and Spread beyond it: between the value last taken, or
  // the lowest before any, and Spread beyond that.
  void Push(std::int32_t value, std::uint32_t cell) {
    buckets_[Slot(value)].push_back(cell);
    ++queued_;
  }

  // Takes a cell of the lowest queued value into `value` and `cell`; false once none is left.
  bool PopLowest(std::int32_t& value, std::uint32_t& cell) {
    if (queued_ == 0) return false;
    while (buckets_[Slot(cursor_)].empty()) ++cursor_;
    std::vector<std::uint32_t>& bucket = buckets_[Slot(cursor_)];
    value = cursor_;
    cell = bucket.back();
    bucket.pop_back();
    --queued_;
    return true;
  }

  // Every cell still queued, once for each time it is.
  template <typename Visit>
  void ForEachQueued(Visit&& visit) const {
    for (const std::vector<std::uint32_t>& bucket : buckets_) {
      for (const std::uint32_t cell : bucket) visit(cell);
    }
  }

 private:
  static std::size_t Slot(std::int32_t value) {
    return static_cast<std::size_t>(value) % static_cast<std::size_t>(Spread + 1);
  }

  std::array<std::vector<std::uint32_t>, Spread + 1> buckets_;
  std::int32_t cursor_;
  std::size_t queued_ = 0;
};

}  // namespace quillfen
