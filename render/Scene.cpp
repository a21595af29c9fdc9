#include "render/Scene.h"

#include <array>
#include <cstddef>
#include <optional>

#include "render/DecimalText.h"
#include "render/SceneColours.h"
#include "render/SceneGeometry.h"
#include "render/StatisticsLine.h"

namespace quillfen {
namespace {

// Links handed to the surface a few hundred at a time, in list order: a surface that draws
// them together gets them together, and the scene keeps no buffer between calls.
class LinkBatch {
 public:
  LinkBatch(Surface& surface, std::int64_t fieldSize, Colour colour)
      : surface_(surface), fieldSize_(fieldSize), colour_(colour) {}
  LinkBatch(const LinkBatch&) = delete;
  LinkBatch& operator=(const LinkBatch&) = delete;

  // By cells, so that the walk of the list only copies coordinates.
  void Add(const PathNode& node) {
    links_[count_++] = {node.X, node.Y, node.Parent->X, node.Parent->Y};
    if (count_ == links_.size()) Flush();
  }
  void Flush() {
    if (count_ > 0) surface_.DrawCellLinks({links_.data(), count_}, fieldSize_, colour_);
    count_ = 0;
  }

 private:
  Surface& surface_;
  std::int64_t fieldSize_;
  Colour colour_;
  std::array<CellLink, 256> links_;
  std::size_t count_ = 0;
};

// The links of every record of a list that has a parent, in list order, written straight
// in where the surface can take them so.
void DrawLinksOf(const NodeList& list, Surface& surface, std::int64_t fieldSize, Colour colour) {
  if (std::optional<CellLinkWriter> direct = surface.CellLinks(fieldSize, colour)) {
    CellLinkWriter& writer = *direct;
    list.ForEach([&](const PathNode& node) {
      if (node.Parent != nullptr) writer.Add({node.X, node.Y, node.Parent->X, node.Parent->Y});
    });
    return;
  }
  LinkBatch batch(surface, fieldSize, colour);
  list.ForEach([&](const PathNode& node) {
    if (node.Parent != nullptr) batch.Add(node);
  });
  batch.Flush();
}

void DrawLink(Surface& surface, const PathNode& node, std::int64_t fieldSize, Colour colour) {
  const PixelPoint from = CellCentre(node.X, node.Y, fieldSize);
  const PixelPoint to = CellCentre(node.Parent->X, node.Parent->Y, fieldSize);
  surface.DrawLine(from.X, from.Y, to.X, to.Y, colour);
}

// Start and target filled, then walls filled and, when the grid is shown, free cells
// outlined. The drawing mode is set for every free cell even with the grid hidden, so the
// mode left behind is the last cell's.
void DrawCells(const World& world, Surface& surface) {
  const AppState& state = world.State;
  CellLayer layer;
  layer.CellSize = state.FieldSize;
  layer.Squares = {
      {{state.StartX, state.StartY, StartColour}, {state.TargetX, state.TargetY, TargetColour}}};
  layer.LastColumn = state.Columns;
  layer.LastRow = state.Rows;
  layer.Cells = world.WallMap.Data();
  layer.ColumnStride = MapStride;
  layer.WallColour = WallColour;
  layer.GridColour = GridColour;
  layer.OutlineFreeCells = state.ShowGrid == 1;
  surface.DrawCellLayer(layer);
}

void DrawValues(const PathNode& node, std::int64_t fieldSize, Surface& surface) {
  const PixelPoint origin = CellOrigin(node.X, node.Y, fieldSize);
  if (fieldSize > ThreeValuesAbove) {
    const int bottom = static_cast<int>(origin.Y + fieldSize - BottomValueRise);
    const int right = static_cast<int>(origin.X + fieldSize - RightValueInset);
    surface.DrawTextAt(origin.X, origin.Y, DecimalText(node.F), FValueColour);
    surface.DrawTextAt(origin.X, bottom, DecimalText(node.G), GValueColour);
    surface.DrawTextAt(right, bottom, DecimalText(node.H), HValueColour);
  } else if (fieldSize > ValuesShownAbove) {
    const PixelPoint centre = CellCentre(node.X, node.Y, fieldSize);
    surface.DrawTextAt(centre.X, centre.Y, DecimalText(node.G / 10), StepsValueColour);
  }
}

// Values and link of one node before the next node's, so a later text's black box covers
// what earlier nodes drew beneath it. Without values the links alone go as one batch.
void DrawClosedNodes(const World& world, Surface& surface) {
  const AppState& state = world.State;
  const bool values = state.ShowValues == 1 && state.FieldSize > ValuesShownAbove;
  const bool lines = state.ShowLines == 1;
  if (!values) {
    if (lines) DrawLinksOf(world.ClosedList, surface, state.FieldSize, ClosedLinkColour);
    return;
  }
  world.ClosedList.ForEach([&](const PathNode& node) {
    DrawValues(node, state.FieldSize, surface);
    if (node.Parent != nullptr && lines) {
      DrawLink(surface, node, state.FieldSize, ClosedLinkColour);
    }
  });
}

}  // namespace

void DrawScene(const World& world, Surface& surface) {
  const AppState& state = world.State;
  DrawCells(world, surface);
  if (state.ShowLines == 1) {
    DrawLinksOf(world.OpenList, surface, state.FieldSize, OpenLinkColour);
  }
  DrawClosedNodes(world, surface);
  DrawLinksOf(world.PathList, surface, state.FieldSize, PathColour);
  surface.DrawTextAt(0, 0, StatisticsText(state), StatisticsColour);
}

}  // namespace quillfen
