#include "editing/MapOperations.h"

#include "core/Grid.h"
#include "editing/StoredSearch.h"
#include "editing/WholeMapPass.h"

namespace quillfen {

void ResetMap(World& world, SearchListener* listener) {
  PlaceStartAndTarget(world.State);
  ForEachWholeMapCell(world.State,
                      [&world](std::int64_t x, std::int64_t y) { world.WallMap(x, y) = 0; });
  SearchIfAutopath(world, listener);
}

}  // namespace quillfen
