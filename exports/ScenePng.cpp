#include "exports/ScenePng.h"

#include <algorithm>

#include "render/Redraw.h"
#include "render/ReplayMarks.h"
#include "render/Scene.h"
#include "render/SearchOverlayMarks.h"

namespace quillfen {

std::optional<StateMarks> MarksOf(const SearchProgress& progress) {
  if (!progress.Stopped) return std::nullopt;
  return StateMarks{progress.LastChosen, progress.NextChosen};
}

PixelSize PictureSizeOf(const AppState& state, const PictureView& view) {
  PixelSize size;
  if (!view.crop) return size;
  const auto within = [&](std::int64_t cells, int surface) {
    return static_cast<int>(std::clamp<std::int64_t>(cells * state.FieldSize, 1, surface));
  };
  size.Width = within(view.crop->Columns, size.Width);
  size.Height = within(view.crop->Rows, size.Height);
  return size;
}

void DrawMarkedScene(const World& world, const std::optional<StateMarks>& marks,
                     ScenePicture& picture) {
  DrawMarkedScene(world, marks, SearchOverlays{}, picture);
}

void DrawMarkedScene(const World& world, const std::optional<StateMarks>& marks,
                     const SearchOverlays& overlays, ScenePicture& picture) {
  Surface& surface = picture.Surface();
  DrawPicture(
      surface, true, [&] { DrawScene(world, surface); },
      [&] {
        if (marks) DrawReplayMarks(surface, world.State, marks->chosen, marks->next);
        if (overlays.Any()) DrawSearchOverlays(surface, world.State, overlays);
      });
}

bool WriteScenePngView(const World& world, const PictureView& view,
                       const PictureFacilities& facilities, const std::string& path,
                       std::string& error) {
  ScenePicture picture(facilities.Text);
  DrawMarkedScene(world, view.marks, view.overlays, picture);
  return picture.SavePng(path, facilities.Png, PictureSizeOf(world.State, view), error);
}

bool WriteMarkedScenePng(const World& world, const std::optional<StateMarks>& marks,
                         const PictureFacilities& facilities, const std::string& path,
                         std::string& error) {
  return WriteScenePngView(world, PictureView{marks, std::nullopt, {}}, facilities, path, error);
}

bool WriteDrawnScenePng(const SceneDrawing& draw, const PictureFacilities& facilities,
                        const std::string& path, std::string& error) {
  ScenePicture picture(facilities.Text);
  Surface& surface = picture.Surface();
  DrawPicture(
      surface, true, [&] { draw(surface); }, [] {});
  return picture.SavePng(path, facilities.Png, error);
}

bool WriteScenePng(const World& world, const PictureFacilities& facilities, const std::string& path,
                   std::string& error) {
  return WriteMarkedScenePng(world, std::nullopt, facilities, path, error);
}

}  // namespace quillfen
