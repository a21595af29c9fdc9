#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "inspector/InspectorExports.h"
#include "inspector/InspectorSession.h"
#include "inspector/InspectorTableCells.h"

namespace quillfen {

// What the page's inspector panel asks for, one line each: "first", "back", "play",
// "forward", "last", "goto K", "speed S", "select X Y", "choose H D", "pick X Y" (an open
// record: a guess while predicting), "predict 0|1", "values 0|1", "start-again", "check" with
// the typed values, "overlay ties|overestimates|no-path 0|1"; handed to the session as the
// desktop's inspector window hands its buttons, slider, speeds, switches and clicked rows.
// False for a line that asks for nothing of the session ("open", "close", or anything else).
bool ApplyInspectorRequest(std::string_view request, InspectorSession& session);

// The page's export buttons send "export animation", "export steps" or "export trace".
std::string ExportRequest(InspectorExport what);
std::optional<InspectorExport> ExportAsked(std::string_view request);

// Ctrl+C in a table of the page: "copy open|closed|comparison" then the chosen rows' numbers
// (none: the whole table, as the desktop's copy of a table without a selection).
struct CopyAsk {
  InspectorTable Table = InspectorTable::Open;
  std::vector<std::size_t> Rows;
};
std::optional<CopyAsk> CopyAsked(std::string_view request);

}  // namespace quillfen
