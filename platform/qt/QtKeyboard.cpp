#include "platform/qt/QtKeyboard.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

namespace quillfen {
namespace {

constexpr int XKeycodeOffset = 8;
constexpr int KeypadEnter = 96;
constexpr int NoScanCode = -1;

int ScanCodeOfQtKey(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Escape:
      return KeyEscape;
    case Qt::Key_Backspace:
      return KeyBackspace;
    case Qt::Key_W:
      return KeyW;
    case Qt::Key_T:
      return KeyT;
    case Qt::Key_P:
      return KeyP;
    case Qt::Key_S:
      return KeyS;
    case Qt::Key_Return:
      return KeyEnter;
    case Qt::Key_Enter:
      return KeypadEnter;
    default:
      return NoScanCode;
  }
}

bool UsesXKeycodes() {
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

}  // namespace

int ScanCodeOf(const QKeyEvent& event, bool nativeCodesAreXKeycodes) {
  const auto native = static_cast<int>(event.nativeScanCode());
  if (nativeCodesAreXKeycodes && native >= XKeycodeOffset && native < XKeycodeOffset + 256) {
    return native - XKeycodeOffset;
  }
  return ScanCodeOfQtKey(event);
}

QtKeyboard::QtKeyboard(const QWidget& window) : window_(window), xKeycodes_(UsesXKeycodes()) {}

QtKeyboard::~QtKeyboard() {
  CloseKeyboardInput();
}

int QtKeyboard::OpenKeyboardInput() {
  if (!open_) QCoreApplication::instance()->installEventFilter(this);
  open_ = true;
  return 1;
}

void QtKeyboard::CloseKeyboardInput() {
  if (open_ && QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->removeEventFilter(this);
  }
  open_ = false;
  held_.fill(false);
  snapshot_.fill(false);
}

int QtKeyboard::PollKeyboard() {
  if (!open_ || !window_.isActiveWindow()) {
    snapshot_.fill(false);
    return 0;
  }
  snapshot_ = held_;
  return 1;
}

int QtKeyboard::IsKeyDown(int keyCode) const {
  return keyCode >= 0 && keyCode < KeyCount && snapshot_[static_cast<std::size_t>(keyCode)] ? 128
                                                                                            : 0;
}

void QtKeyboard::Track(const QKeyEvent& event, bool down) {
  if (event.isAutoRepeat()) return;
  const int code = ScanCodeOf(event, xKeycodes_);
  if (code >= 0 && code < KeyCount) held_[static_cast<std::size_t>(code)] = down;
}

bool QtKeyboard::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      Track(static_cast<const QKeyEvent&>(*event), true);
      break;
    case QEvent::KeyRelease:
      Track(static_cast<const QKeyEvent&>(*event), false);
      break;
    case QEvent::WindowDeactivate:
      if (watched == &window_) held_.fill(false);
      break;
    case QEvent::ApplicationDeactivate:
      held_.fill(false);
      break;
    default:
      break;
  }
  return false;
}

}  // namespace quillfen
