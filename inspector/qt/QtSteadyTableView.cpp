#include "inspector/qt/QtSteadyTableView.h"

#include <QHeaderView>
#include <utility>

namespace quillfen {

// The view hears of a new number of rows from its vertical header, after the model's signal.
SteadyTableView::SteadyTableView(QWidget* parent) : CopyingTableView(parent) {
  disconnect(verticalHeader(), &QHeaderView::sectionCountChanged, this, nullptr);
  connect(verticalHeader(), &QHeaderView::sectionCountChanged, this,
          &SteadyTableView::RowCountChanged);
}

void SteadyTableView::setModel(QAbstractItemModel* model) {
  disconnect(insertion_);
  CopyingTableView::setModel(model);
  if (model == nullptr) return;
  insertion_ = connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this,
                       [this](const QModelIndex& parent, int start, int /*end*/) {
                         onlyBelowView_ = !parent.isValid() && BelowView(start);
                       });
}

// Only a row below the last one in view: a viewport not filled with rows shows the rows that
// come.
bool SteadyTableView::BelowView(int row) const {
  if (!isVisible() || viewport()->height() <= 0) return false;
  const int lastInView = rowAt(viewport()->height() - 1);
  return lastInView >= 0 && row > lastInView;
}

void SteadyTableView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
  onlyBelowView_ = !parent.isValid() && BelowView(start);
  CopyingTableView::rowsAboutToBeRemoved(parent, start, end);
}

void SteadyTableView::RowCountChanged(int oldCount, int newCount) {
  if (std::exchange(onlyBelowView_, false)) {
    updateGeometries();
    return;
  }
  rowCountChanged(oldCount, newCount);
}

}  // namespace quillfen
