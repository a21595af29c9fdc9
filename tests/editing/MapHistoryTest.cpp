#include "editing/MapHistory.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <vector>

#include "core/MapEdits.h"
#include "core/Search.h"
#include "editing/HistoryKeys.h"
#include "editing/MapOperations.h"
#include "editing/MouseButtons.h"
#include "editing/ToolKeys.h"
#include "platform/ControlIds.h"
#include "tests/doubles/RecordingMouse.h"
#include "tests/doubles/ScriptedKeyboard.h"
#include "tests/doubles/ScriptedRandom.h"
#include "tests/doubles/ScriptedToolkit.h"
#include "tests/doubles/SearchLog.h"
#include "tests/editing/EditingWorld.h"

namespace quillfen {
namespace {

// Default grid at cell size 32: start (2, 12), target (22, 12), the path along row 12.
struct Cell {
  std::int64_t X;
  std::int64_t Y;
};

// The walls and ends a world shows, to compare whole maps.
struct ShownMap {
  std::vector<std::int64_t> Walls;
  MapEnds Ends;
  friend bool operator==(const ShownMap&, const ShownMap&) = default;
};

void PrintTo(const ShownMap& map, std::ostream* out) {
  std::size_t walls = 0;
  for (std::int64_t cell : map.Walls) walls += cell != 0 ? 1 : 0;
  *out << walls << " walls, start (" << map.Ends.StartX << ", " << map.Ends.StartY << "), target ("
       << map.Ends.TargetX << ", " << map.Ends.TargetY << ")";
}

ShownMap MapOf(const World& world) {
  const std::int64_t* cells = world.WallMap.Data();
  return {{cells, cells + world.WallMap.Size()}, EndsOf(world.State)};
}

enum class Held { Nothing, Left, Right };

constexpr KeyPress CtrlZ{KeyZ, true, false};
constexpr KeyPress CtrlShiftZ{KeyZ, true, true};
constexpr KeyPress CtrlY{KeyY, true, false};

// A started world edited through the editing commands of real frames, with a history that
// begins once the world is prepared, and the four controls settings reach.
struct Editor {
  explicit Editor(const std::function<void(World&)>& prepare = {}, MapHistoryBounds bounds = {}) {
    StartWorld(world);
    if (prepare) prepare(world);
    for (const int id : {HeuristicCombo, DirectionsCombo, FieldSizeTrackBar, FieldSizeField}) {
      ControlSpec spec;
      spec.Id = id;
      toolkit.CreateControl(spec);
    }
    SetPanelSettings(world, toolkit, SettingsOf(world.State), SettingsSearch::None, nullptr);
    history = std::make_unique<MapHistory>(world, bounds);
  }

  // One frame with the pointer on (x, y), exactly these keys and buttons held, and these
  // presses since the last frame.
  void Frame(Cell at, std::initializer_list<int> keys = {}, Held buttons = Held::Nothing,
             std::initializer_list<KeyPress> presses = {}) {
    keyboard.ReleaseAll();
    for (int key : keys) keyboard.Hold(key);
    for (const KeyPress& press : presses) keyboard.Press(press);
    keyboard.PollKeyboard();
    Hold(MouseButton::Left, buttons == Held::Left);
    Hold(MouseButton::Right, buttons == Held::Right);
    mouse.PollMouse();
    AppState& state = world.State;
    state.PreviousPointerCellX = state.PointerCellX;
    state.PreviousPointerCellY = state.PointerCellY;
    state.PointerCellX = at.X;
    state.PointerCellY = at.Y;
    state.RedrawPending = 0;
    searchesBefore = world.Revision.Searches;
    ApplyToolKeys(world, keyboard, &searches);
    ApplyMouseButtons(world, mouse, &searches);
    ApplyHistoryKeys(world, keyboard, mouse, *history, toolkit, &searches);
  }
  // A frame with nothing held and the pointer off the grid, but these presses.
  void Press(std::initializer_list<KeyPress> presses) {
    Frame(OffTheGrid, {}, Held::Nothing, presses);
  }
  void Undo() { Press({CtrlZ}); }
  void Redo() { Press({CtrlY}); }
  // A stroke of W held from cell to cell, let go in the frame after the last.
  void WallStroke(std::initializer_list<Cell> cells) {
    for (const Cell& cell : cells) Frame(cell, {KeyW});
    Frame(OffTheGrid);
  }

