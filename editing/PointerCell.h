#pragma once

#include "core/World.h"
#include "platform/Pointer.h"

namespace quillfen {

// Finds the cell under the pointer and asks for a redraw when it changed.
void UpdatePointerCell(World& world, const Pointer& pointer);

}  // namespace quillfen
