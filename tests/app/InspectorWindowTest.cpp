#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTextCursor>

#include "core/Search.h"
#include "exports/SearchTraceJson.h"
#include "platform/ControlIds.h"
#include "render/ReplayMarks.h"
#include "render/SearchOverlayMarks.h"
#include "tests/app/InspectorWindowFixture.h"

namespace quillfen {
namespace {

// The inspector window's lists, marks, tables, exports and keys.
class InspectorWindowTest : public InspectorWindowFixture {
 protected:
  void Key(Qt::Key key) {
    QTest::keyClick(&inspector, key);
    Frame();
  }
  std::int64_t Last() const { return session.Content().Last; }
  QString Text(QTableView& table, int row, int column) {
    return table.model()->index(row, column).data().toString();
  }
  bool Drew(const SurfaceCall& call) const {
    for (const SurfaceCall& drawn : surface.Drawings()) {
      if (drawn == call) return true;
    }
    return false;
  }
  static SurfaceCall Mark(CellRef cell, int inset, Colour colour) {
    return SurfaceCall::Box(static_cast<int>(cell.X * 32 + inset),
                            static_cast<int>(cell.Y * 32 + inset), 32 - 2 * inset, 32 - 2 * inset,
                            colour, DrawingModeOutlined);
  }
};

TEST_F(InspectorWindowTest, ShowsTheListsOfTheShownStateAndMarksTheNextChoice) {
  EXPECT_EQ(inspector.windowTitle(), "Quillfen Inspector");
  EXPECT_EQ(inspector.StateLabel().text(), QString("State %1 of %1").arg(Last()));
  EXPECT_EQ(inspector.StateSlider().maximum(), Last());
  EXPECT_EQ(inspector.OpenTable().model()->rowCount(), static_cast<int>(world.OpenList.Count()));
  EXPECT_EQ(inspector.ClosedTable().model()->rowCount(),
            static_cast<int>(world.ClosedList.Count()));
  EXPECT_EQ(Text(inspector.ClosedTable(), 0, 1), "(2, 12)");
  EXPECT_EQ(Text(inspector.ClosedTable(), 0, 6), "start");
  EXPECT_EQ(Text(inspector.ClosedTable(), 1, 6), "chosen");
  EXPECT_NE(inspector.VerdictLabel().text().indexOf("200"), -1);

  Key(Qt::Key_Left);
  EXPECT_EQ(inspector.StateLabel().text(), QString("State %1 of %2").arg(Last() - 1).arg(Last()));
  EXPECT_EQ(inspector.StateSlider().value(), Last() - 1);
  const InspectorContent& content = session.Content();
  ASSERT_TRUE(content.Next.has_value());
  const int next = static_cast<int>(content.Next->Row);
  EXPECT_TRUE(Text(inspector.OpenTable(), next, 6).startsWith("next: lowest F"));
  EXPECT_TRUE(inspector.OpenTable().model()->index(next, 0).data(Qt::BackgroundRole).isValid());
  EXPECT_FALSE(inspector.OpenTable()
                   .model()
                   ->index(next == 0 ? 1 : 0, 0)
                   .data(Qt::BackgroundRole)
                   .isValid());
  EXPECT_TRUE(inspector.NextChoiceLabel().text().startsWith("Next choice: #"));
  EXPECT_TRUE(Drew(Mark(content.Chosen, 1, ChosenMarkColour)));
  EXPECT_TRUE(Drew(Mark(content.Open[content.Next->Row].Cell, 1, NextMarkColour)));
  EXPECT_EQ(world.State.PathFound, 1) << "the program's own result stays";
}

TEST_F(InspectorWindowTest, KeysOfTheWindowStepJumpAndPlay) {
  Key(Qt::Key_Home);
  EXPECT_EQ(session.Content().Shown, 0);
  Key(Qt::Key_Right);
  Key(Qt::Key_Right);
  EXPECT_EQ(session.Content().Shown, 2);
  Key(Qt::Key_End);
  EXPECT_EQ(session.Content().Shown, Last());
  Key(Qt::Key_Space);
  EXPECT_TRUE(session.Playing());
  EXPECT_EQ(inspector.PlayButton().text(), "Pause");
  Key(Qt::Key_Space);
  EXPECT_FALSE(session.Playing());
  // The slider, dragged by the user, goes to its state.
  inspector.StateSlider().setValue(3);
  Frame();
  EXPECT_EQ(session.Content().Shown, 3);
}

// A state typed into the state box is shown once Return is pressed, and the keys go back to
// the replay.
TEST_F(InspectorWindowTest, AStateTypedInIsShown) {
  QSpinBox& box = inspector.StateBox();
  EXPECT_EQ(box.maximum(), Last());
  QTest::mouseClick(&box, Qt::LeftButton);
  ASSERT_TRUE(box.hasFocus());
  box.selectAll();
  QTest::keyClicks(&box, "3");
  EXPECT_EQ(session.Content().Shown, Last()) << "nothing happens while it is typed";
  QTest::keyClick(&box, Qt::Key_Return);
  Frame();
  EXPECT_EQ(session.Content().Shown, 3);
  EXPECT_FALSE(box.hasFocus());
  Key(Qt::Key_Left);
  EXPECT_EQ(session.Content().Shown, 2);
  EXPECT_EQ(box.value(), 2);
}

// Up, Down, Page Up and Page Down move through the rows of the table last clicked, the open
// list until then, and select a list's row as a click does.
TEST_F(InspectorWindowTest, UpDownAndPageKeysMoveThroughATablesRows) {
  Key(Qt::Key_Left);
  QTableView& open = inspector.OpenTable();
  Key(Qt::Key_Down);
  EXPECT_EQ(open.currentIndex().row(), 0);
  Key(Qt::Key_Down);
  EXPECT_EQ(open.currentIndex().row(), 1);
  EXPECT_EQ(session.Content().Selected, session.Content().Open.at(1).Cell);
  Key(Qt::Key_Up);
  EXPECT_EQ(open.currentIndex().row(), 0);
  Key(Qt::Key_Up);
  EXPECT_EQ(open.currentIndex().row(), 0) << "the first row is as far as it goes";

  QTableView& closed = inspector.ClosedTable();
  ClickRow(closed, 3);
  Key(Qt::Key_Down);
  EXPECT_EQ(closed.currentIndex().row(), 4);
  EXPECT_EQ(session.Content().Selected, session.Content().Closed.at(4).Cell);
  Key(Qt::Key_PageDown);
  const int paged = closed.currentIndex().row();
  EXPECT_GT(paged, 5);
  EXPECT_TRUE(closed.rowViewportPosition(paged) >= 0 &&
              closed.rowViewportPosition(paged) < closed.viewport()->height())
      << "the row moved to is in view";
  Key(Qt::Key_PageUp);
  EXPECT_EQ(closed.currentIndex().row(), 4);
  EXPECT_EQ(session.Content().Shown, Last() - 1) << "the keys leave the replay alone";
}

// At its default size it fits beside the grid on a 1920 x 1080 screen (671 pixels right of
// the centred main window's grid, 1080 high, less the frame); it can be made as narrow as the
// room beside the grid on a 1366 x 768 screen, where the stepping buttons show their signs.
TEST_F(InspectorWindowTest, ItFitsBesideTheGridOnEveryScreenItIsMadeFor) {
  EXPECT_LE(QtInspector::DefaultSize().width(), 660);
  EXPECT_LE(QtInspector::DefaultSize().height(), 1040);
  EXPECT_EQ(inspector.size(), QtInspector::DefaultSize());
  // At that size nothing is cut: no table and no line of the cell panel needs scrolling
  // sideways, the comparison's rows scroll with a bar in view.
  Key(Qt::Key_Left);
  pointer.MoveTo(5 * 32 + 3, 12 * 32 + 3);
  Frame();
  QCoreApplication::processEvents();
  for (QAbstractScrollArea* part : std::initializer_list<QAbstractScrollArea*>{
           &inspector.OpenTable(), &inspector.ClosedTable(), &inspector.ComparisonTable(),
           &inspector.CellView()}) {
    EXPECT_EQ(part->horizontalScrollBar()->maximum(), 0) << part->metaObject()->className();
  }
  EXPECT_TRUE(inspector.ComparisonTable().verticalScrollBar()->isVisible());
  const auto* first = inspector.findChild<QPushButton*>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->text(), "|< First");
  EXPECT_LE(inspector.minimumSizeHint().width(), 392);
  EXPECT_LE(inspector.minimumSizeHint().height(), 740);
  inspector.resize(392, 740);
  EXPECT_EQ(inspector.width(), 392);
  EXPECT_EQ(first->text(), "|<");
  inspector.resize(QtInspector::DefaultSize());
  EXPECT_EQ(first->text(), "|< First");
}

// Without a heuristic many records share the lowest F: the next choice's reason is long, and
// its row grows until the whole reason shows in the "Next" column; the other rows stay one
// line high.
TEST_F(InspectorWindowTest, ALongReasonForTheNextChoiceWrapsInItsRow) {
  session.ChooseCombination(0, 1);
  Frame();
  Key(Qt::Key_Home);
  const InspectorContent& content = session.Content();
  while (content.Shown < Last() &&
         !(content.Next && content.Next->Reason.find("inserted first") != std::string::npos)) {
    Key(Qt::Key_Right);
  }
  ASSERT_TRUE(content.Next.has_value());
  QTableView& open = inspector.OpenTable();
  const int next = static_cast<int>(content.Next->Row);
  const int column = open.model()->columnCount() - 1;
  const QString reason = Text(open, next, column);
  ASSERT_GT(open.fontMetrics().horizontalAdvance(reason), open.columnWidth(column))
      << "a reason that would not fit on one line";
  const QRect wrapped = open.fontMetrics().boundingRect(
      QRect(0, 0, open.columnWidth(column) - 8, 0), Qt::TextWordWrap, reason);
  EXPECT_GE(open.rowHeight(next), wrapped.height());
  EXPECT_EQ(open.rowHeight(next == 0 ? 1 : 0), open.verticalHeader()->defaultSectionSize());
  // A step back or on, only the next choice's row is higher than one line.
  for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Right, Qt::Key_Right}) {
    Key(key);
    const int now = content.Next ? static_cast<int>(content.Next->Row) : -1;
    for (int row = 0; row < open.model()->rowCount(); ++row) {
      if (row != now) {
        ASSERT_EQ(open.rowHeight(row), open.verticalHeader()->defaultSectionSize()) << row;
      }
    }
  }
}

