// A search whose inputs are those of the last one returns the last result without running;
// any change to what it reads, and any other search in between, makes it run again.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "core/Grid.h"
#include "core/MapEdits.h"
#include "core/Search.h"
#include "core/SearchState.h"
#include "core/StartUp.h"
#include "tests/core/NodeRecords.h"
#include "tests/core/SearchTestWorld.h"

namespace quillfen {
namespace {

// A value no search leaves in `NodeCount`. The memo never looks at what the last search left,
// which only searches write, so the mark survives a search answered from memory and is
// overwritten by one that runs.
constexpr std::int64_t NoSearchMarker = -12345;

struct Outcome {
  std::int64_t result;
  bool ran;
};
Outcome SearchAndSeeWhetherItRan(World& world) {
  const std::int64_t count = world.State.NodeCount;
  world.State.NodeCount = NoSearchMarker;
  const std::int64_t result = RunSearch(world, &FindPath);
  const bool ran = world.State.NodeCount != NoSearchMarker;
  if (!ran) world.State.NodeCount = count;
  return {result, ran};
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
  const std::uint64_t searches = world->Revision.Searches;
  SetWall(*world, 12, 12, 1);  // a wall drawn again where it stands
  PlaceStart(*world, world->State.StartX, world->State.StartY);
  const Outcome outcome = SearchAndSeeWhetherItRan(*world);
  EXPECT_FALSE(outcome.ran);
  EXPECT_EQ(world->Revision.Searches, searches + 1) << "an answer from memory counts as a search";
  ExpectOutcomeOfFreshSearch(*world, outcome.result);
  EXPECT_FALSE(SearchAndSeeWhetherItRan(*world).ran) << "and the memory stands after it";
}

TEST_P(MemoisedSearch, ChangeMakesTheSearchRunAgain) {
  GetParam().apply(*world);
  const Outcome outcome = SearchAndSeeWhetherItRan(*world);
  EXPECT_TRUE(outcome.ran);
  ExpectOutcomeOfFreshSearch(*world, outcome.result);
}

void MoveStartBeyondTheGrid(World& world) {
  PlaceStart(world, world.State.Columns, 12);
}

void StopAnotherSearch(World& world) {
  const AppState& s = world.State;
  FindPathUntil(world, s.StartX, s.StartY, s.TargetX, s.TargetY, 3);
}

const std::vector<Change>& AllChanges() {
  static const std::vector<Change> changes = {
      {"WallOnThePath", [](World& w) { SetWall(w, 10, 17, 1); }},
      {"WallRemoved", [](World& w) { SetWall(w, 12, 12, 0); }},
      // Counts for the no-cutting guard only, like a wall, but is offered like a free cell.
      {"WallOfAnotherValue", [](World& w) { SetWall(w, 11, 12, 2); }},
      {"WallBeyondTheGrid", [](World& w) { SetWall(w, w.State.Columns, 12, 1); }},
      {"WallBelowTheGrid", [](World& w) { SetWall(w, 20, w.State.Rows, 1); }},
      {"HeuristicChanged", [](World& w) { w.State.HeuristicMode = HeuristicDiagonalShortcut; }},
      {"PatternChanged", [](World& w) { w.State.DirectionMode = DirectionsEight; }},
      {"TargetMoved", [](World& w) { PlaceTarget(w, w.State.TargetX, 13); }},
      {"StartMoved", [](World& w) { PlaceStart(w, 4, w.State.StartY); }},
      {"StartBeyondTheGrid", &MoveStartBeyondTheGrid},
      {"CellSizeChanged", [](World& w) { ChangeFieldSize(w.State, 5); }},
      // Other searches leave other lists and cells.
      {"StoppedSearchInBetween", &StopAnotherSearch},
      {"ListsEmptiedByStartUp", [](World& w) { ResetSearches(w); }},
      // The count of searches climbs again from 0 to the value the memory kept.
      {"StoppedSearchAfterStartUp",
       [](World& w) {
         ResetSearches(w);
         StopAnotherSearch(w);
       }},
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
  SetWall(*world, world->State.Columns + 1, 12, 1);
  const Outcome outcome = SearchAndSeeWhetherItRan(*world);
  EXPECT_TRUE(outcome.ran);
  ExpectOutcomeOfFreshSearch(*world, outcome.result);
}

// Every search counts, answered from memory or not, stopped or complete; start-up starts the
// count again, and until the next search no search has run.
TEST(SearchCount, EverySearchCountsAndStartUpStartsAgain) {
  auto world = std::make_unique<World>();
  InitialiseDefaultState(*world);
  EXPECT_TRUE(NoSearchHasRun(*world));
  RunSearch(*world, &FindPath);
  RunSearch(*world, &FindPath);
  StopAnotherSearch(*world);
  EXPECT_EQ(world->Revision.Searches, 3u);
  EXPECT_FALSE(NoSearchHasRun(*world));
  InitialiseDefaultState(*world);
  EXPECT_TRUE(NoSearchHasRun(*world));
  EXPECT_TRUE(world->ClosedList.Empty());
}

}  // namespace
}  // namespace quillfen
