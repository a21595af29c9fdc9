#pragma once

#include "core/World.h"
#include "editing/StoredSearch.h"
#include "platform/Toolkit.h"

namespace quillfen {

// Compares the watched controls with their last seen states, in this order: heuristic (a
// change searches), cell size (a change resizes the grid and rewrites the size field),
// directions (a change searches), Autopath (ticking searches) and the three show options,
// which are copied every time.
void WatchControls(World& world, Toolkit& toolkit, SearchListener* listener);

}  // namespace quillfen
