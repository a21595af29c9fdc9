#include "inspector/qt/QtInspector.h"

#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "inspector/InspectorWording.h"
#include "inspector/OverlayLegend.h"
#include "inspector/qt/QtListCellDelegate.h"
#include "inspector/qt/QtSteadyLabel.h"
#include "inspector/qt/QtSteadyScrollBar.h"
#include "inspector/qt/QtSteadyTableView.h"
#include "platform/qt/QtPictureFacilities.h"
#include "platform/qt/QtProgressDialog.h"
#include "platform/qt/QtText.h"

namespace quillfen {
namespace {

constexpr QSize DefaultWindowSize(660, 1040);

QPushButton* MakeButton(const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

// The columns of cells, (x, y), get room for three-digit coordinates; numbers need less.
void WidenCellColumns(QTableView& table) {
  const int width = table.fontMetrics().horizontalAdvance(QStringLiteral("(000, 000)")) + 12;
  table.horizontalHeader()->resizeSection(1, width);
  table.horizontalHeader()->resizeSection(5, width);
}

QLabel* MakeTitle(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

QLabel* MakeSentence(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setWordWrap(true);
  return label;
}

// A title over its part of the window, the part taking whatever height is left.
QWidget* Titled(QLabel* title, QWidget* part, QWidget* parent, QLabel* sentence = nullptr) {
  auto* box = new QWidget(parent);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(new SteadyLabel(*title, box));
  if (sentence != nullptr) {
    layout->addWidget(new SteadyLabel(*sentence, box, SteadyLabel::PreferredSize::OnlyOfTheWindow));
  }
  layout->addWidget(part, 1);
  return box;
}

}  // namespace

QtInspector::QtInspector(InspectorSession& session, FileDialogs* dialogs)
    : QWidget(nullptr, Qt::Window),
      session_(session),
      dialogs_(dialogs),
      openModel_(NodeRowsModel::Kind::Open),
      closedModel_(NodeRowsModel::Kind::Closed) {
  setWindowTitle(QStringLiteral("Quillfen Inspector"));
  setFocusPolicy(Qt::StrongFocus);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BuildReplayBar());
  verdictLabel_ = MakeSentence(this);
  // Selectable with the mouse, yet without the keyboard's focus, which stays with the replay.
  verdictLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  verdictLabel_->setFocusPolicy(Qt::NoFocus);
  verdictLabel_->installEventFilter(this);
  layout->addWidget(
      new SteadyLabel(*verdictLabel_, this, SteadyLabel::PreferredSize::OnlyOfTheWindow));
  overlaySwitches_ = new QtOverlaySwitches(session_, this);
  layout->addWidget(overlaySwitches_);
  // One above the other, each as high as its rows need at the default size: the lists, the
  // cell, the step with the predict mode, and the comparison, which scrolls.
  auto* split = new QSplitter(Qt::Vertical, this);
  split->setChildrenCollapsible(false);
  split->addWidget(BuildOpenList());
  split->addWidget(BuildClosedList());
  split->addWidget(BuildCellPanel());
  split->addWidget(BuildStepAndPredict());
  split->addWidget(BuildComparison());
  const std::array<int, 5> stretch = {5, 4, 3, 4, 5};
  for (std::size_t part = 0; part < stretch.size(); ++part) {
    split->setStretchFactor(static_cast<int>(part), stretch[part]);
  }
  layout->addWidget(split, 1);
  layout->addWidget(BuildExportBar());
  connect(openTable_->horizontalHeader(), &QHeaderView::sectionResized, this,
          [this] { FitNextRow(); });
  resize(DefaultWindowSize);
}

QSize QtInspector::DefaultSize() {
  return DefaultWindowSize;
}

// Three rows, so that the window can be narrow: the buttons, the slider and the speed, then
// the state, typed or shown.
QWidget* QtInspector::BuildReplayBar() {
  auto* bar = new QWidget(this);
  auto* rows = new QVBoxLayout(bar);
  rows->setContentsMargins(0, 0, 0, 0);
  auto* row = new QHBoxLayout;
  for (std::size_t i = 0; i < stepButtons_.size(); ++i) {
    StepButton& step = stepButtons_[i];
    step.Words = QString::fromLatin1(ReplaySteps[i].Words);
    step.Sign = QString::fromLatin1(ReplaySteps[i].Sign);
    step.Button = MakeButton(step.Words, bar);
  }
  QPushButton* first = stepButtons_[0].Button;
  QPushButton* back = stepButtons_[1].Button;
  playButton_ = MakeButton(QString::fromLatin1(PlayButtonWord(false)), bar);
  QPushButton* forward = stepButtons_[2].Button;
  QPushButton* last = stepButtons_[3].Button;
  speed_ = new QComboBox(bar);
  speed_->setFocusPolicy(Qt::NoFocus);
  for (int speed : ReplaySpeeds) speed_->addItem(QStringFromWindows1252(SpeedText(speed)));
  speed_->setCurrentIndex(static_cast<int>(DefaultReplaySpeedIndex));
  session_.SetSpeed(ReplaySpeeds[DefaultReplaySpeedIndex]);
  for (QWidget* widget : std::initializer_list<QWidget*>{first, back, playButton_, forward, last}) {
    row->addWidget(widget);
  }
  row->addStretch(1);
  rows->addLayout(row);
  // Narrower than the buttons' words need, they show only their signs.
  wordsWidth_ = row->sizeHint().width();
  for (StepButton& step : stepButtons_) {
    step.Button->setToolTip(step.Words);
    step.Button->setMinimumWidth(
        step.Button->fontMetrics().horizontalAdvance(step.Sign + QStringLiteral("MMM")));
  }
  slider_ = new QSlider(Qt::Horizontal, bar);
  slider_->setFocusPolicy(Qt::NoFocus);
  slider_->setRange(0, 0);
  auto* sliderRow = new QHBoxLayout;
  sliderRow->addWidget(slider_, 1);
  sliderRow->addWidget(new QLabel(QStringLiteral("Speed:"), bar));
  sliderRow->addWidget(speed_);
  rows->addLayout(sliderRow);
  rows->addWidget(BuildStateRow(bar));

  connect(first, &QPushButton::clicked, this, [this] { session_.GoToFirst(); });
  connect(back, &QPushButton::clicked, this, [this] { session_.StepBy(-1); });
  connect(playButton_, &QPushButton::clicked, this, [this] { session_.TogglePlay(); });
  connect(forward, &QPushButton::clicked, this, [this] { session_.StepBy(1); });
  connect(last, &QPushButton::clicked, this, [this] { session_.GoToLast(); });
  connect(slider_, &QSlider::valueChanged, this, [this](int value) { session_.GoTo(value); });
  connect(speed_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) session_.SetSpeed(ReplaySpeeds[static_cast<std::size_t>(index)]);
  });
  return bar;
}

