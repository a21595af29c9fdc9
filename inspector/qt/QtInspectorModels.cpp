/*
 * Supplies Qt table views with the open, closed and comparison tables by reading an inspector
 * content that the models point to but do not own. A caller hands over each new content through
 * Show; the views then ask back through rowCount, data and headerData. For the two lists, Show
 * compares the new rows and marks with copies kept from the last call, announces only the
 * difference, and then brings the copies up to date for the next comparison. The comparison table
 * is small, so its Show simply resets the model.
 */
#include "inspector/qt/QtInspectorModels.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <algorithm>
#include <array>

#include "core/Verdict.h"
#include "inspector/InspectorWording.h"
#include "platform/qt/QtText.h"

namespace quillfen {
namespace {

// The order is the order of the columns on screen, so the names from TableColumns have to follow
// it. Last holds the origin word in the closed list and the reason for the next choice in the open
// list; as it is 6, a list has Last + 1 = 7 columns.
enum Column { Insertion, Cell, F, G, H, Parent, Last };

// Rows() returns a reference, so the empty list it gives before the first Show must outlive the
// call.
const std::vector<ListRow> NoRows;

const QColor NextRowColour(255, 200, 120);
const QColor ChosenRowColour(225, 225, 225);
const QColor SelectedRowColour(170, 240, 240);

QString CellString(CellRef cell) {
  return QString::fromStdString(CellText(cell));
}

// An empty cost reads "none", while a cost of zero still reads "0".
QString OptionalCost(const std::optional<std::int32_t>& cost) {
  return cost ? QString::number(*cost) : QStringLiteral("none");
}

}  // namespace

NodeRowsModel::NodeRowsModel(Kind kind, QObject* parent)
    : QAbstractTableModel(parent), kind_(kind) {}

const std::vector<ListRow>& NodeRowsModel::Rows() const {
  if (content_ == nullptr) return NoRows;
  return kind_ == Kind::Open ? content_->Open : content_->Closed;
}

// Unlike Rows(), this reads a content that is not yet stored, which Show needs while it still
// compares old with new.
const std::vector<ListRow>& NodeRowsModel::RowsOf(const InspectorContent& content) const {
  return kind_ == Kind::Open ? content.Open : content.Closed;
}

// The open list marks the next choice, the closed list the node chosen.
NodeRowsModel::Marks NodeRowsModel::MarksOf(const InspectorContent& content) const {
  // Each kind fills only its own marks and leaves the others at their defaults, so a new next
  // choice never makes the closed list repaint, nor a new chosen cell the open list.
  Marks marks;
  if (kind_ == Kind::Closed) {
    marks.Chosen = content.Chosen;
  } else if (content.Next) {
    marks.NextRow = content.Next->Row;
    marks.NextReason = content.Next->Reason;
  }
  return marks;
}

// The rows both contents have whose records differ, found from either end, and those whose
// marks moved. Lists of tens of thousands of records change mostly in one span, if at all.
std::optional<NodeRowsModel::Span> NodeRowsModel::ChangedSpan(const std::vector<ListRow>& rows,
                                                              const Marks& marks) const {
  // Only rows present before and after are compared; ResizeTo announces the rest. With 5 old and 6
  // new rows that differ at 2 and 3, common is 5, first stops at 2 and end at 4, which gives the
  // span 2 to 3, and row 5 is announced as inserted.
  const std::size_t common = std::min(rows.size(), shownRows_.size());
  std::size_t first = 0;
  while (first < common && shownRows_[first] == rows[first]) ++first;
  std::size_t end = common;
  while (end > first && shownRows_[end - 1] == rows[end - 1]) --end;
  std::optional<Span> span;
  if (first < end) span = Span{first, end - 1};
  // Widens the one span to take in the row, along with everything between: with no changed
  // records, a next choice moving from row 3 to row 8 gives the span 3 to 8.
  const auto include = [&](std::size_t row) {
    if (row >= common) return;
    span = span ? Span{std::min(span->First, row), std::max(span->Last, row)} : Span{row, row};
  };
  // The reason is compared too, since the same row can stay next while the text in its last column
  // changes.
  if (shownMarks_.NextRow != marks.NextRow || shownMarks_.NextReason != marks.NextReason) {
    if (shownMarks_.NextRow) include(*shownMarks_.NextRow);
    if (marks.NextRow) include(*marks.NextRow);
  }
  if (shownMarks_.Chosen != marks.Chosen) {
    // The chosen mark is known by its cell and not by a row number, so the rows have to be
    // searched, but only when the mark has moved.
    for (std::size_t row = 0; row < common; ++row) {
      if (rows[row].Cell == shownMarks_.Chosen || rows[row].Cell == marks.Chosen) include(row);
    }
  }
  return span;
}

// Qt takes inclusive row numbers and expects the count to change between the begin and end calls.
// Going from 5 rows to 3 removes rows 3 to 4; going from 3 to 5 inserts rows 3 to 4.
void NodeRowsModel::ResizeTo(int rows) {
  if (rows < rowCount_) {
    beginRemoveRows({}, rows, rowCount_ - 1);
    rowCount_ = rows;
    endRemoveRows();
  } else if (rows > rowCount_) {
    beginInsertRows({}, rowCount_, rows - 1);
    rowCount_ = rows;
    endInsertRows();
  }
}

void NodeRowsModel::Show(const InspectorContent& content) {
  const std::vector<ListRow>& rows = RowsOf(content);
  const Marks marks = MarksOf(content);
  const std::optional<Span> changed = ChangedSpan(rows, marks);
  // Set before anything is announced, because a view may ask for data as soon as it hears of a
  // change and must then read the new rows.
  content_ = &content;
  ResizeTo(static_cast<int>(rows.size()));
  // The span lies below both the old and the new row count, so its indexes are valid after the
  // resize.
  if (changed) {
    emit dataChanged(index(static_cast<int>(changed->First), 0),
                     index(static_cast<int>(changed->Last), Last));
  }
  // The copies are replaced last, as ChangedSpan needs the old ones.
  KeepRows(rows, changed);
  shownMarks_ = marks;
}

// The rows kept agree with the new ones but in the changed span and at the end: only those are
// copied, where copying every row of a list of tens of thousands would cost more than telling
// what changed.
void NodeRowsModel::KeepRows(const std::vector<ListRow>& rows, const std::optional<Span>& changed) {
  // Must equal the count ChangedSpan used, so shownRows_ may not be resized before this. With 5
  // kept rows, 7 new ones and a span of 1 to 2, rows 1 and 2 are overwritten and rows 5 and 6
  // appended; when the list shrinks, the resize cuts the tail and nothing is appended.
  const std::size_t common = std::min(rows.size(), shownRows_.size());
  if (changed) {
    const auto first = static_cast<std::ptrdiff_t>(changed->First);
    const auto last = static_cast<std::ptrdiff_t>(changed->Last);
    std::copy(rows.begin() + first, rows.begin() + last + 1, shownRows_.begin() + first);
  }
  shownRows_.resize(common);
  shownRows_.insert(shownRows_.end(), rows.begin() + static_cast<std::ptrdiff_t>(common),
                    rows.end());
}

// A row outside the list, such as -1 for no row, gives a default CellRef.
CellRef NodeRowsModel::CellOfRow(int row) const {
  const std::vector<ListRow>& rows = Rows();
  return row >= 0 && static_cast<std::size_t>(row) < rows.size()
             ? rows[static_cast<std::size_t>(row)].Cell
             : CellRef{};
}

// Answers with the announced count instead of the size of the content's list, since the two differ
// while Show is between storing the content and finishing ResizeTo. Rows of a table have no
// children, hence 0 under a valid parent.
int NodeRowsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rowCount_;
}

int NodeRowsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : Last + 1;
}

QVariant NodeRowsModel::Display(const ListRow& row, int rowIndex, int column) const {
  switch (column) {
    case Insertion:
      return row.Insertion;
    case Cell:
      return CellString(row.Cell);
    case F:
      return row.F;
    case G:
      return row.G;
    case H:
      return row.H;
    case Parent:
      return CellString(row.Parent);
    default:
      break;
  }
  if (kind_ == Kind::Closed) {
    return row.Origin ? QString::fromUtf8(OriginWord(*row.Origin).data(),
                                          static_cast<qsizetype>(OriginWord(*row.Origin).size()))
                      : QString();
  }
  const bool next = content_->Next && content_->Next->Row == static_cast<std::size_t>(rowIndex);
  return next ? QString::fromStdString(content_->Next->Reason) : QString();
}

QVariant NodeRowsModel::Background(const ListRow& row, int rowIndex) const {
  // Tested first, so the selected cell's colour hides that of the next choice or the chosen node.
  if (content_->Selected.Valid() && row.Cell == content_->Selected) {
    return QBrush(SelectedRowColour);
  }
  if (kind_ == Kind::Open) {
    const bool next = content_->Next && content_->Next->Row == static_cast<std::size_t>(rowIndex);
    return next ? QVariant(QBrush(NextRowColour)) : QVariant();
  }
  // The origin is tested as well, so a record of the same cell that was closed in another way
  // stays unshaded.
  const bool chosen = content_->Chosen.Valid() && row.Cell == content_->Chosen &&
                      row.Origin == ClosedOrigin::Chosen;
  return chosen ? QVariant(QBrush(ChosenRowColour)) : QVariant();
}

