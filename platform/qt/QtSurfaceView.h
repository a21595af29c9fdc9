#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>

#include "platform/RowSpan.h"

namespace quillfen {

// The drawing surface's area of the window: shows the last presented picture 1:1 and repaints
// it by itself whenever the window system asks.
class QtSurfaceView final : public QWidget {
  Q_OBJECT

 public:
  QtSurfaceView(QWidget& window, int width, int height);

  // Takes a picture of 0xFFRRGGBB pixels, row after row, and paints at once the rows that
  // differ from the picture shown. Only the rows of `candidates` are looked at: the caller
  // knows that no other row changed.
  void Show(const std::uint32_t* pixels, int width, int height, RowSpan candidates);
  const QImage& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace quillfen