  void Hold(MouseButton button, bool held) {
    if (!held) {
      mouse.Release(button);
    } else if (!mouse.IsButtonDown(button)) {
      mouse.Press(button);
    }
  }
  bool Searched() const { return world.Revision.Searches != searchesBefore; }

  static constexpr Cell OffTheGrid{40, 40};

  World world;
  ScriptedKeyboard keyboard;
  RecordingMouse mouse;
  ScriptedToolkit toolkit;
  ScriptedRandom random{100};
  SearchLog searches;
  std::unique_ptr<MapHistory> history;
  std::uint64_t searchesBefore = 0;
};

// One change of the map, made as the user makes it, that must be one step; `Prepare` sets the
// map up before the history begins.
struct ChangeCase {
  const char* Name;
  std::function<void(World&)> Prepare;
  std::function<void(Editor&)> Change;
};

void PrintTo(const ChangeCase& c, std::ostream* out) {
  *out << c.Name;
}

void Walls(World& world, std::initializer_list<Cell> cells) {
  for (const Cell& cell : cells) SetWall(world, cell.X, cell.Y, 1);
}

const ChangeCase ChangeCases[] = {
    {"WallsOfAKeyHeldFromCellToCell", [](World&) {},
     [](Editor& e) {
       e.WallStroke({{10, 12}, {11, 12}, {11, 13}});
     }},
    {"WallsRemovedByBackspace",
     [](World& w) {
       Walls(w, {{10, 12}, {11, 12}});
     },
     [](Editor& e) {
       e.Frame({10, 12}, {KeyBackspace});
       e.Frame({11, 12}, {KeyBackspace});
       e.Frame({11, 12});
     }},
    {"StartMovedBySHeldOntoAWall",
     [](World& w) {
       Walls(w, {{6, 6}});
     },
     [](Editor& e) {
       e.Frame({5, 5}, {KeyS});
       e.Frame({6, 6}, {KeyS});
       e.Frame({6, 6});
     }},
    {"TargetMovedByEnterWithTheTargetTool", [](World& w) { w.State.Tool = ToolTarget; },
     [](Editor& e) {
       e.Frame({20, 3}, {KeyEnter});
       e.Frame({20, 3});
     }},
    {"AStrokeOfTheLeftButton", [](World&) {},
     [](Editor& e) {
       for (std::int64_t y = 9; y <= 15; ++y) e.Frame({12, y}, {}, Held::Left);
       e.Frame({12, 15});
     }},
    {"AStrokeOfTheRightButton",
     [](World& w) {
       Walls(w, {{12, 11}, {12, 12}, {12, 13}});
     },
     [](Editor& e) {
       for (std::int64_t y = 11; y <= 13; ++y) e.Frame({12, y}, {}, Held::Right);
       e.Frame({12, 13});
     }},
    {"TheStartDraggedOverWallsAndLetGoOnOne",
     [](World& w) {
       Walls(w, {{3, 12}, {4, 12}});
     },
     [](Editor& e) {
       for (std::int64_t x = 2; x <= 4; ++x) e.Frame({x, 12}, {}, Held::Left);
       e.Frame({4, 12});
     }},
    {"ResetMap",
     [](World& w) {
       Walls(w, {{10, 12}, {0, 0}, {25, 24}});
       PlaceStart(w, 7, 7);
     },
     [](Editor& e) {
       RecordAsOneStep(e.history.get(), e.world, StepBrings::MapOnly,
                       [&] { ResetMap(e.world, &e.searches); });
     }},
    // Every cell a wall but the ends, at the smallest cell size: the largest step there is.
    {"ResetOfAFullMapAtTheSmallestCellSize",
     [](World& w) {
       ChangeFieldSize(w.State, 0);
       PlaceStartAndTargetAtHome(w);
       for (std::int64_t x = 0; x < MapColumns; ++x) {
         for (std::int64_t y = 0; y < MapRows; ++y) SetWall(w, x, y, 1);
       }
       SetWall(w, w.State.StartX, w.State.StartY, 0);
       SetWall(w, w.State.TargetX, w.State.TargetY, 0);
     },
     [](Editor& e) {
       RecordAsOneStep(e.history.get(), e.world, StepBrings::MapOnly,
                       [&] { ResetMap(e.world, &e.searches); });
     }},
    {"FillMap",
     [](World& w) {
       Walls(w, {{10, 12}});
     },
     [](Editor& e) {
       e.random.Queue({100, 0, 100, 9, 5});
       RecordAsOneStep(e.history.get(), e.world, StepBrings::MapOnly,
                       [&] { FillMap(e.world, e.random, &e.searches); });
     }},
};

class OneStep : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(OneStep, IsUndoneAndRedoneWholeAndSearchedAfter) {
  Editor e(GetParam().Prepare);
  const ShownMap before = MapOf(e.world);
  GetParam().Change(e);
  const ShownMap after = MapOf(e.world);
  ASSERT_NE(before, after);
  EXPECT_EQ(e.history->UndoableSteps(), 1u);

