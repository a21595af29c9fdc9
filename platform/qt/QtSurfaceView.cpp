#include "platform/qt/QtSurfaceView.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace quillfen {

QtSurfaceView::QtSurfaceView(QWidget& window, int width, int height)
    : QWidget(&window), picture_(width, height, QImage::Format_RGB32) {
  picture_.fill(Qt::black);
  setGeometry(0, 0, width, height);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  show();
}

void QtSurfaceView::Show(const std::uint32_t* pixels, int width, int height, RowSpan candidates) {
  const int columns = std::min(width, picture_.width());
  const int rows = std::min(height, picture_.height());
  const int firstCandidate = std::max(candidates.First, 0);
  const int lastCandidate = std::min(candidates.Last, rows - 1);
  const std::size_t rowBytes = static_cast<std::size_t>(columns) * sizeof(std::uint32_t);
  // Most frames change nothing or a few rows; only the rows that differ are copied and
  // painted, which keeps an idle program cheap.
  int firstChanged = rows;
  int lastChanged = -1;
  for (int row = firstCandidate; row <= lastCandidate; ++row) {
    const std::uint32_t* source = pixels + static_cast<std::ptrdiff_t>(row) * width;
    uchar* target = picture_.scanLine(row);
    if (std::memcmp(target, source, rowBytes) == 0) continue;
    std::memcpy(target, source, rowBytes);
    firstChanged = std::min(firstChanged, row);
    lastChanged = row;
  }
  if (lastChanged >= firstChanged) {
    repaint(0, firstChanged, columns, lastChanged - firstChanged + 1);
  }
}

void QtSurfaceView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  painter.drawImage(area.topLeft(), picture_, area);
}

}  // namespace quillfen
