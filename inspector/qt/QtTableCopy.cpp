/*
 * Gathers a table's headers and chosen rows as display texts, has them joined into one text and
 * puts that on the clipboard. The copy key leads through CopyTableRows, which passes the selected
 * rows on.
 */
#include "inspector/qt/QtTableCopy.h"

#include <QAbstractItemModel>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <string>
#include <vector>

#include "inspector/TableText.h"

namespace quillfen {
namespace {

// A value with no text form becomes an empty string, so its cell still holds its place in the row.
std::string DisplayText(const QVariant& value) {
  return value.toString().toStdString();
}

std::vector<std::string> HeaderCells(const QAbstractItemModel& model) {
  std::vector<std::string> names;
  for (int column = 0; column < model.columnCount(); ++column) {
    names.push_back(DisplayText(model.headerData(column, Qt::Horizontal, Qt::DisplayRole)));
  }
  return names;
}

std::vector<std::string> RowCellsOf(const QAbstractItemModel& model, std::size_t row) {
  std::vector<std::string> cells;
  for (int column = 0; column < model.columnCount(); ++column) {
    cells.push_back(DisplayText(model.index(static_cast<int>(row), column).data(Qt::DisplayRole)));
  }
  return cells;
}

QList<int> SelectedRows(const QTableView& table) {
  QList<int> rows;
  if (table.selectionModel() == nullptr) return rows;
  // Lists only rows selected across all their columns. A few cells selected in a row therefore
  // count as no row, and when no row is left the whole table is copied.
  for (const QModelIndex& index : table.selectionModel()->selectedRows()) rows << index.row();
  return rows;
}

}  // namespace

QString TableText(const QAbstractItemModel& model, const QList<int>& rows) {
  std::vector<std::size_t> chosen;
  for (const int row : rows) chosen.push_back(static_cast<std::size_t>(row));
  // This is the overload for plain strings. It gets a function for the rows, so no cells are read
  // here beforehand.
  const std::string text = TableText(
      HeaderCells(model), static_cast<std::size_t>(model.rowCount()),
      [&model](std::size_t row) { return RowCellsOf(model, row); }, std::move(chosen));
  return QString::fromStdString(text);
}

void CopyTableRows(const QTableView& table) {
  if (table.model() == nullptr) return;
  QGuiApplication::clipboard()->setText(TableText(*table.model(), SelectedRows(table)));
}

void CopyingTableView::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    CopyTableRows(*this);
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

}  // namespace quillfen
