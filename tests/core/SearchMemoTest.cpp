// A search whose inputs and outputs are those of the last one returns the last result
// without running; any change to what it reads or left makes it run again.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "core/Grid.h"
#include "core/Search.h"
#include "core/SearchState.h"
#include "tests/core/SearchTestWorld.h"

namespace quillfen {
namespace {

using ChangeCounts = std::tuple<std::uint64_t, std::uint64_t, std::uint64_t>;

ChangeCounts ChangesOf(const World& world) {
  return {world.OpenList.Changes(), world.ClosedList.Changes(), world.PathList.Changes()};
}

// Position of the cursor in list order, -1 before the first record.
std::int64_t CursorIndex(const NodeList& list) {
  std::int64_t index = 0;
  std::int64_t found = -1;
  list.ForEach([&](const PathNode& node) {
    if (&node == list.CursorRecord()) found = index;
    ++index;
  });
  return found;
}

using Record = std::tuple<int, int, int, int, int, int, int>;
std::vector<Record> Records(const NodeList& list) {
  std::vector<Record> records;
  list.ForEach([&](const PathNode& node) {
    const int px = node.Parent != nullptr ? node.Parent->X : -1;
    const int py = node.Parent != nullptr ? node.Parent->Y : -1;
    records.emplace_back(node.X, node.Y, node.F, node.G, node.H, px, py);
  });
  return records;
}

// The world must hold what a search on a fresh world with the same inputs leaves.
void ExpectOutcomeOfFreshSearch(const World& world, std::int64_t result) {
  auto fresh = std::make_unique<World>();
  fresh->State = world.State;
  std::copy_n(world.WallMap.Data(), world.WallMap.Size(), fresh->WallMap.Data());
  EXPECT_EQ(RunSearch(*fresh, &FindPath), result);
  EXPECT_EQ(world.State.NodeCount, fresh->State.NodeCount);
  EXPECT_EQ(world.State.PathLength, fresh->State.PathLength);
  for (const auto list : {&World::OpenList, &World::ClosedList, &World::PathList}) {
    EXPECT_EQ(Records(world.*list), Records((*fresh).*list));
    EXPECT_EQ(CursorIndex(world.*list), CursorIndex((*fresh).*list));
  }
  for (std::int64_t x = 0; x <= world.State.Columns; ++x) {
    for (std::int64_t y = 0; y <= world.State.Rows; ++y) {
      ASSERT_EQ(world.ClosedMap(x, y), fresh->ClosedMap(x, y)) << x << "," << y;
    }
  }
}

struct Change {
  std::string name;
  std::function<void(World&)> apply;
};
void PrintTo(const Change& change, std::ostream* out) {
  *out << change.name;
}

class MemoisedSearch : public ::testing::TestWithParam<Change> {
 protected:
  void SetUp() override {
    SetUpSearch(*world, {{6, 17}, {12, 11}, {12, 12}, {12, 13}}, {3, 19}, {20, 12},
                HeuristicManhatten, DirectionsEightNoCutting);
    RunSearch(*world, &FindPath);
  }
  std::unique_ptr<World> world = std::make_unique<World>();
};

TEST_F(MemoisedSearch, UnchangedWorldIsNotSearchedAgain) {
  const std::int64_t result = RunSearch(*world, &FindPath);
  const ChangeCounts before = ChangesOf(*world);
  world->WallMap(12, 12) = 1;  // a wall drawn again where it stands
  EXPECT_EQ(RunSearch(*world, &FindPath), result);
  EXPECT_EQ(ChangesOf(*world), before);
  ExpectOutcomeOfFreshSearch(*world, result);
}

TEST_P(MemoisedSearch, ChangeMakesTheSearchRunAgain) {
  GetParam().apply(*world);
  const ChangeCounts before = ChangesOf(*world);
  const std::int64_t result = RunSearch(*world, &FindPath);
  EXPECT_NE(ChangesOf(*world), before) << "the search did not run";
  ExpectOutcomeOfFreshSearch(*world, result);
}

void MoveStartBeyondTheGrid(World& world) {
  world.State.StartX = world.State.Columns;
  world.State.StartY = 12;
}

const std::vector<Change>& AllChanges() {
  static const std::vector<Change> changes = {
      {"WallOnThePath", [](World& w) { w.WallMap(10, 17) = 1; }},
      {"WallRemoved", [](World& w) { w.WallMap(12, 12) = 0; }},
      // Counts for the no-cutting guard only, like a wall, but is offered like a free cell.
      {"WallOfAnotherValue", [](World& w) { w.WallMap(11, 12) = 2; }},
      {"WallBeyondTheGrid", [](World& w) { w.WallMap(w.State.Columns, 12) = 1; }},
      {"WallBelowTheGrid", [](World& w) { w.WallMap(20, w.State.Rows) = 1; }},
      {"OpenCursorMoved", [](World& w) { w.OpenList.Rewind(); }},
      {"ClosedCursorMoved", [](World& w) { w.ClosedList.SelectLast(); }},
      {"PathCursorMoved", [](World& w) { w.PathList.Advance(); }},
      {"ClosedRecordRemoved",
       [](World& w) {
         w.ClosedList.SelectLast();
         w.ClosedList.RemoveAtCursor();
       }},
      {"PathCleared", [](World& w) { w.PathList.Clear(); }},
      {"ClosedMapCellSet", [](World& w) { w.ClosedMap(0, 0) = 1; }},
      {"ClosedMapCellCleared", [](World& w) { w.ClosedMap(3, 19) = 0; }},
      {"NodeCountChanged", [](World& w) { w.State.NodeCount += 1; }},
      {"PathLengthChanged", [](World& w) { w.State.PathLength = 0; }},
      {"HeuristicChanged", [](World& w) { w.State.HeuristicMode = HeuristicDiagonalShortcut; }},
      {"PatternChanged", [](World& w) { w.State.DirectionMode = DirectionsEight; }},
      {"TargetMoved", [](World& w) { w.State.TargetY = 13; }},
      {"StartMoved", [](World& w) { w.State.StartX = 4; }},
      {"StartBeyondTheGrid", &MoveStartBeyondTheGrid},
      {"CellSizeChanged", [](World& w) { ChangeFieldSize(w.State, 5); }},
  };
  return changes;
}

INSTANTIATE_TEST_SUITE_P(EachChange, MemoisedSearch, ::testing::ValuesIn(AllChanges()),
                         [](const auto& info) { return info.param.name; });

// A start beyond the grid reads the walls around it through the guard; they are part of
// what the search read.
TEST_F(MemoisedSearch, WallBesideAStartBeyondTheGridCounts) {
  MoveStartBeyondTheGrid(*world);
  RunSearch(*world, &FindPath);
  world->WallMap(world->State.Columns + 1, 12) = 1;
  const ChangeCounts before = ChangesOf(*world);
  const std::int64_t result = RunSearch(*world, &FindPath);
  EXPECT_NE(ChangesOf(*world), before);
  ExpectOutcomeOfFreshSearch(*world, result);
}

// A stopped search leaves other lists and cells: the next complete search must run.
TEST_F(MemoisedSearch, StoppedSearchInBetweenIsNotTakenForTheLast) {
  const AppState& s = world->State;
  FindPathUntil(*world, s.StartX, s.StartY, s.TargetX, s.TargetY, 3);
  const std::int64_t result = RunSearch(*world, &FindPath);
  ExpectOutcomeOfFreshSearch(*world, result);
}

}  // namespace
}  // namespace quillfen
