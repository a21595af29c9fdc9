// The indexed search against the list-walking reference on seeded random maps: every cell
// size, heuristic and neighbour pattern, open maps, dense maps and mazes, starts and targets
// anywhere in the maps' reach. Each map is compared at its outcome and stopped at several
// states: 0, 1, a few in between, the last but one, the last and beyond. Set
// QUILLFEN_DIFFERENTIAL_ROUNDS to a factor to run that many times more maps.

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
#include "core/MapEdits.h"
#include "core/Search.h"
#include "core/SearchCells.h"
#include "core/SearchState.h"
#include "core/SettingRanges.h"
#include "tests/core/LiteralSearch.h"
#include "tests/core/NodeRecords.h"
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
  const CellArea ends = EndCellsOf(world.WallMap.Area());
  if (kind < 2) return {Uniform(random, 0, ends.Columns - 1), Uniform(random, 0, ends.Rows - 1)};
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
  std::string grid;
  std::int64_t heuristic;
  std::int64_t direction;
  std::uint64_t seed;
  std::string map;
  Cell start;
  Cell target;

  std::string Describe() const {
    std::ostringstream text;
    text << grid << ", heuristic " << heuristic << ", directions " << direction << ", seed " << seed
         << ", " << map << ", start " << start.first << "," << start.second << ", target "
         << target.first << "," << target.second;
    return text.str();
  }
};

// Lays out the same map on a world over its grid as it stands; the closed map is left as
// earlier searches left it.
Scenario MakeScenarioOnGrid(World& world, const std::string& grid, std::int64_t heuristic,
                            std::int64_t direction, std::uint64_t seed) {
  Random random(seed);
  world.State.HeuristicMode = heuristic;
  world.State.DirectionMode = direction;
  const CellArea area = world.WallMap.Area();
  for (std::int64_t x = 0; x < area.Columns; ++x) {
    for (std::int64_t y = 0; y < area.Rows; ++y) SetWall(world, x, y, 0);
  }
  Scenario scenario{grid, heuristic, direction, seed, "", {}, {}};
  if (Uniform(random, 0, 3) == 0) {
    FillMaze(world, random);
    scenario.map = "maze";
  } else {
    const std::int64_t percent = Uniform(random, 0, 40);
    FillRandomWalls(world, random, percent);
    scenario.map = std::to_string(percent) + "% walls";
  }
  // A start stands among the cells a start may take, which for a whole map's world are its
  // grid: the column and row beyond carry only the guard's walls.
  const CellArea ends = EndCellsOf(area);
  scenario.start = PickCell(world, random);
  scenario.start.first = std::min(scenario.start.first, ends.Columns - 1);
  scenario.start.second = std::min(scenario.start.second, ends.Rows - 1);
  scenario.target = Uniform(random, 0, 5) == 0 ? scenario.start : PickCell(world, random);
  PlaceStart(world, scenario.start.first, scenario.start.second);
  PlaceTarget(world, scenario.target.first, scenario.target.second);
  return scenario;
}

Scenario MakeScenario(World& world, std::int64_t fieldSizeStep, std::int64_t heuristic,
                      std::int64_t direction, std::uint64_t seed) {
  ChangeFieldSize(world.State, fieldSizeStep);
  return MakeScenarioOnGrid(world, "field size " + std::to_string(FieldSizeOfStep(fieldSizeStep)),
                            heuristic, direction, seed);
}

std::string CellText(CellRef cell) {
  return cell.Valid() ? std::to_string(cell.X) + "," + std::to_string(cell.Y) : "none";
}

