#include "core/SearchCells.h"

namespace quillfen {

void SearchCells::Reset(const CellMap& wallMap, std::int64_t columns, std::int64_t rows) {
  const std::int64_t lastColumn = std::min(columns + 1, MapColumns - 1);
  const std::int64_t lastRow = std::min(rows + 1, MapRows - 1);
  const Status refused = StatusOf(0, false);
  std::fill_n(status_.data() + Index(-1, -1), lastRow + 2, refused);
  for (std::int64_t x = 0; x <= lastColumn; ++x) {
    const std::int64_t* walls = wallMap.Data() + CellMap::Index(x, 0);
    Status* status = status_.data() + Index(x, 0);
    status[-1] = refused;
    if (x < columns) {
      for (std::int64_t y = 0; y < rows; ++y) status[y] = StatusOf(walls[y], true);
      for (std::int64_t y = rows; y <= lastRow; ++y) status[y] = StatusOf(walls[y], false);
    } else {
      for (std::int64_t y = 0; y <= lastRow; ++y) status[y] = StatusOf(walls[y], false);
    }
  }
}

}  // namespace quillfen
