#pragma once

#include "core/World.h"
#include "platform/Random.h"

namespace quillfen {

// Clears every wall and puts start and target back at their home cells.
void ResetMap(World& world);

// Scatters walls at random (about one cell in ten), keeping the walls already there.
void FillMap(World& world, RandomSource& random);

}  // namespace quillfen
