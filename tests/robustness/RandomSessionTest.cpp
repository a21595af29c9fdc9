// Long seeded sessions of a random user at every cell size, with every search and frame
// checked. The default is short enough for every run of the sanitizer build:
//   QUILLFEN_ROBUST_FRAMES=1000000  frames over all sixteen cell sizes (default 24000)
//   QUILLFEN_ROBUST_SEED=<n>        another set of sessions (default 1)
//   QUILLFEN_ROBUST_REPLAY=<seed>,<step>,<frames>  one session, as a failure names it, in the
//                                   otherwise skipped RandomUserSessionReplay test
//   QUILLFEN_ROBUST_INPUT=<hex>     a printed reproducer, played in the same test
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "tests/robustness/driver/RandomActions.h"
#include "tests/robustness/driver/Session.h"

namespace quillfen {
namespace {

constexpr std::int64_t CellSizeSteps = 16;
constexpr std::int64_t FramesPerSession = 1500;
constexpr int MostReportedFailures = 3;

std::optional<std::string> Environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

std::uint64_t SessionSeed(std::uint64_t base, std::int64_t step, std::int64_t session) {
  return base * 1'000'003 + static_cast<std::uint64_t>(step) * 10'007 +
         static_cast<std::uint64_t>(session);
}

struct PlannedSession {
  std::uint64_t Seed = 0;
  std::int64_t Step = 0;
  std::int64_t Frames = 0;
};

// Plays one session; on a failure reports it with its shrunk list. True when it passed.
bool PlaySession(const PlannedSession& plan, SessionTotals& totals) {
  const std::vector<UserAction> actions = RandomUserSession(plan.Seed, plan.Step, plan.Frames);
  const std::optional<SessionFailure> failure = RunSession(actions, plan.Seed, &totals);
  if (!failure) return true;
  const std::vector<UserAction> shrunk = ShrinkFailingSession(
      actions, *failure,
      [&plan](std::span<const UserAction> candidate) { return RunSession(candidate, plan.Seed); });
  ADD_FAILURE() << "cell-size step " << plan.Step << ", "
                << DescribeFailure(plan.Seed, *failure, shrunk)
                << "replay: QUILLFEN_ROBUST_REPLAY=" << plan.Seed << "," << plan.Step << ","
                << plan.Frames;
  return false;
}

std::int64_t FramesPerCellSize() {
  const std::int64_t total = std::stoll(Environment("QUILLFEN_ROBUST_FRAMES").value_or("24000"));
  return (total + CellSizeSteps - 1) / CellSizeSteps;
}

// Plays the sessions in turn and prints what they ran; stops reporting after a few failures.
void PlaySessions(const std::vector<PlannedSession>& plans) {
  SessionTotals totals;
  std::int64_t planned = 0;
  int failures = 0;
  for (const PlannedSession& plan : plans) {
    planned += plan.Frames;
    if (!PlaySession(plan, totals) && ++failures == MostReportedFailures) break;
  }
  std::printf("%ld sessions: %ld frames, %ld searches, %ld program starts\n",
              static_cast<long>(plans.size()), static_cast<long>(totals.Frames),
              static_cast<long>(totals.Searches), static_cast<long>(totals.ProgramStarts));
  if (failures == 0) {
    EXPECT_GE(totals.Frames, planned);
  }
}

// One test per track-bar step, so that the sizes run side by side.
class RandomUserSessions : public ::testing::TestWithParam<std::int64_t> {};

TEST_P(RandomUserSessions, KeepEveryInvariant) {
  const std::int64_t step = GetParam();
  const std::uint64_t base = std::stoull(Environment("QUILLFEN_ROBUST_SEED").value_or("1"));
  const std::int64_t frames = FramesPerCellSize();
  std::vector<PlannedSession> plans;
  for (std::int64_t done = 0, session = 0; done < frames; done += FramesPerSession, ++session) {
    plans.push_back(
        {SessionSeed(base, step, session), step, std::min(FramesPerSession, frames - done)});
  }
  PlaySessions(plans);
}

INSTANTIATE_TEST_SUITE_P(AtCellSizeStep, RandomUserSessions,
                         ::testing::Range<std::int64_t>(0, CellSizeSteps));

TEST(RandomUserSessionReplay, PlaysTheSessionNamedByAFailure) {
  if (const std::optional<std::string> input = Environment("QUILLFEN_ROBUST_INPUT")) {
    const SessionScript session = DecodeSession(BytesOfHex(*input));
    std::printf("%s", Describe(session.Actions).c_str());
    const std::optional<SessionFailure> failure = RunSession(session.Actions, session.Seed);
    EXPECT_FALSE(failure) << "frame " << failure->Frame << ": [" << failure->What.Rule << "] "
                          << failure->What.Detail;
    return;
  }
  const std::optional<std::string> replay = Environment("QUILLFEN_ROBUST_REPLAY");
  if (!replay) GTEST_SKIP() << "set QUILLFEN_ROBUST_REPLAY=<seed>,<step>,<frames>";
  PlannedSession plan;
  ASSERT_EQ(std::sscanf(replay->c_str(), "%lu,%ld,%ld", &plan.Seed, &plan.Step, &plan.Frames), 3)
      << "QUILLFEN_ROBUST_REPLAY wants <seed>,<step>,<frames>";
  PlaySessions({plan});
}

}  // namespace
}  // namespace quillfen
