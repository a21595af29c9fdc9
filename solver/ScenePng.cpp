#include "solver/ScenePng.h"

#include "platform/qt/ScenePicture.h"
#include "render/Redraw.h"

namespace quillfen {

bool WriteScenePng(const World& world, const std::string& path, std::string& error) {
  ScenePicture picture;
  RedrawScene(world, picture.Surface());
  return picture.SavePng(path, error);
}

}  // namespace quillfen
