// The least cost over the search's steps: a few maps that pin down the rules of the steps,
// and seeded random maps against a queue-driven relaxation written apart from the program's
// Dijkstra.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/Grid.h"
#include "core/OptimalCost.h"
#include "core/Search.h"
#include "tests/core/CheapestCost.h"
#include "tests/core/RandomMaps.h"
#include "tests/core/SearchTestWorld.h"

namespace quillfen {
namespace {

struct CostCase {
  std::string name;
  std::vector<Cell> walls;
  Cell start;
  Cell target;
  std::int64_t direction;
  std::optional<std::int32_t> cost;

  friend void PrintTo(const CostCase& c, std::ostream* os) { *os << c.name; }
};

class OptimalCostCases : public ::testing::TestWithParam<CostCase> {};

TEST_P(OptimalCostCases, CostOverTheOfferedSteps) {
  const CostCase& c = GetParam();
  auto world = std::make_unique<World>();
  SetUpSearch(*world, c.walls, c.start, c.target, HeuristicNone, c.direction);
  EXPECT_EQ(CheapestCost(*world, c.start.first, c.start.second, c.target.first, c.target.second),
            c.cost);
  // Only as far as the target, as the verdict asks for them: for the start itself the verdict
  // takes 0 without asking.
  if (c.start == c.target) return;
  const CheapestCosts stopped(*world, c.start.first, c.start.second, c.target.first,
                              c.target.second);
  EXPECT_EQ(stopped.At(c.target.first, c.target.second), c.cost);
}

// At the default cell size: 25 columns, 24 rows.
INSTANTIATE_TEST_SUITE_P(
    Rules, OptimalCostCases,
    ::testing::Values(
        CostCase{"OpenGridStraightThenDiagonal", {}, {2, 12}, {22, 15}, DirectionsEight, 212},
        CostCase{"OpenGridFourStraight", {}, {2, 12}, {22, 15}, DirectionsFourStraight, 230},
        CostCase{"StartIsTarget", {}, {2, 12}, {2, 12}, DirectionsEight, 0},
        CostCase{"StartIsTargetOnAWallOutside", {{30, 12}}, {30, 12}, {30, 12}, 1, 0},
        CostCase{"TargetWall", {{22, 12}}, {2, 12}, {22, 12}, DirectionsEight, std::nullopt},
        CostCase{"TargetOutsideGrid", {}, {2, 12}, {25, 12}, DirectionsEight, std::nullopt},
        CostCase{"DiagonalsKeepParity", {}, {2, 12}, {3, 12}, DirectionsFourDiagonal, std::nullopt},
        CostCase{"DiagonalsOnlyTwoSteps", {}, {2, 12}, {4, 12}, DirectionsFourDiagonal, 28},
        CostCase{"CutsTheCorner", {{3, 12}}, {2, 12}, {3, 13}, DirectionsEight, 14},
        CostCase{"DoesNotCutTheCorner", {{3, 12}}, {2, 12}, {3, 13}, DirectionsEightNoCutting, 20},
        // A start in column 0 gets no diagonal without cutting, its neighbours do.
        CostCase{"ColumnZeroWithCutting", {}, {0, 5}, {3, 8}, DirectionsEight, 42},
        CostCase{"ColumnZeroWithoutCutting", {}, {0, 5}, {3, 8}, DirectionsEightNoCutting, 48},
        CostCase{"RowZeroWithoutCutting", {}, {5, 0}, {4, 1}, DirectionsEightNoCutting, 20},
        // The guard reads the walls of the extra column beside a start standing on it.
        CostCase{
            "GuardReadsExtraColumn", {{25, 13}}, {25, 12}, {24, 13}, DirectionsEightNoCutting, 20},
        CostCase{"ExtraColumnFree", {}, {25, 12}, {24, 13}, DirectionsEightNoCutting, 14},
        CostCase{
            "StartBeyondTheExtraColumn", {}, {26, 12}, {24, 12}, DirectionsEight, std::nullopt},
        CostCase{"StartOnAWall", {{5, 5}}, {5, 5}, {7, 5}, DirectionsFourStraight, 20},
        CostCase{"WalledIn",
                 {{4, 4}, {5, 4}, {6, 4}, {4, 5}, {6, 5}, {4, 6}, {5, 6}, {6, 6}},
                 {5, 5},
                 {9, 9},
                 DirectionsEight,
                 std::nullopt},
        CostCase{"TargetWalledIn",
                 {{4, 4}, {5, 4}, {6, 4}, {4, 5}, {6, 5}, {4, 6}, {5, 6}, {6, 6}},
                 {9, 9},
                 {5, 5},
                 DirectionsEight,
                 std::nullopt},
        // The start stands on one of the walls around the target and steps in from there.
        CostCase{"TargetWalledInWithTheStartInTheWall",
                 {{4, 4}, {5, 4}, {6, 4}, {4, 5}, {6, 5}, {4, 6}, {5, 6}, {6, 6}},
                 {6, 6},
                 {5, 5},
                 DirectionsEight,
                 14}),
    [](const auto& info) { return info.param.name; });

// A queue-driven relaxation: every cell whose cost fell is looked at again until nothing
// falls, with the steps written out from the rules of the neighbour patterns.
class RelaxedCosts {
 public:
  RelaxedCosts(const World& world, Cell start) : world_(world), state_(world.State) {
    costs_.assign(static_cast<std::size_t>(MapColumns * MapRows), -1);
    Set(start, 0);
    std::deque<Cell> queue = {start};
    std::vector<std::pair<Cell, std::int32_t>> steps;
    while (!queue.empty()) {
      const Cell cell = queue.front();
      queue.pop_front();
      for (const auto& [next, step] : Steps(cell, steps)) {
        const std::int32_t reached = At(cell) + step;
        if (At(next) < 0 || reached < At(next)) {
          Set(next, reached);
          queue.push_back(next);
        }
      }
    }
  }

