#include "solver/ScenarioWorld.h"

#include "core/Search.h"
#include "solver/MapWorld.h"

namespace quillfen {

std::string ScenarioWorld::Put(const LoadedMap& map, bool firstRead,
                               std::optional<std::uint64_t> memoryBytes, std::string& note,
                               bool& changed) {
  changed = firstRead || map_ != &map || !world_;
  if (!changed) {
    RestoreStateOfMap();
    return {};
  }
  map_ = nullptr;
  if (std::string problem = PutMapInWorld(map, world_, memoryBytes, note); !problem.empty()) {
    return problem;
  }
  map_ = &map;
  stateOfMap_ = world_->State;
  return {};
}

void ScenarioWorld::RestoreStateOfMap() {
  World& world = *world_;
  AppState state = stateOfMap_;
  state.StartX = world.State.StartX;
  state.StartY = world.State.StartY;
  state.TargetX = world.State.TargetX;
  state.TargetY = world.State.TargetY;
  world.State = state;
  ResetSearches(world);
}

}  // namespace quillfen