TEST_F(InspectorWindowTest, OneStatePerSecondIsSaidInTheSingular) {
  EXPECT_EQ(inspector.SpeedBox().itemText(0), "1 state/s");
  EXPECT_EQ(inspector.SpeedBox().itemText(1), "2 states/s");
}

// "Inspector…" and I bring a minimised inspector back.
TEST_F(InspectorWindowTest, OpeningBringsAMinimisedWindowBack) {
  inspector.showMinimized();
  ASSERT_TRUE(inspector.isMinimized());
  QTest::mouseClick(toolkit.Control(InspectorButton), Qt::LeftButton);
  Frame();
  EXPECT_FALSE(inspector.isMinimized());
  EXPECT_TRUE(inspector.isVisible());
}

// A row without a path shows a dash for its cost, and every verdict is in words.
TEST_F(InspectorWindowTest, TheComparisonSaysInWordsWhyARowFoundNoPath) {
  const CellRef target{static_cast<std::int32_t>(world.State.TargetX),
                       static_cast<std::int32_t>(world.State.TargetY)};
  pointer.MoveTo(target.X * 32 + 16, target.Y * 32 + 16);
  keyboard.Hold(KeyW);  // a wall on the target; Autopath searches again
  Frame();
  keyboard.Release(KeyW);
  Frame();
  QTableView& table = inspector.ComparisonTable();
  ASSERT_EQ(table.model()->rowCount(), 16);
  EXPECT_EQ(Text(table, 0, 2), "no");
  EXPECT_EQ(Text(table, 0, 6), QString::fromUtf8("\u2013"));
  EXPECT_EQ(Text(table, 0, 8), "the target is a wall");
}

