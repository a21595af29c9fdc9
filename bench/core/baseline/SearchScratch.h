#pragma once

#include <cstddef>
#include <vector>

#include "bench/core/baseline/OpenQueue.h"
#include "bench/core/baseline/SearchCells.h"
#include "core/Grid.h"
#include "core/NodeList.h"

namespace quillfen::baseline {

// Working storage of the search, kept between searches so that a search allocates nothing
// once the first searches have grown it.
struct SearchScratch {
  // A cell enters the open list at most once per search, so a search inserts at most one
  // open record per cell of the largest grid.
  static constexpr std::size_t MostInsertions = static_cast<std::size_t>(MapColumns * MapRows);
  // F of an open record stays below this: a parent chain visits each cell at most once at
  // 14 a step at most, and no heuristic exceeds 14 per row and 10 per column of distance.
  static constexpr std::size_t FBound = 14 * MostInsertions + 14 * MapRows + 10 * MapColumns;

  SearchCells Cells;                            // refused, unseen or open, per cell
  OpenQueue OpenOrder{MostInsertions, FBound};  // which open record is taken next
  // The open records of the running search by insertion number.
  std::vector<PathNode> OpenRecords = std::vector<PathNode>(MostInsertions);
};

}  // namespace quillfen::baseline
