#pragma once

#include <QAbstractNativeEventFilter>
#include <functional>

class QWidget;

namespace quillfen {

// Tells when the window system destroys the window behind the program's back (a window
// manager or a tool that destroys it without a close request). Qt itself would carry on with
// a widget that has no window any more.
class QtWindowDestroyWatch final : public QAbstractNativeEventFilter {
 public:
  QtWindowDestroyWatch(const QWidget& window, std::function<void()> onDestroyed);
  ~QtWindowDestroyWatch() override;
  QtWindowDestroyWatch(const QtWindowDestroyWatch&) = delete;
  QtWindowDestroyWatch& operator=(const QtWindowDestroyWatch&) = delete;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
  bool Destroyed() const { return destroyed_; }

 private:
  const QWidget& window_;
  std::function<void()> onDestroyed_;
  bool destroyed_ = false;
};

}  // namespace quillfen
