#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include <QTableView>
#include <QTest>

#include "app/Frame.h"
#include "app/StartUpSequence.h"
#include "inspector/InspectorSession.h"
#include "inspector/qt/QtInspector.h"
#include "platform/ControlIds.h"
#include "platform/qt/QtToolkit.h"
#include "tests/doubles/RecordingMouse.h"
#include "tests/doubles/RecordingSurface.h"
#include "tests/doubles/ScriptedFileDialogs.h"
#include "tests/doubles/ScriptedKeyboard.h"
#include "tests/doubles/ScriptedPointer.h"
#include "tests/doubles/ScriptedRandom.h"

namespace quillfen {

// The real inspector window beside the real panel, offscreen, on the default map searched once
// and the inspector opened by its button, driven through real frames.
class InspectorWindowFixture : public ::testing::Test {
 protected:
  // The pointer rests where a suite puts it; by default over the scene's cell (3, 2).
  explicit InspectorWindowFixture(std::int64_t pointerX = 100, std::int64_t pointerY = 70)
      : pointer{pointerX, pointerY} {}

  void SetUp() override {
    session.AttachWindow(&inspector);
    platform.Observers = observers;
    RunStartUp(world, platform);
    toolkit.Window().show();
    Frame();
    QTest::mouseClick(toolkit.Control(FindPathButton), Qt::LeftButton);
    Frame();
    QTest::mouseClick(toolkit.Control(InspectorButton), Qt::LeftButton);
    Frame();
    ASSERT_TRUE(inspector.IsOpen());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&inspector));
  }
  // One frame, after which the surface's log holds only that frame.
  void Frame() {
    surface.Forget();
    ASSERT_EQ(RunFrame(world, platform, status), FrameOutcome::Continue);
  }
  // A click on the row's cell column, as a person picks a row, and the frame that follows.
  void ClickRow(QTableView& table, int row) {
    table.scrollTo(table.model()->index(row, 0));
    const QRect cell = table.visualRect(table.model()->index(row, 1));
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
    Frame();
  }

  World world;
  QtToolkit toolkit;
  ScriptedKeyboard keyboard;
  RecordingMouse mouse;
  ScriptedPointer pointer;
  RecordingSurface surface;
  ScriptedRandom random{100};
  Platform platform{toolkit, keyboard, mouse, pointer, surface, random};
  StatusLine status;
  InspectorSession session;
  ScriptedFileDialogs dialogs;
  QtInspector inspector{session, &dialogs};
  std::array<FrameObserver*, 1> observers{&session};
};

}  // namespace quillfen
