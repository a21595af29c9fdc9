#pragma once

#include <QTimer>
#include <QWidget>
#include <chrono>
#include <memory>

#include "inspector/InspectorSession.h"
#include "inspector/InspectorWindow.h"
#include "inspector/qt/QtInspector.h"
#include "platform/qt/QtWindowDestroyWatch.h"

namespace quillfen {

// The inspector's window as the session sees it. The window system may destroy the window
// behind the program's back (a window manager or a tool that destroys it without a close
// request); Qt would go on taking the widget for shown and never show it again, so the
// destruction is watched as the main window's is, and the next request to open makes a new
// window, which the session then fills anew.
//
// The first time it opens, the window is put beside the main window's grid (see
// `PlaceInspector`); after that it stays wherever the user moves it and at whatever size the
// user gives it, and a window made anew takes the last place and size the old one had.
class QtInspectorHost final : public InspectorWindow {
 public:
  // The export buttons ask their files of `dialogs` (none: they do nothing); `mainWindow`
  // (none: the window opens where the window system puts it) is the one whose grid it
  // stays off.
  explicit QtInspectorHost(InspectorSession& session, FileDialogs* dialogs = nullptr,
                           const QWidget* mainWindow = nullptr);

  void Open() override;
  bool IsOpen() const override;
  bool HasPointer() const override;
  void Present(const InspectorContent& content, std::uint32_t parts) override;

  // For tests: the window, as long as the window system has not destroyed it.
  QtInspector* Window() { return watch_->Destroyed() ? nullptr : window_.get(); }

 private:
  void MakeWindow();
  void PlaceOnce();
  void PlaceOnceFramed();
  void PlaceBesideMainWindow(const QMargins& border);
  static QMargins FrameOf(const QWidget& window);
  // The main window's grid, as far as its window shows it.
  QRect SceneOnScreen() const;

  InspectorSession& session_;
  FileDialogs* dialogs_;
  const QWidget* mainWindow_;
  bool placed_ = false;
  QTimer frameWatch_;  // until the first window is framed
  std::chrono::steady_clock::time_point frameDeadline_;
  // Declared first so that it goes last, after the watch that refers to it.
  std::unique_ptr<QtInspector> window_;
  std::unique_ptr<QtWindowDestroyWatch> watch_;
};

}  // namespace quillfen
