#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/QtDisplay.h"

// The widgets need an application; offscreen unless the environment chose a platform, so
// that listing the tests at build time needs no display. Scaling is turned off as the
// program turns it off, which the tests check against an inherited scale factor.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  quillfen::RequestUnscaledDisplay();
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
