#pragma once

#include <cstdint>

#include "core/AppState.h"
#include "core/Grid.h"

namespace quillfen {

// The values that a map file or the command line may give each setting. Both readers check
// against these and build their messages from them.
struct ValueRange {
  std::int64_t Lowest = 0;
  std::int64_t Highest = 0;

  constexpr bool Contains(std::int64_t value) const { return value >= Lowest && value <= Highest; }
};

inline constexpr ValueRange HeuristicModes{HeuristicNone, HeuristicOwnMethod};
inline constexpr ValueRange DirectionModes{DirectionsEight, DirectionsFourDiagonal};
inline constexpr ValueRange FieldSizes{SmallestFieldSize, LargestFieldSize};

// A cell size of some track-bar step.
constexpr bool IsFieldSize(std::int64_t fieldSize) {
  return FieldSizes.Contains(fieldSize) && fieldSize % FieldSizeIncrement == 0;
}

// Start and target may lie anywhere in the grid of the smallest cell size, whatever the cell
// size now is: the search's cells are sized for that, and the guard against cutting corners
// reads one cell beyond a start there and still stays inside the maps.
inline constexpr CellArea EndCells = GridOfFieldSize(SmallestFieldSize);
// The same for maps of any area: every cell but those of the last column and row, which
// carry walls for the guard.
constexpr CellArea EndCellsOf(CellArea mapArea) {
  return {mapArea.Columns - 1, mapArea.Rows - 1};
}
static_assert(EndCellsOf(MapArea).Columns == EndCells.Columns &&
              EndCellsOf(MapArea).Rows == EndCells.Rows);
inline constexpr ValueRange EndColumns{0, EndCells.Columns - 1};  // 0 to 205
inline constexpr ValueRange EndRows{0, EndCells.Rows - 1};        // 0 to 191

}  // namespace quillfen
