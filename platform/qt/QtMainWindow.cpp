#include "platform/qt/QtMainWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <utility>

namespace quillfen {
namespace {

// How long to wait for a window manager's frame before taking the window as unframed.
constexpr std::chrono::seconds FrameWait{3};

constexpr Qt::WindowFlags MainWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

}  // namespace

QtMainWindow::QtMainWindow(std::function<void()> onCloseRequest)
    : QWidget(nullptr, MainWindowFlags), onCloseRequest_(std::move(onCloseRequest)) {
  setWindowTitle(QStringLiteral("Quillfen"));
  setFixedSize(ClientWidth, ClientHeight);
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  setCursor(Qt::ArrowCursor);
}

void QtMainWindow::ShowCentred() {
  CentreFrame();
  showNormal();
  shownAt_ = std::chrono::steady_clock::now();
}

void QtMainWindow::CentreOnceFramed() {
  if (framed_) return;
  const bool hasFrame = frameGeometry().size() != size();
  if (hasFrame || std::chrono::steady_clock::now() - shownAt_ > FrameWait) {
    framed_ = true;
    CentreFrame();
  }
}

// The window's contents keep their places: a smaller client area only hides what lies right
// of or below it.
void QtMainWindow::CutToScreen(QSize screenSize) {
  const QSize border = frameGeometry().size() - size();
  const QSize client = QSize(ClientWidth, ClientHeight).boundedTo(screenSize - border);
  if (client != size()) setFixedSize(client);
}

void QtMainWindow::CentreFrame() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QSize screenSize = screen->geometry().size();
  CutToScreen(screenSize);
  const QSize frame = frameGeometry().size().boundedTo(screenSize);
  const QPoint screenOrigin = screen->geometry().topLeft();
  move(screenOrigin.x() + (screenSize.width() - frame.width()) / 2,
       screenOrigin.y() + (screenSize.height() - frame.height()) / 2);
}

void QtMainWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (onCloseRequest_) onCloseRequest_();
}

}  // namespace quillfen