// Rows that entered at the shown state are bold; records moved in by it also italic.
QVariant NodeRowsModel::StepMark(int rowIndex) const {
  const auto row = static_cast<std::size_t>(rowIndex);
  const StepDetail& step = content_->Step;
  const bool entered = kind_ == Kind::Open ? EnteredOpen(step, row) : EnteredClosed(step, row);
  // An invalid variant leaves the view's own font in use.
  if (!entered) return {};
  QFont font;
  font.setBold(true);
  font.setItalic(kind_ == Kind::Closed && MovedInAtStep(step, content_->Closed, row));
  return font;
}

QVariant NodeRowsModel::data(const QModelIndex& index, int role) const {
  const std::vector<ListRow>& rows = Rows();
  // Without a content Rows() is empty, so this return also keeps the helpers below from reading
  // through a null content_.
  if (!index.isValid() || static_cast<std::size_t>(index.row()) >= rows.size()) return {};
  const ListRow& row = rows[static_cast<std::size_t>(index.row())];
  if (role == Qt::DisplayRole) return Display(row, index.row(), index.column());
  if (role == Qt::BackgroundRole) return Background(row, index.row());
  if (role == Qt::FontRole) return StepMark(index.row());
  // The range test relies on F, G and H being neighbours in Column.
  if (role == Qt::TextAlignmentRole && index.column() >= F && index.column() <= H) {
    return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
  }
  return {};
}

QVariant NodeRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  // Built once, on the first request for a header, and shared by all models of this class.
  static const std::vector<std::string> Open = TableColumns(InspectorTable::Open);
  static const std::vector<std::string> Closed = TableColumns(InspectorTable::Closed);
  const std::vector<std::string>& names = kind_ == Kind::Closed ? Closed : Open;
  if (section < 0 || static_cast<std::size_t>(section) >= names.size()) return {};
  return QString::fromStdString(names[static_cast<std::size_t>(section)]);
}

ComparisonModel::ComparisonModel(QObject* parent) : QAbstractTableModel(parent) {}

void ComparisonModel::Show(const InspectorContent& content) {
  // A reset makes views drop their selection and current row, unlike the row by row updates of the
  // lists.
  beginResetModel();
  content_ = &content;
  endResetModel();
}

// Gives -1 for both values when the row is out of range or there is no comparison to read.
std::pair<std::int64_t, std::int64_t> ComparisonModel::CombinationOfRow(int row) const {
  if (content_ == nullptr || !content_->HasComparison || row < 0 || row >= 16) return {-1, -1};
  const ComparisonRow& entry = content_->Comparison[static_cast<std::size_t>(row)];
  return {entry.Heuristic, entry.Directions};
}

int ComparisonModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || content_ == nullptr || !content_->HasComparison ? 0 : 16;
}

int ComparisonModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 9;
}

QVariant ComparisonModel::data(const QModelIndex& index, int role) const {
  // rowCount() is 0 without a content or a comparison, so this also guards the reads of content_
  // below.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const ComparisonRow& row = content_->Comparison[static_cast<std::size_t>(index.row())];
  if (role == Qt::FontRole) {
    QFont font;
    // Bold marks the row whose heuristic and pattern both match the content's current modes; one
    // match alone is not enough.
    font.setBold(row.Heuristic == content_->HeuristicMode &&
                 row.Directions == content_->DirectionMode);
    return font;
  }
  if (role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case 0:
      return QString::fromUtf8(HeuristicName(row.Heuristic).data());
    case 1:
      return QString::fromUtf8(DirectionsName(row.Directions).data());
    case 2:
      return QStringFromWindows1252(FoundWord(row));
    case 3:
      return static_cast<qlonglong>(row.NodeCount);
    case 4:
      return static_cast<qlonglong>(row.ClosedCount);
    case 5:
      return static_cast<qlonglong>(row.PathLength);
    case 6:
      return QStringFromWindows1252(PathCostText(row));
    case 7:
      return OptionalCost(row.Optimum);
    case 8:
      return QStringFromWindows1252(VerdictPlainWords(row.Kind));
    default:
      return {};
  }
}

QVariant ComparisonModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  static const std::vector<std::string> Names = TableColumns(InspectorTable::Comparison);
  if (section < 0 || static_cast<std::size_t>(section) >= Names.size()) return {};
  return QString::fromStdString(Names[static_cast<std::size_t>(section)]);
}

}  // namespace quillfen