void ExpectSameLists(const World& indexed, const World& literal) {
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

// Everything the stopped search reports and leaves: its progress, the three lists record by
// record with their parents' cells, the counters, the whole closed map and the trace.
void ExpectSameState(const World& indexed, const World& literal,
                     const SearchProgress& indexedProgress, const SearchProgress& literalProgress,
                     const SearchTrace& indexedTrace, const SearchTrace& literalTrace) {
  EXPECT_EQ(indexedProgress.Result, literalProgress.Result);
  EXPECT_EQ(indexedProgress.Stopped, literalProgress.Stopped);
  EXPECT_EQ(indexedProgress.Expansions, literalProgress.Expansions);
  EXPECT_EQ(CellText(indexedProgress.LastChosen), CellText(literalProgress.LastChosen))
      << "last chosen";
  EXPECT_EQ(CellText(indexedProgress.NextChosen), CellText(literalProgress.NextChosen))
      << "next chosen";
  ExpectSameLists(indexed, literal);
  EXPECT_EQ(indexedTrace.OpenInsertion, literalTrace.OpenInsertion) << "open insertions";
  EXPECT_EQ(indexedTrace.ClosedInsertion, literalTrace.ClosedInsertion) << "closed insertions";
  EXPECT_TRUE(indexedTrace.ClosedOrigins == literalTrace.ClosedOrigins) << "closed origins";
  EXPECT_TRUE(indexedTrace.Offers == literalTrace.Offers) << "offers";
}

// The states a map is compared at, rising: both ends, their neighbours, three in between and
// two past the end.
std::vector<std::int64_t> StatesToCompare(std::int64_t e) {
  std::vector<std::int64_t> states = {0, 1, e / 4, e / 2, 3 * e / 4, e - 1, e, e + 1, e + 9};
  std::erase_if(states, [](std::int64_t k) { return k < 0; });
  std::sort(states.begin(), states.end());
  states.erase(std::unique(states.begin(), states.end()), states.end());
  return states;
}

SearchProgress SearchUntil(World& world, std::int64_t stopAfter, SearchTrace& trace) {
  const AppState& s = world.State;
  return FindPathUntil(world, s.StartX, s.StartY, s.TargetX, s.TargetY, stopAfter, &trace);
}

// The reference walks through the map's states once; at each, the indexed search is stopped
// there on its own world. The states at or past the end are compared with the outcome.
void CompareStates(World& indexed, World& literal, bool stopReferenceHalfWay) {
  const AppState& s = literal.State;
  const std::int64_t e =
      FindPathUntil(indexed, s.StartX, s.StartY, s.TargetX, s.TargetY).Expansions;
  SearchTrace indexedTrace;
  indexedTrace.RecordOffers = true;
  if (stopReferenceHalfWay) {
    // The reference stopped for good half way, as the walk below only pauses there.
    SearchTrace literalTrace;
    const SearchProgress literalProgress = FindPathLiteralUntil(
        literal, s.StartX, s.StartY, s.TargetX, s.TargetY, e / 2, &literalTrace);
    SCOPED_TRACE("stopped half way at " + std::to_string(e / 2));
    const SearchProgress indexedProgress = SearchUntil(indexed, e / 2, indexedTrace);
    ExpectSameState(indexed, literal, indexedProgress, literalProgress, indexedTrace, literalTrace);
  }
  const std::vector<std::int64_t> states = StatesToCompare(e);
  std::int64_t visited = 0;
  auto compareAt = [&](const SearchProgress& literalProgress, const SearchTrace& literalTrace) {
    const std::int64_t k = literalProgress.Expansions;
    SCOPED_TRACE("state " + std::to_string(k) + " of " + std::to_string(e));
    const SearchProgress indexedProgress = SearchUntil(indexed, k, indexedTrace);
    ExpectSameState(indexed, literal, indexedProgress, literalProgress, indexedTrace, literalTrace);
    ++visited;
  };
  SearchTrace literalTrace;
  const SearchProgress outcome = FindPathLiteralVisiting(
      literal, s.StartX, s.StartY, s.TargetX, s.TargetY, states, compareAt, &literalTrace);
  for (const std::int64_t k : states) {
    if (k < outcome.Expansions) continue;
    SCOPED_TRACE("state " + std::to_string(k) + ", at or past the end " +
                 std::to_string(outcome.Expansions));
    const SearchProgress indexedProgress = SearchUntil(indexed, k, indexedTrace);
    ExpectSameState(indexed, literal, indexedProgress, outcome, indexedTrace, literalTrace);
    ++visited;
  }
  EXPECT_EQ(visited, static_cast<std::int64_t>(states.size())) << "states compared";

  // The program's ordinary search, which neither stops nor traces, leaves the same outcome.
  EXPECT_EQ(RunSearch(indexed, &FindPath), outcome.Result);
  ExpectSameLists(indexed, literal);
}

class SearchDifferential : public ::testing::TestWithParam<std::int64_t> {};

// The two worlds live through all searches of one cell size, so each search also starts from
// what the one before left in the lists, the closed map and the scratch storage.
TEST_P(SearchDifferential, IndexedSearchMatchesListWalksAtEveryComparedState) {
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
            ((std::int64_t{round} * 16 + fieldSizeStep) * 4 + heuristic) * 4 + direction);
        const Scenario scenario = MakeScenario(*indexed, fieldSizeStep, heuristic, direction, seed);
        MakeScenario(*literal, fieldSizeStep, heuristic, direction, seed);
        SCOPED_TRACE(scenario.Describe());
        CompareStates(*indexed, *literal, seed % 4 == 0);
        if (HasFailure()) return;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryCellSize, SearchDifferential, ::testing::Range<std::int64_t>(0, 16),
                         [](const auto& info) {
                           return "FieldSize" + std::to_string(FieldSizeOfStep(info.param));
                         });

