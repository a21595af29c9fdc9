#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <functional>
#include <memory>

#include "inspector/qt/QtInspectorModels.h"
#include "inspector/qt/QtListCellDelegate.h"

namespace quillfen {
namespace {

InspectorContent Content(int rows, int changedRow = -1) {
  InspectorContent content;
  for (int i = 0; i < rows; ++i) {
    ListRow row;
    row.Insertion = static_cast<std::uint32_t>(i);
    row.Cell = {i % 50, i / 50};
    row.G = 10 * i;
    row.H = i == changedRow ? 999 : 7 * (i % 13);
    row.F = row.G + row.H;
    row.Parent = {i % 50, i / 50 + 1};
    row.Origin = i == 0 ? ClosedOrigin::Start : ClosedOrigin::Chosen;
    content.Open.push_back(row);
    content.Closed.push_back(row);
  }
  if (rows > 3) content.Next = NextChoice{2, "next: lowest F 20"};
  if (rows > 4) content.Chosen = content.Closed[4].Cell;
  return content;
}

// Every role the view paints from, cell by cell.
void ExpectSameCells(const QAbstractItemModel& shown, const QAbstractItemModel& fresh) {
  ASSERT_EQ(shown.rowCount(), fresh.rowCount());
  for (int row = 0; row < fresh.rowCount(); ++row) {
    for (int column = 0; column < fresh.columnCount(); ++column) {
      for (int role : {int(Qt::DisplayRole), int(Qt::BackgroundRole), int(Qt::TextAlignmentRole)}) {
        EXPECT_EQ(shown.index(row, column).data(role), fresh.index(row, column).data(role))
            << "row " << row << ", column " << column << ", role " << role;
      }
    }
  }
}

// One content after another into one model: after each, its rows are those of a model that
// was shown only that content, and the view heard exactly of the span of rows that look
// different (the open list's marks are the next choice, the closed list's the chosen node).
TEST(InspectorTables, AModelShownOneContentAfterAnotherTellsOfTheRowsThatChanged) {
  struct Span {
    int first = -1;  // none
    int last = -1;
  };
  struct Step {
    const char* name;
    InspectorContent content;
    Span open;
    Span closed;
  };
  InspectorContent nextMoved = Content(40);
  nextMoved.Next->Row = 9;
  InspectorContent otherReason = nextMoved;
  otherReason.Next->Reason = "next: lowest F 20; of the 2 records with F 20 the one inserted first";
  InspectorContent otherChosen = otherReason;
  otherChosen.Chosen = otherChosen.Closed[20].Cell;
  const std::vector<Step> steps = {
      {"first rows", Content(30), {}, {}},
      {"the same rows", Content(30), {}, {}},
      {"one row changed", Content(30, 17), {17, 17}, {17, 17}},
      {"rows added at the end", Content(40), {17, 17}, {17, 17}},
      {"the next choice moved", nextMoved, {2, 9}, {}},
      {"another reason", otherReason, {9, 9}, {}},
      {"another chosen node", otherChosen, {}, {4, 20}},
      {"rows removed", Content(12), {2, 9}, {4, 4}},
      {"none left", Content(0), {}, {}},
      {"rows again", Content(5), {}, {}},
  };
  for (NodeRowsModel::Kind kind : {NodeRowsModel::Kind::Open, NodeRowsModel::Kind::Closed}) {
    NodeRowsModel model(kind);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    for (const Step& step : steps) {
      SCOPED_TRACE(testing::Message()
                   << step.name << (kind == NodeRowsModel::Kind::Open ? ", open" : ", closed"));
      changed.clear();
      model.Show(step.content);
      NodeRowsModel fresh(kind);
      fresh.Show(step.content);
      ExpectSameCells(model, fresh);
      const Span expected = kind == NodeRowsModel::Kind::Open ? step.open : step.closed;
      if (expected.first < 0) {
        EXPECT_EQ(changed.count(), 0);
        continue;
      }
      ASSERT_EQ(changed.count(), 1);
      EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), expected.first);
      EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), expected.last);
    }
  }
}

// The table as the inspector shows it, drawn offscreen by the given delegate.
QImage DrawTable(NodeRowsModel& model, std::unique_ptr<QStyledItemDelegate> delegate,
                 const std::function<void(QTableView&)>& prepare) {
  QTableView table;
  table.setModel(&model);
  table.setItemDelegate(delegate.get());
  table.setSelectionBehavior(QAbstractItemView::SelectRows);
  table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table.verticalHeader()->setDefaultSectionSize(table.fontMetrics().height() + 6);
  table.verticalHeader()->hide();
  table.horizontalHeader()->setStretchLastSection(true);
  table.resize(520, 300);
  prepare(table);
  table.show();
  if (!QTest::qWaitForWindowExposed(&table)) return {};
  return table.grab().toImage();
}

// The kept texts are drawn where the style's own item painting draws them, in its colours:
// plain rows, the marked rows' backgrounds, right-aligned numbers and selected rows.
TEST(InspectorTables, TheListCellsLookAsTheStyleDrawsThem) {
  const InspectorContent content = Content(30);
  for (NodeRowsModel::Kind kind : {NodeRowsModel::Kind::Open, NodeRowsModel::Kind::Closed}) {
    NodeRowsModel model(kind);
    model.Show(content);
    const auto selectSome = [](QTableView& table) { table.selectRow(6); };
    const QImage style = DrawTable(model, std::make_unique<QStyledItemDelegate>(), selectSome);
    const QImage kept = DrawTable(model, std::make_unique<ListCellDelegate>(), selectSome);
    ASSERT_FALSE(style.isNull());
    EXPECT_EQ(kept, style);
  }
}

}  // namespace
}  // namespace quillfen
