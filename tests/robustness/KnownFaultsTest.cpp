// Faults the random sessions showed, kept as disabled tests until the program is mended.
#include <gtest/gtest.h>

#include "app/ControlIds.h"
#include "app/Frame.h"
#include "app/Platform.h"
#include "app/StartUpSequence.h"
#include "app/StatusLine.h"
#include "tests/doubles/RecordingMouse.h"
#include "tests/doubles/RecordingSurface.h"
#include "tests/doubles/ScriptedKeyboard.h"
#include "tests/doubles/ScriptedPointer.h"
#include "tests/doubles/ScriptedRandom.h"
#include "tests/doubles/ScriptedToolkit.h"

namespace quillfen {
namespace {

// The cell-size watch starts from step 0 and the track bar from position 7, so that the first
// event pass always sees a change. A move of the track bar to position 0 that is already
// waiting when the first pass runs (the user dragged it while the window appeared) is then no
// change: the bar shows 0 and the grid stays at cell size 32 until the bar moves again.
// Starting the watch from a step no track bar can have (-1) keeps the first pass's rewrite of
// the field and sees this move too.
TEST(KnownFaults, DISABLED_TrackBarMovedToZeroBeforeTheFirstFrameSetsCellSizeFour) {
  World world;
  ScriptedToolkit toolkit;
  ScriptedKeyboard keyboard;
  RecordingMouse mouse;
  ScriptedPointer pointer;
  RecordingSurface surface;
  ScriptedRandom random;
  Platform platform{toolkit, keyboard, mouse, pointer, surface, random};
  StatusLine status;
  RunStartUp(world, platform);

  toolkit.MoveTrackBar(FieldSizeTrackBar, 0);
  ASSERT_EQ(RunFrame(world, platform, status), FrameOutcome::Continue);
  EXPECT_EQ(world.State.FieldSize, 4);
  EXPECT_EQ(world.State.Columns, 206);
  EXPECT_EQ(toolkit.At(FieldSizeField).Text, "4");
}

}  // namespace
}  // namespace quillfen
