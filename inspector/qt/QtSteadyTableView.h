#pragma once

#include <QMetaObject>

#include "inspector/qt/QtTableCopy.h"

namespace quillfen {

// An inspector table that repaints no rows when rows come or go only below the ones in view.
// A plain table view lays out its items again and repaints its whole viewport whenever its
// number of rows changes; while the replay plays, the closed list gains rows at its end with
// every state shown, while the rows on screen stay as they were. Rows that change in view are
// repainted as the model names them; only the scroll bars learn of the new number.
class SteadyTableView final : public CopyingTableView {
  Q_OBJECT

 public:
  explicit SteadyTableView(QWidget* parent = nullptr);

  void setModel(QAbstractItemModel* model) override;

 protected:
  void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

 private:
  bool BelowView(int row) const;
  void RowCountChanged(int oldCount, int newCount);

  QMetaObject::Connection insertion_;
  bool onlyBelowView_ = false;  // whether the rows coming or going are all below those in view
};

}  // namespace quillfen
