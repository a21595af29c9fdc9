#pragma once

#include <QWidget>
#include <chrono>
#include <functional>

namespace quillfen {

// The program's one top-level window: a fixed 1024 x 768 client area captioned "Quillfen",
// with the system menu, minimise and close but no maximise, on a background of control faces.
// A close request is handed on and otherwise ignored: the window stays until it is destroyed.
class QtMainWindow final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int ClientWidth = 1024;
  static constexpr int ClientHeight = 768;

  explicit QtMainWindow(std::function<void()> onCloseRequest);

  // Shows the window in the normal state, centred on the primary screen, its frame cut to the
  // screen where it would be larger.
  void ShowCentred();
  // A window manager adds its frame some time after the window is shown; until it has (or
  // until it is clear that none will), the window is centred again by its outer size.
  void CentreOnceFramed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CentreFrame();
  // A frame larger than the screen is cut to the screen's size.
  void CutToScreen(QSize screenSize);

  std::function<void()> onCloseRequest_;
  bool framed_ = false;
  std::chrono::steady_clock::time_point shownAt_;
};

}  // namespace quillfen