// Every search of one round of scenarios on the grid of `mapArea`'s worlds, compared.
void CompareSearchesOnGrid(CellArea mapArea, CellArea grid) {
  const std::string name = std::to_string(grid.Columns) + " x " + std::to_string(grid.Rows);
  auto indexed = std::make_unique<World>(mapArea);
  auto literal = std::make_unique<World>(mapArea);
  for (World* world : {indexed.get(), literal.get()}) {
    InitialiseDefaultState(*world);
    world->State.FieldSize = SmallestFieldSize;
    world->State.Columns = grid.Columns;
    world->State.Rows = grid.Rows;
  }
  const int rounds = RoundsPerCombination(indexed->State);
  for (int round = 0; round < rounds; ++round) {
    for (std::int64_t heuristic = 0; heuristic < 4; ++heuristic) {
      for (std::int64_t direction = 0; direction < 4; ++direction) {
        const auto seed = static_cast<std::uint64_t>(
            ((std::int64_t{round} * 64 + grid.Columns + 7 * grid.Rows) * 4 + heuristic) * 4 +
            direction);
        const Scenario scenario = MakeScenarioOnGrid(*indexed, name, heuristic, direction, seed);
        MakeScenarioOnGrid(*literal, name, heuristic, direction, seed);
        SCOPED_TRACE(scenario.Describe());
        CompareStates(*indexed, *literal, seed % 4 == 0);
        if (::testing::Test::HasFailure()) return;
      }
    }
  }
}

std::string GridName(CellArea grid) {
  return "Grid" + std::to_string(grid.Columns) + "x" + std::to_string(grid.Rows);
}

// Grids of a whole map's world, which are not the window's: its search holds the strides of
// the maps in locals instead of the window's constants, so every offset is worked out anew.
// Thin, wide and odd sizes, each one world through all its searches.
class WholeMapDifferential : public ::testing::TestWithParam<CellArea> {};

TEST_P(WholeMapDifferential, IndexedSearchMatchesListWalksAtEveryComparedState) {
  CompareSearchesOnGrid(WholeMapOf(GetParam()), GetParam());
}

INSTANTIATE_TEST_SUITE_P(GridsOfWholeMaps, WholeMapDifferential,
                         ::testing::Values(CellArea{1, 301}, CellArea{301, 1}, CellArea{2, 299},
                                           CellArea{263, 3}, CellArea{61, 67}, CellArea{207, 193},
                                           CellArea{300, 50}, CellArea{45, 310}),
                         [](const auto& info) { return GridName(info.param); });

// Grids within the maps of a world too large for its cells to lie by columns
// (`SearchCellsByRows`), whose search is compiled for cells laid out by rows: the cells
// beyond the grid hold walls or not as the scenario left them, and the tall grid's copy
// between the layouts takes more than one band of rows.
class RowLaidOutDifferential : public ::testing::TestWithParam<CellArea> {};

TEST_P(RowLaidOutDifferential, IndexedSearchMatchesListWalksAtEveryComparedState) {
  constexpr CellArea RowLaidOutMaps{600, 1100};
  static_assert(SearchCellsByRows(RowLaidOutMaps));
  CompareSearchesOnGrid(RowLaidOutMaps, GetParam());
}

INSTANTIATE_TEST_SUITE_P(GridsOfRowLaidOutMaps, RowLaidOutDifferential,
                         ::testing::Values(CellArea{1, 301}, CellArea{263, 3}, CellArea{61, 67},
                                           CellArea{207, 193}, CellArea{580, 40},
                                           CellArea{12, 1098}),
                         [](const auto& info) { return GridName(info.param); });

}  // namespace
}  // namespace quillfen