QString Clipboard() {
  return QGuiApplication::clipboard()->text();
}

// The rows of the table as Ctrl+C must copy them: a header line, then one line per row, each
// cell separated by a tab.
QString Lines(QTableView& table, std::initializer_list<int> rows) {
  const QAbstractItemModel& model = *table.model();
  QStringList header;
  for (int column = 0; column < model.columnCount(); ++column) {
    header << model.headerData(column, Qt::Horizontal).toString();
  }
  QString text = header.join('\t') + '\n';
  for (int row : rows) {
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column) {
      cells << model.index(row, column).data().toString();
    }
    text += cells.join('\t') + '\n';
  }
  return text;
}

TEST_F(InspectorWindowTest, CtrlCInATableCopiesItsSelectedRowsOrAllUnderAHeader) {
  Key(Qt::Key_Left);  // a state with open rows
  for (QTableView* table :
       {&inspector.OpenTable(), &inspector.ClosedTable(), &inspector.ComparisonTable()}) {
    const int rows = table->model()->rowCount();
    ASSERT_GT(rows, 2);
    table->clearSelection();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    const QString all = Clipboard();
    EXPECT_EQ(all.count('\n'), rows + 1);
    EXPECT_TRUE(all.startsWith(Lines(*table, {0, 1})));
    EXPECT_EQ(all.split('\n')[1].count('\t'), table->model()->columnCount() - 1);

    // Selected in any order, copied in the table's.
    QItemSelectionModel& selection = *table->selectionModel();
    selection.select(table->model()->index(2, 0),
                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection.select(table->model()->index(0, 0),
                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), Lines(*table, {0, 2}));
  }
}

