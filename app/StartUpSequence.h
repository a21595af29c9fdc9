#pragma once

#include "app/Platform.h"
#include "core/World.h"

namespace quillfen {

// Start-up once the window and the drawing surface exist: opens keyboard and mouse input,
// sets the layout area and cell size, builds the control panel and initialises the rest of
// the state with the modes read back from the two combo boxes. No search runs.
void RunStartUp(World& world, Platform& platform);

}  // namespace quillfen
