/*
 * Filters the window's update requests: one that comes a full interval after the last repaint
 * passes, an earlier one is swallowed and the single-shot timer posts another in its place.
 */
#include "inspector/qt/QtPaintPacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <memory>

namespace quillfen {

PaintPacer::PaintPacer(QWidget& window, int intervalMs) : window_(window), intervalMs_(intervalMs) {
  heldBack_.setSingleShot(true);
  heldBack_.setTimerType(Qt::PreciseTimer);
  connect(&heldBack_, &QTimer::timeout, this, [this] { RepaintHeldBack(); });
  window_.installEventFilter(this);
}

bool PaintPacer::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_ || event->type() != QEvent::UpdateRequest) return false;
  // The clock is invalid until the first request, which therefore passes at once.
  if (!sinceRepaint_.isValid() || sinceRepaint_.elapsed() >= intervalMs_) {
    sinceRepaint_.start();
    return false;
  }
  if (!heldBack_.isActive()) {
    // With an interval of 16 and 5 ms elapsed it waits 11; requests during the wait leave it
    // running.
    heldBack_.start(static_cast<int>(intervalMs_ - sinceRepaint_.elapsed()));
  }
  return true;
}

// The window's marked regions wait in its repaint manager; a new request paints them all.
void PaintPacer::RepaintHeldBack() {
  auto request = std::make_unique<QEvent>(QEvent::UpdateRequest);
  QCoreApplication::postEvent(&window_, request.release(), Qt::LowEventPriority);
}

}  // namespace quillfen
