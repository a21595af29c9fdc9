#pragma once

#include "core/World.h"
#include "platform/Surface.h"

namespace quillfen {

// Paints the whole grid scene of the last search onto an open surface: start and target,
// walls and grid, open links, closed values and links, path, statistics line. Reads the
// state only; the lists are walked without their cursors.
void DrawScene(const World& world, Surface& surface);

}  // namespace quillfen
