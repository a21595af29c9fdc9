#include "bench/soak/HeapSoak.h"

#include <malloc.h>

#include <algorithm>
#include <memory>

#include "tests/robustness/driver/FrameDriver.h"
#include "tests/robustness/driver/RandomActions.h"

namespace quillfen {
namespace {

constexpr std::int64_t SessionFrames = 2'000;
constexpr std::int64_t CellSizeSteps = 16;

// Start and target on one cell at cell size 4: the search closes all 206 x 192 cells, so the
// node lists and the search's storage reach their largest at once.
std::vector<UserAction> LargestSearch() {
  return {UserAction::TrackBar(0),       UserAction::Frames(1),
          UserAction::Pointer(400, 400), UserAction::Keys(std::int64_t{1} << 1 | 1 << 2),
          UserAction::Frames(2),         UserAction::Keys(0),
          UserAction::Control(10),       UserAction::Frames(1)};
}

// Every session of the soak, made before anything is measured so that the list itself
// stays the same size throughout. The soak follows one run of the program, so the user never
// closes it: a new program would grow its pools afresh.
std::vector<std::vector<UserAction>> Sessions(std::uint64_t seed, std::int64_t frames) {
  std::vector<std::vector<UserAction>> sessions;
  for (std::int64_t done = 0, index = 0; done < frames; done += SessionFrames, ++index) {
    std::vector<UserAction> session = RandomUserSession(seed + static_cast<std::uint64_t>(index),
                                                        index % CellSizeSteps, SessionFrames);
    for (UserAction& action : session) {
      if (action.What == UserAction::Kind::CloseWindow) action = UserAction::Other(15);
      if (action.What == UserAction::Kind::HoldKeys) action.Value &= ~EscapeKeyBit;
    }
    sessions.push_back(std::move(session));
  }
  return sessions;
}

std::int64_t TrendOver(const std::vector<std::int64_t>& samples) {
  const auto count = static_cast<double>(samples.size());
  if (samples.size() < 2) return 0;
  double meanX = (count - 1) / 2;
  double meanY = 0;
  for (std::int64_t sample : samples) meanY += static_cast<double>(sample) / count;
  double covariance = 0;
  double variance = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    covariance += (static_cast<double>(i) - meanX) * (static_cast<double>(samples[i]) - meanY);
    variance += (static_cast<double>(i) - meanX) * (static_cast<double>(i) - meanX);
  }
  return static_cast<std::int64_t>(covariance / variance * (count - 1));
}

}  // namespace

std::int64_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
}

SoakFigures RunHeapSoak(const SoakPlan& plan) {
  const std::vector<std::vector<UserAction>> warmUp = Sessions(plan.Seed, plan.WarmUpFrames);
  const std::vector<std::vector<UserAction>> measured =
      Sessions(plan.Seed + 1'000'000, plan.MeasuredFrames);
  SoakFigures figures;
  figures.HeapSamples.reserve(
      static_cast<std::size_t>(plan.MeasuredFrames / plan.SampleEvery + SessionFrames));

  FrameDriver driver(plan.Seed);
  const auto play = [&](const UserAction& action) {
    if (std::optional<Violation> broken = driver.Apply(action)) {
      if (figures.Violations++ == 0) figures.FirstViolation = broken->Rule + ": " + broken->Detail;
    }
  };
  for (const UserAction& action : LargestSearch()) play(action);
  for (const auto& session : warmUp) {
    for (const UserAction& action : session) play(action);
  }

  const std::int64_t start = driver.FramesRun();
  std::int64_t nextSample = start;
  for (const auto& session : measured) {
    for (const UserAction& action : session) {
      const std::int64_t before = driver.FramesRun();
      play(action);
      for (std::int64_t frame = before + 1; frame <= driver.FramesRun(); ++frame) {
        if (plan.PlantedLeakBytes > 0 && frame % plan.PlantedLeakEvery == 0) {
          // The planted leak: memory taken and never given back.
          std::make_unique<std::byte[]>(plan.PlantedLeakBytes).release();
        }
      }
      if (driver.FramesRun() >= nextSample) {
        figures.HeapSamples.push_back(HeapInUse());
        nextSample += plan.SampleEvery;
      }
    }
  }
  figures.Frames = driver.FramesRun() - start;
  figures.ProgramStarts = driver.ProgramStarts();
  figures.Searches = driver.SearchesRun();
  const std::int64_t first = figures.HeapSamples.front();
  figures.MostGrowth =
      *std::max_element(figures.HeapSamples.begin(), figures.HeapSamples.end()) - first;
  figures.TrendGrowth = TrendOver(figures.HeapSamples);
  return figures;
}

}  // namespace quillfen
