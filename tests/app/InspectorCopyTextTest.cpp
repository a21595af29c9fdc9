// The web page's Ctrl+C copies a table's rows in the words the desktop's copy takes from its
// tables' models: the same header, cells and order for the lists and the comparison, whether
// some rows or none are chosen.

#include <gtest/gtest.h>

#include "inspector/InspectorTableCells.h"
#include "inspector/qt/QtInspectorModels.h"
#include "inspector/qt/QtTableCopy.h"

namespace quillfen {
namespace {

// Six rows for each list and a full comparison, with fields varied so that a swapped column or row
// would show in the copied text.
InspectorContent Content() {
  InspectorContent content;
  for (int i = 0; i < 6; ++i) {
    ListRow row;
    row.Insertion = static_cast<std::uint32_t>(i);
    row.Cell = {i + 3, 2 * i};
    row.G = 14 * i;
    row.H = 10 * (6 - i);
    row.F = row.G + row.H;
    // The start has no parent; each later row points at the row before it, as row 1 at (4, 2) does
    // to (3, 0).
    if (i > 0) row.Parent = {i + 2, 2 * i - 2};
    content.Open.push_back(row);
    // Set after the push to the open list, so only the closed rows carry these origins.
    row.Origin = i == 0   ? ClosedOrigin::Start
                 : i == 4 ? ClosedOrigin::MovedIn
                          : ClosedOrigin::Chosen;
    content.Closed.push_back(row);
  }
  content.Next = NextChoice{3, "lowest F 74; of the 2 records with F 74 the one inserted first"};
  content.HasComparison = true;
  for (std::size_t i = 0; i < content.Comparison.size(); ++i) {
    ComparisonRow& row = content.Comparison[i];
    // Four directions per heuristic: row 6 gets heuristic 1 and directions 2.
    row.Heuristic = static_cast<std::int64_t>(i / 4);
    row.Directions = static_cast<std::int64_t>(i % 4);
    row.Result = i % 3 == 0 ? 0 : 1;  // some without a path: their cost is an en dash
    row.NodeCount = 100 + static_cast<std::int64_t>(i);
    row.ClosedCount = 50 + static_cast<std::int64_t>(i);
    row.PathLength = row.Result != 0 ? 12 : 0;
    // Filled in even where no path was found, so the dash has to come from Result and not from a
    // zero cost.
    row.PathCost = 140 + static_cast<std::int32_t>(i);
    // Together with Result this gives rows with and without an optimum, both among those with a
    // path and those without.
    if (i % 2 == 0) row.Optimum = 140;
    row.Kind = i % 3 == 0 ? Verdict::Unreachable : i % 2 == 0 ? Verdict::Optimal : Verdict::Dearer;
  }
  return content;
}

TEST(InspectorCopyText, EachTableCopiesAsTheDesktopsModelsDo) {
  const InspectorContent content = Content();
  NodeRowsModel open(NodeRowsModel::Kind::Open);
  NodeRowsModel closed(NodeRowsModel::Kind::Closed);
  ComparisonModel comparison;
  open.Show(content);
  closed.Show(content);
  comparison.Show(content);
  const std::vector<std::pair<InspectorTable, const QAbstractItemModel*>> tables = {
      {InspectorTable::Open, &open},
      {InspectorTable::Closed, &closed},
      {InspectorTable::Comparison, &comparison}};
  for (const auto& [table, model] : tables) {
    // No rows stands for the whole table. The unsorted picks check that both sides put rows in the
    // same order, and 5 is the lists' last row.
    for (const std::vector<int>& rows : {std::vector<int>{}, {3}, {4, 0, 3}, {5, 1}}) {
      const QList<int> desktopRows(rows.begin(), rows.end());
      const std::vector<std::size_t> pageRows(rows.begin(), rows.end());
      // toStdString gives UTF-8, so the en dash is compared byte for byte.
      EXPECT_EQ(CopiedTableText(content, table, pageRows),
                TableText(*model, desktopRows).toStdString())
          << "table " << static_cast<int>(table) << ", " << rows.size() << " rows";
    }
  }
}

TEST(InspectorCopyText, RowsTheTableNoLongerHasAreLeftOut) {
  const InspectorContent content = Content();
  EXPECT_EQ(CopiedTableText(content, InspectorTable::Open, {1, 40}),
            CopiedTableText(content, InspectorTable::Open, {1}));
  // A choice whose rows are all gone must not be taken for an empty choice, which copies
  // everything.
  EXPECT_EQ(CopiedTableText(content, InspectorTable::Open, {40}),
            "#\tCell\tF\tG\tH\tParent\tNext\n")
      << "rows chosen and gone leave the header alone";
  InspectorContent unjudged = content;
  // The comparison's rows stay filled, so the flag alone must hold back row 2.
  unjudged.HasComparison = false;
  EXPECT_EQ(CopiedTableText(unjudged, InspectorTable::Comparison, {2}),
            "Heuristic\tDirections\tFound\tNodes\tClosed\tPath\tCost\tOptimum\tVerdict\n");
}

}  // namespace
}  // namespace quillfen
