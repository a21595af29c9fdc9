// The indexed search against the list-walking reference on seeded random maps: every cell
// size, heuristic and neighbour pattern, open maps, dense maps and mazes, starts and targets
// anywhere in the maps' reach. Set QUILLFEN_DIFFERENTIAL_ROUNDS to a factor to run that many
// times more maps.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/Grid.h"
#include "core/Search.h"
#include "tests/core/LiteralSearch.h"
#include "tests/core/RandomMaps.h"
#include "tests/core/SearchTestWorld.h"

namespace quillfen {
namespace {

// Small grids are cheap for the reference, so they get more maps; the largest gets one per
// combination. The environment variable multiplies the count.
int RoundsPerCombination(const AppState& state) {
  const auto cells = static_cast<int>(state.Columns * state.Rows);
  const int rounds = std::clamp(40000 / cells, 1, 16);
  const char* text = std::getenv("QUILLFEN_DIFFERENTIAL_ROUNDS");
  const int factor = text != nullptr ? std::atoi(text) : 0;
  return factor > 1 ? rounds * factor : rounds;
}

// Mostly cells of the grid; sometimes anywhere a start or target can stand after the cell
// size changed, or on the extra column or row just beyond the grid, or on a wall.
Cell PickCell(const World& world, Random& random) {
  const std::int64_t columns = world.State.Columns;
  const std::int64_t rows = world.State.Rows;
  const std::int64_t kind = Uniform(random, 0, 9);
  if (kind < 2) return {Uniform(random, 0, MapColumns - 2), Uniform(random, 0, MapRows - 2)};
  if (kind < 3) {
    return Uniform(random, 0, 1) == 0 ? Cell{columns, Uniform(random, 0, rows)}
                                      : Cell{Uniform(random, 0, columns), rows};
  }
  Cell cell{Uniform(random, 0, columns - 1), Uniform(random, 0, rows - 1)};
  if (kind < 4) {
    for (int tries = 0; tries < 50 && world.WallMap(cell.first, cell.second) == 0; ++tries) {
      cell = {Uniform(random, 0, columns - 1), Uniform(random, 0, rows - 1)};
    }
  }
  return cell;
}

struct Scenario {
  std::int64_t fieldSizeStep;
  std::int64_t heuristic;
  std::int64_t direction;
  std::uint64_t seed;
  std::string map;
  Cell start;
  Cell target;

  std::string Describe() const {
    std::ostringstream text;
    text << "field size " << FieldSizeOfStep(fieldSizeStep) << ", heuristic " << heuristic
         << ", directions " << direction << ", seed " << seed << ", " << map << ", start "
         << start.first << "," << start.second << ", target " << target.first << ","
         << target.second;
    return text.str();
  }
};

// Lays out the same map on a world; the closed map is left as earlier searches left it.
Scenario MakeScenario(World& world, std::int64_t fieldSizeStep, std::int64_t heuristic,
                      std::int64_t direction, std::uint64_t seed) {
  Random random(seed);
  ChangeFieldSize(world.State, fieldSizeStep);
  world.State.HeuristicMode = heuristic;
  world.State.DirectionMode = direction;
  std::fill_n(world.WallMap.Data(), world.WallMap.Size(), 0);
  Scenario scenario{fieldSizeStep, heuristic, direction, seed, "", {}, {}};
  if (Uniform(random, 0, 3) == 0) {
    FillMaze(world, random);
    scenario.map = "maze";
  } else {
    const std::int64_t percent = Uniform(random, 0, 40);
    FillRandomWalls(world, random, percent);
    scenario.map = std::to_string(percent) + "% walls";
  }
  scenario.start = PickCell(world, random);
  scenario.target = Uniform(random, 0, 5) == 0 ? scenario.start : PickCell(world, random);
  world.State.StartX = scenario.start.first;
  world.State.StartY = scenario.start.second;
  world.State.TargetX = scenario.target.first;
  world.State.TargetY = scenario.target.second;
  return scenario;
}

// One record as the scene sees it: its cell, its costs and the cell of its parent.
using Record = std::tuple<int, int, int, int, int, int, int>;

std::vector<Record> Records(const NodeList& list) {
  std::vector<Record> records;
  list.ForEach([&](const PathNode& node) {
    const int parentX = node.Parent != nullptr ? node.Parent->X : -1;
    const int parentY = node.Parent != nullptr ? node.Parent->Y : -1;
    records.emplace_back(node.X, node.Y, node.F, node.G, node.H, parentX, parentY);
  });
  return records;
}

void ExpectSameOutcome(const World& indexed, const World& literal, std::int64_t indexedResult,
                       std::int64_t literalResult) {
  EXPECT_EQ(indexedResult, literalResult);
  EXPECT_EQ(indexed.State.NodeCount, literal.State.NodeCount);
  EXPECT_EQ(indexed.State.PathLength, literal.State.PathLength);
  EXPECT_EQ(Records(indexed.OpenList), Records(literal.OpenList)) << "open list";
  EXPECT_EQ(Records(indexed.ClosedList), Records(literal.ClosedList)) << "closed list";
  EXPECT_EQ(Records(indexed.PathList), Records(literal.PathList)) << "path list";
  EXPECT_TRUE(std::equal(indexed.ClosedMap.Data(),
                         indexed.ClosedMap.Data() + indexed.ClosedMap.Size(),
                         literal.ClosedMap.Data()))
      << "closed map";
}

class SearchDifferential : public ::testing::TestWithParam<std::int64_t> {};

// The two worlds live through all searches of one cell size, so each search also starts from
// what the one before left in the lists, the closed map and the scratch storage.
TEST_P(SearchDifferential, IndexedSearchMatchesListWalks) {
  const std::int64_t fieldSizeStep = GetParam();
  auto indexed = std::make_unique<World>();
  auto literal = std::make_unique<World>();
  InitialiseDefaultState(*indexed);
  InitialiseDefaultState(*literal);
  ChangeFieldSize(indexed->State, fieldSizeStep);
  const int rounds = RoundsPerCombination(indexed->State);
  for (int round = 0; round < rounds; ++round) {
    for (std::int64_t heuristic = 0; heuristic < 4; ++heuristic) {
      for (std::int64_t direction = 0; direction < 4; ++direction) {
        const std::uint64_t seed = static_cast<std::uint64_t>(
            ((round * 16 + fieldSizeStep) * 4 + heuristic) * 4 + direction);
        const Scenario scenario = MakeScenario(*indexed, fieldSizeStep, heuristic, direction, seed);
        MakeScenario(*literal, fieldSizeStep, heuristic, direction, seed);
        SCOPED_TRACE(scenario.Describe());
        const std::int64_t indexedResult = RunSearch(*indexed, &FindPath);
        const std::int64_t literalResult = RunSearch(*literal, &FindPathLiteral);
        ExpectSameOutcome(*indexed, *literal, indexedResult, literalResult);
        if (HasFailure()) return;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryCellSize, SearchDifferential, ::testing::Range<std::int64_t>(0, 16),
                         [](const auto& info) {
                           return "FieldSize" + std::to_string(FieldSizeOfStep(info.param));
                         });

}  // namespace
}  // namespace quillfen
