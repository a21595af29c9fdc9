#include "core/SearchCells.h"

#include <algorithm>

namespace quillfen {

void SearchCells::Reset(const CellMap& wallMap, std::int64_t columns, std::int64_t rows) {
  const auto border = static_cast<std::size_t>(rows + 2);
  std::fill_n(words_.data() + Index(-1, -1), border, Refused);
  std::fill_n(words_.data() + Index(columns, -1), border, Refused);
  std::int64_t otherValues = 0;
  for (std::int64_t x = 0; x < columns; ++x) {
    const std::int64_t* walls = wallMap.Data() + CellMap::Index(x, 0);
    std::int32_t* words = words_.data() + Index(x, 0);
    words[-1] = Refused;
    words[rows] = Refused;
    // Without a branch: walls and free cells are mixed at random in many maps.
    for (std::int64_t y = 0; y < rows; ++y) {
      const auto wall = static_cast<std::int32_t>(walls[y] == 1);
      words[y] = Unseen ^ (-wall & (Unseen ^ Refused));
      otherValues |= walls[y] & ~std::int64_t{1};
    }
  }
  plainWalls_ = otherValues == 0;
}

void SearchCells::WriteClosed(CellMap& closedMap, std::int64_t columns, std::int64_t rows) const {
  for (std::int64_t x = 0; x <= columns; ++x) {
    const std::int32_t* words = words_.data() + Index(x, 0);
    std::int64_t* closed = closedMap.Data() + CellMap::Index(x, 0);
    for (std::int64_t y = 0; y <= rows; ++y) closed[y] = words[y] == Closed ? 1 : 0;
  }
}

}  // namespace quillfen
