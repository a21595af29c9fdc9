#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/SearchOverlays.h"
#include "core/SearchState.h"
#include "core/World.h"
#include "exports/ScenePicture.h"
#include "platform/PngEncoder.h"
#include "platform/TextRasterizer.h"

namespace quillfen {

// The two cells a scene of a stopped search marks: the node chosen at that state and the
// node the search chooses next.
struct StateMarks {
  CellRef chosen;
  CellRef next;
};

// The marks of the state a search reached: a stopped search's, none for an outcome, which is
// drawn as the window shows it.
std::optional<StateMarks> MarksOf(const SearchProgress& progress);

// What a picture shows besides the scene: the marks of a stopped search, and, when cropped,
// only the pixels of the given cells; over the marks, the reasons asked for.
struct PictureView {
  std::optional<StateMarks> marks;
  std::optional<CellArea> crop;  // the cells from the top left that a cropped picture keeps
  SearchOverlays overlays;
};

// The size of the view's picture at the state's cell size: the whole surface, or the crop's
// cells within it (at least one pixel each way).
PixelSize PictureSizeOf(const AppState& state, const PictureView& view);

// What drawing a picture asks of the toolkit: the window's font and the PNG encoder.
struct PictureFacilities {
  TextRasterizer& Text;
  const PngEncoder& Png;
};

// Draws the scene of the world's search onto the picture exactly as a redraw frame of the
// window leaves it (without the cursor box), with the marks when given. Every picture and
// every frame of an animation is drawn so.
void DrawMarkedScene(const World& world, const std::optional<StateMarks>& marks,
                     ScenePicture& picture);
// The same with the overlays drawn over the marks, as the window draws them.
void DrawMarkedScene(const World& world, const std::optional<StateMarks>& marks,
                     const SearchOverlays& overlays, ScenePicture& picture);

// Draws the view of the world's search and writes it as a PNG; the file appears only once it
// is complete. False with a one-line `error` when it cannot.
bool WriteScenePngView(const World& world, const PictureView& view,
                       const PictureFacilities& facilities, const std::string& path,
                       std::string& error);

// The whole 801 x 768 scene with the marks of a stopped search when given.
bool WriteMarkedScenePng(const World& world, const std::optional<StateMarks>& marks,
                         const PictureFacilities& facilities, const std::string& path,
                         std::string& error);

// Draws a scene onto a surface between a redraw's clearing and its end, as a window frame
// draws whatever it shows.
using SceneDrawing = std::function<void(Surface& surface)>;

// Writes the whole 801 x 768 picture that `draw` leaves after a redraw's clearing, as
// "Save Picture…" writes what the window shows; false with a one-line `error` when it cannot.
bool WriteDrawnScenePng(const SceneDrawing& draw, const PictureFacilities& facilities,
                        const std::string& path, std::string& error);

// The scene of the world's search without marks.
bool WriteScenePng(const World& world, const PictureFacilities& facilities, const std::string& path,
                   std::string& error);

}  // namespace quillfen
