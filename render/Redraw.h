#pragma once

#include "core/World.h"
#include "platform/Surface.h"

namespace quillfen {

// The picture a redraw frame leaves before its cursor box: the surface cleared to black, then
// the scene drawn between BeginDrawing and EndDrawing. Everything that shows a scene outside
// the window draws it this way, so its pictures match the window's.
void RedrawScene(const World& world, Surface& surface);

}  // namespace quillfen