// The state box takes a typed state once Return is pressed or it loses the focus, and then
// hands the keys back to the replay.
QWidget* QtInspector::BuildStateRow(QWidget* parent) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  stateBox_ = new QSpinBox(row);
  stateBox_->setFocusPolicy(Qt::ClickFocus);
  stateBox_->setKeyboardTracking(false);
  stateBox_->setRange(0, 0);
  stateBox_->setAccelerated(true);
  stateBox_->setMinimumWidth(stateBox_->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) +
                             32);
  stateBox_->setToolTip(QStringLiteral("Type a state and press Return"));
  stateLabel_ = new QLabel(QStringLiteral("State 0 of 0"), row);
  stateLabel_->setMinimumWidth(
      stateLabel_->fontMetrics().horizontalAdvance(QStringLiteral("State 00000 of 00000")));
  layout->addWidget(new QLabel(QStringLiteral("Go to:"), row));
  layout->addWidget(stateBox_);
  layout->addWidget(new SteadyLabel(*stateLabel_, row));
  layout->addStretch(1);
  connect(stateBox_, &QSpinBox::valueChanged, this, [this](int value) { session_.GoTo(value); });
  connect(stateBox_, &QSpinBox::editingFinished, this, [this] {
    if (stateBox_->hasFocus()) setFocus();
  });
  return row;
}

