#include "bench/core/baseline/SearchCells.h"

namespace quillfen::baseline {

namespace {

// Plain bytes rather than statuses, so that the compiler may turn the loops into vector code.
void CopyColumn(const std::int64_t* walls, std::uint8_t* status, std::int64_t from, std::int64_t to,
                std::uint8_t wallBit, std::uint8_t refusedBit, bool inGrid) {
  for (std::int64_t y = from; y < to; ++y) {
    const bool refused = walls[y] == 1 || !inGrid;
    status[y] =
        static_cast<std::uint8_t>((walls[y] != 0 ? wallBit : 0) | (refused ? refusedBit : 0));
  }
}

}  // namespace

void SearchCells::Reset(const CellMap& wallMap, std::int64_t columns, std::int64_t rows) {
  const std::int64_t lastColumn = std::min(columns + 1, MapColumns - 1);
  const std::int64_t lastRow = std::min(rows + 1, MapRows - 1);
  std::fill_n(status_.data() + Index(-1, -1), lastRow + 2, static_cast<Status>(RefusedBit));
  for (std::int64_t x = 0; x <= lastColumn; ++x) {
    const std::int64_t* walls = wallMap.Data() + CellMap::Index(x, 0);
    auto* status = reinterpret_cast<std::uint8_t*>(status_.data() + Index(x, 0));
    status[-1] = RefusedBit;
    const std::int64_t gridRows = x < columns ? rows : 0;
    CopyColumn(walls, status, 0, gridRows, WallBit, RefusedBit, true);
    CopyColumn(walls, status, gridRows, lastRow + 1, WallBit, RefusedBit, false);
  }
}

void SearchCells::WriteClosed(CellMap& closedMap, std::int64_t columns, std::int64_t rows) const {
  for (std::int64_t x = 0; x <= columns; ++x) {
    const auto* status = reinterpret_cast<const std::uint8_t*>(status_.data() + Index(x, 0));
    std::int64_t* closed = closedMap.Data() + CellMap::Index(x, 0);
    for (std::int64_t y = 0; y <= rows; ++y) closed[y] = (status[y] & ClosedBit) != 0 ? 1 : 0;
  }
}

}  // namespace quillfen::baseline