// The tables never take the keyboard's focus: Ctrl+C in the window copies from the table, the
// verdict or the cell panel the user last clicked or selected in.
TEST_F(InspectorWindowTest, CtrlCInTheWindowCopiesWhatWasLastClickedOrSelected) {
  QTest::keyClick(&inspector, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard().count('\n'), inspector.OpenTable().model()->rowCount() + 1)
      << "the open list before anything is clicked";

  ClickRow(inspector.ClosedTable(), 3);
  QTest::keyClick(&inspector, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), Lines(inspector.ClosedTable(), {3}));

  QLabel& verdict = inspector.VerdictLabel();
  QTest::mouseClick(&verdict, Qt::LeftButton);
  QTest::keyClick(&inspector, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), verdict.text());
  verdict.setSelection(0, 4);
  QTest::keyClick(&inspector, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), verdict.text().left(4));

  QPlainTextEdit& cell = inspector.CellView();
  ASSERT_FALSE(cell.toPlainText().isEmpty());
  QTextCursor cursor = cell.textCursor();
  cursor.setPosition(1);
  cursor.setPosition(6, QTextCursor::KeepAnchor);
  cell.setTextCursor(cursor);
  QTest::keyClick(&inspector, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), cell.toPlainText().mid(1, 5));

  // The replay's keys still step while text is selected.
  const std::int64_t shown = session.Content().Shown;
  Key(Qt::Key_Left);
  EXPECT_EQ(session.Content().Shown, shown - 1);
}

// The export buttons write the program's search whatever state the replay shows.
TEST_F(InspectorWindowTest, SaveTraceWritesTheProgramsSearchFromAnyState) {
  Key(Qt::Key_Home);
  const std::filesystem::path trace =
      std::filesystem::temp_directory_path() / "quillfen-inspector-window-trace.json";
  dialogs.Answer(trace.string());
  QTest::mouseClick(&inspector.ExportButton(InspectorExport::Trace), Qt::LeftButton);
  ASSERT_TRUE(dialogs.Problems.empty());
  std::ifstream file(trace, std::ios::binary);
  const std::string written{std::istreambuf_iterator<char>(file), {}};
  EXPECT_EQ(written, SearchTraceJson(world));
  std::filesystem::remove(trace);
  EXPECT_EQ(inspector.ExportButton(InspectorExport::Animation).text(), "Save Animation…");
  EXPECT_EQ(inspector.ExportButton(InspectorExport::Steps).text(), "Export Steps…");
}

