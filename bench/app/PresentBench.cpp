// What showing a frame costs in the window, offscreen: the back buffer hands the rows it
// changed with the picture, and the view copies and paints the rows of them that differ
// from what it shows. Beside it, in the same run, the design that copies and paints every
// handed row without comparing. Cases: the cursor box drawn again over an unchanged scene
// (most frames), a redraw that leaves the same picture (a held key that changes nothing),
// and a picture that changed everywhere. The wait for the display's refresh is left out.
// Run from a Release build.
#include <benchmark/benchmark.h>

#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <type_traits>

#include "platform/SoftwareSurface.h"
#include "platform/qt/QtMainWindow.h"
#include "platform/qt/QtSurfaceView.h"
#include "tests/doubles/PatternRasterizer.h"

namespace quillfen {
namespace {

constexpr int Width = SoftwareSurface::SurfaceWidth;
constexpr int Height = SoftwareSurface::SurfaceHeight;

// The other design: every handed row is copied and painted.
class CopyingView final : public QWidget {
 public:
  explicit CopyingView(QWidget& window)
      : QWidget(&window), picture_(Width, Height, QImage::Format_RGB32) {
    setGeometry(0, 0, Width, Height);
    setAttribute(Qt::WA_OpaquePaintEvent);
    show();
  }
  void Show(const std::uint32_t* pixels, RowSpan rows) {
    if (rows.Empty()) return;
    for (int row = rows.First; row <= rows.Last; ++row) {
      std::memcpy(picture_.scanLine(row), pixels + static_cast<std::ptrdiff_t>(row) * Width,
                  Width * sizeof(std::uint32_t));
    }
    repaint(0, rows.First, Width, rows.Last - rows.First + 1);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.drawImage(event->rect().topLeft(), picture_, event->rect());
  }

 private:
  QImage picture_;
};

// The program's back buffer in a shown window, presented through the view under test.
template <typename View>
struct ShownSurface : Presenter {
  QtMainWindow window{nullptr};
  View view;
  PatternRasterizer font;
  SoftwareSurface surface{font, *this};

  template <typename... ViewArguments>
  explicit ShownSurface(ViewArguments&&... arguments) : view(arguments...) {
    window.ShowCentred();
    if (!QTest::qWaitForWindowExposed(&window)) std::abort();
    Draw(RgbColour(30, 60, 90));
  }
  void Present(const std::uint32_t* pixels, int width, int height, RowSpan rows) override {
    if constexpr (std::is_same_v<View, QtSurfaceView>) {
      view.Show(pixels, width, height, rows);
    } else {
      view.Show(pixels, rows);
    }
  }
  // A whole picture: cleared, a box, the cursor box, presented.
  void Draw(Colour background) {
    surface.ClearSurface(background);
    surface.BeginDrawing();
    surface.DrawBox(200, 200, 300, 300, RgbColour(0, 0, 128));
    CursorBox();
  }
  void CursorBox() {
    surface.BeginDrawing();
    surface.SetDrawingMode(DrawingModeOutlined);
    surface.DrawBox(96, 64, 32, 32, RgbColour(255, 255, 0));
    surface.EndDrawing();
    surface.PresentSurface();
  }
};

struct Comparing : ShownSurface<QtSurfaceView> {
  Comparing() : ShownSurface(window, Width, Height) {}
};
struct Copying : ShownSurface<CopyingView> {
  Copying() : ShownSurface(window) {}
};

template <typename Shown>
void BM_CursorBoxOverAnUnchangedScene(benchmark::State& run) {
  Shown shown;
  for (auto _ : run) shown.CursorBox();
}

template <typename Shown>
void BM_RedrawOfTheSamePicture(benchmark::State& run) {
  Shown shown;
  for (auto _ : run) shown.Draw(RgbColour(30, 60, 90));
}

template <typename Shown>
void BM_ChangedEverywhere(benchmark::State& run) {
  Shown shown;
  bool light = false;
  for (auto _ : run) {
    light = !light;
    shown.Draw(light ? RgbColour(200, 200, 200) : RgbColour(30, 60, 90));
  }
}

BENCHMARK(BM_CursorBoxOverAnUnchangedScene<Comparing>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CursorBoxOverAnUnchangedScene<Copying>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedrawOfTheSamePicture<Comparing>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedrawOfTheSamePicture<Copying>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChangedEverywhere<Comparing>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChangedEverywhere<Copying>)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillfen
