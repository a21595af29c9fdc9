#include "inspector/qt/QtSteadyScrollBar.h"

#include <QPaintEvent>
#include <QStyle>
#include <QStyleOptionSlider>

namespace quillfen {

SteadyScrollBar::SteadyScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent), painted_(CurrentLook()) {}

SteadyScrollBar::Look SteadyScrollBar::CurrentLook() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  return {style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
          value() == minimum(), value() == maximum(), minimum() == maximum()};
}

// The range and the value matter only through the handle and the arrows at either end; every
// other change repaints as it always does.
void SteadyScrollBar::sliderChange(SliderChange change) {
  const bool placing = change == SliderRangeChange || change == SliderValueChange;
  if (placing && CurrentLook() == painted_) return;
  QScrollBar::sliderChange(change);
}

// A partial repaint (a part under the pointer lit) draws no new handle.
void SteadyScrollBar::paintEvent(QPaintEvent* event) {
  if (event->region().contains(rect())) painted_ = CurrentLook();
  QScrollBar::paintEvent(event);
}

}  // namespace quillfen
