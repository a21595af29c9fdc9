#include "editing/StoredSearch.h"

#include "core/Search.h"

namespace quillfen {

void SearchAndStoreResult(World& world) {
  const AppState& state = world.State;
  world.State.PathFound = FindPath(world, state.StartX, state.StartY, state.TargetX, state.TargetY);
}

void SearchIfAutopath(World& world) {
  if (world.State.Autopath == 1) SearchAndStoreResult(world);
}

}  // namespace quillfen
