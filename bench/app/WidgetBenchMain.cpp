#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/qt/QtDisplay.h"

// The benchmarks of widgets need an application; offscreen unless the environment chose a
// platform, and at one device pixel per pixel, as the program's window is shown.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  quillfen::RequestUnscaledDisplay();
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
