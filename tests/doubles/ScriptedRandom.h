#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <vector>

#include "platform/Random.h"

namespace quillfen {

// A random source that hands out queued values in order, then `whenEmpty` for every further
// draw. It returns values as queued, whatever the bound, and records the bound of each draw.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::int64_t whenEmpty = 0) : whenEmpty_(whenEmpty) {}

  void Queue(std::int64_t value) { queued_.push_back(value); }
  void Queue(std::initializer_list<std::int64_t> values) {
    queued_.insert(queued_.end(), values.begin(), values.end());
  }

  std::int64_t RandomInt(std::int64_t n) override {
    bounds_.push_back(n);
    if (queued_.empty()) return whenEmpty_;
    const std::int64_t value = queued_.front();
    queued_.pop_front();
    return value;
  }

  std::size_t Draws() const { return bounds_.size(); }
  const std::vector<std::int64_t>& Bounds() const { return bounds_; }
  std::size_t Remaining() const { return queued_.size(); }

 private:
  std::deque<std::int64_t> queued_;
  std::int64_t whenEmpty_;
  std::vector<std::int64_t> bounds_;
};

}  // namespace quillfen
