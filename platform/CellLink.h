#pragma once

#include <cstdint>

namespace quillfen {

// A line from the centre of one cell to the centre of another, given by the two cells.
struct CellLink {
  int X = 0;
  int Y = 0;
  int ToX = 0;
  int ToY = 0;
};

// The pixel column (or row) of the centre of cell column (or row) `cell` at `cellSize` pixels a
// cell; a value beyond the range of int wraps round, as the conversion to int does.
constexpr int CellCentreCoordinate(std::int64_t cell, std::int64_t cellSize) {
  return static_cast<int>(cell * cellSize + cellSize / 2);
}

}  // namespace quillfen
