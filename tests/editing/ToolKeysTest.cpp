#include "editing/ToolKeys.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "core/MapEdits.h"
#include "core/Search.h"
#include "editing/PointerCell.h"
#include "tests/doubles/ScriptedKeyboard.h"
#include "tests/doubles/ScriptedPointer.h"
#include "tests/editing/EditingWorld.h"

namespace quillfen {
namespace {

// Default grid at cell size 32: start (2, 12), target (22, 12), the path runs along row 12.
// The command cell lies on that path, so a search run before the edit would give another
// result than one run after it.
constexpr std::int64_t CellX = 10;
constexpr std::int64_t CellY = 12;

// A started world with the pointer on the command cell, and a keyboard to hold keys on.
struct Session {
  Session() {
    StartWorld(world);
    PointAt(CellX, CellY);
  }

  void PointAt(std::int64_t x, std::int64_t y) {
    world.State.PointerCellX = x;
    world.State.PointerCellY = y;
  }

  // One frame with exactly these keys held.
  void Frame(std::initializer_list<int> keys) {
    keyboard.ReleaseAll();
    for (int key : keys) keyboard.Hold(key);
    keyboard.PollKeyboard();
    world.State.RedrawPending = 0;
    searchesBefore = world.Revision.Searches;
    EXPECT_EQ(ApplyToolKeys(world, keyboard, nullptr), 0);
  }

  // Whether the last frame searched, answered from memory or not.
  bool Searched() const { return world.Revision.Searches != searchesBefore; }

  World world;
  ScriptedKeyboard keyboard;
  std::uint64_t searchesBefore = 0;
};

const std::pair<std::int64_t, std::int64_t> CommandCell{CellX, CellY};
const std::pair<std::int64_t, std::int64_t> DefaultTarget{22, 12};

struct CommandCase {
  const char* name;
  int key;
  std::int64_t tool;
  std::int64_t wallBefore, wallAfter;
  bool startMoves, targetMoves;
};

constexpr CommandCase CommandCases[] = {
    {"Enter, no tool", KeyEnter, ToolNone, 0, 0, false, false},
    {"Enter, unknown tool", KeyEnter, 9, 1, 1, false, false},
    {"Enter, start", KeyEnter, ToolStart, 1, 0, true, false},
    {"Enter, target", KeyEnter, ToolTarget, 1, 0, false, true},
    {"Enter, wall", KeyEnter, ToolWall, 0, 1, false, false},
    {"Enter, delete", KeyEnter, ToolDelete, 1, 0, false, false},
    {"S", KeyS, ToolWall, 1, 0, true, false},
    {"T", KeyT, ToolWall, 1, 0, false, true},
    {"Backspace", KeyBackspace, ToolWall, 1, 0, false, false},
    {"W", KeyW, ToolDelete, 0, 1, false, false},
    {"P", KeyP, ToolWall, 1, 1, false, false},
};

TEST(ToolKeys, EachKeyEditsThePointerCellAndSearchesAfterItsEdit) {
  for (const CommandCase& c : CommandCases) {
    for (std::int64_t autopath : {0, 1, 2}) {  // only exactly 1 counts as ticked
      SCOPED_TRACE(testing::Message() << c.name << ", Autopath " << autopath);
      Session session;
      AppState& state = session.world.State;
      state.Tool = c.tool;
      state.Autopath = autopath;
      SetWall(session.world, CellX, CellY, c.wallBefore);

      session.Frame({c.key});

      EXPECT_EQ(state.RedrawPending, 1);
      EXPECT_EQ(session.world.WallMap(CellX, CellY), c.wallAfter);
      EXPECT_EQ(state.StartX, c.startMoves ? CellX : 2);
      EXPECT_EQ(state.StartY, c.startMoves ? CellY : 12);
      EXPECT_EQ(state.TargetX, c.targetMoves ? CellX : 22);
      EXPECT_EQ(state.TargetY, c.targetMoves ? CellY : 12);
      EXPECT_EQ(state.Tool, c.tool);
      const bool searches = autopath == 1 || c.key == KeyP;
      EXPECT_EQ(session.Searched(), searches);
      if (searches) ExpectResultOfASearchNow(session.world);
    }
  }
}

TEST(ToolKeys, NoCommandActsOutsideTheGrid) {
  struct Cell {
    std::int64_t x, y;
    bool inGrid;
  };
  // 25 columns and 24 rows at cell size 32.
  constexpr Cell cells[] = {{25, 0, false}, {0, 24, false}, {30, 30, false}, {-1, -1, false},
                            {-1, 5, false}, {5, -1, false}, {24, 23, true},  {0, 0, true}};
  for (const Cell& cell : cells) {
    SCOPED_TRACE(testing::Message() << "(" << cell.x << ", " << cell.y << ")");
    Session session;
    session.world.State.Tool = ToolStart;
    session.PointAt(cell.x, cell.y);
    session.Frame({KeyEnter, KeyS, KeyT, KeyBackspace, KeyW, KeyP});
    EXPECT_EQ(session.world.State.RedrawPending, cell.inGrid ? 1 : 0);
    EXPECT_EQ(session.Searched(), cell.inGrid);
    EXPECT_EQ(session.world.State.StartX, cell.inGrid ? cell.x : 2);
  }
}

TEST(ToolKeys, PointerOutsideTheWindowWallsNothing) {
  Session session;
  UpdatePointerCell(session.world, ScriptedPointer(-1, -1));
  session.Frame({KeyW});
  EXPECT_EQ(session.world.WallMap(0, 0), 0);
  EXPECT_FALSE(session.Searched());
}

TEST(ToolKeys, KeysOfOneFrameActInTableOrderEachSeeingTheEarlierEdits) {
  struct Combination {
    const char* name;
    std::initializer_list<int> keys;
    std::int64_t tool;
    std::int64_t wallAfter;
    bool startOnCell, targetOnCell;
  };
  const Combination combinations[] = {
      {"S then W walls the new start", {KeyW, KeyS}, ToolNone, 1, true, false},
      {"Enter wall then Backspace frees", {KeyBackspace, KeyEnter}, ToolWall, 0, false, false},
      {"Backspace then W walls", {KeyW, KeyBackspace}, ToolNone, 1, false, false},
      {"T then W walls the new target", {KeyW, KeyT}, ToolNone, 1, false, true},
      {"Enter start then T: both on the cell", {KeyT, KeyEnter}, ToolStart, 0, true, true},
  };
  for (const Combination& c : combinations) {
    SCOPED_TRACE(c.name);
    Session session;
    const AppState& state = session.world.State;
    session.world.State.Tool = c.tool;
    session.Frame(c.keys);
    EXPECT_EQ(session.world.WallMap(CellX, CellY), c.wallAfter);
    EXPECT_EQ(state.StartX == CellX && state.StartY == CellY, c.startOnCell);
    EXPECT_EQ(state.TargetX == CellX && state.TargetY == CellY, c.targetOnCell);
    ExpectResultOfASearchNow(session.world);
  }
}

TEST(ToolKeys, ASingleFrameWallIsAlreadySeenByItsSearch) {
  Session session;
  session.Frame({KeyW});
  EXPECT_EQ(session.world.State.PathFound, 1);
  for (const auto& cell : PathCells(session.world)) EXPECT_NE(cell, CommandCell);

  session.PointAt(22, 12);  // the target: walling it is allowed and leaves no way there
  session.Frame({KeyW});
  EXPECT_EQ(session.world.WallMap(22, 12), 1);
  EXPECT_EQ(session.world.State.TargetX, 22);
  EXPECT_EQ(session.world.State.PathFound, 0);
  EXPECT_TRUE(session.world.PathList.Empty());
}

TEST(ToolKeys, StartMovedOntoAWallSearchesFromTheFreedCell) {
  Session session;
  SetWall(session.world, CellX, CellY, 1);
  SetWall(session.world, 2, 12, 1);  // the old start cell keeps whatever it holds
  session.Frame({KeyS});
  EXPECT_EQ(session.world.WallMap(CellX, CellY), 0);
  EXPECT_EQ(session.world.WallMap(2, 12), 1);
  EXPECT_EQ(session.world.State.PathFound, 1);
  const auto path = PathCells(session.world);
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), DefaultTarget);
  EXPECT_EQ(path.back(), CommandCell);
}