QTableView* QtInspector::MakeTable(QAbstractTableModel& model, CopyingTableView* table) {
  if (table == nullptr) table = new CopyingTableView(this);
  table->setModel(&model);
  // Rows come and go with every state shown; the bar repaints only when its handle moves.
  table->setVerticalScrollBar(new SteadyScrollBar(Qt::Vertical, table));
  table->setFocusPolicy(Qt::NoFocus);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Several rows may be selected for copying (Ctrl or Shift with the click).
  table->setSelectionMode(QAbstractItemView::ExtendedSelection);
  connect(table, &QTableView::clicked, this, [this, table] { copySource_ = table; });
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setWordWrap(false);
  // Fixed row heights: the view never measures rows it does not show.
  QHeaderView* rows = table->verticalHeader();
  rows->setSectionResizeMode(QHeaderView::Fixed);
  rows->setDefaultSectionSize(table->fontMetrics().height() + 6);
  rows->hide();
  QHeaderView* columns = table->horizontalHeader();
  columns->setStretchLastSection(true);
  columns->setDefaultSectionSize(columns->fontMetrics().horizontalAdvance(QStringLiteral("00000")) +
                                 12);
  return table;
}

QWidget* QtInspector::BuildOpenList() {
  openTitle_ = MakeTitle(QStringLiteral("Open list"), this);
  nextLabel_ = MakeSentence(this);
  openTable_ = MakeTable(openModel_);
  openTable_->setItemDelegate(new ListCellDelegate(openTable_));
  // The next choice's reason wraps in its row, which alone grows for it.
  openTable_->setWordWrap(true);
  copySource_ = openTable_;
  WidenCellColumns(*openTable_);
  // While predicting, a click on an open record is a guess of the one chosen next.
  connect(openTable_, &QTableView::clicked, this, [this](const QModelIndex& index) {
    const CellRef cell = openModel_.CellOfRow(index.row());
    session_.Predicting() ? session_.Guess(cell) : session_.SelectCell(cell);
  });
  return Titled(openTitle_, openTable_, this, nextLabel_);
}

QWidget* QtInspector::BuildClosedList() {
  closedTitle_ = MakeTitle(QStringLiteral("Closed list"), this);
  // Its rows come at its end while the replay plays, below the rows in view; the open list's
  // rows come and go among those in view, and the view scrolls to the next choice.
  closedTable_ = MakeTable(closedModel_, new SteadyTableView(this));
  closedTable_->setItemDelegate(new ListCellDelegate(closedTable_));
  WidenCellColumns(*closedTable_);
  connect(closedTable_, &QTableView::clicked, this, [this](const QModelIndex& index) {
    session_.SelectCell(closedModel_.CellOfRow(index.row()));
  });
  return Titled(closedTitle_, closedTable_, this);
}

QWidget* QtInspector::BuildCellPanel() {
  cellView_ = new QPlainTextEdit(this);
  cellView_->setReadOnly(true);
  cellView_->setFocusPolicy(Qt::NoFocus);
  cellView_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  cellView_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  connect(cellView_, &QPlainTextEdit::selectionChanged, this, [this] {
    if (cellView_->textCursor().hasSelection()) copySource_ = cellView_;
  });
  return Titled(MakeTitle(QStringFromWindows1252(CellPanelTitle), this), cellView_, this);
}

QWidget* QtInspector::BuildStepAndPredict() {
  auto* box = new QWidget(this);
  auto* columns = new QHBoxLayout(box);
  columns->setContentsMargins(0, 0, 0, 0);
  stepPanel_ = new QtStepPanel(box);
  predictPanel_ = new QtPredictPanel(session_, box);
  columns->addWidget(stepPanel_, 3);
  columns->addWidget(predictPanel_, 2);
  return box;
}

QWidget* QtInspector::BuildComparison() {
  auto* box = new QWidget(this);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  QLabel* title = MakeTitle(QStringFromWindows1252(ComparisonTitle), box);
  title->setWordWrap(true);
  layout->addWidget(title);
  comparisonTable_ = MakeTable(comparisonModel_);
  // The names and the verdicts wrap so that every column fits the window's width; the
  // scroll bar says at once that more rows follow.
  comparisonTable_->setWordWrap(true);
  comparisonTable_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  comparisonTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  comparisonTable_->horizontalHeader()->setSectionResizeMode(comparisonModel_.columnCount() - 1,
                                                             QHeaderView::Stretch);
  comparisonTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  layout->addWidget(comparisonTable_, 1);
  connect(comparisonTable_, &QTableView::clicked, this, [this](const QModelIndex& index) {
    const auto [heuristic, directions] = comparisonModel_.CombinationOfRow(index.row());
    if (heuristic >= 0) session_.ChooseCombination(heuristic, directions);
  });
  return box;
}

