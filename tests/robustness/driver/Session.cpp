#include "tests/robustness/driver/Session.h"

#include <utility>

#include "tests/robustness/driver/FrameDriver.h"

namespace quillfen {
namespace {

// Replays candidates of a shrink, counting them against the budget.
class Shrinker {
 public:
  Shrinker(const SessionReplay& replay, std::string rule, int budget)
      : replay_(replay), rule_(std::move(rule)), budget_(budget) {}

  bool StillFails(const std::vector<UserAction>& candidate) {
    if (budget_ <= 0) return false;
    --budget_;
    const std::optional<SessionFailure> failure = replay_(candidate);
    return failure && failure->What.Rule == rule_;
  }
  bool Spent() const { return budget_ <= 0; }

  // Takes out runs of actions, long runs first, while the list still fails.
  bool DropRuns(std::vector<UserAction>& actions) {
    bool improved = false;
    for (std::size_t run = actions.size() / 2; run >= 1 && !Spent(); run /= 2) {
      for (std::size_t first = 0; first + run <= actions.size() && !Spent();) {
        std::vector<UserAction> candidate = actions;
        candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(first),
                        candidate.begin() + static_cast<std::ptrdiff_t>(first + run));
        if (StillFails(candidate)) {
          actions = std::move(candidate);
          improved = true;
        } else {
          first += run;
        }
      }
    }
    return improved;
  }

  bool ShortenFrameRuns(std::vector<UserAction>& actions) {
    bool improved = false;
    for (std::size_t i = 0; i < actions.size() && !Spent(); ++i) {
      if (actions[i].What != UserAction::Kind::RunFrames || actions[i].Value == 1) continue;
      std::vector<UserAction> candidate = actions;
      candidate[i].Value = 1;
      if (StillFails(candidate)) {
        actions = std::move(candidate);
        improved = true;
      }
    }
    return improved;
  }

 private:
  const SessionReplay& replay_;
  std::string rule_;
  int budget_;
};

}  // namespace

std::optional<SessionFailure> RunSession(std::span<const UserAction> actions, std::uint64_t seed,
                                         SessionTotals* totals) {
  // One checker and one screen serve every session of the thread; sessions never nest.
  thread_local DriverShared shared;
  FrameDriver driver(seed, shared);
  std::optional<SessionFailure> failure;
  for (std::size_t i = 0; i < actions.size() && !failure; ++i) {
    if (std::optional<Violation> broken = driver.Apply(actions[i])) {
      failure = SessionFailure{i, driver.FramesRun(), std::move(*broken)};
    }
  }
  if (totals != nullptr) {
    totals->Frames += driver.FramesRun();
    totals->Searches += driver.SearchesRun();
    totals->ProgramStarts += driver.ProgramStarts();
  }
  return failure;
}

std::vector<UserAction> ShrinkFailingSession(std::vector<UserAction> actions,
                                             const SessionFailure& failure,
                                             const SessionReplay& replay, int replayBudget) {
  actions.resize(std::min(actions.size(), failure.ActionIndex + 1));
  Shrinker shrinker(replay, failure.What.Rule, replayBudget);
  bool improved = true;
  while (improved && !shrinker.Spent()) {
    improved = shrinker.DropRuns(actions);
    improved = shrinker.ShortenFrameRuns(actions) || improved;
  }
  return actions;
}

std::string DescribeFailure(std::uint64_t seed, const SessionFailure& failure,
                            std::span<const UserAction> shrunk) {
  return "seed " + std::to_string(seed) + ": frame " + std::to_string(failure.Frame) + " (action " +
         std::to_string(failure.ActionIndex + 1) + ") broke [" + failure.What.Rule + "] " +
         failure.What.Detail + "\nshortest failing list (" + std::to_string(shrunk.size()) +
         " actions; as a frame-fuzzer input: " +
         HexText(EncodeSession({seed, {shrunk.begin(), shrunk.end()}})) + "):\n" + Describe(shrunk);
}

}  // namespace quillfen
