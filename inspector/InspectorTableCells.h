#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "inspector/InspectorContent.h"
#include "inspector/InspectorWording.h"

namespace quillfen {

// How many rows the table has in `content` (the comparison none until it is judged).
std::size_t TableRowCount(const InspectorContent& content, InspectorTable table);

// The texts of one row of the table as the inspector's windows show them (UTF-8): the
// numbers in decimal, cells as "(x, y)", the open list's next choice with its reason, the
// closed list's way in, the comparison's words.
std::vector<std::string> TableRowCells(const InspectorContent& content, InspectorTable table,
                                       std::size_t row);

// The chosen rows of the table (all of them when none is chosen) as the inspector's Ctrl+C
// copies them (TableText); rows the table no longer has are left out.
std::string CopiedTableText(const InspectorContent& content, InspectorTable table,
                            std::vector<std::size_t> rows);

}  // namespace quillfen
