#include "editing/PointerCell.h"

#include <gtest/gtest.h>

#include "tests/doubles/ScriptedPointer.h"
#include "tests/editing/EditingWorld.h"

namespace quillfen {
namespace {

struct PointerCase {
  std::int64_t fieldSizeStep;
  std::int64_t windowX, windowY;
  std::int64_t cellX, cellY;
};

TEST(PointerCell, WindowPositionGivesTheCellUnderIt) {
  constexpr PointerCase cases[] = {
      {7, 100, 70, 3, 2},
      {7, 31, 31, 0, 0},
      {7, 32, 31, 1, 0},
      {7, 810, 0, 25, 0},   // over the panel: beyond the last column, not clamped
      {4, 10, 760, 0, 38},  // bottom strip below the last full row at cell size 20
      {4, 10, 767, 0, 38},
      {0, 805, 0, 201, 0},  // right of the surface, still inside the grid
                            // at cell size 4
      {15, 1023, 767, 15, 11},
      {7, -1, -1, -1, -1},   // outside the window: no cell, not (0, 0)
      {7, -1, 200, -1, -1},  // the pointer left between the two reads
      {7, 200, -1, -1, -1},
  };
  for (const PointerCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "step " << c.fieldSizeStep << " at (" << c.windowX << ", " << c.windowY << ")");
    World world;
    StartWorld(world, c.fieldSizeStep);
    UpdatePointerCell(world, ScriptedPointer(c.windowX, c.windowY));
    EXPECT_EQ(world.State.PointerCellX, c.cellX);
    EXPECT_EQ(world.State.PointerCellY, c.cellY);
  }
}

class PointerCellRedraw : public testing::Test {
 protected:
  void SetUp() override {
    StartWorld(world);
    Move(100, 70);  // cell (3, 2)
  }
  void Move(std::int64_t x, std::int64_t y) {
    world.State.RedrawPending = 0;
    pointer.MoveTo(x, y);
    UpdatePointerCell(world, pointer);
  }

  World world;
  ScriptedPointer pointer;
};

TEST_F(PointerCellRedraw, OnlyAChangeOfCellAsksForARedraw) {
  Move(127, 95);  // still (3, 2)
  EXPECT_EQ(world.State.RedrawPending, 0);
  Move(128, 95);  // (4, 2)
  EXPECT_EQ(world.State.RedrawPending, 1);
  EXPECT_EQ(world.State.PreviousPointerCellX, 3);
  EXPECT_EQ(world.State.PreviousPointerCellY, 2);
  Move(128, 96);  // (4, 3): one coordinate is enough
  EXPECT_EQ(world.State.RedrawPending, 1);
}

TEST_F(PointerCellRedraw, LeavingTheWindowCountsAsAChangeOfCell) {
  Move(10, 10);  // (0, 0), the cell that -1 / FieldSize would have given
  pointer.MoveOutside();
  world.State.RedrawPending = 0;
  UpdatePointerCell(world, pointer);
  EXPECT_EQ(world.State.RedrawPending, 1);
  EXPECT_EQ(world.State.PreviousPointerCellX, 0);

  world.State.RedrawPending = 0;
  UpdatePointerCell(world, pointer);  // still outside
  EXPECT_EQ(world.State.RedrawPending, 0);
  Move(10, 10);  // back in
  EXPECT_EQ(world.State.RedrawPending, 1);
}

TEST_F(PointerCellRedraw, NoRedrawWhileTheCursorBoxIsDisabled) {
  world.State.CursorBoxEnabled = 0;
  Move(500, 500);
  EXPECT_EQ(world.State.RedrawPending, 0);
  EXPECT_EQ(world.State.PointerCellX, 15);  // the cell is still recorded
}

}  // namespace
}  // namespace quillfen
