#include "core/SearchCells.h"

#include <algorithm>

namespace quillfen {
namespace {

// The maps lie column after column and cells laid out by rows row after row, so a copy
// between them goes through bands of 512 rows, column by column: a column's cells of the map
// in the band are one run of 4 KiB, which the hardware fetches ahead, and the band's lines of
// words stay cached while 16 columns fill each of them. Row by row instead, every cell of a
// large map lies a page away from the one before; a whole column at a time, every word
// does. Narrower bands copy no faster: their runs are too short to be fetched ahead.
constexpr std::int64_t BandRows = 512;

// Calls `copy(x, first, end)` for every column x below `columns` and every band of rows from
// `first` below `end`, which together cover the rows below `rows`.
template <typename CopyColumn>
void ForEachColumnOfEachBand(std::int64_t columns, std::int64_t rows, CopyColumn&& copy) {
  for (std::int64_t first = 0; first < rows; first += BandRows) {
    const std::int64_t end = std::min(rows, first + BandRows);
    for (std::int64_t x = 0; x < columns; ++x) copy(x, first, end);
  }
}

}  // namespace

void SearchCells::Reset(const CellMap& wallMap, std::int64_t columns, std::int64_t rows) {
  if (ByRows()) {
    ResetByRows(wallMap, columns, rows);
  } else {
    ResetByColumns(wallMap, columns, rows);
  }
}

void SearchCells::WriteClosed(CellMap& closedMap, std::int64_t columns, std::int64_t rows) const {
  if (ByRows()) {
    WriteClosedByRows(closedMap, columns, rows);
  } else {
    WriteClosedByColumns(closedMap, columns, rows);
  }
}

void SearchCells::ResetByColumns(const CellMap& wallMap, std::int64_t columns, std::int64_t rows) {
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

void SearchCells::ResetByRows(const CellMap& wallMap, std::int64_t columns, std::int64_t rows) {
  const std::int64_t* walls = wallMap.Data();
  const auto wall = [&](std::int64_t x, std::int64_t y) { return walls[wallMap.IndexOf(x, y)]; };
  std::fill_n(words_.data() + IndexOf(-1, -1), static_cast<std::size_t>(columns + 2), Border);
  for (std::int64_t y = 0; y <= rows; ++y) {
    words_[IndexOf(-1, y)] = Border;
    words_[IndexOf(columns, y)] = wall(columns, y) != 0 ? Refused : Border;
  }
  std::int32_t* lastRow = words_.data() + IndexOf(0, rows);
  for (std::int64_t x = 0; x < columns; ++x) lastRow[x] = wall(x, rows) != 0 ? Refused : Border;
  // As by columns: the words of walls of 1 and free cells of 0 come from the low half alone,
  // without a branch, and any other value has the grid done again with the full comparison.
  std::int64_t otherValues = 0;
  ForEachColumnOfEachBand(columns, rows, [&](std::int64_t x, std::int64_t first, std::int64_t end) {
    const std::int64_t* column = walls + wallMap.IndexOf(x, 0);
    std::int32_t* words = words_.data() + IndexOf(x, 0);
    for (std::int64_t y = first; y < end; ++y) {
      const std::int64_t value = column[y];
      words[y * south_] = Unseen ^ (-static_cast<std::int32_t>(value) & (Unseen ^ Refused));
      otherValues |= value & ~std::int64_t{1};
    }
  });
  if (otherValues != 0) {
    for (std::int64_t y = 0; y < rows; ++y) {
      for (std::int64_t x = 0; x < columns; ++x) {
        words_[IndexOf(x, y)] = wall(x, y) == 1 ? Refused : Unseen;
      }
    }
  }
  plainWalls_ = otherValues == 0;
}

void SearchCells::WriteClosedByColumns(CellMap& closedMap, std::int64_t columns,
                                       std::int64_t rows) const {
  for (std::int64_t x = 0; x <= columns; ++x) {
    const std::int32_t* words = words_.data() + IndexOf(x, 0);
    std::int64_t* closed = closedMap.Data() + closedMap.IndexOf(x, 0);
    for (std::int64_t y = 0; y <= rows; ++y) {
      closed[y] = static_cast<std::int64_t>(static_cast<std::uint32_t>(words[y] == Closed));
    }
  }
}

void SearchCells::WriteClosedByRows(CellMap& closedMap, std::int64_t columns,
                                    std::int64_t rows) const {
  ForEachColumnOfEachBand(
      columns + 1, rows + 1, [&](std::int64_t x, std::int64_t first, std::int64_t end) {
        const std::int32_t* words = words_.data() + IndexOf(x, 0);
        std::int64_t* closed = closedMap.Data() + closedMap.IndexOf(x, 0);
        for (std::int64_t y = first; y < end; ++y) {
          closed[y] =
              static_cast<std::int64_t>(static_cast<std::uint32_t>(words[y * south_] == Closed));
        }
      });
}

}  // namespace quillfen
