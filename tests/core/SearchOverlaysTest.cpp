// The reasons drawn over a search: the least remaining costs against the least costs searched
// forwards, the overestimates of a heuristic known by hand, the ties against the search's own
// next choice, and the region of a search without a path.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/Grid.h"
#include "core/MapEdits.h"
#include "core/Moves.h"
#include "core/OptimalCost.h"
#include "core/RemainingCosts.h"
#include "core/Search.h"
#include "core/SearchOverlays.h"
#include "core/Verdict.h"
#include "tests/core/RandomMaps.h"
#include "tests/core/SearchTestWorld.h"

namespace quillfen {
namespace {

std::vector<Cell> Cells(const std::vector<CellRef>& refs) {
  std::vector<Cell> cells;
  for (const CellRef cell : refs) cells.emplace_back(cell.X, cell.Y);
  return cells;
}

SearchVerdict SearchAndJudge(World& world) {
  const AppState& s = world.State;
  const std::int64_t result = RunSearch(world, &FindPath);
  return JudgeSearch(world, result, s.StartX, s.StartY, s.TargetX, s.TargetY);
}

// Each cell's remaining cost is the least cost of a way from it, searched forwards from that
// cell, so the guard is read where each step starts in both. And the program's four
// heuristics never exceed it: each is at most the cost on an open grid of every pattern, and
// no offered step lowers it by more than the step costs, so a dearer path is never theirs.
TEST(RemainingCosts, AreTheLeastCostsSearchedFromEachCellAndNoHeuristicExceedsThem) {
  Random random(20260706);
  for (int round = 0; round < 48; ++round) {
    auto world = std::make_unique<World>();
    InitialiseDefaultState(*world);
    ChangeFieldSize(world->State, Uniform(random, 4, 9));
    FillRandomSearch(*world, random);
    AppState& s = world->State;
    s.DirectionMode = round % 4;
    const RemainingCosts remaining(*world, s.TargetX, s.TargetY);
    for (int sample = 0; sample < 40; ++sample) {
      const std::int64_t x = sample == 0 ? s.StartX : Uniform(random, 0, s.Columns);
      const std::int64_t y = sample == 0 ? s.StartY : Uniform(random, 0, s.Rows);
      const auto forwards = x == s.TargetX && y == s.TargetY
                                ? std::optional<std::int32_t>(0)
                                : CheapestCosts(*world, x, y).At(s.TargetX, s.TargetY);
      ASSERT_EQ(remaining.At(x, y), forwards) << "round " << round << " cell " << x << ", " << y;
    }
    for (s.HeuristicMode = 0; s.HeuristicMode < 4; ++s.HeuristicMode) {
      EXPECT_TRUE(FindOverestimates(*world).Cells.empty())
          << "round " << round << " heuristic " << s.HeuristicMode;
      const CellHeuristic h = HeuristicOf(s);
      for (int sample = 0; sample < 40; ++sample) {
        const std::int64_t x = Uniform(random, 0, s.Columns - 1);
        const std::int64_t y = Uniform(random, 0, s.Rows - 1);
        for (const Move& move : MovesOf(s.DirectionMode)) {
          if (!IsOffered(*world, x, y, move)) continue;
          EXPECT_LE(h(x, y), move.Cost + h(x + move.Dx, y + move.Dy))
              << "round " << round << " heuristic " << s.HeuristicMode;
        }
      }
    }
  }
}

struct GuardCase {
  Cell from;
  Cell target;
  std::int32_t cost;
};

// A cell in column 0 gets no guarded diagonal, while one in column 1 may step diagonally into
// column 0: the way is dearer in one direction than in the other.
TEST(RemainingCosts, ReadTheGuardWhereTheStepStarts) {
  for (const GuardCase& c : {GuardCase{{1, 6}, {0, 5}, 14}, GuardCase{{0, 5}, {1, 6}, 20},
                             GuardCase{{4, 0}, {5, 1}, 20}, GuardCase{{5, 1}, {4, 0}, 14}}) {
    auto world = std::make_unique<World>();
    SetUpSearch(*world, {}, c.from, c.target, HeuristicNone, DirectionsEightNoCutting);
    EXPECT_EQ(
        RemainingCosts(*world, c.target.first, c.target.second).At(c.from.first, c.from.second),
        c.cost);
  }
}

// 10 × (dx + dy) with diagonal steps allowed: every cell off the target's row and column is
// dearer by the estimate than by the way, by 6 for each diagonal step the way takes.
TEST(Overestimates, AreTheCellsWhoseEstimateExceedsTheWayLeft) {
  auto world = std::make_unique<World>();
  SetUpSearch(*world, {{4, 3}}, {0, 0}, {4, 4}, HeuristicNone, DirectionsEight);
  const AppState& s = world->State;  // 25 columns, 24 rows
  const CellHeuristic straightSum = [&](std::int64_t x, std::int64_t y) {
    return static_cast<std::int32_t>(10 * (std::llabs(x - 4) + std::llabs(y - 4)));
  };
  const OverestimateMarks marks = FindOverestimates(*world, straightSum);
  const std::vector<Cell> cells = Cells(marks.Cells);
  EXPECT_EQ(cells.size(), static_cast<std::size_t>((s.Columns - 1) * (s.Rows - 1)));
  EXPECT_NE(std::find(cells.begin(), cells.end(), Cell{3, 3}), cells.end());
  EXPECT_EQ(std::find(cells.begin(), cells.end(), Cell{4, 3}), cells.end());  // the wall
  EXPECT_EQ(std::find(cells.begin(), cells.end(), Cell{4, 9}), cells.end());  // the column
  // The way from the corner below right takes as many diagonals as the shorter of its
  // distances; the first cell in column order that takes as many lies on the diagonal.
  const std::int64_t diagonals = std::min(s.Columns - 1 - 4, s.Rows - 1 - 4);
  const CellRef largest{4 + diagonals, 4 + diagonals};
  EXPECT_EQ(marks.LargestExcess, 6 * diagonals);
  EXPECT_EQ(marks.Largest, largest);
  EXPECT_EQ(OverestimateSentence(marks, Verdict::Dearer),
            "The heuristic overestimates at " + std::to_string(cells.size()) + " cells, by up to " +
                std::to_string(6 * diagonals) + " at (" + std::to_string(largest.X) + ", " +
                std::to_string(largest.Y) +
                "). An H above the remaining cost can hold back the cheapest way: that is why "
                "the search can find a dearer path.");
  EXPECT_EQ(OverestimateSentence(OverestimateMarks{}, Verdict::Optimal),
            "The heuristic overestimates nowhere: no cell's H is above its least remaining "
            "cost to the target.");
}

// Without a heuristic and with straight steps only, the start's four neighbours all have F 10:
// all four tie, and the first inserted (the step right) is chosen.
TEST(Ties, AreTheOpenRecordsOfTheLowestFAndTheFirstOfThemIsChosen) {
  auto world = std::make_unique<World>();
  SetUpSearch(*world, {}, {2, 12}, {22, 12}, HeuristicNone, DirectionsFourStraight);
  FindPathUntil(*world, 2, 12, 22, 12, 0);
  const std::optional<TieMarks> ties = FindTies(*world);
  ASSERT_TRUE(ties);
  EXPECT_EQ(ties->LowestF, 10);
  EXPECT_EQ(Cells(ties->Tied), (std::vector<Cell>{{3, 12}, {1, 12}, {2, 13}, {2, 11}}));
  EXPECT_EQ(ties->Chosen, (CellRef{3, 12}));

  world->OpenList.Clear();
  EXPECT_FALSE(FindTies(*world));
}

TEST(Ties, ChooseWhatTheSearchChoosesNext) {
  Random random(77);
  for (int round = 0; round < 64; ++round) {
    auto world = std::make_unique<World>();
    InitialiseDefaultState(*world);
    FillRandomSearch(*world, random);
    AppState& s = world->State;
    s.HeuristicMode = round % 4;
    s.DirectionMode = round / 4 % 4;
    const SearchProgress progress =
        FindPathUntil(*world, s.StartX, s.StartY, s.TargetX, s.TargetY, Uniform(random, 0, 60));
    if (!progress.NextChosen.Valid()) continue;
    const std::optional<TieMarks> ties = FindTies(*world);
    ASSERT_TRUE(ties);
    EXPECT_EQ(ties->Chosen, progress.NextChosen) << "round " << round;
    std::int32_t lowest = INT32_MAX;
    world->OpenList.ForEach([&](const PathNode& node) { lowest = std::min(lowest, node.F); });
    EXPECT_EQ(ties->LowestF, lowest);
  }
}

// The start walled in on all sides: the search reaches the start alone, and the walls that
// bound it are those its pattern steps onto.
TEST(NoPathRegion, IsTheStartAloneWhenItIsWalledIn) {
  const std::vector<Cell> ring = {{4, 4}, {4, 5}, {4, 6}, {5, 4}, {5, 6}, {6, 4}, {6, 5}, {6, 6}};
  struct PatternWalls {
    std::int64_t directions;
    std::vector<Cell> walls;  // in column order
  };
  for (const PatternWalls& c :
       {PatternWalls{DirectionsEight, ring},
        PatternWalls{DirectionsFourStraight, {{4, 5}, {5, 4}, {5, 6}, {6, 5}}},
        PatternWalls{DirectionsFourDiagonal, {{4, 4}, {4, 6}, {6, 4}, {6, 6}}}}) {
    auto world = std::make_unique<World>();
    SetUpSearch(*world, ring, {5, 5}, {22, 12}, HeuristicManhatten, c.directions);
    const SearchVerdict verdict = SearchAndJudge(*world);
    ASSERT_EQ(verdict.Kind, Verdict::Unreachable);
    const std::optional<NoPathMarks> marks = FindNoPathRegion(*world, verdict);
    ASSERT_TRUE(marks);
    EXPECT_TRUE(marks->Contains(5, 5));
    EXPECT_EQ(std::count(marks->Reached.begin(), marks->Reached.end(), true), 1);
    EXPECT_EQ(Cells(marks->Walls), c.walls) << "pattern " << c.directions;
    EXPECT_FALSE(marks->FellBehind.Valid());
  }
}

// On random maps: the region is every cell with a record, only the three verdicts without a
// path that a region explains have one, and a cut-off search marks the cell it fell behind at.
TEST(NoPathRegion, IsWhereTheSearchHasRecordsForTheVerdictsThatAskForIt) {
  Random random(4242);
  int regions = 0;
  for (int round = 0; round < 160; ++round) {
    auto world = std::make_unique<World>();
    InitialiseDefaultState(*world);
    FillRandomSearch(*world, random);
    world->State.HeuristicMode = round % 4;
    world->State.DirectionMode = round / 4 % 4;
    const SearchVerdict verdict = SearchAndJudge(*world);
    const std::optional<NoPathMarks> marks = FindNoPathRegion(*world, verdict);
    const bool explained = verdict.Kind == Verdict::Unreachable ||
                           verdict.Kind == Verdict::TargetWall || verdict.Kind == Verdict::Cutoff;
    ASSERT_EQ(marks.has_value(), explained) << VerdictWord(verdict.Kind);
    if (!marks) continue;
    ++regions;
    std::int64_t records = 0;
    auto count = [&](const PathNode& node) {
      EXPECT_TRUE(marks->Contains(node.X, node.Y));
      ++records;
    };
    world->ClosedList.ForEach(count);
    world->OpenList.ForEach(count);
    EXPECT_EQ(std::count(marks->Reached.begin(), marks->Reached.end(), true), records);
    for (const CellRef wall : marks->Walls) EXPECT_EQ(world->WallMap(wall.X, wall.Y), 1);
    if (verdict.Kind == Verdict::Cutoff && verdict.FirstDivergence) {
      EXPECT_EQ(marks->FellBehind, verdict.FirstDivergence->Cell);
    } else {
      EXPECT_FALSE(marks->FellBehind.Valid());
    }
  }
  EXPECT_GT(regions, 20);
}

}  // namespace
}  // namespace quillfen
