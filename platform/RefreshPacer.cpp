#include "platform/RefreshPacer.h"

#include <thread>

namespace quillfen {
namespace {

constexpr double FallbackRateHz = 60.0;

double UsableRate(double hz) {
  return hz >= 1.0 && hz <= 1000.0 ? hz : FallbackRateHz;
}

}  // namespace

RefreshPacer::RefreshPacer(double refreshRateHz)
    : interval_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / UsableRate(refreshRateHz)))),
      origin_(Clock::now()) {}

RefreshPacer::Clock::time_point RefreshPacer::NextTick(Clock::time_point now) const {
  const auto elapsedTicks = (now - origin_) / interval_;
  return origin_ + (elapsedTicks + 1) * interval_;
}

void RefreshPacer::WaitForNextTick() const {
  std::this_thread::sleep_until(NextTick(Clock::now()));
}

}  // namespace quillfen
