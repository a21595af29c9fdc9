#pragma once

#include <QList>
#include <QString>
#include <QTableView>

class QAbstractItemModel;

namespace quillfen {

// The given rows of a table (all of them when none is given, in the model's order) as
// tab-separated text: the column headers first, then one line per row.
QString TableText(const QAbstractItemModel& model, const QList<int>& rows);

// The table's selected rows (all rows when none is selected) as TableText, on the clipboard.
void CopyTableRows(const QTableView& table);

// An inspector table: Ctrl+C copies its rows as CopyTableRows does, in place of the view's own
// copy of the current cell alone.
class CopyingTableView : public QTableView {
  Q_OBJECT

 public:
  using QTableView::QTableView;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace quillfen
