#pragma once

#include <QRect>
#include <QScrollBar>

namespace quillfen {

// A scroll bar that repaints only when what it paints moves. The inspector's tables gain and
// lose rows with every state shown, and each time their views set the scroll bars' ranges
// again; over thousands of rows a few rows more seldom move the handle by a pixel, yet a plain
// scroll bar repaints itself whole on every change of its range or value.
class SteadyScrollBar final : public QScrollBar {
  Q_OBJECT

 public:
  explicit SteadyScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

 protected:
  void sliderChange(SliderChange change) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // What the bar's painting depends on besides its size, style and hover.
  struct Look {
    QRect Handle;
    bool AtMinimum = false;
    bool AtMaximum = false;
    bool Empty = false;  // no range to scroll through
    bool operator==(const Look&) const = default;
  };
  Look CurrentLook() const;

  Look painted_;  // as the last paint drew it
};

}  // namespace quillfen