TEST_F(InspectorWindowTest, ARowClickedMarksItsCellInTheScene) {
  Key(Qt::Key_Left);
  ClickRow(inspector.ClosedTable(), 3);
  const CellRef cell = session.Content().Closed.at(3).Cell;
  EXPECT_EQ(session.Content().Selected, cell);
  EXPECT_TRUE(Drew(Mark(cell, 2, SelectedMarkColour)));
}

// The switches are clicked as a person would; the keys stay with the replay, the verdict
// tells of the overestimates, and the chosen tie is framed on its cell's edge.
TEST_F(InspectorWindowTest, TheOverlaySwitchesDrawOnTheSceneAndTheKeysStayWithTheReplay) {
  QtOverlaySwitches& switches = inspector.OverlaySwitchBar();
  QTest::mouseClick(&switches.TiesSwitch(), Qt::LeftButton);
  QTest::mouseClick(&switches.OverestimatesSwitch(), Qt::LeftButton);
  Key(Qt::Key_Home);
  EXPECT_EQ(session.Content().Shown, 0);
  EXPECT_TRUE(session.Overlays().Switches().Ties && session.Overlays().Switches().Overestimates);
  EXPECT_FALSE(session.Overlays().Switches().NoPath);
  EXPECT_TRUE(inspector.VerdictLabel().text().endsWith(
      "The heuristic overestimates nowhere: no cell's H is above its least remaining cost to "
      "the target."));
  const CellRef chosen = session.Replayed().Progress().NextChosen;
  EXPECT_TRUE(Drew(Mark(chosen, 0, ChosenTieMarkColour)));

  QTest::mouseClick(&switches.TiesSwitch(), Qt::LeftButton);
  QTest::mouseClick(&switches.OverestimatesSwitch(), Qt::LeftButton);
  Frame();
  EXPECT_FALSE(session.Overlays().Switches().Any());
  EXPECT_TRUE(Drew(Mark(chosen, 1, NextMarkColour)));  // drawn again, without the frame
  EXPECT_FALSE(Drew(Mark(chosen, 0, ChosenTieMarkColour)));
  EXPECT_EQ(inspector.VerdictLabel().text().toStdString(), session.Content().VerdictText);
}

TEST_F(InspectorWindowTest, TheCellUnderThePointerIsDescribed) {
  pointer.MoveTo(5 * 32 + 3, 12 * 32 + 3);
  Frame();
  EXPECT_TRUE(inspector.CellView().toPlainText().startsWith("Cell (5, 12): free\nClosed record #"));
}

TEST_F(InspectorWindowTest, AComparisonRowSetsBothCombosAndTheProgramSearchesWithThem) {
  ASSERT_EQ(inspector.ComparisonTable().model()->rowCount(), 16);
  const ComparisonRow row = session.Content().Comparison[4 * 3 + 0];
  ClickRow(inspector.ComparisonTable(), 12);
  EXPECT_EQ(qobject_cast<QComboBox*>(toolkit.Control(HeuristicCombo))->currentIndex(), 3);
  EXPECT_EQ(qobject_cast<QComboBox*>(toolkit.Control(DirectionsCombo))->currentIndex(), 0);
  EXPECT_EQ(world.State.HeuristicMode, 3);
  EXPECT_EQ(world.State.DirectionMode, 0);
  EXPECT_EQ(world.State.NodeCount, row.NodeCount);
  EXPECT_EQ(world.State.PathLength, row.PathLength);
  EXPECT_FALSE(surface.Drawings().empty()) << "the new search is drawn";
}

TEST_F(InspectorWindowTest, ClosingItLeavesTheMainWindowAsItWas) {
  const std::int64_t nodes = world.State.NodeCount;
  inspector.close();
  Frame();
  EXPECT_FALSE(inspector.IsOpen());
  EXPECT_TRUE(toolkit.Window().isVisible());
  EXPECT_EQ(world.State.NodeCount, nodes);
  EXPECT_EQ(world.State.PathFound, 1);
  EXPECT_TRUE(surface.Drawings().size() <= 1) << "no redraw beyond the cursor box";
}

}  // namespace
}  // namespace quillfen
