#pragma once

#include <cstdint>

namespace quillfen {

// Pseudo-random integers drawn uniformly from 0 to n inclusive.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual std::int64_t RandomInt(std::int64_t n) = 0;
};

}  // namespace quillfen
