#include <gtest/gtest.h>

#include "tests/app/ShellFixture.h"

namespace quillfen {
namespace {

using MouseFrames = ShellTest;

TEST_F(MouseFrames, DraggingTheStartMovesItFrameByFrameAndSearches) {
  Frames(1);
  PointAtCell(2, 12);
  mouse.Press(MouseButton::Left);
  Frames(1);
  PointAtCell(5, 5);
  surface.Forget();
  Frames(1);
  EXPECT_EQ(Clears(), 1u);
  mouse.Release(MouseButton::Left);
  PointAtCell(7, 5);
  Frames(1);
  EXPECT_EQ(world.State.StartX, 5);
  EXPECT_EQ(world.State.StartY, 5);
  EXPECT_EQ(world.WallMap(7, 5), 0);
  EXPECT_EQ(world.WallMap(2, 12), 0);
  EXPECT_EQ(world.State.PathFound, 1);
  EXPECT_EQ(StatusWrites(), std::vector<std::string>{std::string(ValidPathText)});
}

TEST_F(MouseFrames, HeldOverThePanelNothingIsEdited) {
  Frames(1);
  pointer.MoveTo(900, 300);
  mouse.Press(MouseButton::Left);
  Frames(2);
  EXPECT_FALSE(AnySearchRan());
  for (std::int64_t y = 0; y < MapRows; ++y) {
    for (std::int64_t x = 0; x < MapColumns; ++x) ASSERT_EQ(world.WallMap(x, y), 0);
  }
}

}  // namespace
}  // namespace quillfen
