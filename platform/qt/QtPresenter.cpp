#include "platform/qt/QtPresenter.h"

#include <QScreen>

namespace quillfen {
namespace {

double RefreshRateOf(const QWidget& window) {
  const QScreen* screen = window.screen();
  return screen != nullptr ? screen->refreshRate() : 0.0;
}

}  // namespace

QtPresenter::QtPresenter(QWidget& window, int width, int height)
    : view_(window, width, height), pacer_(RefreshRateOf(window)) {}

void QtPresenter::Present(const std::uint32_t* pixels, int width, int height, RowSpan changedRows) {
  view_.Show(pixels, width, height, changedRows);
  pacer_.WaitForNextTick();
}

}  // namespace quillfen
