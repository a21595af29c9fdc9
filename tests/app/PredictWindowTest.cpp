#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "tests/app/InspectorWindowFixture.h"

namespace quillfen {
namespace {

// The step panel and the predict mode of the real inspector window, offscreen, on the
// default map searched once, driven through real frames.
class PredictWindowTest : public InspectorWindowFixture {
 protected:
  PredictWindowTest() : InspectorWindowFixture(900, 700) {}  // over the panel

  void Click(QAbstractButton& button) {
    QTest::mouseClick(&button, Qt::LeftButton);
    Frame();
  }
  // The open row of the record the search chooses next from the shown state.
  int NextRow() const {
    const CellRef next = session.Replayed().Progress().NextChosen;
    const std::vector<ListRow>& open = session.Content().Open;
    for (std::size_t row = 0; row < open.size(); ++row) {
      if (open[row].Cell == next) return static_cast<int>(row);
    }
    return -1;
  }
  bool Bold(QTableView& table, int row) {
    const QVariant font = table.model()->index(row, 0).data(Qt::FontRole);
    return font.isValid() && font.value<QFont>().bold();
  }
  QtPredictPanel& Predict() { return inspector.PredictPanel(); }
};

TEST_F(PredictWindowTest, TheStepPanelListsEachOfferAndTheListsMarkTheRowsThatEntered) {
  QTest::keyClick(&inspector, Qt::Key_Home);
  Frame();
  QTest::keyClick(&inspector, Qt::Key_Right);
  Frame();
  const StepDetail& step = session.Content().Step;
  ASSERT_EQ(step.State, 1);
  EXPECT_TRUE(inspector.StepPanel().Heading().text().startsWith("State 1: chose #"))
      << inspector.StepPanel().Heading().text().toStdString();
  const QStringList lines = inspector.StepPanel().Offers().toPlainText().split('\n');
  ASSERT_EQ(lines.size(), static_cast<qsizetype>(step.Offers.size()));
  EXPECT_EQ(lines.front(), "1. " + QString::fromStdString(OfferLine(step.Offers.front())));
  QTableView& open = inspector.OpenTable();
  const int rows = open.model()->rowCount();
  ASSERT_GT(step.NewRecords, 0u);
  EXPECT_TRUE(Bold(open, rows - 1));
  EXPECT_FALSE(Bold(open, static_cast<int>(step.OpenEnteredFrom) - 1));
  QTableView& closed = inspector.ClosedTable();
  EXPECT_TRUE(Bold(closed, closed.model()->rowCount() - 1)) << "the node chosen";
  EXPECT_FALSE(Bold(closed, 0)) << "the start entered at state 0";
}

TEST_F(PredictWindowTest, PredictHidesTheNextChoiceAndJudgesAGuessOnAnOpenRow) {
  Click(Predict().PredictBox());
  ASSERT_TRUE(Predict().PredictBox().isChecked());
  EXPECT_EQ(inspector.StateLabel().text(), QString("State 0 of %1").arg(session.Content().Last));
  EXPECT_TRUE(inspector.NextChoiceLabel().text().isEmpty());
  QTableView& open = inspector.OpenTable();
  for (int row = 0; row < open.model()->rowCount(); ++row) {
    EXPECT_TRUE(open.model()->index(row, 6).data().toString().isEmpty()) << row;
    EXPECT_FALSE(open.model()->index(row, 0).data(Qt::BackgroundRole).isValid()) << row;
  }
  EXPECT_EQ(Predict().Score().text(), "No guesses yet");

  const int next = NextRow();
  ASSERT_GE(next, 0);
  ClickRow(open, next == 0 ? 1 : 0);
  EXPECT_TRUE(Predict().Answer().text().startsWith("Not ("))
      << Predict().Answer().text().toStdString();
  EXPECT_EQ(Predict().Score().text(), "0 of 1 right");
  EXPECT_TRUE(inspector.StateLabel().text().startsWith("State 1 of"));
  EXPECT_FALSE(session.Content().Selected.Valid()) << "a guess selects no cell";

  ClickRow(open, NextRow());
  EXPECT_TRUE(Predict().Answer().text().startsWith("Right: ("))
      << Predict().Answer().text().toStdString();
  EXPECT_EQ(Predict().Score().text(), "1 of 2 right");
  EXPECT_TRUE(inspector.StateLabel().text().startsWith("State 2 of"));

  Click(Predict().StartAgainButton());
  EXPECT_EQ(Predict().Score().text(), "No guesses yet");
  EXPECT_TRUE(inspector.StateLabel().text().startsWith("State 0 of"));
  Click(Predict().PredictBox());
  EXPECT_FALSE(inspector.NextChoiceLabel().text().isEmpty()) << "shown again once off";
}

TEST_F(PredictWindowTest, TheValuesOfTheNewRecordsAreEnteredAndCheckedBeforeTheStep) {
  Click(Predict().PredictBox());
  Click(Predict().ValuesBox());
  EXPECT_FALSE(Predict().Entries().isVisible()) << "until a guess asks for values";
  ClickRow(inspector.OpenTable(), NextRow());
  ASSERT_TRUE(Predict().Entries().isVisible());
  EXPECT_TRUE(inspector.StateLabel().text().startsWith("State 0 of")) << "the step waits";
  QTableWidget& entries = Predict().Entries();
  const std::vector<AskedRecord> asked = session.Content().Predict.Asked;
  ASSERT_EQ(entries.rowCount(), static_cast<int>(asked.size()));
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(entries.item(0, 1)->text(), QString::fromStdString(CellText(asked[0].Cell)));
  // Typed as a person would: F2 opens the cell's editor, Return closes it.
  inspector.activateWindow();
  entries.setFocus();
  entries.setCurrentCell(0, 3);
  QTest::keyClick(&entries, Qt::Key_F2);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, QString::number(asked[0].G));
  QTest::keyClick(editor, Qt::Key_Return);
  entries.item(0, 4)->setText(QString::number(asked[0].H + 1));
  Click(Predict().CheckButton());
  const QString answer = Predict().Answer().text();
  EXPECT_NE(answer.indexOf(QString("G %1 right").arg(asked[0].G)), -1) << answer.toStdString();
  EXPECT_NE(answer.indexOf(QString("H %1 wrong").arg(asked[0].H + 1)), -1) << answer.toStdString();
  EXPECT_EQ(Predict().Score().text(), "1 of 1 right; values 1 of 2 right");
  EXPECT_TRUE(inspector.StateLabel().text().startsWith("State 1 of"));
  EXPECT_EQ(entries.rowCount(), 0);
  EXPECT_FALSE(entries.isVisible());
}

}  // namespace
}  // namespace quillfen