  e.Undo();
  EXPECT_EQ(MapOf(e.world), before);
  EXPECT_EQ(e.world.State.RedrawPending, 1);
  EXPECT_TRUE(e.Searched());
  ExpectResultOfASearchNow(e.world);
  e.Redo();
  EXPECT_EQ(MapOf(e.world), after);
  EXPECT_TRUE(e.Searched());
  ExpectResultOfASearchNow(e.world);
  e.Press({CtrlZ});
  EXPECT_EQ(MapOf(e.world), before);
  e.Press({CtrlShiftZ});
  EXPECT_EQ(MapOf(e.world), after);
}

INSTANTIATE_TEST_SUITE_P(Changes, OneStep, ::testing::ValuesIn(ChangeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(MapHistory, StrokesLetGoInBetweenAreStepsOfTheirOwnUndoneNewestFirst) {
  Editor e;
  const ShownMap empty = MapOf(e.world);
  e.WallStroke({{10, 12}, {10, 13}});
  const ShownMap first = MapOf(e.world);
  e.WallStroke({{14, 12}});
  EXPECT_EQ(e.history->UndoableSteps(), 2u);
  e.Undo();
  EXPECT_EQ(MapOf(e.world), first);
  e.Undo();
  EXPECT_EQ(MapOf(e.world), empty);
}

TEST(MapHistory, WithAutopathOffAnUndoRedrawsButDoesNotSearch) {
  Editor e;
  e.world.State.Autopath = 0;
  e.WallStroke({{10, 12}});
  e.world.State.NodeCount = NoSearchMarker;
  e.Undo();
  EXPECT_EQ(e.world.WallMap(10, 12), 0);
  EXPECT_EQ(e.world.State.RedrawPending, 1);
  EXPECT_FALSE(e.Searched());
  EXPECT_EQ(e.world.State.NodeCount, NoSearchMarker);
}

TEST(MapHistory, WithAutopathTheUndoneMapIsSearchedAndTheListenerTold) {
  Editor e;
  for (std::int64_t y = 0; y < e.world.State.Rows; ++y) e.Frame({12, y}, {KeyW});
  e.Frame(Editor::OffTheGrid);
  ASSERT_EQ(e.world.State.PathFound, 0);
  e.searches.Notices.clear();
  e.Undo();
  EXPECT_EQ(e.world.State.PathFound, 1);
  ASSERT_EQ(e.searches.Notices.size(), 1u);
  EXPECT_EQ(e.searches.Notices[0].Result, 1);
  ExpectResultOfASearchNow(e.world);
}

TEST(MapHistory, NothingToUndoOrRedoChangesNothing) {
  Editor e;
  const std::uint64_t revision = e.world.Revision.Map;
  e.Undo();
  e.Redo();
  EXPECT_EQ(e.world.Revision.Map, revision);
  EXPECT_EQ(e.world.State.RedrawPending, 0);
  EXPECT_FALSE(e.Searched());
}

TEST(MapHistory, ANewEditLeavesNothingToRedo) {
  Editor e;
  e.WallStroke({{10, 12}});
  e.WallStroke({{11, 12}});
  e.Undo();
  ASSERT_EQ(e.history->RedoableSteps(), 1u);
  e.WallStroke({{5, 5}});
  EXPECT_EQ(e.history->RedoableSteps(), 0u);
  const ShownMap edited = MapOf(e.world);
  e.Redo();
  EXPECT_EQ(MapOf(e.world), edited);
  EXPECT_EQ(e.world.WallMap(11, 12), 0);
}

TEST(MapHistory, AnEditThatChangedNothingInTheEndIsNoStep) {
  Editor e;
  e.Frame({10, 12}, {KeyW});
  e.Frame({10, 12}, {KeyBackspace});
  e.Frame({10, 12});
  e.Frame({8, 8}, {KeyP});
  EXPECT_EQ(e.history->UndoableSteps(), 0u);
}

// Each press of a chord acts once, whether it comes alone or with others in one frame; keys
// without Control, and other keys with it, do nothing.
TEST(MapHistory, EachPressOfAChordActsOnce) {
  struct Case {
    std::vector<KeyPress> Presses;
    std::size_t UndoableAfter;
  };
  const Case cases[] = {
      {{CtrlZ}, 1},
      {{CtrlZ, CtrlZ}, 0},
      {{CtrlShiftZ}, 3},
      {{CtrlY}, 3},
      {{{KeyY, true, true}}, 3},
      {{CtrlZ, CtrlY, CtrlZ}, 1},
      {{{KeyZ, false, false}}, 2},
      {{{KeyZ, false, true}}, 2},
      {{{KeyW, true, false}, {KeyP, true, false}}, 2},
  };
  for (const Case& c : cases) {
    Editor e;
    e.WallStroke({{10, 12}});
    e.WallStroke({{11, 12}});
    e.WallStroke({{12, 12}});
    e.Undo();
    ASSERT_EQ(e.history->UndoableSteps(), 2u);
    for (const KeyPress& press : c.Presses) e.keyboard.Press(press);
    e.Frame(Editor::OffTheGrid);
    EXPECT_EQ(e.history->UndoableSteps(), c.UndoableAfter) << c.Presses.size() << " presses";
    EXPECT_EQ(e.world.WallMap(12, 12), c.UndoableAfter == 3 ? 1 : 0);
    EXPECT_EQ(e.world.WallMap(11, 12), c.UndoableAfter >= 2 ? 1 : 0);
  }
}

TEST(MapHistory, AnUndoDuringAStrokeTakesBackTheStrokeSoFar) {
  Editor e;
  e.WallStroke({{5, 5}});
  e.Frame({10, 12}, {KeyW});
  e.Frame({11, 12}, {KeyW}, Held::Nothing, {CtrlZ});
  EXPECT_EQ(e.world.WallMap(10, 12), 0);
  EXPECT_EQ(e.world.WallMap(11, 12), 0);
  EXPECT_EQ(e.world.WallMap(5, 5), 1);
  EXPECT_EQ(e.history->RedoableSteps(), 1u);
}

TEST(MapHistory, AStepWithSettingsBringsThemBackInStateAndControls) {
  Editor e;
  const PanelSettings before = SettingsOf(e.world.State);
  const PanelSettings opened{HeuristicOwnMethod, DirectionsFourStraight, 3};
  RecordAsOneStep(e.history.get(), e.world, StepBrings::MapAndSettings, [&] {
    SetWall(e.world, 4, 4, 1);
    PlaceStart(e.world, 1, 1);
    SetPanelSettings(e.world, e.toolkit, opened, SettingsSearch::None, nullptr);
  });
  const ShownMap after = MapOf(e.world);
  auto expectSettings = [&](const PanelSettings& settings) {
    EXPECT_EQ(SettingsOf(e.world.State), settings);
    EXPECT_EQ(e.world.State.FieldSizeStep, *settings.FieldSizeStep);
    EXPECT_EQ(e.toolkit.At(HeuristicCombo).State, settings.Heuristic);
    EXPECT_EQ(e.toolkit.At(DirectionsCombo).State, settings.Directions);
    EXPECT_EQ(e.toolkit.At(FieldSizeTrackBar).State, *settings.FieldSizeStep);
    EXPECT_EQ(e.toolkit.TextOf(FieldSizeField),
              std::to_string(FieldSizeOfStep(*settings.FieldSizeStep)));
  };
  e.Undo();
  expectSettings(before);
  EXPECT_EQ(e.world.WallMap(4, 4), 0);
  EXPECT_EQ(e.world.State.StartX, 2);
  ExpectResultOfASearchNow(e.world);
  e.Redo();
  expectSettings(opened);
  EXPECT_EQ(MapOf(e.world), after);
  EXPECT_EQ(e.world.State.Columns, 51);
}

TEST(MapHistory, SettingsChangedWithTheMapAsItWasAreStillAStep) {
  Editor e;
  const PanelSettings before = SettingsOf(e.world.State);
  RecordAsOneStep(e.history.get(), e.world, StepBrings::MapAndSettings, [&] {
    SetPanelSettings(e.world, e.toolkit, {HeuristicNone, DirectionsEight, 15}, SettingsSearch::None,
                     nullptr);
  });
  ASSERT_EQ(e.history->UndoableSteps(), 1u);
  e.Undo();
  EXPECT_EQ(SettingsOf(e.world.State), before);
}

TEST(MapHistory, KeepsNoMoreStepsThanItsBoundOldestDroppedFirst) {
  Editor e({}, {.Steps = 3, .Cells = 1000});
  for (std::int64_t x = 1; x <= 5; ++x) e.WallStroke({{x, 3}});
  EXPECT_EQ(e.history->UndoableSteps(), 3u);
  for (int undo = 0; undo < 4; ++undo) e.Undo();
  for (std::int64_t x = 1; x <= 5; ++x) EXPECT_EQ(e.world.WallMap(x, 3), x <= 2 ? 1 : 0) << x;
  EXPECT_EQ(e.history->RedoableSteps(), 3u);
}

TEST(MapHistory, KeepsNoMoreCellsThanItsBoundCountingThoseToRedo) {
  Editor e({}, {.Steps = 100, .Cells = 10});
  e.WallStroke({{1, 1}, {2, 1}, {3, 1}, {4, 1}});
  e.WallStroke({{1, 2}, {2, 2}, {3, 2}, {4, 2}});
  EXPECT_EQ(e.history->StoredCells(), 8u);
  e.WallStroke({{1, 3}, {2, 3}, {3, 3}});
  EXPECT_EQ(e.history->UndoableSteps(), 2u);
  EXPECT_EQ(e.history->StoredCells(), 7u);
  e.Undo();
  EXPECT_EQ(e.history->StoredCells(), 7u);
  // The step to redo goes with the new step, which then fits beside the oldest.
  e.WallStroke({{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}});
  EXPECT_EQ(e.history->StoredCells(), 10u);
  EXPECT_EQ(e.history->UndoableSteps(), 2u);
  // A step larger than the whole bound is not kept, and nothing older with it.
  e.WallStroke(
      {{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 5}, {10, 5}, {11, 5}});
  EXPECT_EQ(e.history->UndoableSteps(), 0u);
  EXPECT_EQ(e.history->StoredCells(), 0u);
  e.Undo();
  EXPECT_EQ(e.world.WallMap(11, 5), 1);
}

}  // namespace
}  // namespace quillfen