  std::optional<std::int32_t> Cost(Cell cell) const {
    if (At(cell) < 0) return std::nullopt;
    return At(cell);
  }

 private:
  std::int32_t At(Cell c) const {
    return costs_[static_cast<std::size_t>(c.first * MapStride + c.second)];
  }
  void Set(Cell c, std::int32_t cost) {
    costs_[static_cast<std::size_t>(c.first * MapStride + c.second)] = cost;
  }

  bool Enterable(std::int64_t x, std::int64_t y) const {
    return x >= 0 && y >= 0 && x < state_.Columns && y < state_.Rows && world_.WallMap(x, y) != 1;
  }

  const std::vector<std::pair<Cell, std::int32_t>>& Steps(
      Cell cell, std::vector<std::pair<Cell, std::int32_t>>& steps) const {
    const auto [x, y] = cell;
    const std::int64_t mode = state_.DirectionMode;
    const bool straight = mode == 0 || mode == 1 || mode == 2;
    const bool diagonal = mode == 0 || mode == 1 || mode == 3;
    steps.clear();
    for (std::int64_t dx = -1; dx <= 1; ++dx) {
      for (std::int64_t dy = -1; dy <= 1; ++dy) {
        const bool isDiagonal = dx != 0 && dy != 0;
        if ((dx == 0 && dy == 0) || (isDiagonal ? !diagonal : !straight)) continue;
        if (isDiagonal && mode == 1) {
          const bool inGuardRange = x >= 1 && y >= 1 && x <= state_.Columns && y <= state_.Rows;
          if (!inGuardRange || world_.WallMap(x + dx, y) != 0 || world_.WallMap(x, y + dy) != 0)
            continue;
        }
        if (Enterable(x + dx, y + dy)) steps.push_back({{x + dx, y + dy}, isDiagonal ? 14 : 10});
      }
    }
    return steps;
  }

