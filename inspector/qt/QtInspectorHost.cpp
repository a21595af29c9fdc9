#include "inspector/qt/QtInspectorHost.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>

#include "inspector/InspectorPlacement.h"
#include "platform/SoftwareSurface.h"

namespace quillfen {
namespace {

// How often and how long to look for the window manager's frame.
constexpr std::chrono::milliseconds FramePoll{20};
constexpr std::chrono::seconds FrameWait{3};

ScreenRect RectOf(const QRect& rect) {
  return {rect.x(), rect.y(), rect.width(), rect.height()};
}

}  // namespace

QtInspectorHost::QtInspectorHost(InspectorSession& session, FileDialogs* dialogs,
                                 const QWidget* mainWindow)
    : session_(session), dialogs_(dialogs), mainWindow_(mainWindow) {
  MakeWindow();
  frameWatch_.setInterval(FramePoll);
  QObject::connect(&frameWatch_, &QTimer::timeout, [this] { PlaceOnceFramed(); });
}

void QtInspectorHost::MakeWindow() {
  watch_.reset();
  window_ = std::make_unique<QtInspector>(session_, dialogs_);
  watch_ = std::make_unique<QtWindowDestroyWatch>(*window_, nullptr);
}

QRect QtInspectorHost::SceneOnScreen() const {
  const QSize scene = QSize(SoftwareSurface::SurfaceWidth, SoftwareSurface::SurfaceHeight)
                          .boundedTo(mainWindow_->size());
  return {mainWindow_->mapToGlobal(QPoint(0, 0)), scene};
}

// Until the window manager has framed the inspector, its frame is taken to be as thick as
// the main window's; once it has, the place is worked out again with the frame it has (a
// window the user may resize gets a thicker one from some window managers). The grid is the
// main window's client area's top left, as far as it shows.
void QtInspectorHost::PlaceBesideMainWindow(const QMargins& border) {
  const QSize wanted = QtInspector::DefaultSize().grownBy(border);
  const InspectorPlacement placed =
      PlaceInspector({.Screen = RectOf(mainWindow_->screen()->availableGeometry()),
                      .MainFrame = RectOf(mainWindow_->frameGeometry()),
                      .Scene = RectOf(SceneOnScreen()),
                      .WantedWidth = wanted.width(),
                      .WantedHeight = wanted.height()});
  const QRect place(static_cast<int>(placed.Frame.X), static_cast<int>(placed.Frame.Y),
                    static_cast<int>(placed.Frame.Width), static_cast<int>(placed.Frame.Height));
  window_->resize(place.size().shrunkBy(border));
  window_->move(place.topLeft());
}

QMargins QtInspectorHost::FrameOf(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect client(window.mapToGlobal(QPoint(0, 0)), window.size());
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

void QtInspectorHost::PlaceOnce() {
  if (placed_ || mainWindow_ == nullptr || mainWindow_->screen() == nullptr) return;
  placed_ = true;
  PlaceBesideMainWindow(FrameOf(*mainWindow_));
  frameDeadline_ = std::chrono::steady_clock::now() + FrameWait;
  frameWatch_.start();
}

void QtInspectorHost::PlaceOnceFramed() {
  if (watch_->Destroyed() || std::chrono::steady_clock::now() > frameDeadline_) {
    frameWatch_.stop();
    return;
  }
  if (window_->frameGeometry().size() == window_->size()) return;
  frameWatch_.stop();
  PlaceBesideMainWindow(FrameOf(*window_));
}

void QtInspectorHost::Open() {
  if (watch_->Destroyed()) {
    const QRect kept = window_->geometry();
    MakeWindow();
    if (placed_) window_->setGeometry(kept);
  }
  PlaceOnce();
  window_->Open();
}

bool QtInspectorHost::IsOpen() const {
  return !watch_->Destroyed() && window_->IsOpen();
}

// Asked of the window system, which knows which window lies in front where the pointer is;
// only where the inspector lies over the scene, so the frames of an inspector beside the
// grid ask it nothing.
bool QtInspectorHost::HasPointer() const {
  if (watch_->Destroyed() || !window_->isVisible()) return false;
  if (mainWindow_ != nullptr && !window_->frameGeometry().intersects(SceneOnScreen())) {
    return false;
  }
  const QWidget* under = QApplication::widgetAt(QCursor::pos());
  return under != nullptr && under->window() == window_.get();
}

void QtInspectorHost::Present(const InspectorContent& content, std::uint32_t parts) {
  if (!watch_->Destroyed()) window_->Present(content, parts);
}

}  // namespace quillfen
