#include "editing/StoredSearch.h"

#include "core/Search.h"

namespace quillfen {

void SearchAndStoreResult(World& world, SearchListener* listener) {
  const AppState& state = world.State;
  const std::int64_t sx = state.StartX;
  const std::int64_t sy = state.StartY;
  const std::int64_t tx = state.TargetX;
  const std::int64_t ty = state.TargetY;
  world.State.PathFound = FindPath(world, sx, sy, tx, ty);
  if (listener != nullptr) listener->SearchRan(world, sx, sy, tx, ty, world.State.PathFound);
}

void SearchIfAutopath(World& world, SearchListener* listener) {
  if (world.State.Autopath == 1) SearchAndStoreResult(world, listener);
}

}  // namespace quillfen
