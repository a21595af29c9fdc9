/*
 * Turns the learner's clicks and typed values into calls on the session, and draws the PredictView
 * it is given. Show sets every control from that view and leaves the table's rows to ShowAsked,
 * which builds them when asking starts and drops them when it ends. SendEntries reads the rows
 * back in the same order, so a row's place ties the typed values to the record asked.
 */
#include "inspector/qt/QtPredictPanel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

#include "inspector/InspectorContent.h"
#include "inspector/InspectorWording.h"
#include "platform/qt/QtText.h"

namespace quillfen {
namespace {

// Columns stands last and so counts the ones before it, 5. The order must match the header labels,
// which are set by position.
enum EntryColumn { Number, Cell, F, G, H, Columns };

// Enabled alone means neither selectable nor editable, so the learner cannot change what names the
// record.
QTableWidgetItem* FixedItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled);
  return item;
}

}  // namespace

QtPredictPanel::QtPredictPanel(InspectorSession& session, QWidget* parent)
    : QWidget(parent), session_(session) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* switches = new QHBoxLayout;
  predict_ = new QCheckBox(QStringFromWindows1252(PredictSwitchLabel), this);
  values_ = new QCheckBox(QStringFromWindows1252(ValuesSwitchLabel), this);
  startAgain_ = new QPushButton(QStringFromWindows1252(StartAgainLabel), this);
  for (QWidget* widget : std::initializer_list<QWidget*>{predict_, values_, startAgain_}) {
    widget->setFocusPolicy(Qt::NoFocus);
    switches->addWidget(widget);
  }
  switches->addStretch(1);
  score_ = new QLabel(this);
  switches->addWidget(score_);
  prompt_ = new QLabel(this);
  prompt_->setWordWrap(true);
  answer_ = new QLabel(this);
  answer_->setWordWrap(true);
  answer_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  answer_->setFocusPolicy(Qt::NoFocus);
  entries_ = new QTableWidget(0, Columns, this);
  QStringList entryColumns;
  for (const std::string_view name : PredictEntryColumns) {
    entryColumns << QStringFromWindows1252(name);
  }
  entries_->setHorizontalHeaderLabels(entryColumns);
  entries_->verticalHeader()->hide();
  entries_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  entries_->verticalHeader()->setDefaultSectionSize(entries_->fontMetrics().height() + 6);
  QHeaderView* columns = entries_->horizontalHeader();
  // Widths are measured on sample texts in the header's own font, so they follow its size; the 12
  // pixels are added room.
  columns->setDefaultSectionSize(columns->fontMetrics().horizontalAdvance(QStringLiteral("00000")) +
                                 12);
  columns->resizeSection(
      Cell, columns->fontMetrics().horizontalAdvance(QStringLiteral("(000, 000)")) + 12);
  columns->setStretchLastSection(true);
  // An entry opens for typing as soon as it becomes the current one, with no double click needed.
  entries_->setEditTriggers(QAbstractItemView::AllEditTriggers);
  check_ = new QPushButton(QStringFromWindows1252(CheckLabel), this);
  check_->setFocusPolicy(Qt::NoFocus);
  layout->addLayout(switches);
  layout->addWidget(prompt_);
  layout->addWidget(answer_);
  layout->addWidget(entries_, 3);
  layout->addWidget(check_, 0, Qt::AlignLeft);
  layout->addStretch(1);  // takes the room of the entries while they are hidden

  connect(predict_, &QCheckBox::toggled, this, [this](bool on) { session_.SetPredicting(on); });
  connect(values_, &QCheckBox::toggled, this, [this](bool on) { session_.SetAskingValues(on); });
  connect(startAgain_, &QPushButton::clicked, this, [this] { session_.StartPredictingAgain(); });
  connect(check_, &QPushButton::clicked, this, [this] { SendEntries(); });
  // Comes last because it touches every widget made above.
  Show(PredictView{});
}

void QtPredictPanel::SendEntries() {
  entries_->setCurrentItem(nullptr);  // an entry being typed counts as entered
  std::vector<TypedValues> typed;
  for (int row = 0; row < entries_->rowCount(); ++row) {
    // A cell without an item gives an empty text. The texts go on as typed, unparsed, so judging
    // them is left to the session.
    auto text = [&](int column) {
      const QTableWidgetItem* item = entries_->item(row, column);
      return item != nullptr ? item->text().toStdString() : std::string();
    };
    typed.push_back({text(F), text(G), text(H)});
  }
  session_.CheckValues(std::move(typed));
}

void QtPredictPanel::ShowAsked(const PredictView& view) {
  const bool asking = view.AwaitingValues;
  // Show may run many times while the same question stands; rebuilding the rows then would replace
  // the items being typed into.
  if (asking == asking_) return;  // keeps what the learner is typing
  asking_ = asking;
  // Dropping to 0 rows deletes the old items, so the next question starts with empty entries.
  entries_->setRowCount(asking ? static_cast<int>(view.Asked.size()) : 0);
  for (std::size_t i = 0; asking && i < view.Asked.size(); ++i) {
    const AskedRecord& record = view.Asked[i];
    const int row = static_cast<int>(i);
    entries_->setItem(row, Number, FixedItem(QStringLiteral("#%1").arg(record.Insertion)));
    entries_->setItem(row, Cell, FixedItem(QString::fromStdString(CellText(record.Cell))));
    // A plain item is editable by default, unlike those of FixedItem; the table owns both kinds.
    for (int column : {F, G, H}) entries_->setItem(row, column, new QTableWidgetItem);
  }
}

void QtPredictPanel::Show(const PredictView& view) {
  {
    // Without the blocker, setChecked would emit toggled and send the view's own state back to the
    // session as if the learner had clicked.
    const QSignalBlocker quiet(predict_);
    predict_->setChecked(view.On);
  }
  // Only whether the box can be used follows the view; its tick stays as the learner left it.
  values_->setEnabled(view.On);
  startAgain_->setEnabled(view.On);
  prompt_->setVisible(view.On);
  answer_->setVisible(view.On);
  score_->setVisible(view.On);
  prompt_->setText(QString::fromStdString(view.Prompt));
  answer_->setText(QString::fromStdString(view.Answer));
  score_->setText(QString::fromStdString(view.Score));
  ShowAsked(view);
  // Only while values are asked for, so the answer has the room otherwise.
  entries_->setVisible(view.On && view.AwaitingValues);
  check_->setVisible(view.On && view.AwaitingValues);
}

}  // namespace quillfen
