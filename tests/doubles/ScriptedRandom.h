#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <limits>

#include "platform/Random.h"

namespace quillfen {

// A random source that hands out queued values in order, then `whenEmpty` for every further
// draw. It returns values as queued, whatever the bound, and keeps the range of bounds asked.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::int64_t whenEmpty = 0) : whenEmpty_(whenEmpty) {}

  void Queue(std::int64_t value) { queued_.push_back(value); }
  void Queue(std::initializer_list<std::int64_t> values) {
    queued_.insert(queued_.end(), values.begin(), values.end());
  }

  std::int64_t RandomInt(std::int64_t n) override {
    ++draws_;
    lowestBound_ = std::min(lowestBound_, n);
    highestBound_ = std::max(highestBound_, n);
    if (queued_.empty()) return whenEmpty_;
    const std::int64_t value = queued_.front();
    queued_.pop_front();
    return value;
  }

  std::size_t Draws() const { return draws_; }
  std::size_t Remaining() const { return queued_.size(); }
  // Meaningful once something was drawn.
  std::int64_t LowestBound() const { return lowestBound_; }
  std::int64_t HighestBound() const { return highestBound_; }

 private:
  std::deque<std::int64_t> queued_;
  std::int64_t whenEmpty_;
  std::size_t draws_ = 0;
  std::int64_t lowestBound_ = std::numeric_limits<std::int64_t>::max();
  std::int64_t highestBound_ = std::numeric_limits<std::int64_t>::min();
};

}  // namespace quillfen
