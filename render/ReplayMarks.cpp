#include "render/ReplayMarks.h"

#include "render/SceneGeometry.h"

namespace quillfen {
namespace {

void DrawInsetBox(Surface& surface, std::int64_t fieldSize, CellRef cell, int inset,
                  Colour colour) {
  if (!cell.Valid()) return;
  const PixelPoint origin = CellOrigin(cell.X, cell.Y, fieldSize);
  const int size = static_cast<int>(fieldSize) - 2 * inset;
  if (size <= 0) return;
  surface.SetDrawingMode(DrawingModeOutlined);
  surface.DrawBox(origin.X + inset, origin.Y + inset, size, size, colour);
}

}  // namespace

void DrawReplayMarks(Surface& surface, const AppState& state, CellRef chosen, CellRef next) {
  DrawInsetBox(surface, state.FieldSize, chosen, 1, ChosenMarkColour);
  DrawInsetBox(surface, state.FieldSize, next, 1, NextMarkColour);
}

void DrawSelectedCellMark(Surface& surface, const AppState& state, CellRef cell) {
  const int inset = state.FieldSize > 4 ? 2 : 1;
  DrawInsetBox(surface, state.FieldSize, cell, inset, SelectedMarkColour);
}

}  // namespace quillfen