QWidget* QtInspector::BuildExportBar() {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  for (const InspectorExport what : InspectorExports) {
    const std::string_view text = ExportButtonText(what);
    QPushButton* button =
        MakeButton(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), bar);
    exportButtons_[static_cast<std::size_t>(what)] = button;
    row->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, what] { Export(what); });
  }
  row->addStretch(1);
  return bar;
}

QPushButton& QtInspector::ExportButton(InspectorExport what) {
  return *exportButtons_[static_cast<std::size_t>(what)];
}

void QtInspector::Export(InspectorExport what) {
  if (dialogs_ == nullptr) return;
  QtPictureFacilities pictures;
  QtProgressDialog progress(*this);
  ExportReplayedSearch(what, session_.Replayed(), {*dialogs_, progress, pictures.Text()});
}

void QtInspector::Open() {
  if (isMinimized()) {
    setWindowState(windowState() & ~Qt::WindowMinimized);
  }
  show();
  raise();
  activateWindow();
}

void QtInspector::PresentReplay(const InspectorContent& content) {
  {
    const QSignalBlocker quiet(slider_);
    slider_->setRange(0, static_cast<int>(content.Last));
    slider_->setValue(static_cast<int>(content.Shown));
  }
  if (!stateBox_->hasFocus()) {
    const QSignalBlocker quiet(stateBox_);
    stateBox_->setRange(0, static_cast<int>(content.Last));
    stateBox_->setValue(static_cast<int>(content.Shown));
  }
  SetSteadyText(*stateLabel_, QString::fromStdString(StateText(content.Shown, content.Last)));
  playButton_->setText(QString::fromLatin1(PlayButtonWord(content.Playing)));
}

void QtInspector::PresentLists(const InspectorContent& content) {
  openModel_.Show(content);
  closedModel_.Show(content);
  // Rows selected for copying belonged to the state shown before.
  openTable_->clearSelection();
  closedTable_->clearSelection();
  SetSteadyText(*openTitle_, QStringFromWindows1252(ListTitle(true, content.Open.size())));
  SetSteadyText(*closedTitle_, QStringFromWindows1252(ListTitle(false, content.Closed.size())));
  SetSteadyText(*nextLabel_, QStringFromWindows1252(NextChoiceSentence(content)));
  nextRow_ = content.Next ? static_cast<int>(content.Next->Row) : -1;
  FitNextRow();
  if (nextRow_ >= 0) openTable_->scrollTo(openModel_.index(nextRow_, 0));
}

// Every row is one line high but the next choice's, whose reason wraps in the last column.
void QtInspector::FitNextRow() {
  QHeaderView& rows = *openTable_->verticalHeader();
  // The view keeps a row's height across a reset of its model: the last state's next row
  // goes back to one line.
  if (grownRow_ >= 0 && grownRow_ < rows.count()) {
    rows.resizeSection(grownRow_, rows.defaultSectionSize());
  }
  grownRow_ = -1;
  if (nextRow_ < 0 || nextRow_ >= openModel_.rowCount()) return;
  const int column = openModel_.columnCount() - 1;
  const QString reason = openModel_.index(nextRow_, column).data().toString();
  const int width = std::max(1, openTable_->columnWidth(column) - 8);
  const QRect text =
      openTable_->fontMetrics().boundingRect(QRect(0, 0, width, 0), Qt::TextWordWrap, reason);
  rows.resizeSection(nextRow_, std::max(rows.defaultSectionSize(), text.height() + 6));
  grownRow_ = nextRow_;
}

