#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tests/robustness/driver/UserAction.h"
#include "tests/robustness/driver/WorldInvariants.h"

namespace quillfen {

// Where a session first broke an invariant.
struct SessionFailure {
  std::size_t ActionIndex = 0;  // the action whose frames broke it
  std::int64_t Frame = 0;       // frames run until then, that one included
  Violation What;
};

struct SessionTotals {
  std::int64_t Frames = 0;
  std::int64_t Searches = 0;
  std::int64_t ProgramStarts = 0;
};

// Plays a list of actions into a new program; the fill's random draws come from `seed`, so
// the same list and seed always run the same way. Stops at the first broken invariant.
std::optional<SessionFailure> RunSession(std::span<const UserAction> actions, std::uint64_t seed,
                                         SessionTotals* totals = nullptr);

// Plays a candidate list again from the start; RunSession with a fixed seed in practice.
using SessionReplay =
    std::function<std::optional<SessionFailure>(std::span<const UserAction> actions)>;

// The shortest list found that still breaks the same rule: the actions after the failure are
// dropped, then runs of actions are taken out while it still fails, and frame counts are cut
// to one. Gives up improving after `replayBudget` replays.
std::vector<UserAction> ShrinkFailingSession(std::vector<UserAction> actions,
                                             const SessionFailure& failure,
                                             const SessionReplay& replay, int replayBudget = 400);

// What a failing test prints: the seed, the failure, and the shrunk list as text and as the
// bytes the frame fuzzer takes.
std::string DescribeFailure(std::uint64_t seed, const SessionFailure& failure,
                            std::span<const UserAction> shrunk);

}  // namespace quillfen
