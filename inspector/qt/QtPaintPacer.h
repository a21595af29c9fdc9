#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWidget;

namespace quillfen {

// Lets a top-level window repaint at most once per display refresh. The program's frames may
// follow each other faster than the screen shows them (a search on every frame while W is
// held, a replay at the top speed), and the inspector's tables, scroll bars and cell panel
// need not be painted at that rate: a repaint asked for within an interval of the last one is
// held back and made when the interval ends, with everything marked for repainting meanwhile.
// Only when the window reaches the screen changes; what it paints (and a grab of it) stays.
class PaintPacer final : public QObject {
  Q_OBJECT

 public:
  static constexpr int DisplayRefreshMs = 16;

  explicit PaintPacer(QWidget& window, int intervalMs = DisplayRefreshMs);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RepaintHeldBack();

  QWidget& window_;
  int intervalMs_;
  QElapsedTimer sinceRepaint_;
  QTimer heldBack_;
};

}  // namespace quillfen
