#include "core/OpenQueue.h"

namespace quillfen {

void OpenQueue::Clear() {
  if (lowest_ <= highest_) {
    std::fill(filled_.begin() + static_cast<std::ptrdiff_t>(lowest_ / 64),
              filled_.begin() + static_cast<std::ptrdiff_t>(highest_ / 64 + 1), 0);
  }
  pushed_ = 0;
  lowest_ = SIZE_MAX;
  highest_ = 0;
  pending_ = 0;
}

void OpenQueue::Grow(std::size_t value) {
  // Whole words of values, grown geometrically so that the first searches size it for good.
  const std::size_t size = (std::max(value + 1, 2 * buckets_.size()) + 63) / 64 * 64;
  buckets_.resize(size);
  filled_.resize(size / 64, 0);
}

}  // namespace quillfen
