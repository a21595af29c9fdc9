#pragma once

#include <cstddef>
#include <vector>

#include "core/Grid.h"
#include "core/NodeList.h"
#include "core/OpenQueue.h"
#include "core/SearchCells.h"

namespace quillfen {

// Working storage of the search, kept between searches so that a search allocates nothing
// once the first searches have grown it.
struct SearchScratch {
  // A cell enters the open list at most once per search, so a search inserts at most one
  // open record per cell of the largest grid.
  static constexpr std::size_t MostInsertions = static_cast<std::size_t>(MapColumns * MapRows);

  SearchCells Cells;  // refused, unseen or open, per cell
  OpenQueue OpenOrder{MostInsertions};  // which open record is taken next
  // The open records of the running search by insertion number.
  std::vector<PathNode> OpenRecords = std::vector<PathNode>(MostInsertions);
};

}  // namespace quillfen
