#pragma once

#include <QAbstractTableModel>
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

  // Takes the rows of the content (which must outlive the next call) and resets the view.
  void Show(const InspectorContent& content);
  CellRef CellOfRow(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const std::vector<ListRow>& Rows() const;
  QVariant Display(const ListRow& row, int row_index, int column) const;
  QVariant Background(const ListRow& row, int row_index) const;
  QVariant StepMark(int row_index) const;

  Kind kind_;
  const InspectorContent* content_ = nullptr;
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
