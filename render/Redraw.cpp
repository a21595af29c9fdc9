#include "render/Redraw.h"

#include "render/Scene.h"
#include "render/SceneColours.h"

namespace quillfen {

void RedrawScene(const World& world, Surface& surface) {
  surface.ClearSurface(BackgroundColour);
  surface.BeginDrawing();
  DrawScene(world, surface);
  surface.EndDrawing();
}

}  // namespace quillfen
