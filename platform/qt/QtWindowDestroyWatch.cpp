#include "platform/qt/QtWindowDestroyWatch.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QWidget>
#include <utility>

namespace quillfen {
namespace {

// The top bit of an X event's type says only whether another client sent it.
constexpr std::uint8_t EventTypeMask = 0x7f;

}  // namespace

QtWindowDestroyWatch::QtWindowDestroyWatch(const QWidget& window, std::function<void()> onDestroyed)
    : window_(window), onDestroyed_(std::move(onDestroyed)) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

QtWindowDestroyWatch::~QtWindowDestroyWatch() {
  if (QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->removeNativeEventFilter(this);
  }
}

bool QtWindowDestroyWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (destroyed_ || eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & EventTypeMask) != XCB_DESTROY_NOTIFY) return false;
  const auto* destroy = static_cast<const xcb_destroy_notify_event_t*>(message);
  if (destroy->window != static_cast<xcb_window_t>(window_.internalWinId())) return false;
  destroyed_ = true;
  if (onDestroyed_) onDestroyed_();
  return false;
}

}  // namespace quillfen
