#pragma once

#include "core/World.h"
#include "editing/StoredSearch.h"
#include "platform/Random.h"

namespace quillfen {

// Clears every wall and puts start and target back at their home cells.
void ResetMap(World& world, SearchListener* listener);

// Scatters walls at random (about one cell in ten), keeping the walls already there.
void FillMap(World& world, RandomSource& random, SearchListener* listener);

}  // namespace quillfen
