#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "platform/Random.h"

namespace quillfen {

// The program's random source. It seeds itself at its first draw from the system's entropy
// source mixed with the clock, so two runs fill the map differently; nothing sets a seed.
class SystemRandom final : public RandomSource {
 public:
  // Uniform over 0 to n inclusive; 0 when n is not positive.
  std::int64_t RandomInt(std::int64_t n) override;

 private:
  std::mt19937_64& Engine();

  std::optional<std::mt19937_64> engine_;
};

}  // namespace quillfen
