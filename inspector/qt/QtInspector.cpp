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
#include <QSplitter>
#include <QTableView>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QVBoxLayout>
#include <array>

#include "inspector/OverlayLegend.h"
#include "inspector/qt/QtListCellDelegate.h"
#include "platform/qt/QtPictureFacilities.h"
#include "platform/qt/QtProgressDialog.h"

namespace quillfen {
namespace {

constexpr std::array<int, 9> Speeds = {1, 2, 5, 10, 25, 100, 500, 2000, 10000};
constexpr int DefaultSpeedIndex = 3;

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
  verdictLabel_ = new QLabel(this);
  verdictLabel_->setWordWrap(true);
  // Selectable with the mouse, yet without the keyboard's focus, which stays with the replay.
  verdictLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  verdictLabel_->setFocusPolicy(Qt::NoFocus);
  verdictLabel_->installEventFilter(this);
  layout->addWidget(verdictLabel_);
  overlaySwitches_ = new QtOverlaySwitches(session_, this);
  layout->addWidget(overlaySwitches_);
  auto* split = new QSplitter(Qt::Vertical, this);
  split->addWidget(BuildLists());
  split->addWidget(BuildStepAndPredict());
  split->addWidget(BuildComparison());
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 2);
  split->setStretchFactor(2, 2);
  layout->addWidget(split, 1);
  layout->addWidget(BuildExportBar());
  resize(1180, 780);
}

QWidget* QtInspector::BuildReplayBar() {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  QPushButton* first = MakeButton(QStringLiteral("|< First"), bar);
  QPushButton* back = MakeButton(QStringLiteral("< Back"), bar);
  playButton_ = MakeButton(QStringLiteral("Play"), bar);
  QPushButton* forward = MakeButton(QStringLiteral("Forward >"), bar);
  QPushButton* last = MakeButton(QStringLiteral("Last >|"), bar);
  slider_ = new QSlider(Qt::Horizontal, bar);
  slider_->setFocusPolicy(Qt::NoFocus);
  slider_->setRange(0, 0);
  speed_ = new QComboBox(bar);
  speed_->setFocusPolicy(Qt::NoFocus);
  for (int speed : Speeds) speed_->addItem(QStringLiteral("%1 states/s").arg(speed));
  speed_->setCurrentIndex(DefaultSpeedIndex);
  session_.SetSpeed(Speeds[DefaultSpeedIndex]);
  stateLabel_ = new QLabel(QStringLiteral("State 0 of 0"), bar);
  stateLabel_->setMinimumWidth(150);
  for (QWidget* widget : std::initializer_list<QWidget*>{first, back, playButton_, forward, last}) {
    row->addWidget(widget);
  }
  row->addWidget(slider_, 1);
  row->addWidget(new QLabel(QStringLiteral("Speed:"), bar));
  row->addWidget(speed_);
  row->addWidget(stateLabel_);

  connect(first, &QPushButton::clicked, this, [this] { session_.GoToFirst(); });
  connect(back, &QPushButton::clicked, this, [this] { session_.StepBy(-1); });
  connect(playButton_, &QPushButton::clicked, this, [this] { session_.TogglePlay(); });
  connect(forward, &QPushButton::clicked, this, [this] { session_.StepBy(1); });
  connect(last, &QPushButton::clicked, this, [this] { session_.GoToLast(); });
  connect(slider_, &QSlider::valueChanged, this, [this](int value) { session_.GoTo(value); });
  connect(speed_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) session_.SetSpeed(Speeds[static_cast<std::size_t>(index)]);
  });
  return bar;
}

