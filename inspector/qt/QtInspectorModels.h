#pragma once

#include <QAbstractTableModel>
#include <optional>
#include <string>
#include <vector>

#include "inspector/InspectorContent.h"

namespace quillfen {

// The open or the closed list of the shown state as a table, read straight from the
// inspector's content: one row per record, so tens of thousands of rows cost only the rows
// on screen.
class NodeRowsModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum class Kind { Open, Closed };
  explicit NodeRowsModel(Kind kind, QObject* parent = nullptr);

  // Takes the rows of the content (which must outlive the next call). The view hears of the
  // rows that came or went at the end and of the span of rows that look different from the
  // last content's, so it repaints those of them on screen, and nothing when only rows off
  // screen changed.
  void Show(const InspectorContent& content);
  CellRef CellOfRow(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  // What a row's look depends on besides its record: whether it is the next choice, with
  // which reason, and which cell was chosen.
  struct Marks {
    std::optional<std::size_t> NextRow;
    std::string NextReason;
    CellRef Chosen;
  };

  const std::vector<ListRow>& Rows() const;
  const std::vector<ListRow>& RowsOf(const InspectorContent& content) const;
  Marks MarksOf(const InspectorContent& content) const;
  struct Span {
    std::size_t First = 0;
    std::size_t Last = 0;
  };
  std::optional<Span> ChangedSpan(const std::vector<ListRow>& rows, const Marks& marks) const;
  void KeepRows(const std::vector<ListRow>& rows, const std::optional<Span>& changed);
  void ResizeTo(int rows);
  QVariant Display(const ListRow& row, int row_index, int column) const;
  QVariant Background(const ListRow& row, int row_index) const;
  QVariant StepMark(int row_index) const;

  Kind kind_;
  const InspectorContent* content_ = nullptr;
  int rowCount_ = 0;
  std::vector<ListRow> shownRows_;  // as the last content had them, to tell what changed
  Marks shownMarks_;
};

// The sixteen heuristic and pattern combinations on the program's map.
class ComparisonModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ComparisonModel(QObject* parent = nullptr);

  void Show(const InspectorContent& content);
  // The heuristic and the pattern of a row.
  std::pair<std::int64_t, std::int64_t> CombinationOfRow(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const InspectorContent* content_ = nullptr;
};

}  // namespace quillfen
