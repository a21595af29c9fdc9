#pragma once

#include "core/AppState.h"
#include "core/SearchState.h"
#include "platform/Colour.h"
#include "platform/Surface.h"

namespace quillfen {

inline constexpr Colour ChosenMarkColour = RgbColour(255, 255, 255);
inline constexpr Colour NextMarkColour = RgbColour(255, 165, 0);
inline constexpr Colour SelectedMarkColour = RgbColour(0, 255, 255);

// Marks a replayed state on its scene: an outlined box inset by one pixel in the cell of the
// node chosen at that state (white) and in the cell of the node the search chooses next
// (orange). A cell that is none gets no mark. Leaves the drawing mode outlined.
void DrawReplayMarks(Surface& surface, const AppState& state, CellRef chosen, CellRef next);

// Marks a cell picked out in the inspector: an outlined box inset by two pixels, inside the
// replay marks, so both stay visible on one cell (inset by one where the cell is too small).
void DrawSelectedCellMark(Surface& surface, const AppState& state, CellRef cell);

}  // namespace quillfen
