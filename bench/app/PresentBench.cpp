// What showing a frame costs in the window, offscreen: an unchanged picture with and without
// the hint about the changed rows, and a picture that changed everywhere. The wait for the
// display's refresh is left out. Run from a Release build.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <vector>

#include "platform/qt/QtDisplay.h"
#include "platform/qt/QtMainWindow.h"
#include "platform/qt/QtSurfaceView.h"

namespace quillfen {
namespace {

constexpr int Width = 801;
constexpr int Height = 768;

struct ShownWindow {
  QtMainWindow window{nullptr};
  QtSurfaceView view{window, Width, Height};
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(Width * Height, 0xFF102030u);

  ShownWindow() {
    window.ShowCentred();
    if (!QTest::qWaitForWindowExposed(&window)) std::abort();
    view.Show(pixels.data(), Width, Height, RowSpan::All(Height));
  }
};

void BM_ShowUnchangedWithCursorBoxRows(benchmark::State& run) {
  ShownWindow shown;
  for (auto _ : run) shown.view.Show(shown.pixels.data(), Width, Height, RowSpan{64, 95});
}

void BM_ShowUnchangedComparingEveryRow(benchmark::State& run) {
  ShownWindow shown;
  for (auto _ : run) shown.view.Show(shown.pixels.data(), Width, Height, RowSpan::All(Height));
}

void BM_ShowChangedEverywhere(benchmark::State& run) {
  ShownWindow shown;
  std::uint32_t colour = 0xFF000000u;
  for (auto _ : run) {
    colour ^= 0x00FFFFFFu;
    std::fill(shown.pixels.begin(), shown.pixels.end(), colour);
    shown.view.Show(shown.pixels.data(), Width, Height, RowSpan::All(Height));
  }
}

BENCHMARK(BM_ShowUnchangedWithCursorBoxRows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowUnchangedComparingEveryRow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowChangedEverywhere)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillfen

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  quillfen::RequestUnscaledDisplay();
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
