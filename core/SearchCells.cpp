#include "core/SearchCells.h"

#include <algorithm>

namespace quillfen {

void SearchCells::Reset(const CellMap& wallMap, std::int64_t columns, std::int64_t rows) {
  const auto border = static_cast<std::size_t>(rows + 2);
  std::fill_n(words_.data() + IndexOf(-1, -1), border, Border);
  std::int32_t* beyond = words_.data() + IndexOf(columns, 0);
  const std::int64_t* beyondWalls = wallMap.Data() + wallMap.IndexOf(columns, 0);
  beyond[-1] = Border;
  for (std::int64_t y = 0; y <= rows; ++y) beyond[y] = beyondWalls[y] != 0 ? Refused : Border;
  std::int64_t otherValues = 0;
  for (std::int64_t x = 0; x < columns; ++x) {
    const std::int64_t* walls = wallMap.Data() + wallMap.IndexOf(x, 0);
    std::int32_t* words = words_.data() + IndexOf(x, 0);
    words[-1] = Border;
    words[rows] = walls[rows] != 0 ? Refused : Border;
    // A wall of 1 and a free cell of 0 give their words from the low half alone, which the
    // compiler can turn into vector code; a column with any other value is done again with
    // the full comparison.
    std::int64_t columnOthers = 0;
    for (std::int64_t y = 0; y < rows; ++y) {
      const std::int64_t wall = walls[y];
      words[y] = Unseen ^ (-static_cast<std::int32_t>(wall) & (Unseen ^ Refused));
      columnOthers |= wall & ~std::int64_t{1};
    }
    if (columnOthers != 0) {
      for (std::int64_t y = 0; y < rows; ++y) words[y] = walls[y] == 1 ? Refused : Unseen;
    }
    otherValues |= columnOthers;
  }
  plainWalls_ = otherValues == 0;
}

void SearchCells::WriteClosed(CellMap& closedMap, std::int64_t columns, std::int64_t rows) const {
  for (std::int64_t x = 0; x <= columns; ++x) {
    const std::int32_t* words = words_.data() + IndexOf(x, 0);
    std::int64_t* closed = closedMap.Data() + closedMap.IndexOf(x, 0);
    for (std::int64_t y = 0; y <= rows; ++y) {
      closed[y] = static_cast<std::int64_t>(static_cast<std::uint32_t>(words[y] == Closed));
    }
  }
}

}  // namespace quillfen
