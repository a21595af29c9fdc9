#include "solver/ScenePng.h"

#include "platform/qt/ScenePicture.h"
#include "render/Redraw.h"
#include "render/ReplayMarks.h"

namespace quillfen {

bool WriteMarkedScenePng(const World& world, const std::optional<StateMarks>& marks,
                         const std::string& path, std::string& error) {
  ScenePicture picture;
  RedrawScene(world, picture.Surface());
  if (marks) {
    picture.Surface().BeginDrawing();
    DrawReplayMarks(picture.Surface(), world.State, marks->chosen, marks->next);
    picture.Surface().EndDrawing();
  }
  return picture.SavePng(path, error);
}

bool WriteScenePng(const World& world, const std::string& path, std::string& error) {
  return WriteMarkedScenePng(world, std::nullopt, path, error);
}

}  // namespace quillfen