void QtInspector::Present(const InspectorContent& content, std::uint32_t parts) {
  if (parts & InspectorPartReplay) PresentReplay(content);
  if (parts & InspectorPartLists) {
    PresentLists(content);
    stepPanel_->Show(content.Step);
  }
  if (parts & InspectorPartPredict) predictPanel_->Show(content.Predict);
  if (parts & InspectorPartCell) {
    // Laying the panel out again costs as much as a table's rows: only for another text.
    if (const QString text = QString::fromStdString(content.CellText);
        text != cellView_->toPlainText()) {
      cellView_->setPlainText(text);
    }
    // The selected cell's rows change colour only: repaint, no reset.
    if (content.Selected != shownSelected_) {
      shownSelected_ = content.Selected;
      openTable_->viewport()->update();
      closedTable_->viewport()->update();
    }
  }
  if (parts & (InspectorPartSearch | InspectorPartOverlays)) {
    SetSteadyText(*verdictLabel_, QString::fromStdString(ShownVerdict(content)));
  }
  if (parts & InspectorPartSearch) {
    comparisonModel_.Show(content);
  }
}

bool QtInspector::eventFilter(QObject* watched, QEvent* event) {
  if (watched == verdictLabel_ && event->type() == QEvent::MouseButtonRelease) {
    copySource_ = verdictLabel_;
  }
  return QWidget::eventFilter(watched, event);
}

// The selected text of the verdict or the cell panel, the whole text when none is selected.
void QtInspector::CopyFromSource() {
  QString text;
  if (auto* table = qobject_cast<QTableView*>(copySource_)) {
    CopyTableRows(*table);
    return;
  }
  if (copySource_ == verdictLabel_) {
    text = verdictLabel_->hasSelectedText() ? verdictLabel_->selectedText() : verdictLabel_->text();
  } else {
    const QTextCursor selection = cellView_->textCursor();
    text =
        selection.hasSelection() ? selection.selection().toPlainText() : cellView_->toPlainText();
  }
  QGuiApplication::clipboard()->setText(text);
}

// The current row of the table last clicked moves; a row of the lists is then selected as a
// click selects it, while the comparison's row only shows where it stands (a click on it
// searches).
void QtInspector::MoveThroughRows(int key) {
  auto* table = qobject_cast<QTableView*>(copySource_);
  if (table == nullptr) table = openTable_;
  const int rows = table->model()->rowCount();
  if (rows == 0) return;
  const int page =
      std::max(1, table->viewport()->height() / table->verticalHeader()->defaultSectionSize() - 1);
  const int current = table->currentIndex().isValid() ? table->currentIndex().row() : -1;
  int step = 0;
  switch (key) {
    case Qt::Key_Up:
      step = -1;
      break;
    case Qt::Key_Down:
      step = 1;
      break;
    case Qt::Key_PageUp:
      step = -page;
      break;
    default:
      step = page;
      break;
  }
  const int row = current < 0 ? (step > 0 ? 0 : rows - 1) : std::clamp(current + step, 0, rows - 1);
  const QModelIndex index = table->model()->index(row, 0);
  table->setCurrentIndex(index);
  table->selectRow(row);
  table->scrollTo(index);
  if (table == openTable_) session_.SelectCell(openModel_.CellOfRow(row));
  if (table == closedTable_) session_.SelectCell(closedModel_.CellOfRow(row));
}

void QtInspector::resizeEvent(QResizeEvent* event) {
  const QMargins margins = layout()->contentsMargins();
  const bool roomy = width() - margins.left() - margins.right() >= wordsWidth_;
  for (const StepButton& step : stepButtons_) step.Button->setText(roomy ? step.Words : step.Sign);
  QWidget::resizeEvent(event);
}

void QtInspector::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    CopyFromSource();
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_G && event->modifiers() == Qt::ControlModifier) {
    stateBox_->setFocus(Qt::ShortcutFocusReason);
    stateBox_->selectAll();
    event->accept();
    return;
  }
  switch (event->key()) {
    case Qt::Key_Left:
      session_.StepBy(-1);
      break;
    case Qt::Key_Right:
      session_.StepBy(1);
      break;
    case Qt::Key_Home:
      session_.GoToFirst();
      break;
    case Qt::Key_End:
      session_.GoToLast();
      break;
    case Qt::Key_Space:
      session_.TogglePlay();
      break;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      MoveThroughRows(event->key());
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  event->accept();
}

}  // namespace quillfen