TEST(ToolKeys, StartOrTargetOntoTheOtherFindsNoPath) {
  Session startOnTarget;
  startOnTarget.PointAt(22, 12);
  startOnTarget.Frame({KeyS});
  EXPECT_EQ(startOnTarget.world.State.StartX, 22);
  EXPECT_EQ(startOnTarget.world.State.PathFound, 0);

  Session targetOnStart;
  targetOnStart.world.State.PathFound = 1;
  targetOnStart.PointAt(2, 12);
  targetOnStart.Frame({KeyT});
  EXPECT_EQ(targetOnStart.world.State.TargetX, 2);
  EXPECT_EQ(targetOnStart.world.State.PathFound, 0);
}

TEST(ToolKeys, PSearchesWithoutAutopathAndSeesEditsOfTheSameFrame) {
  Session session;
  session.world.State.Autopath = 0;
  session.Frame({KeyS, KeyP});
  EXPECT_EQ(session.world.State.PathFound, 1);
  const auto path = PathCells(session.world);
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.back(), CommandCell);
}

TEST(ToolKeys, AHeldKeyActsInEveryFrameAndAReleasedOneInNone) {
  Session session;
  for (int frame = 0; frame < 3; ++frame) {
    session.Frame({KeyP});
    EXPECT_EQ(session.world.State.RedrawPending, 1);
    EXPECT_TRUE(session.Searched());
  }
  session.Frame({});
  EXPECT_EQ(session.world.State.RedrawPending, 0);
  EXPECT_FALSE(session.Searched());
}

TEST(ToolKeys, NothingActsWhileTheWindowIsInTheBackground) {
  Session session;
  session.keyboard.SetForeground(false);
  session.Frame({KeyW, KeyP});
  EXPECT_EQ(session.world.WallMap(CellX, CellY), 0);
  EXPECT_EQ(session.world.State.RedrawPending, 0);
  EXPECT_FALSE(session.Searched());
}

}  // namespace
}  // namespace quillfen
