#pragma once

#include <array>
#include <cstdint>

#include "platform/Colour.h"

namespace quillfen {

// A layer of whole cells of `CellSize` pixels: two filled squares (the start and the target),
// then a pass over a map of cell values, column by column and in each column row by row,
// from (0, 0) to (LastColumn, LastRow) inclusive. A cell of value 1 is filled with
// WallColour; a cell of value 0 sets the outlined mode and, with OutlineFreeCells, draws its
// one-pixel frame in GridColour; any other value draws nothing.
struct CellLayer {
  struct Square {
    std::int64_t X = 0;  // in cells
    std::int64_t Y = 0;
    Colour Fill;
  };

  std::int64_t CellSize = 1;
  std::array<Square, 2> Squares;  // drawn in this order, filled, before the pass
  std::int64_t LastColumn = -1;
  std::int64_t LastRow = -1;
  const std::int64_t* Cells = nullptr;  // cell (x, y) is Cells[x * ColumnStride + y]
  std::int64_t ColumnStride = 0;
  Colour WallColour;
  Colour GridColour;
  bool OutlineFreeCells = false;
};

}  // namespace quillfen
