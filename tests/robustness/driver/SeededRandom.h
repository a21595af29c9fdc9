#pragma once

#include <cstdint>

#include "platform/Random.h"

namespace quillfen {

// A reproducible random source for the map fill: the same seed gives the same fills, so a
// failing session can be played again exactly.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

  std::int64_t RandomInt(std::int64_t n) override {
    if (n <= 0) return 0;
    return static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(n + 1));
  }

 private:
  // SplitMix64: tiny and well mixed; the slight bias of the modulo does not matter here.
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  std::uint64_t state_;
};

}  // namespace quillfen
