/*
 * Turns the rows of the inspector's tables into text, one string per column. TableRowCount bounds
 * the indices, TableRowCells picks the row builder, and copying joins the two by handing the
 * builder to TableText as a callback. Rows are indexed without a check, so callers must stay below
 * the count.
 */
#include "inspector/InspectorTableCells.h"

#include <algorithm>

#include "inspector/InspectorWording.h"
#include "inspector/TableText.h"
#include "platform/Utf8Text.h"

namespace quillfen {
namespace {

std::string OptionalCost(const std::optional<std::int32_t>& cost) {
  return cost ? std::to_string(*cost) : "none";
}

std::vector<std::string> ListRowCells(const InspectorContent& content, bool open,
                                      std::size_t index) {
  const ListRow& row = open ? content.Open[index] : content.Closed[index];
  std::string last;
  if (open) {
    // Next->Row is a position in Open, not an insertion number, so at most one row carries the
    // reason.
    if (content.Next && content.Next->Row == index) last = content.Next->Reason;
  } else if (row.Origin) {
    last = OriginWord(*row.Origin);
  }
  return {std::to_string(row.Insertion),
          CellText(row.Cell),
          std::to_string(row.F),
          std::to_string(row.G),
          std::to_string(row.H),
          CellText(row.Parent),
          std::move(last)};
}

std::vector<std::string> ComparisonRowCells(const ComparisonRow& row) {
  // The order must match the nine headings TableColumns gives for the comparison.
  return {std::string(HeuristicName(row.Heuristic)),
          std::string(DirectionsName(row.Directions)),
          Utf8FromWindows1252(FoundWord(row)),
          std::to_string(row.NodeCount),
          std::to_string(row.ClosedCount),
          std::to_string(row.PathLength),
          Utf8FromWindows1252(PathCostText(row)),
          OptionalCost(row.Optimum),
          Utf8FromWindows1252(VerdictPlainWords(row.Kind))};
}

}  // namespace

std::size_t TableRowCount(const InspectorContent& content, InspectorTable table) {
  switch (table) {
    case InspectorTable::Open:
      return content.Open.size();
    case InspectorTable::Closed:
      return content.Closed.size();
    case InspectorTable::Comparison:
      break;
  }
  // Comparison can still hold an earlier search's rows while a new one is judged, so the flag
  // decides.
  return content.HasComparison ? content.Comparison.size() : 0;
}

std::vector<std::string> TableRowCells(const InspectorContent& content, InspectorTable table,
                                       std::size_t row) {
  if (table == InspectorTable::Comparison) return ComparisonRowCells(content.Comparison[row]);
  return ListRowCells(content, table == InspectorTable::Open, row);
}

std::string CopiedTableText(const InspectorContent& content, InspectorTable table,
                            std::vector<std::size_t> rows) {
  const std::size_t count = TableRowCount(content, table);
  // Read before the erase, which can empty the list too: of 3 rows, {1, 5} leaves {1}, while {5}
  // leaves nothing and copies 0 rows.
  const bool chosen = !rows.empty();
  std::erase_if(rows, [count](std::size_t row) { return row >= count; });
  // Rows chosen that are all gone copy none, not the whole table.
  const std::size_t copied = chosen && rows.empty() ? 0 : count;
  return TableText(
      TableColumns(table), copied,
      [&](std::size_t row) { return TableRowCells(content, table, row); }, rows);
}

}  // namespace quillfen
