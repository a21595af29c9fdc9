// The comparison of all combinations and the copy of a search's inputs it runs on: the given
// world stays as it was, and each row is what the program's own search of that combination
// leaves.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <tuple>
#include <vector>

#include "core/Comparison.h"
#include "core/ComparisonScratch.h"
#include "core/Grid.h"
#include "core/Search.h"
#include "core/Verdict.h"
#include "core/WorldCopy.h"
#include "tests/core/NodeRecords.h"
#include "tests/core/RandomMaps.h"
#include "tests/core/SearchTestWorld.h"

namespace quillfen {
namespace {

// Everything of a world that a search or a copy could change.
struct Snapshot {
  AppState state;
  std::vector<std::int64_t> walls;
  std::vector<std::int64_t> closed;
  std::vector<Record> open, closedList, path;
  const PathNode* openCursor;
  const PathNode* closedCursor;

  explicit Snapshot(const World& world)
      : state(world.State),
        walls(world.WallMap.Data(), world.WallMap.Data() + world.WallMap.Size()),
        closed(world.ClosedMap.Data(), world.ClosedMap.Data() + world.ClosedMap.Size()),
        open(Records(world.OpenList)),
        closedList(Records(world.ClosedList)),
        path(Records(world.PathList)),
        openCursor(world.OpenList.CursorRecord()),
        closedCursor(world.ClosedList.CursorRecord()) {}

  void ExpectSame(const Snapshot& other) const {
    EXPECT_EQ(std::memcmp(&state, &other.state, sizeof(AppState)), 0) << "state record";
    EXPECT_EQ(walls, other.walls) << "wall map";
    EXPECT_EQ(closed, other.closed) << "closed map";
    EXPECT_EQ(open, other.open) << "open list";
    EXPECT_EQ(closedList, other.closedList) << "closed list";
    EXPECT_EQ(path, other.path) << "path list";
    EXPECT_EQ(openCursor, other.openCursor);
    EXPECT_EQ(closedCursor, other.closedCursor);
  }
};

// A map at cell size 16 whose combinations disagree: some find dearer paths, some none.
std::unique_ptr<World> SearchedWorld(std::uint64_t seed) {
  auto world = std::make_unique<World>();
  InitialiseDefaultState(*world);
  ChangeFieldSize(world->State, 3);
  Random random(seed);
  FillRandomWalls(*world, random, 30);
  AppState& s = world->State;
  s.StartX = 3;
  s.StartY = 40;
  s.TargetX = 45;
  s.TargetY = 5;
  world->WallMap(s.StartX, s.StartY) = 0;
  world->WallMap(s.TargetX, s.TargetY) = 0;
  s.HeuristicMode = HeuristicDiagonalShortcut;
  s.DirectionMode = DirectionsEightNoCutting;
  s.PathFound = RunSearch(*world, &FindPath);
  return world;
}

TEST(Comparison, LeavesTheGivenWorldAsItWas) {
  const auto world = SearchedWorld(5);
  const Snapshot before(*world);
  CompareAll(*world);
  Snapshot(*world).ExpectSame(before);
}

// Each row against the combination set on a copy of the world and searched as the window
// does, with the start and target of the state.
TEST(Comparison, EachRowIsThatCombinationsOwnSearch) {
  for (const std::uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    const auto world = SearchedWorld(seed);
    const auto rows = CompareAll(*world);
    auto own = std::make_unique<World>();
    std::vector<Verdict> kinds;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(i);
      CopySearchInputs(*world, *own);
      own->State.HeuristicMode = static_cast<std::int64_t>(i / 4);
      own->State.DirectionMode = static_cast<std::int64_t>(i % 4);
      const AppState& s = own->State;
      const std::int64_t result = RunSearch(*own, &FindPath);
      const SearchVerdict verdict =
          JudgeSearch(*own, result, s.StartX, s.StartY, s.TargetX, s.TargetY);
      const ComparisonRow expected{
          .Heuristic = s.HeuristicMode,
          .Directions = s.DirectionMode,
          .Result = result,
          .NodeCount = s.NodeCount,
          .ClosedCount = static_cast<std::int64_t>(own->ClosedList.Count()),
          .PathLength = s.PathLength,
          .PathCost = verdict.PathCost,
          .Optimum = verdict.Optimum,
          .Kind = verdict.Kind};
      EXPECT_EQ(rows[i], expected)
          << "node count " << rows[i].NodeCount << " against " << expected.NodeCount;
      kinds.push_back(rows[i].Kind);
    }
    // The map is meant to tell the combinations apart.
    EXPECT_GT(std::count(kinds.begin(), kinds.end(), Verdict::Optimal), 0);
    EXPECT_LT(std::count(kinds.begin(), kinds.end(), Verdict::Optimal), 16);
  }
}

// Scratch worlds that hold the searches of another map, at another cell size, give the same
// rows.
TEST(Comparison, ScratchWorldsKeepNothingOfTheirLastUse) {
  const auto world = SearchedWorld(4);
  const auto other = SearchedWorld(9);
  ChangeFieldSize(other->State, 0);
  ComparisonScratch scratch(3);
  CompareAll(*other, scratch);
  EXPECT_EQ(CompareAll(*world, scratch), CompareAll(*world));
}

// On any number of threads the rows are those of one search after another: on maps of every
// kind and several cell sizes, with each scratch kept from one map to the next.
TEST(Comparison, SideBySideGivesTheRowsOfOneAfterAnother) {
  ComparisonScratch oneAfterAnother(1);
  ComparisonScratch fewThreads(3);
  ComparisonScratch threadPerRow(CombinationCount);
  auto world = std::make_unique<World>();
  InitialiseDefaultState(*world);
  for (const std::int64_t step : {0, 2, 5, 9, 15}) {
    ChangeFieldSize(world->State, step);
    for (int round = 0; round < (step == 0 ? 1 : 4); ++round) {
      SCOPED_TRACE("cell size " + std::to_string(world->State.FieldSize) + ", round " +
                   std::to_string(round));
      Random random(static_cast<std::uint64_t>(step * 8 + round));
      FillRandomSearch(*world, random);
      const auto rows = CompareAll(*world, oneAfterAnother);
      EXPECT_EQ(CompareAll(*world, fewThreads), rows);
      EXPECT_EQ(CompareAll(*world, threadPerRow), rows);
    }
  }
}

TEST(WorldCopy, CopiesStateAndWallsAndLeavesTheRest) {
  const auto from = SearchedWorld(6);
  const Snapshot source(*from);
  const auto to = SearchedWorld(7);
  ChangeFieldSize(to->State, 0);
  RunSearch(*to, &FindPath);
  const Snapshot target(*to);

  CopySearchInputs(*from, *to);
  Snapshot(*from).ExpectSame(source);
  const Snapshot copied(*to);
  EXPECT_EQ(std::memcmp(&copied.state, &source.state, sizeof(AppState)), 0);
  EXPECT_EQ(copied.walls, source.walls);
  EXPECT_EQ(copied.closedList, target.closedList) << "the lists are the search's to rebuild";

  // Searching the copy now gives what searching the original gives.
  RunSearch(*to, &FindPath);
  EXPECT_EQ(Records(to->ClosedList), source.closedList);
  EXPECT_EQ(Records(to->OpenList), source.open);
  EXPECT_EQ(Records(to->PathList), source.path);
}

}  // namespace
}  // namespace quillfen
