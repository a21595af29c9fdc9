#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Grid.h"
#include "core/OpenQueue.h"
#include "core/SearchCells.h"
#include "core/SearchMemo.h"

namespace quillfen {

// A cell enters the open list at most once per search, so a search inserts at most one open
// record per cell of the maps.
constexpr std::size_t MostInsertionsOf(CellArea mapArea) {
  return static_cast<std::size_t>(mapArea.Columns * mapArea.Rows);
}
// F of an open record stays below this: a parent chain visits each cell at most once at 14 a
// step at most, and no heuristic exceeds 14 per row and 10 per column of distance.
constexpr std::size_t FBoundOf(CellArea mapArea) {
  return 14 * MostInsertionsOf(mapArea) + static_cast<std::size_t>(14 * mapArea.Rows) +
         static_cast<std::size_t>(10 * mapArea.Columns);
}

// Working storage of the search, kept between searches so that a search allocates nothing
// once the first searches have grown it.
struct SearchScratch {
  static constexpr std::size_t MostInsertions = MostInsertionsOf(MapArea);
  static constexpr std::size_t FBound = FBoundOf(MapArea);
  // The room for F values a large map's queue starts with, some 16 times the cost of a
  // straight way across it; its searches make more when they need it.
  static constexpr std::size_t FirstFRoomOf(CellArea mapArea) {
    return std::min(FBoundOf(mapArea),
                    static_cast<std::size_t>(mapArea.Columns + mapArea.Rows) * 16 * 14);
  }

  explicit SearchScratch(CellArea mapArea = MapArea)
      : Cells(mapArea),
        OpenOrder(Cells.Count(), mapArea.Columns == MapArea.Columns && mapArea.Rows == MapArea.Rows
                                     ? FBound
                                     : FirstFRoomOf(mapArea)),
        Inserted(std::make_unique_for_overwrite<std::uint32_t[]>(MostInsertionsOf(mapArea))),
        InsertionOfCell(std::make_unique_for_overwrite<std::uint32_t[]>(Cells.Count())) {}

  SearchCells Cells;  // refused, unseen, open or closed, per cell
  SearchMemo Memo;    // what the last complete search read
  // Which open cell is taken next; the queue holds cells, each at most once per search.
  OpenQueue OpenOrder;
  // The cells of the running search by insertion number, from 0. Like the next two, written
  // before it is read, so it is left unfilled: a new world then costs no pass over it.
  std::unique_ptr<std::uint32_t[]> Inserted;
  // The insertion number (from 1) of each open cell, kept only by traced searches.
  std::unique_ptr<std::uint32_t[]> InsertionOfCell;
};

}  // namespace quillfen
