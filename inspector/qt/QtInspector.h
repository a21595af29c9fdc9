#pragma once

#include <QWidget>
#include <array>

#include "inspector/InspectorExports.h"
#include "inspector/InspectorSession.h"
#include "inspector/InspectorWindow.h"
#include "inspector/qt/QtInspectorModels.h"
#include "inspector/qt/QtOverlaySwitches.h"
#include "inspector/qt/QtPaintPacer.h"
#include "inspector/qt/QtPredictPanel.h"
#include "inspector/qt/QtStepPanel.h"
#include "inspector/qt/QtTableCopy.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QTableView;

namespace quillfen {

// "Quillfen Inspector": a top-level window beside the main window with the replay's
// controls, the open and closed lists of the shown state, the cell under the pointer, the
// verdict on the program's search and the comparison of all sixteen combinations, one above
// the other, so that it fits beside the grid on the screen. Everything the user asks of it
// goes to the session; what it shows comes from the session's content. Closing it only hides
// it. Its controls take no keyboard focus, so Left, Right, Home, End and Space always reach
// the replay; only the state box takes it (clicked, or Ctrl+G) while a state is typed, and
// gives it back once the state is entered. Up, Down, Page Up and Page Down move through the rows of
// the table last clicked (the open list until then), selecting a list's row as a click does. Ctrl+C
// copies from what the user last clicked or selected in: a table's selected rows (all rows when
// none is selected) as tab-separated text under a header row, or the selected text of the verdict
// or the cell panel; the open list until then.
class QtInspector final : public QWidget, public InspectorWindow {
  Q_OBJECT

 public:
  // Without file dialogs the export buttons do nothing.
  explicit QtInspector(InspectorSession& session, FileDialogs* dialogs = nullptr);

  // The size it opens at: narrow enough to stand beside the grid on a 1920 x 1080 screen.
  static QSize DefaultSize();

  // Shown in front, brought back when it was minimised.
  void Open() override;
  bool IsOpen() const override { return isVisible(); }
  void Present(const InspectorContent& content, std::uint32_t parts) override;

  // For tests and the documentation: the parts of the window by their job.
  QTableView& OpenTable() { return *openTable_; }
  QTableView& ClosedTable() { return *closedTable_; }
  QTableView& ComparisonTable() { return *comparisonTable_; }
  QSlider& StateSlider() { return *slider_; }
  QLabel& StateLabel() { return *stateLabel_; }
  QSpinBox& StateBox() { return *stateBox_; }
  QComboBox& SpeedBox() { return *speed_; }
  QLabel& VerdictLabel() { return *verdictLabel_; }
  QLabel& NextChoiceLabel() { return *nextLabel_; }
  QPlainTextEdit& CellView() { return *cellView_; }
  QPushButton& PlayButton() { return *playButton_; }
  QtOverlaySwitches& OverlaySwitchBar() { return *overlaySwitches_; }
  QPushButton& ExportButton(InspectorExport what);
  QtStepPanel& StepPanel() { return *stepPanel_; }
  QtPredictPanel& PredictPanel() { return *predictPanel_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* BuildReplayBar();
  QWidget* BuildStateRow(QWidget* parent);
  QWidget* BuildOpenList();
  QWidget* BuildClosedList();
  QWidget* BuildCellPanel();
  void FitNextRow();
  void MoveThroughRows(int key);
  QWidget* BuildComparison();
  QWidget* BuildStepAndPredict();
  QWidget* BuildExportBar();
  void Export(InspectorExport what);
  // A plain inspector table unless another is given.
  QTableView* MakeTable(QAbstractTableModel& model, CopyingTableView* table = nullptr);
  void PresentReplay(const InspectorContent& content);
  void PresentLists(const InspectorContent& content);
  void CopyFromSource();

  InspectorSession& session_;
  FileDialogs* dialogs_;
  NodeRowsModel openModel_;
  NodeRowsModel closedModel_;
  ComparisonModel comparisonModel_;
  QTableView* openTable_ = nullptr;
  QTableView* closedTable_ = nullptr;
  QTableView* comparisonTable_ = nullptr;
  QSlider* slider_ = nullptr;
  QSpinBox* stateBox_ = nullptr;
  QLabel* stateLabel_ = nullptr;
  QLabel* verdictLabel_ = nullptr;
  QLabel* nextLabel_ = nullptr;
  QLabel* openTitle_ = nullptr;
  QLabel* closedTitle_ = nullptr;
  QPlainTextEdit* cellView_ = nullptr;
  QPushButton* playButton_ = nullptr;
  QComboBox* speed_ = nullptr;
  QtOverlaySwitches* overlaySwitches_ = nullptr;
  std::array<QPushButton*, 3> exportButtons_{};  // in the order of InspectorExport
  // The stepping buttons, with words where the window is wide enough and signs where not.
  struct StepButton {
    QPushButton* Button;
    QString Words;
    QString Sign;
  };
  std::array<StepButton, 4> stepButtons_{};
  int wordsWidth_ = 0;
  QWidget* copySource_ = nullptr;  // a table, the verdict or the cell panel
  QtStepPanel* stepPanel_ = nullptr;
  QtPredictPanel* predictPanel_ = nullptr;
  CellRef shownSelected_;    // whose rows the tables last painted marked
  int nextRow_ = -1;         // the open list's row of the next choice
  int grownRow_ = -1;        // the row made higher for its reason
  PaintPacer pacer_{*this};  // the tables change with every frame, the screen at its rate
};

}  // namespace quillfen