QTableView* QtInspector::MakeTable(QAbstractTableModel& model) {
  auto* table = new CopyingTableView(this);
  table->setModel(&model);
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

QWidget* QtInspector::BuildLists() {
  auto* lists = new QWidget(this);
  auto* columns = new QHBoxLayout(lists);
  columns->setContentsMargins(0, 0, 0, 0);

  auto* openSide = new QVBoxLayout;
  openTitle_ = MakeTitle(QStringLiteral("Open list"), lists);
  nextLabel_ = new QLabel(lists);
  nextLabel_->setWordWrap(true);
  openTable_ = MakeTable(openModel_);
  openTable_->setItemDelegate(new ListCellDelegate(openTable_));
  copySource_ = openTable_;
  WidenCellColumns(*openTable_);
  openSide->addWidget(openTitle_);
  openSide->addWidget(nextLabel_);
  openSide->addWidget(openTable_, 1);

  auto* closedSide = new QVBoxLayout;
  closedTitle_ = MakeTitle(QStringLiteral("Closed list"), lists);
  closedTable_ = MakeTable(closedModel_);
  closedTable_->setItemDelegate(new ListCellDelegate(closedTable_));
  WidenCellColumns(*closedTable_);
  closedSide->addWidget(closedTitle_);
  closedSide->addWidget(closedTable_, 1);

  auto* cellSide = new QVBoxLayout;
  cellView_ = new QPlainTextEdit(lists);
  cellView_->setReadOnly(true);
  cellView_->setFocusPolicy(Qt::NoFocus);
  cellView_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  cellView_->setMinimumWidth(280);
  cellView_->setLineWrapMode(QPlainTextEdit::NoWrap);
  connect(cellView_, &QPlainTextEdit::selectionChanged, this, [this] {
    if (cellView_->textCursor().hasSelection()) copySource_ = cellView_;
  });
  cellSide->addWidget(MakeTitle(QStringLiteral("Cell under the pointer"), lists));
  cellSide->addWidget(cellView_, 1);

  columns->addLayout(openSide, 3);
  columns->addLayout(closedSide, 3);
  columns->addLayout(cellSide, 2);

  // While predicting, a click on an open record is a guess of the one chosen next.
  connect(openTable_, &QTableView::clicked, this, [this](const QModelIndex& index) {
    const CellRef cell = openModel_.CellOfRow(index.row());
    session_.Predicting() ? session_.Guess(cell) : session_.SelectCell(cell);
  });
  connect(closedTable_, &QTableView::clicked, this, [this](const QModelIndex& index) {
    session_.SelectCell(closedModel_.CellOfRow(index.row()));
  });
  return lists;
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
  layout->addWidget(MakeTitle(
      QStringLiteral("All combinations on this map (click a row to search with it)"), box));
  comparisonTable_ = MakeTable(comparisonModel_);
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
  const std::array<std::pair<InspectorExport, QString>, 3> buttons = {{
      {InspectorExport::Animation, QStringLiteral("Save Animation…")},
      {InspectorExport::Steps, QStringLiteral("Export Steps…")},
      {InspectorExport::Trace, QStringLiteral("Save Trace…")},
  }};
  for (const auto& [kind, text] : buttons) {
    const InspectorExport what = kind;  // a lambda cannot capture a structured binding here
    QPushButton* button = MakeButton(text, bar);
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

// The replay's copy holds the program's map and settings; the export searches again on a
// copy of its own, whatever state the replay shows.
void QtInspector::Export(InspectorExport what) {
  if (dialogs_ == nullptr) return;
  if (!session_.Replayed().Loaded()) {
    dialogs_->ShowProblem("no search has run yet");
    return;
  }
  QtPictureFacilities pictures;
  QtProgressDialog progress(*this);
  SaveInspectorExport(what, session_.Replayed().Copy(), "the map",
                      {*dialogs_, progress, pictures.Text()});
}

void QtInspector::Open() {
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
  stateLabel_->setText(QString::fromStdString(StateText(content.Shown, content.Last)));
  playButton_->setText(content.Playing ? QStringLiteral("Pause") : QStringLiteral("Play"));
}

void QtInspector::PresentLists(const InspectorContent& content) {
  openModel_.Show(content);
  closedModel_.Show(content);
  // Rows selected for copying belonged to the state shown before.
  openTable_->clearSelection();
  closedTable_->clearSelection();
  openTitle_->setText(QStringLiteral("Open list (%1)").arg(content.Open.size()));
  closedTitle_->setText(QStringLiteral("Closed list (%1)").arg(content.Closed.size()));
  if (content.Next) {
    const ListRow& row = content.Open[content.Next->Row];
    nextLabel_->setText(QStringLiteral("Next choice: #%1 %2, %3")
                            .arg(row.Insertion)
                            .arg(QString::fromStdString(CellText(row.Cell)))
                            .arg(QString::fromStdString(content.Next->Reason)));
    openTable_->scrollTo(openModel_.index(static_cast<int>(content.Next->Row), 0));
  } else {
    nextLabel_->setText(content.Shown >= content.Last ? QStringLiteral("The search has ended.")
                                                      : QString());
  }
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
    verdictLabel_->setText(QString::fromStdString(ShownVerdict(content)));
  }
  if (parts & InspectorPartSearch) {
    comparisonModel_.Show(content);
    // Sixteen rows: measuring them all is cheap, and every header stays readable.
    comparisonTable_->resizeColumnsToContents();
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

void QtInspector::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    CopyFromSource();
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
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  event->accept();
}

}  // namespace quillfen
