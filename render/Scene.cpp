#include "render/Scene.h"

#include "render/DecimalText.h"
#include "render/SceneColours.h"
#include "render/SceneGeometry.h"
#include "render/StatisticsLine.h"

namespace quillfen {
namespace {

void DrawCell(Surface& surface, std::int64_t x, std::int64_t y, std::int64_t fieldSize,
              Colour colour) {
  const PixelPoint origin = CellOrigin(x, y, fieldSize);
  const int size = static_cast<int>(fieldSize);
  surface.DrawBox(origin.X, origin.Y, size, size, colour);
}

void DrawLink(Surface& surface, const PathNode& node, std::int64_t fieldSize, Colour colour) {
  const PixelPoint from = CellCentre(node.X, node.Y, fieldSize);
  const PixelPoint to = CellCentre(node.Parent->X, node.Parent->Y, fieldSize);
  surface.DrawLine(from.X, from.Y, to.X, to.Y, colour);
}

// Walls filled and, when the grid is shown, free cells outlined. The drawing mode is set for
// every free cell even with the grid hidden, so the mode left behind is the last cell's.
void DrawWallsAndGrid(const World& world, Surface& surface) {
  const AppState& state = world.State;
  for (std::int64_t x = 0; x <= state.Columns; ++x) {
    for (std::int64_t y = 0; y <= state.Rows; ++y) {
      const std::int64_t cell = world.WallMap(x, y);
      if (cell == 0) {
        surface.SetDrawingMode(DrawingModeOutlined);
        if (state.ShowGrid == 1) DrawCell(surface, x, y, state.FieldSize, GridColour);
      } else if (cell == 1) {
        surface.SetDrawingMode(DrawingModeFilled);
        DrawCell(surface, x, y, state.FieldSize, WallColour);
      }
    }
  }
}

void DrawOpenLinks(const World& world, Surface& surface) {
  world.OpenList.ForEach([&](const PathNode& node) {
    if (node.Parent != nullptr) DrawLink(surface, node, world.State.FieldSize, OpenLinkColour);
  });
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
// what earlier nodes drew beneath it.
void DrawClosedNodes(const World& world, Surface& surface) {
  const AppState& state = world.State;
  world.ClosedList.ForEach([&](const PathNode& node) {
    if (state.ShowValues == 1) DrawValues(node, state.FieldSize, surface);
    if (node.Parent != nullptr && state.ShowLines == 1) {
      DrawLink(surface, node, state.FieldSize, ClosedLinkColour);
    }
  });
}

void DrawPath(const World& world, Surface& surface) {
  world.PathList.ForEach([&](const PathNode& node) {
    if (node.Parent != nullptr) DrawLink(surface, node, world.State.FieldSize, PathColour);
  });
}

}  // namespace

void DrawScene(const World& world, Surface& surface) {
  const AppState& state = world.State;
  surface.SetDrawingMode(DrawingModeFilled);
  DrawCell(surface, state.StartX, state.StartY, state.FieldSize, StartColour);
  DrawCell(surface, state.TargetX, state.TargetY, state.FieldSize, TargetColour);
  DrawWallsAndGrid(world, surface);
  if (state.ShowLines == 1) DrawOpenLinks(world, surface);
  DrawClosedNodes(world, surface);
  DrawPath(world, surface);
  surface.DrawTextAt(0, 0, StatisticsText(state), StatisticsColour);
}

}  // namespace quillfen
