#include "platform/SystemRandom.h"

#include <chrono>

namespace quillfen {
namespace {

// random_device may be deterministic on some platforms; the clock keeps runs apart there.
std::seed_seq RunSeed() {
  std::random_device entropy;
  const auto ticks =
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return std::seed_seq{entropy(), entropy(), static_cast<std::uint32_t>(ticks),
                       static_cast<std::uint32_t>(ticks >> 32)};
}

}  // namespace

std::mt19937_64& SystemRandom::Engine() {
  if (!engine_) {
    std::seed_seq seed = RunSeed();
    engine_.emplace(seed);
  }
  return *engine_;
}

std::int64_t SystemRandom::RandomInt(std::int64_t n) {
  if (n <= 0) return 0;
  std::uniform_int_distribution<std::int64_t> draw(0, n);
  return draw(Engine());
}

}  // namespace quillfen
