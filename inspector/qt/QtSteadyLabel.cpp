#include "inspector/qt/QtSteadyLabel.h"

#include <QEvent>
#include <QLabel>
#include <QWidgetItem>

namespace quillfen {

SteadyLabel::SteadyLabel(QLabel& label, QWidget* parent, PreferredSize preferred)
    : QWidget(parent), label_(label), preferred_(preferred) {
  label_.setParent(this);
  label_.setGeometry(rect());
  laidOut_ = FitNow(true);
  setSizePolicy(laidOut_.Policy);
}

// The label's sizes as its layout item would read them, its own limits included.
QSize SteadyLabel::sizeHint() const {
  return QWidgetItem(&label_).sizeHint();
}

QSize SteadyLabel::minimumSizeHint() const {
  return QWidgetItem(&label_).minimumSize();
}

bool SteadyLabel::hasHeightForWidth() const {
  return label_.hasHeightForWidth();
}

int SteadyLabel::heightForWidth(int width) const {
  return QWidgetItem(&label_).heightForWidth(width);
}

SteadyLabel::Fit SteadyLabel::FitNow(bool sizesMatter) const {
  const QWidgetItem item(&label_);
  if (!sizesMatter) {
    Fit fit = laidOut_;
    fit.Policy = label_.sizePolicy();
    fit.Height = item.heightForWidth(width());
    return fit;
  }
  Fit fit{item.sizeHint(), item.minimumSize(), item.maximumSize(), label_.sizePolicy()};
  if (item.hasHeightForWidth()) fit.Height = item.heightForWidth(width());
  return fit;
}

// Before the window is first shown its parts take their first sizes from the preferred ones.
bool SteadyLabel::SizesMatter() const {
  return preferred_ == PreferredSize::LaysOut || laidOut_.Height < 0 ||
         !label_.hasHeightForWidth() || !isVisible();
}

void SteadyLabel::SetText(const QString& text) {
  if (text == label_.text()) return;
  label_.setText(text);
  Refit(SizesMatter());
}

void SteadyLabel::Refit(bool sizesMatter) {
  const Fit now = FitNow(sizesMatter);
  if (now == laidOut_) return;
  laidOut_ = now;
  setSizePolicy(now.Policy);
  updateGeometry();
}

// The label asks for a layout (its font or its text changed); shown again, it may have changed
// unseen.
bool SteadyLabel::event(QEvent* event) {
  if (event->type() == QEvent::LayoutRequest) {
    Refit(SizesMatter());
    return true;
  }
  if (event->type() == QEvent::Show) Refit(true);
  return QWidget::event(event);
}

void SteadyLabel::resizeEvent(QResizeEvent* event) {
  label_.setGeometry(rect());
  laidOut_.Height = laidOut_.Height >= 0 ? QWidgetItem(&label_).heightForWidth(width()) : -1;
  QWidget::resizeEvent(event);
}

void SetSteadyText(QLabel& label, const QString& text) {
  if (auto* box = qobject_cast<SteadyLabel*>(label.parentWidget())) {
    box->SetText(text);
  } else {
    label.setText(text);
  }
}

}  // namespace quillfen
