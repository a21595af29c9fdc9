/*
 * Turns chosen table rows into tab-separated text under a header line, fetching each row's cells
 * through a callback.
 */
#include "inspector/TableText.h"

#include <algorithm>

namespace quillfen {
namespace {

void AppendLine(std::string& text, std::span<const std::string> cells) {
  for (std::size_t column = 0; column < cells.size(); ++column) {
    if (column > 0) text += '\t';
    text += cells[column];
  }
  text += '\n';
}

}  // namespace

std::string TableText(std::span<const std::string> columns, std::size_t rowCount,
                      const RowCells& cellsOf, std::vector<std::size_t> rows) {
  // An empty choice means the whole table. Repeated rows are kept: 4, 1, 4 gives 1, 4, 4.
  if (rows.empty()) {
    for (std::size_t row = 0; row < rowCount; ++row) rows.push_back(row);
  }
  std::sort(rows.begin(), rows.end());
  std::string text;
  AppendLine(text, columns);
  for (const std::size_t row : rows) AppendLine(text, cellsOf(row));
  return text;
}

}  // namespace quillfen
