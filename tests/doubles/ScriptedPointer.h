#pragma once

#include <cstdint>

#include "platform/Pointer.h"

namespace quillfen {

// A pointer the test places. Coordinates are returned as set, so a test can also give one
// query -1 and the other a position (the pointer left between the two reads).
class ScriptedPointer final : public Pointer {
 public:
  ScriptedPointer() = default;
  ScriptedPointer(std::int64_t x, std::int64_t y) : x_(x), y_(y) {}

  void MoveTo(std::int64_t x, std::int64_t y) {
    x_ = x;
    y_ = y;
  }
  // Outside the client area both queries give -1.
  void MoveOutside() { MoveTo(-1, -1); }

  std::int64_t WindowPointerX() const override { return x_; }
  std::int64_t WindowPointerY() const override { return y_; }

 private:
  std::int64_t x_ = -1;
  std::int64_t y_ = -1;
};

}  // namespace quillfen
