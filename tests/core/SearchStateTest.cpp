// The search stopped at state k: hand-checked states of small maps, and the relations that
// tie each state to the next and to the complete search on random maps.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

#include "core/Search.h"
#include "core/SearchState.h"
#include "tests/core/RandomMaps.h"
#include "tests/core/SearchTestWorld.h"

namespace quillfen {
namespace {

using Origins = std::vector<ClosedOrigin>;
using Numbers = std::vector<std::uint32_t>;
constexpr CellRef None{};

SearchProgress SearchUntil(World& world, std::int64_t stopAfter, SearchTrace* trace = nullptr) {
  const AppState& s = world.State;
  return FindPathUntil(world, s.StartX, s.StartY, s.TargetX, s.TargetY, stopAfter, trace);
}

class StoppedSearch : public ::testing::Test {
 protected:
  std::unique_ptr<World> world = std::make_unique<World>();
  SearchTrace trace;
};

// Start (2, 12), target (3, 12), Manhatten without cutting. The start offers, in order, the
// guarded diagonals (3, 13) F 15, (1, 11) F 35, (1, 13) F 35, (3, 11) F 15, then the straight
// (3, 12) F 10, (1, 12) F 30, (2, 13) F 21, (2, 11) F 21. The target wins the first choice;
// its expansion adds (4, 13), (4, 11) and (4, 12), and the search ends: E = 1.
TEST_F(StoppedSearch, StateZeroHoldsTheStartsExpansion) {
  SetUpSearch(*world, {}, {2, 12}, {3, 12}, HeuristicManhatten, DirectionsEightNoCutting);
  world->PathList.InsertAfterCursor();  // left by an earlier search
  const SearchProgress progress = SearchUntil(*world, 0, &trace);
  EXPECT_EQ(progress.Result, 0);
  EXPECT_TRUE(progress.Stopped);
  EXPECT_EQ(progress.Expansions, 0);
  EXPECT_EQ(progress.LastChosen, None);
  EXPECT_EQ(progress.NextChosen, (CellRef{3, 12}));
  EXPECT_EQ(
      CellsOf(world->OpenList),
      (std::vector<Cell>{{3, 13}, {1, 11}, {1, 13}, {3, 11}, {3, 12}, {1, 12}, {2, 13}, {2, 11}}));
  EXPECT_EQ(CellsOf(world->ClosedList), (std::vector<Cell>{{2, 12}}));
  EXPECT_TRUE(world->PathList.Empty());
  EXPECT_EQ(world->State.PathLength, 0);
  EXPECT_EQ(world->State.NodeCount, 8);
  EXPECT_EQ(world->ClosedMap(2, 12), 1);
  EXPECT_EQ(world->ClosedMap(3, 12), 0);
  EXPECT_EQ(trace.OpenInsertion, (Numbers{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(trace.ClosedInsertion, (Numbers{0}));
  EXPECT_EQ(trace.ClosedOrigins, (Origins{ClosedOrigin::Start}));
}

TEST_F(StoppedSearch, StopAtOrPastTheEndGivesTheOutcome) {
  SetUpSearch(*world, {}, {2, 12}, {3, 12}, HeuristicManhatten, DirectionsEightNoCutting);
  for (const std::int64_t stop : {std::int64_t{1}, std::int64_t{2}, NoStop}) {
    SCOPED_TRACE(stop);
    const SearchProgress progress = SearchUntil(*world, stop, &trace);
    EXPECT_EQ(progress.Result, 1);
    EXPECT_FALSE(progress.Stopped);
    EXPECT_EQ(progress.Expansions, 1);
    EXPECT_EQ(progress.LastChosen, (CellRef{3, 12}));
    EXPECT_EQ(progress.NextChosen, None);
    EXPECT_EQ(CellsOf(world->PathList), (std::vector<Cell>{{3, 12}, {2, 12}}));
    EXPECT_EQ(world->State.PathLength, 2);
    EXPECT_EQ(world->State.NodeCount, 11);
    EXPECT_EQ(trace.ClosedInsertion, (Numbers{0, 5}));
    EXPECT_EQ(trace.ClosedOrigins, (Origins{ClosedOrigin::Start, ClosedOrigin::Chosen}));
    EXPECT_EQ(trace.OpenInsertion, (Numbers{1, 2, 3, 4, 6, 7, 8, 9, 10, 11}));
  }
}

// Start (5, 5) with the one free neighbour (6, 5), straight steps only: state 0 has (6, 5)
// open; its expansion offers nothing new, and the search ends at the next choice: E = 1.
TEST_F(StoppedSearch, SearchThatFindsNothing) {
  SetUpSearch(*world, {{4, 5}, {5, 4}, {5, 6}, {7, 5}, {6, 4}, {6, 6}}, {5, 5}, {20, 20},
              HeuristicManhatten, DirectionsFourStraight);
  SearchProgress progress = SearchUntil(*world, 0, &trace);
  EXPECT_TRUE(progress.Stopped);
  EXPECT_EQ(progress.NextChosen, (CellRef{6, 5}));
  EXPECT_EQ(CellsOf(world->OpenList), (std::vector<Cell>{{6, 5}}));
  EXPECT_EQ(world->ClosedMap(6, 5), 0);

  for (const std::int64_t stop : {std::int64_t{1}, std::int64_t{7}}) {
    progress = SearchUntil(*world, stop, &trace);
    EXPECT_EQ(progress.Result, 0);
    EXPECT_FALSE(progress.Stopped);
    EXPECT_EQ(progress.Expansions, 1);
    EXPECT_EQ(progress.LastChosen, (CellRef{6, 5}));
    EXPECT_EQ(progress.NextChosen, None);
    EXPECT_TRUE(world->OpenList.Empty());
    EXPECT_EQ(CellsOf(world->ClosedList), (std::vector<Cell>{{5, 5}, {6, 5}}));
    EXPECT_EQ(world->ClosedMap(6, 5), 1);
    EXPECT_TRUE(trace.OpenInsertion.empty());
  }
}

// A start without any accepted neighbour ends at state 0, so state 0 is its outcome.
TEST_F(StoppedSearch, StartWithoutNeighboursEndsAtStateZero) {
  SetUpSearch(*world, {}, {30, 12}, {22, 12}, HeuristicManhatten, DirectionsEightNoCutting);
  for (const std::int64_t stop : {std::int64_t{-3}, std::int64_t{0}, NoStop}) {
    const SearchProgress progress = SearchUntil(*world, stop);
    EXPECT_FALSE(progress.Stopped);
    EXPECT_EQ(progress.Expansions, 0);
    EXPECT_EQ(progress.LastChosen, None);
    EXPECT_EQ(progress.NextChosen, None);
    EXPECT_EQ(world->State.NodeCount, 0);
  }
}

// The target enters the open list, is never chosen, and is moved into the closed list as the
// last record of an expansion, which ends the search.
TEST_F(StoppedSearch, TraceNamesTheTargetMovedIn) {
  SetUpSearch(*world, {{6, 17}}, {3, 19}, {7, 16}, HeuristicManhatten, DirectionsEight);
  const SearchProgress progress = SearchUntil(*world, NoStop, &trace);
  ASSERT_EQ(progress.Result, 1);
  EXPECT_EQ(progress.LastChosen, (CellRef{6, 16}));
  EXPECT_EQ(trace.ClosedOrigins.back(), ClosedOrigin::MovedIn);
  const PathNode* last = world->ClosedList.SelectLast();
  EXPECT_EQ(Cell(last->X, last->Y), Cell(7, 16));
}

// The offers of the first two expansions, with a wall that vetoes two of the start's
// diagonals: start (2, 12), target (3, 13), wall (3, 12), no heuristic, no cutting.
TEST_F(StoppedSearch, TraceTellsWhatBecameOfEveryOffer) {
  SetUpSearch(*world, {{3, 12}}, {2, 12}, {3, 13}, HeuristicNone, DirectionsEightNoCutting);
  trace.RecordOffers = true;
  SearchUntil(*world, 1, &trace);
  using O = OfferOutcome;
  const CellRef wall{3, 12};
  const std::vector<OfferRecord> expected = {
      // The start, G 0: guarded diagonals, then the straight steps.
      {0, {3, 13}, O::Vetoed, wall, 14, 0, 0},
      {0, {1, 11}, O::NewRecord, None, 14, 0, 1},
      {0, {1, 13}, O::NewRecord, None, 14, 0, 2},
      {0, {3, 11}, O::Vetoed, wall, 14, 0, 0},
      {0, {3, 12}, O::Wall, None, 10, 0, 0},
      {0, {1, 12}, O::NewRecord, None, 10, 0, 3},
      {0, {2, 13}, O::NewRecord, None, 10, 0, 4},
      {0, {2, 11}, O::NewRecord, None, 10, 0, 5},
      // (1, 12), G 10, the first inserted of the lowest F.
      {1, {2, 13}, O::NotCheaper, None, 24, 0, 4},
      {1, {0, 11}, O::NewRecord, None, 24, 0, 6},
      {1, {0, 13}, O::NewRecord, None, 24, 0, 7},
      {1, {2, 11}, O::NotCheaper, None, 24, 0, 5},
      {1, {2, 12}, O::Closed, None, 20, 0, 0},
      {1, {0, 12}, O::NewRecord, None, 20, 0, 8},
      {1, {1, 13}, O::NotCheaper, None, 20, 0, 2},
      {1, {1, 11}, O::NotCheaper, None, 20, 0, 1},
  };
  EXPECT_TRUE(trace.Offers == expected);
  EXPECT_TRUE(trace.RecordOffers);  // kept for the next search
  trace.RecordOffers = false;
  SearchUntil(*world, 1, &trace);
  EXPECT_TRUE(trace.Offers.empty());  // the inspector's replay pays nothing for them
  trace.RecordOffers = true;
  trace.RecordOffersFrom = 1;  // the second expansion's alone, as recorded in full
  SearchUntil(*world, 1, &trace);
  EXPECT_TRUE(trace.Offers == std::vector<OfferRecord>(expected.begin() + 8, expected.end()));
  trace.RecordOffersFrom = 0;

  // A start in column 0 has no guarded diagonals at all; left of it lies outside the grid.
  SetUpSearch(*world, {}, {0, 5}, {3, 8}, HeuristicManhatten, DirectionsEightNoCutting);
  SearchUntil(*world, 0, &trace);
  ASSERT_EQ(trace.Offers.size(), 8u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(trace.Offers[i].Outcome, O::Vetoed) << i;
    EXPECT_EQ(trace.Offers[i].VetoedBy, None) << i;
  }
  EXPECT_EQ(trace.Offers[5].Cell, (CellRef{-1, 5}));
  EXPECT_EQ(trace.Offers[5].Outcome, O::Outside);
}

// The target reached more cheaply by the last expansion: its offer names the move, with the
// values the closed record gets.
TEST_F(StoppedSearch, TraceNamesTheOfferThatMovesARecordIn) {
  SetUpSearch(*world, {{6, 17}}, {3, 19}, {7, 16}, HeuristicManhatten, DirectionsEight);
  trace.RecordOffers = true;
  const SearchProgress progress = SearchUntil(*world, NoStop, &trace);
  ASSERT_EQ(progress.Result, 1);
  const auto moved = std::find_if(trace.Offers.begin(), trace.Offers.end(), [](const auto& o) {
    return o.Outcome == OfferOutcome::MovedIn && o.Cell == CellRef{7, 16};
  });
  ASSERT_NE(moved, trace.Offers.end());
  EXPECT_EQ(moved->Expansion, progress.Expansions);
  const PathNode* last = world->ClosedList.SelectLast();
  EXPECT_EQ(moved->G, last->G);
  EXPECT_EQ(moved->H, last->H);
  EXPECT_EQ(moved->Insertion, trace.ClosedInsertion.back());
}

struct StateSnapshot {
  SearchProgress progress;
  SearchTrace trace;
  std::vector<Cell> open;
  std::vector<Cell> closed;
  std::int64_t nodeCount;
};

StateSnapshot TakeState(World& world, std::int64_t k) {
  StateSnapshot state;
  state.progress = SearchUntil(world, k, &state.trace);
  state.open = CellsOf(world.OpenList);
  state.closed = CellsOf(world.ClosedList);
  state.nodeCount = world.State.NodeCount;
  return state;
}

// Each inserted record is open or closed, so the insertion numbers of both lists together are
// 1 to NodeCount once each, and the closed list holds the start and k chosen records.
void ExpectWholeState(const StateSnapshot& state, std::int64_t k) {
  const SearchTrace& trace = state.trace;
  ASSERT_EQ(trace.OpenInsertion.size(), state.open.size());
  ASSERT_EQ(trace.ClosedInsertion.size(), state.closed.size());
  ASSERT_EQ(trace.ClosedOrigins.size(), state.closed.size());
  EXPECT_TRUE(std::is_sorted(trace.OpenInsertion.begin(), trace.OpenInsertion.end()));
  Numbers all(trace.OpenInsertion);
  all.insert(all.end(), trace.ClosedInsertion.begin() + 1, trace.ClosedInsertion.end());
  std::sort(all.begin(), all.end());
  Numbers expected(static_cast<std::size_t>(state.nodeCount));
  std::iota(expected.begin(), expected.end(), 1U);
  EXPECT_EQ(all, expected);
  EXPECT_EQ(
      std::count(trace.ClosedOrigins.begin(), trace.ClosedOrigins.end(), ClosedOrigin::Chosen), k);
}

// Every state of a few random searches: the closed list grows by appending, the node chosen
// next at k is the one chosen at k + 1, and the last state equals the plain search.
TEST(SearchStates, EachStateLeadsToTheNext) {
  Random random(11);
  for (int round = 0; round < 6; ++round) {
    auto world = std::make_unique<World>();
    InitialiseDefaultState(*world);
    world->State.HeuristicMode = round % 4;
    world->State.DirectionMode = (round + 1) % 4;
    FillRandomWalls(*world, random, 25);
    world->WallMap(world->State.StartX, world->State.StartY) = 0;
    SCOPED_TRACE(round);

    const std::int64_t result = RunSearch(*world, &FindPath);
    const std::vector<Cell> finalClosed = CellsOf(world->ClosedList);
    const std::vector<Cell> finalPath = CellsOf(world->PathList);
    const StateSnapshot end = TakeState(*world, NoStop);
    EXPECT_EQ(end.progress.Result, result);
    EXPECT_EQ(end.closed, finalClosed);
    EXPECT_EQ(CellsOf(world->PathList), finalPath);
    const std::int64_t e = end.progress.Expansions;

    StateSnapshot previous = TakeState(*world, 0);
    ExpectWholeState(previous, 0);
    for (std::int64_t k = 1; k <= e; ++k) {
      StateSnapshot state = TakeState(*world, k);
      ExpectWholeState(state, k);
      EXPECT_EQ(state.progress.Stopped, k < e);
      EXPECT_EQ(state.progress.Expansions, k);
      ASSERT_TRUE(previous.progress.Stopped);
      EXPECT_EQ(state.progress.LastChosen, previous.progress.NextChosen) << "state " << k;
      ASSERT_GT(state.closed.size(), previous.closed.size()) << "state " << k;
      EXPECT_TRUE(std::equal(previous.closed.begin(), previous.closed.end(), state.closed.begin()))
          << "state " << k;
      EXPECT_TRUE(std::equal(state.closed.begin(), state.closed.end(), finalClosed.begin()));
      EXPECT_GE(state.nodeCount, previous.nodeCount);
      if (k < e) {
        EXPECT_TRUE(world->PathList.Empty());
      }
      if (HasFailure()) return;
      previous = std::move(state);
    }
    EXPECT_EQ(previous.closed, finalClosed);
    EXPECT_EQ(previous.progress.Result, result);
  }
}

}  // namespace
}  // namespace quillfen
