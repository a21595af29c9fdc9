#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Grid.h"
#include "core/NodeList.h"

namespace quillfen {

// The cells of a map of `mapArea` with the border all round, column after column.
constexpr std::int64_t SearchCellStride(CellArea mapArea) {
  return mapArea.Rows + 2;
}
constexpr std::size_t SearchCellCount(CellArea mapArea) {
  return static_cast<std::size_t>((mapArea.Columns + 2) * SearchCellStride(mapArea));
}

// What one search knows about each cell, in a compact copy of the maps with a border all
// round. The maps stay the truth: the walls are copied in before the search and the closed
// cells written out after it. The copy exists so that each of the many offers of a search
// is one load and one comparison, and so that the border refuses the neighbours of grid
// cells beyond the grid without any test of bounds.
//
// Each cell has one signed word, ordered so that an offer of a way of cost G passes exactly
// when G is below the word: `Unseen` lets every way in, the G of an open cell lets in only a
// cheaper way, and refused or closed cells (below every G) let nothing in. An open cell also
// keeps what its record needs besides G: its parent, H and coordinates.
class SearchCells {
 public:
  static constexpr std::int32_t Unseen = INT32_MAX;
  // A wall: 1 in `WallMap` in the grid, or not 0 in the column and row just beyond it.
  static constexpr std::int32_t Refused = -1;
  static constexpr std::int32_t Closed = -2;
  static constexpr std::int32_t Border = -3;  // beyond the grid and no wall

  // Half the size of a record: the cells of a large search are read again after the frame's
  // wait, when little of them is still cached.
  struct OpenCell {
    PathNode* parent;
    std::int32_t h;
    std::int16_t x;
    std::int16_t y;
  };

  // Cell (x, y) for x from -1 to the map's last column + 1 and y from -1 to its last row + 1,
  // column after column: a stride of the map's rows + 2. The window's maps give the
  // constants below, which its searches use; a larger map's cells use the stride they hold.
  static constexpr std::int64_t Stride = SearchCellStride(MapArea);
  static constexpr std::size_t Index(std::int64_t x, std::int64_t y) {
    return static_cast<std::size_t>((x + 1) * Stride + y + 1);
  }
  static constexpr std::size_t CellCount = SearchCellCount(MapArea);
  static constexpr std::ptrdiff_t East = Stride;
  static constexpr std::ptrdiff_t West = -Stride;
  static constexpr std::ptrdiff_t South = 1;
  static constexpr std::ptrdiff_t North = -1;

  explicit SearchCells(CellArea mapArea = MapArea)
      : stride_(SearchCellStride(mapArea)),
        words_(SearchCellCount(mapArea), Border),
        open_(std::make_unique_for_overwrite<OpenCell[]>(SearchCellCount(mapArea))) {}

  // The word of cell (x, y) in the cells of any map.
  std::size_t IndexOf(std::int64_t x, std::int64_t y) const {
    return static_cast<std::size_t>((x + 1) * stride_ + y + 1);
  }
  std::int64_t RunStride() const { return stride_; }
  std::size_t Count() const { return words_.size(); }

  // Makes the cells of the grid unseen, or refused where `WallMap` holds 1, and refuses the
  // border around it (as `Refused` where the column and row just beyond the grid hold a wall
  // in `WallMap`, else as `Border`). Cells further out are stale; only a start out there reaches
  // them, and its offers test the bounds.
  void Reset(const CellMap& wallMap, std::int64_t columns, std::int64_t rows);

  // `ClosedMap` over the grid and the column and row beyond it: 1 where a cell was closed.
  void WriteClosed(CellMap& closedMap, std::int64_t columns, std::int64_t rows) const;

  std::int32_t* Words() { return words_.data(); }
  const std::int32_t* Words() const { return words_.data(); }
  // Whether every grid cell of `WallMap` held 0 or 1 at the last `Reset`.
  bool PlainWalls() const { return plainWalls_; }
  OpenCell* Open() { return open_.get(); }

 private:
  std::int64_t stride_;
  std::vector<std::int32_t> words_;
  // Valid while the cell is open, so never filled: a new world costs no pass over it.
  std::unique_ptr<OpenCell[]> open_;
  bool plainWalls_ = true;
};

}  // namespace quillfen