  const World& world_;
  const AppState& state_;
  std::vector<std::int32_t> costs_;
};

// Each cell size and pattern on random walls (the extra column and row included), starts
// anywhere a start can stand; every cell's least cost must agree, and so must the optimum of
// a random target. Searching without a heuristic on straight steps only is Dijkstra itself,
// so there the search's own path must cost the optimum.
TEST(OptimalCost, AgreesWithRelaxationOnRandomMaps) {
  for (std::int64_t step = 0; step <= LargestFieldSizeStep; ++step) {
    const int rounds = step == 0 ? 1 : 3;
    for (int round = 0; round < rounds; ++round) {
      for (std::int64_t direction = 0; direction < 4; ++direction) {
        Random random(static_cast<std::uint64_t>((step * 8 + round) * 4 + direction));
        auto world = std::make_unique<World>();
        InitialiseDefaultState(*world);
        ChangeFieldSize(world->State, step);
        world->State.DirectionMode = direction;
        world->State.HeuristicMode = HeuristicNone;
        FillRandomWalls(*world, random, Uniform(random, 0, 45));
        const AppState& s = world->State;
        const Cell start =
            Uniform(random, 0, 4) == 0
                ? Cell{Uniform(random, 0, s.Columns + 1), Uniform(random, 0, s.Rows + 1)}
                : Cell{Uniform(random, 0, s.Columns - 1), Uniform(random, 0, s.Rows - 1)};
        const Cell target{Uniform(random, 0, s.Columns - 1), Uniform(random, 0, s.Rows - 1)};
        SCOPED_TRACE("cell size " + std::to_string(s.FieldSize) + ", directions " +
                     std::to_string(direction) + ", round " + std::to_string(round));

        const CheapestCosts costs(*world, start.first, start.second);
        const RelaxedCosts reference(*world, start);
        std::int64_t mismatches = 0;
        for (std::int64_t x = 0; x < MapColumns; ++x) {
          for (std::int64_t y = 0; y < MapRows; ++y) {
            if (costs.At(x, y) == reference.Cost({x, y})) continue;
            if (++mismatches == 1) ADD_FAILURE() << "first differing cell " << x << "," << y;
          }
        }
        EXPECT_EQ(mismatches, 0);
        const auto optimum =
            CheapestCost(*world, start.first, start.second, target.first, target.second);
        EXPECT_EQ(optimum, start == target ? 0 : reference.Cost(target));

        if (direction == DirectionsFourStraight && start != target) {
          world->State.TargetX = target.first;
          world->State.TargetY = target.second;
          const std::int64_t found =
              FindPath(*world, start.first, start.second, target.first, target.second);
          EXPECT_EQ(found == 1, optimum.has_value());
          world->ClosedList.ForEach([&](const PathNode& node) {
            if (Cell(node.X, node.Y) == target) {
              EXPECT_EQ(node.G, optimum.value_or(-1));
            }
          });
        }
      }
    }
  }
}

// Every cell on a cheapest way from the start to `target`, by every cell's least cost: walked
// back from the target over each step whose cost makes up the difference.
std::vector<bool> OnCheapestWays(const World& world, const CheapestCosts& costs, Cell target) {
  std::vector<bool> on(static_cast<std::size_t>(MapColumns * MapRows), false);
  if (!costs.At(target.first, target.second)) return on;
  std::vector<Cell> walk = {target};
  on[CellMap::Index(target.first, target.second)] = true;
  while (!walk.empty()) {
    const auto [x, y] = walk.back();
    walk.pop_back();
    for (std::int64_t dx = -1; dx <= 1; ++dx) {
      for (std::int64_t dy = -1; dy <= 1; ++dy) {
        const std::int64_t px = x - dx;
        const std::int64_t py = y - dy;
        const auto step = OfferedStepCost(world, px, py, x, y);
        const auto before = costs.At(px, py);
        if (!step || !before || *before + *step != *costs.At(x, y)) continue;
        if (on[CellMap::Index(px, py)]) continue;
        on[CellMap::Index(px, py)] = true;
        walk.emplace_back(px, py);
      }
    }
  }
  return on;
}

// Stopped at the target, on maps of every kind: a cost it gives is the least cost, and it
// gives the target's and that of every cell on a cheapest way to it.
TEST(OptimalCost, AsFarAsTheTargetKnowsEveryCheapestWay) {
  for (const std::int64_t step : {0, 1, 3, 7, 15}) {
    for (int round = 0; round < 6; ++round) {
      for (std::int64_t direction = 0; direction < 4; ++direction) {
        Random random(static_cast<std::uint64_t>((step * 8 + round) * 4 + direction));
        auto world = std::make_unique<World>();
        InitialiseDefaultState(*world);
        ChangeFieldSize(world->State, step);
        world->State.DirectionMode = direction;
        FillRandomSearch(*world, random);
        const AppState& s = world->State;
        SCOPED_TRACE("cell size " + std::to_string(s.FieldSize) + ", directions " +
                     std::to_string(direction) + ", round " + std::to_string(round));

        const CheapestCosts full(*world, s.StartX, s.StartY);
        const CheapestCosts stopped(*world, s.StartX, s.StartY, s.TargetX, s.TargetY);
        const std::vector<bool> onWay = OnCheapestWays(*world, full, {s.TargetX, s.TargetY});
        EXPECT_EQ(stopped.At(s.TargetX, s.TargetY), full.At(s.TargetX, s.TargetY));
        std::int64_t wrong = 0;
        std::int64_t missing = 0;
        for (std::int64_t x = 0; x < MapColumns; ++x) {
          for (std::int64_t y = 0; y < MapRows; ++y) {
            const auto cost = stopped.At(x, y);
            if (cost && cost != full.At(x, y) && ++wrong == 1) {
              ADD_FAILURE() << "wrong cost at " << x << "," << y;
            }
            if (onWay[CellMap::Index(x, y)] && cost != full.At(x, y) && ++missing == 1) {
              ADD_FAILURE() << "no cost at " << x << "," << y;
            }
          }
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(missing, 0);
      }
    }
  }
}

// One object settled again line after line, as a scenario run does, gives every cell the cost
// a fresh one gives, or only as far as the target no cost but the least: after other starts
// and targets, another pattern or cell size on the same walls, and other walls once it forgets
// the last ones.
// The cells of the maps whose cost in `costs` is not one `agrees(x, y, cost)` takes, the first
// of them reported.
template <typename Agrees>
std::int64_t CellsWithAnotherCost(const CheapestCosts& costs, Agrees&& agrees) {
  std::int64_t differing = 0;
  for (std::int64_t x = 0; x < MapColumns; ++x) {
    for (std::int64_t y = 0; y < MapRows; ++y) {
      if (!agrees(x, y, costs.At(x, y)) && ++differing == 1) {
        ADD_FAILURE() << "another cost at " << x << "," << y;
      }
    }
  }
  return differing;
}

TEST(OptimalCost, SettledAgainIsSettledAfresh) {
  CheapestCosts kept;
  for (int round = 0; round < 8; ++round) {
    Random random(static_cast<std::uint64_t>(round) + 500);
    auto world = std::make_unique<World>();
    InitialiseDefaultState(*world);
    ChangeFieldSize(world->State, round % 2 == 0 ? 0 : 5);
    FillRandomSearch(*world, random);
    kept.ForgetWalls();
    for (const std::int64_t step : {round % 2 == 0 ? 0 : 5, 3}) {
      ChangeFieldSize(world->State, step);  // the same walls on another grid
      const AppState& s = world->State;
      for (std::int64_t direction = 0; direction < 4; ++direction) {
        world->State.DirectionMode = direction;
        for (int line = 0; line < 6; ++line) {
          // Now and then the start beyond the grid, the target beyond it or the start itself.
          const std::int64_t sx = Uniform(random, 0, s.Columns);
          const std::int64_t sy = Uniform(random, 0, s.Rows);
          const bool same = line == 0;
          const std::int64_t tx = same ? sx : Uniform(random, 0, s.Columns);
          const std::int64_t ty = same ? sy : Uniform(random, 0, s.Rows);
          SCOPED_TRACE("round " + std::to_string(round) + ", cell size " +
                       std::to_string(s.FieldSize) + ", directions " + std::to_string(direction) +
                       ", line " + std::to_string(line));
          // Only as far as the target, in turns: the target's least cost, and a cell's cost
          // is its least cost or none.
          const bool toTarget = line % 2 == 1;
          kept.SettleAgain(
              *world, sx, sy, tx, ty,
              toTarget ? CheapestCosts::Reach::Target : CheapestCosts::Reach::CheapestWays);
          EXPECT_EQ(kept.KnowsEveryCheapestWay(), !toTarget);
          const CheapestCosts fresh(*world, sx, sy, tx, ty);
          const CheapestCosts full(*world, sx, sy);
          EXPECT_EQ(kept.At(tx, ty), fresh.At(tx, ty));
          EXPECT_EQ(CellsWithAnotherCost(kept,
                                         [&](std::int64_t x, std::int64_t y, auto cost) {
                                           return toTarget ? !cost || cost == full.At(x, y)
                                                           : cost == fresh.At(x, y);
                                         }),
                    0);
        }
      }
    }
  }
}

// On a maze, where a run to the target estimates by landmarks once the steps have served a
// few runs, each of many runs gives the target the least cost and any cell its least or none:
// under each pattern, from starts beyond the grid and on walls too.
TEST(OptimalCost, SettledAgainOnAMazeToTheTargetKeepsTheLeastCosts) {
  CheapestCosts kept;
  Random random(77);
  auto world = std::make_unique<World>();
  InitialiseDefaultState(*world);
  ChangeFieldSize(world->State, 3);
  FillMaze(*world, random);
  const AppState& s = world->State;
  for (std::int64_t direction = 0; direction < 4; ++direction) {
    world->State.DirectionMode = direction;
    for (int line = 0; line < 24; ++line) {
      const std::int64_t sx = Uniform(random, 0, s.Columns);
      const std::int64_t sy = Uniform(random, 0, s.Rows);
      const std::int64_t tx = Uniform(random, 0, s.Columns);
      const std::int64_t ty = Uniform(random, 0, s.Rows);
      SCOPED_TRACE("directions " + std::to_string(direction) + ", line " + std::to_string(line));
      kept.SettleAgain(*world, sx, sy, tx, ty, CheapestCosts::Reach::Target);
      const CheapestCosts full(*world, sx, sy);
      EXPECT_EQ(kept.At(tx, ty), full.At(tx, ty));
      EXPECT_EQ(
          CellsWithAnotherCost(kept, [&](std::int64_t x, std::int64_t y,
                                         auto cost) { return !cost || cost == full.At(x, y); }),
          0);
    }
  }
}

}  // namespace
}  // namespace quillfen
