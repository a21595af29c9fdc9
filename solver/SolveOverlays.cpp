#include "solver/SolveOverlays.h"

#include <memory>

#include "core/Search.h"
#include "core/Verdict.h"
#include "core/WorldCopy.h"

namespace quillfen {

SearchOverlays OverlaysAsAsked(const SolveOptions& options, const World& world,
                               const SearchProgress& progress) {
  const OverlaySwitches& switches = options.overlays;
  if (!switches.Any()) return {};
  if (!switches.NoPath) return GatherOverlays(switches, world, progress.NextChosen, world, {});
  const AppState& state = world.State;
  auto complete = std::make_unique<World>();
  CopySearchInputs(world, *complete);
  const std::int64_t result =
      FindPath(*complete, state.StartX, state.StartY, state.TargetX, state.TargetY);
  const SearchVerdict verdict =
      JudgeSearch(*complete, result, state.StartX, state.StartY, state.TargetX, state.TargetY);
  return GatherOverlays(switches, world, progress.NextChosen, *complete, verdict);
}

}  // namespace quillfen
