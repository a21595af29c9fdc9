#include "core/Grid.h"

#include <gtest/gtest.h>

#include "core/StartUp.h"

namespace quillfen {
namespace {

struct CellSizeRow {
  std::int64_t step, fieldSize, columns, rows, startY, targetX;
};

// Every track-bar position with its geometry and default placement.
constexpr CellSizeRow CellSizes[] = {
    {0, 4, 206, 192, 96, 203}, {1, 8, 103, 96, 48, 100}, {2, 12, 68, 64, 32, 65},
    {3, 16, 51, 48, 24, 48},   {4, 20, 41, 38, 19, 38},  {5, 24, 34, 32, 16, 31},
    {6, 28, 29, 27, 13, 26},   {7, 32, 25, 24, 12, 22},  {8, 36, 22, 21, 10, 19},
    {9, 40, 20, 19, 9, 17},    {10, 44, 18, 17, 8, 15},  {11, 48, 17, 16, 8, 14},
    {12, 52, 15, 14, 7, 12},   {13, 56, 14, 13, 6, 11},  {14, 60, 13, 12, 6, 10},
    {15, 64, 12, 12, 6, 9},
};

TEST(Grid, EveryCellSizeHasItsGeometryAndDefaultPlacement) {
  for (const CellSizeRow& row : CellSizes) {
    SCOPED_TRACE(row.fieldSize);
    World world;
    InitialiseDefaultState(world);
    ChangeFieldSize(world.State, row.step);
    PlaceStartAndTarget(world.State);
    EXPECT_EQ(world.State.FieldSize, row.fieldSize);
    EXPECT_EQ(world.State.Columns, row.columns);
    EXPECT_EQ(world.State.Rows, row.rows);
    EXPECT_EQ(world.State.StartX, 2);
    EXPECT_EQ(world.State.StartY, row.startY);
    EXPECT_EQ(world.State.TargetX, row.targetX);
    EXPECT_EQ(world.State.TargetY, row.startY);
    // The inclusive whole-map passes stay inside the maps at every size.
    EXPECT_TRUE(CellMap::Contains(row.columns, row.rows));
  }
}

TEST(Grid, MapsAreColumnMajorAndSizedForTheSmallestCell) {
  CellMap map;
  EXPECT_EQ(map.Size(), 207u * 193u);
  map(206, 192) = 5;
  map(1, 0) = 7;
  EXPECT_EQ(map.Data()[206 * 193 + 192], 5);
  EXPECT_EQ(map.Data()[193], 7);
  EXPECT_FALSE(CellMap::Contains(207, 0));
  EXPECT_FALSE(CellMap::Contains(0, 193));
  EXPECT_FALSE(CellMap::Contains(-1, 0));
}

TEST(Grid, StartUpGivesTheInitialState) {
  World world;
  const AppState& state = world.State;
  EXPECT_EQ(state.FieldSize, 0);
  InitialiseDefaultState(world);
  EXPECT_EQ(state.ScreenWidth, 824);
  EXPECT_EQ(state.ScreenHeight, 768);
  EXPECT_EQ(state.FieldSize, 32);
  EXPECT_EQ(state.Columns, 25);
  EXPECT_EQ(state.Rows, 24);
  EXPECT_EQ(state.StartX, 2);
  EXPECT_EQ(state.StartY, 12);
  EXPECT_EQ(state.TargetX, 22);
  EXPECT_EQ(state.TargetY, 12);
  EXPECT_EQ(state.Autopath, 1);
  EXPECT_EQ(state.RedrawPending, 1);
  EXPECT_EQ(state.CursorBoxEnabled, 1);
  EXPECT_EQ(state.HeuristicMode, 1);
  EXPECT_EQ(state.DirectionMode, 1);
  EXPECT_EQ(state.PathFound, 0);
  EXPECT_EQ(state.ShowLines, 0);
  EXPECT_EQ(state.FieldSizeStep, NoFieldSizeStepSeen);
  EXPECT_EQ(state.Tool, ToolNone);
  EXPECT_TRUE(world.OpenList.Empty());
  EXPECT_TRUE(world.ClosedList.Empty());
  EXPECT_TRUE(world.PathList.Empty());
}

TEST(Grid, CellSizeChangeKeepsWallsStartAndTarget) {
  World world;
  InitialiseDefaultState(world);
  world.WallMap(10, 10) = 1;
  ChangeFieldSize(world.State, 1);  // 8 pixels
  world.State.StartX = 100;
  world.State.StartY = 50;
  ChangeFieldSize(world.State, 7);  // back to 32: 25 x 24 cells
  EXPECT_EQ(world.WallMap(10, 10), 1);
  EXPECT_EQ(world.State.StartX, 100);
  EXPECT_EQ(world.State.StartY, 50);
  EXPECT_EQ(world.State.Columns, 25);
  EXPECT_EQ(world.State.Rows, 24);
}

}  // namespace
}  // namespace quillfen
