#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace quillfen {

// The cells of one row of a table, in its columns' order (UTF-8).
using RowCells = std::function<std::vector<std::string>(std::size_t row)>;

// Rows of a table as the inspector copies them: the column names first, then one line for
// each of `rows` in the table's order (every row of the `rowCount` when none is given), the
// cells separated by tabs and every line ended by a newline.
std::string TableText(std::span<const std::string> columns, std::size_t rowCount,
                      const RowCells& cellsOf, std::vector<std::size_t> rows);

}  // namespace quillfen
