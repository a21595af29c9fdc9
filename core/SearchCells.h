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

// Whether the cells of a map of `mapArea` lie row after row rather than column after column:
// those of a map of more than half a million cells, whose words (2 MiB and more) outgrow a
// core's own cache. The heuristics weigh a column more than a row or as much, so a large
// search's frontier runs along the rows, and a cell's east and west neighbours then share its
// cache line where the words of the next column would lie a stride away, one line more from
// beyond the core's cache for nearly every node expanded. On smaller maps those lines are
// found in that cache all the same, and the copy between layouts before and after each search
// would cost more than it saves.
inline constexpr std::int64_t CellsLaidOutByColumnsAtMost = std::int64_t{1} << 19;
constexpr bool SearchCellsByRows(CellArea mapArea) {
  return mapArea.Columns * mapArea.Rows > CellsLaidOutByColumnsAtMost;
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
  // constants below, which its searches use; a larger map's cells use the strides they hold,
  // and those of the largest lie row after row instead (`SearchCellsByRows`), a stride of the
  // map's columns + 2.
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
      : east_(SearchCellsByRows(mapArea) ? 1 : SearchCellStride(mapArea)),
        south_(SearchCellsByRows(mapArea) ? mapArea.Columns + 2 : 1),
        words_(SearchCellCount(mapArea), Border),
        open_(std::make_unique_for_overwrite<OpenCell[]>(SearchCellCount(mapArea))) {}

  // The word of cell (x, y) in the cells of any map.
  std::size_t IndexOf(std::int64_t x, std::int64_t y) const {
    return static_cast<std::size_t>((x + 1) * east_ + (y + 1) * south_);
  }
  bool ByRows() const { return east_ == 1; }
  // How far the next column's and the next row's words lie.
  std::ptrdiff_t RunEast() const { return east_; }
  std::ptrdiff_t RunSouth() const { return south_; }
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
  void ResetByColumns(const CellMap& wallMap, std::int64_t columns, std::int64_t rows);
  void ResetByRows(const CellMap& wallMap, std::int64_t columns, std::int64_t rows);
  void WriteClosedByColumns(CellMap& closedMap, std::int64_t columns, std::int64_t rows) const;
  void WriteClosedByRows(CellMap& closedMap, std::int64_t columns, std::int64_t rows) const;

  std::ptrdiff_t east_;
  std::ptrdiff_t south_;
  std::vector<std::int32_t> words_;
  // Valid while the cell is open, so never filled: a new world costs no pass over it.
  std::unique_ptr<OpenCell[]> open_;
  bool plainWalls_ = true;
};

}  // namespace quillfen
