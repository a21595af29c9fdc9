#include <gtest/gtest.h>

#include <QGuiApplication>

// Fonts need a GUI application. Offscreen unless the environment chose a platform, so that
// listing the tests at build time needs no display either.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
