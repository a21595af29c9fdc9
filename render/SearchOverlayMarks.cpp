#include "render/SearchOverlayMarks.h"

#include <array>

#include "render/ReplayMarks.h"
#include "render/SceneGeometry.h"

namespace quillfen {
namespace {

void DrawCellBox(Surface& surface, std::int64_t fieldSize, CellRef cell, int inset, Colour colour) {
  const PixelPoint origin = CellOrigin(cell.X, cell.Y, fieldSize);
  const int size = static_cast<int>(fieldSize) - 2 * inset;
  if (size <= 0) return;
  surface.DrawBox(origin.X + inset, origin.Y + inset, size, size, colour);
}

void DrawCellCross(Surface& surface, std::int64_t fieldSize, CellRef cell, Colour colour) {
  const PixelPoint origin = CellOrigin(cell.X, cell.Y, fieldSize);
  const int last = static_cast<int>(fieldSize) - 1;
  surface.DrawLine(origin.X, origin.Y, origin.X + last, origin.Y + last, colour);
  surface.DrawLine(origin.X + last, origin.Y, origin.X, origin.Y + last, colour);
}

// A line along each side of a reached cell whose neighbour on that side was not reached.
void DrawRegionEdge(Surface& surface, std::int64_t fieldSize, const NoPathMarks& marks) {
  const int last = static_cast<int>(fieldSize) - 1;
  for (std::int64_t x = 0; x < marks.Area.Columns; ++x) {
    for (std::int64_t y = 0; y < marks.Area.Rows; ++y) {
      if (!marks.Contains(x, y)) continue;
      const PixelPoint o = CellOrigin(x, y, fieldSize);
      if (!marks.Contains(x - 1, y))
        surface.DrawLine(o.X, o.Y, o.X, o.Y + last, ReachedRegionColour);
      if (!marks.Contains(x + 1, y)) {
        surface.DrawLine(o.X + last, o.Y, o.X + last, o.Y + last, ReachedRegionColour);
      }
      if (!marks.Contains(x, y - 1))
        surface.DrawLine(o.X, o.Y, o.X + last, o.Y, ReachedRegionColour);
      if (!marks.Contains(x, y + 1)) {
        surface.DrawLine(o.X, o.Y + last, o.X + last, o.Y + last, ReachedRegionColour);
      }
    }
  }
}

void DrawNoPath(Surface& surface, std::int64_t fieldSize, const NoPathMarks& marks) {
  DrawRegionEdge(surface, fieldSize, marks);
  for (const CellRef wall : marks.Walls) {
    DrawCellBox(surface, fieldSize, wall, 1, ReachedRegionColour);
  }
}

void DrawTies(Surface& surface, std::int64_t fieldSize, const TieMarks& ties) {
  for (const CellRef cell : ties.Tied) {
    if (cell != ties.Chosen) DrawCellBox(surface, fieldSize, cell, 0, TieMarkColour);
  }
  if (ties.Chosen.Valid()) DrawCellBox(surface, fieldSize, ties.Chosen, 0, ChosenTieMarkColour);
}

constexpr std::array<LegendEntry, 9> Legend = {{
    {ChosenMarkColour, "white", "chosen and expanded at this state"},
    {NextMarkColour, "orange", "chosen next"},
    {SelectedMarkColour, "cyan", "picked out in the inspector"},
    {TieMarkColour, "yellow", "open, tied for the lowest F"},
    {ChosenTieMarkColour, "magenta", "the tie chosen: inserted first"},
    {OverestimateMarkColour, "pink cross", "H above the least cost left"},
    {ReachedRegionColour, "violet line", "edge of the region reached"},
    {ReachedRegionColour, "violet box", "a wall that bounds it"},
    {FellBehindMarkColour, "blue double box", "where a cut-off search fell behind"},
}};

}  // namespace

void DrawSearchOverlays(Surface& surface, const AppState& state, const SearchOverlays& overlays) {
  const std::int64_t fieldSize = state.FieldSize;
  surface.SetDrawingMode(DrawingModeOutlined);
  if (overlays.NoPath) DrawNoPath(surface, fieldSize, *overlays.NoPath);
  if (overlays.Overestimates) {
    for (const CellRef cell : overlays.Overestimates->Cells) {
      DrawCellCross(surface, fieldSize, cell, OverestimateMarkColour);
    }
  }
  if (overlays.Ties) DrawTies(surface, fieldSize, *overlays.Ties);
  if (overlays.NoPath && overlays.NoPath->FellBehind.Valid()) {
    DrawCellBox(surface, fieldSize, overlays.NoPath->FellBehind, 0, FellBehindMarkColour);
    DrawCellBox(surface, fieldSize, overlays.NoPath->FellBehind, 1, FellBehindMarkColour);
  }
}

std::span<const LegendEntry> MarkLegend() {
  return Legend;
}

}  // namespace quillfen
