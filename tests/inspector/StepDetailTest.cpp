#include "inspector/StepDetail.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Grid.h"
#include "core/MapEdits.h"
#include "core/Moves.h"
#include "core/StartUp.h"
#include "inspector/InspectorContent.h"
#include "inspector/Replay.h"
#include "tests/core/LiteralSearch.h"
#include "tests/core/RandomMaps.h"

namespace quillfen {
namespace {

using CellKey = std::pair<std::int64_t, std::int64_t>;
CellKey KeyOf(CellRef cell) {
  return {cell.X, cell.Y};
}

// The reference search's lists at one state, as the rules read them.
struct ListsAt {
  std::map<CellKey, ListRow> open;
  std::set<CellKey> closed;
  std::vector<ListRow> openRows, closedRows;
  std::vector<OfferRecord> offers;
  CellRef next;
};

ListsAt Snapshot(const World& world, const SearchProgress& progress, const SearchTrace& trace) {
  ListsAt lists;
  lists.openRows = OpenRows(world, trace);
  lists.closedRows = ClosedRows(world, trace);
  for (const ListRow& row : lists.openRows) lists.open[KeyOf(row.Cell)] = row;
  for (const ListRow& row : lists.closedRows) lists.closed.insert(KeyOf(row.Cell));
  lists.offers = trace.Offers;
  lists.next = progress.NextChosen;
  return lists;
}

// The lists before the start's expansion: only the start is closed.
ListsAt BeforeTheStart(const AppState& s) {
  ListsAt lists;
  lists.closed.insert({s.StartX, s.StartY});
  lists.next = {s.StartX, s.StartY};
  return lists;
}

bool InGrid(const AppState& s, CellRef cell) {
  return cell.X >= 0 && cell.Y >= 0 && cell.X < s.Columns && cell.Y < s.Rows;
}

// What the rules say becomes of each offer, read from the reference's lists before the step,
// and what the step says the two lists gained, read from them after it.
void ExpectStepAgreesWithReference(const World& world, const StepDetail& step,
                                   const ListsAt& before, const ListsAt& after, std::int64_t k) {
  const AppState& s = world.State;
  EXPECT_EQ(step.Expanded.Cell, before.next) << "the node expanded";
  if (k > 0) {
    const ListRow& chosen = before.open.at(KeyOf(before.next));
    EXPECT_EQ(step.Expanded.G, chosen.G);
    EXPECT_EQ(step.Expanded.F, chosen.F);
    EXPECT_EQ(step.Expanded.Insertion, chosen.Insertion);
  }
  std::vector<OfferRecord> expected;
  for (const OfferRecord& offer : after.offers) {
    if (offer.Expansion == k) expected.push_back(offer);
  }
  ASSERT_EQ(step.Offers.size(), expected.size()) << "offers";
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("offer " + std::to_string(i));
    const StepOffer& offer = step.Offers[i];
    const CellRef cell = offer.Offer.Cell;
    EXPECT_EQ(cell, expected[i].Cell);
    EXPECT_EQ(offer.Offer.Outcome, expected[i].Outcome);
    const bool diagonal = cell.X != step.Expanded.Cell.X && cell.Y != step.Expanded.Cell.Y;
    const std::int32_t newG = step.Expanded.G + (diagonal ? DiagonalCost : StraightCost);
    const auto open = before.open.find(KeyOf(cell));
    switch (offer.Offer.Outcome) {
      case OfferOutcome::Vetoed:
        if (offer.Offer.VetoedBy.Valid()) {
          EXPECT_NE(world.WallMap(offer.Offer.VetoedBy.X, offer.Offer.VetoedBy.Y), 0);
        }
        break;
      case OfferOutcome::Outside:
        EXPECT_FALSE(InGrid(s, cell));
        break;
      case OfferOutcome::Wall:
        EXPECT_EQ(world.WallMap(cell.X, cell.Y), 1);
        break;
      case OfferOutcome::Closed:
        EXPECT_TRUE(before.closed.contains(KeyOf(cell)));
        break;
      case OfferOutcome::NotCheaper:
        ASSERT_NE(open, before.open.end());
        EXPECT_LE(open->second.G, newG);
        EXPECT_EQ(offer.KeptG, open->second.G);
        break;
      case OfferOutcome::MovedIn:
        ASSERT_NE(open, before.open.end());
        EXPECT_GT(open->second.G, newG);
        EXPECT_EQ(offer.Offer.G, newG);
        EXPECT_EQ(offer.OldG, open->second.G);
        EXPECT_EQ(offer.OldF, open->second.F);
        EXPECT_EQ(offer.OldParent, open->second.Parent);
        break;
      case OfferOutcome::NewRecord: {
        EXPECT_EQ(open, before.open.end());
        EXPECT_FALSE(before.closed.contains(KeyOf(cell)));
        const ListRow& made = after.open.at(KeyOf(cell));
        EXPECT_EQ(offer.Offer.G, newG);
        EXPECT_EQ(made.G, newG);
        EXPECT_EQ(made.H, offer.Offer.H);
        EXPECT_EQ(made.Insertion, offer.Offer.Insertion);
        break;
      }
    }
  }
  for (std::size_t row = 0; row < after.openRows.size(); ++row) {
    EXPECT_EQ(EnteredOpen(step, row), !before.open.contains(KeyOf(after.openRows[row].Cell)))
        << "open row " << row;
  }
  for (std::size_t row = 0; row < after.closedRows.size(); ++row) {
    const ListRow& record = after.closedRows[row];
    const bool entered = !before.closed.contains(KeyOf(record.Cell)) || (k == 0 && row == 0);
    EXPECT_EQ(EnteredClosed(step, row), entered) << "closed row " << row;
    EXPECT_EQ(MovedInAtStep(step, after.closedRows, row),
              entered && record.Origin == ClosedOrigin::MovedIn)
        << "closed row " << row;
  }
}

// The states a map's steps are checked at: the first two, a few between, the last two.
std::vector<std::int64_t> StepsOf(std::int64_t last) {
  std::set<std::int64_t> states = {0, 1, last / 3, last / 2, (2 * last) / 3, last - 1, last};
  std::vector<std::int64_t> kept;
  for (std::int64_t k : states) {
    if (k >= 0 && k <= last) kept.push_back(k);
  }
  return kept;
}

// The replay's step at state k against the reference search's lists at k - 1 and k.
void CheckStepsOnMap(World& literal, Replay& replay) {
  const AppState& s = literal.State;
  const std::int64_t last = replay.Last();
  std::vector<std::int64_t> pauses;
  for (std::int64_t k : StepsOf(last)) {
    if (k > 0) pauses.push_back(k - 1);
    pauses.push_back(k);
  }
  pauses.erase(std::unique(pauses.begin(), pauses.end()), pauses.end());
  std::map<std::int64_t, ListsAt> seen;
  SearchTrace literalTrace;
  const SearchProgress outcome = FindPathLiteralVisiting(
      literal, s.StartX, s.StartY, s.TargetX, s.TargetY, pauses,
      [&](const SearchProgress& progress, const SearchTrace& trace) {
        seen[progress.Expansions] = Snapshot(literal, progress, trace);
      },
      &literalTrace);
  ASSERT_EQ(outcome.Expansions, last);
  seen[last] = Snapshot(literal, outcome, literalTrace);
  for (std::int64_t k : StepsOf(last)) {
    SCOPED_TRACE("state " + std::to_string(k) + " of " + std::to_string(last));
    replay.ShowState(k);
    const World& copy = replay.Copy();
    const std::vector<ListRow> open = OpenRows(copy, replay.Trace());
    const std::vector<ListRow> closed = ClosedRows(copy, replay.Trace());
    const StepDetail step = ShownStep(replay, open, closed);
    const ListsAt before = k == 0 ? BeforeTheStart(s) : seen.at(k - 1);
    ExpectStepAgreesWithReference(literal, step, before, seen.at(k), k);
    if (::testing::Test::HasFailure()) return;
  }
}

class StepDetailAgainstReference : public ::testing::TestWithParam<std::int64_t> {};

// Every pattern at every cell size, on maps of every kind a verdict tells apart, with the
// heuristic changing from map to map.
TEST_P(StepDetailAgainstReference, EachOfferAndEachEnteredRowIsWhatTheRulesMake) {
  const std::int64_t fieldSizeStep = GetParam();
  auto literal = std::make_unique<World>();
  InitialiseDefaultState(*literal);
  ChangeFieldSize(literal->State, fieldSizeStep);
  const int maps = fieldSizeStep < 3 ? 1 : 3;
  for (int map = 0; map < maps; ++map) {
    for (std::int64_t direction = 0; direction < 4; ++direction) {
      const auto seed = static_cast<std::uint64_t>((fieldSizeStep * 8 + map) * 4 + direction);
      Random random(seed);
      for (std::int64_t x = 0; x < MapColumns; ++x) {
        for (std::int64_t y = 0; y < MapRows; ++y) SetWall(*literal, x, y, 0);
      }
      FillRandomSearch(*literal, random);
      literal->State.DirectionMode = direction;
      literal->State.HeuristicMode = static_cast<std::int64_t>(seed % 4);
      SCOPED_TRACE("seed " + std::to_string(seed) + ", directions " + std::to_string(direction));
      Replay replay;
      replay.Load(*literal);
      CheckStepsOnMap(*literal, replay);
      if (HasFailure()) return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryCellSize, StepDetailAgainstReference,
                         ::testing::Range<std::int64_t>(0, 16), [](const auto& info) {
                           return "FieldSize" + std::to_string(FieldSizeOfStep(info.param));
                         });

// A step as the panel writes it: the heading, then each offer's line.
std::vector<std::string> LinesOf(const StepDetail& step) {
  std::vector<std::string> lines = {StepHeading(step)};
  for (const StepOffer& offer : step.Offers) lines.push_back(OfferLine(offer));
  return lines;
}

// Played forward a stride at a time, as at the top speed, the replay learns on the way how
// each record was made; the steps that move records in then say what the steps told from every
// offer up to them say, without the replay recording those offers.
TEST(StepDetailWhilePlaying, RecordsMovedInHoldWhatEveryOfferUpToTheStepTells) {
  auto world = std::make_unique<World>();
  InitialiseDefaultState(*world);
  ChangeFieldSize(world->State, 6);
  PlaceStartAndTargetAtHome(*world);
  // A wall across the middle but for its last row: the way round closes many records.
  for (std::int64_t y = 0; y < world->State.Rows - 1; ++y) {
    SetWall(*world, world->State.Columns / 2, y, 1);
  }
  std::size_t movedIn = 0;
  for (const std::int64_t stride : {1, 5, 167}) {
    for (std::int64_t heuristic = 0; heuristic < 4; ++heuristic) {
      world->State.HeuristicMode = heuristic;
      world->State.DirectionMode = 0;
      SCOPED_TRACE("stride " + std::to_string(stride) + ", heuristic " + std::to_string(heuristic));
      Replay played;
      played.Load(*world);
      Replay everyOffer;
      everyOffer.Load(*world);
      for (std::int64_t k = 0; k <= played.Last(); k += stride) {
        played.ShowState(k);
        everyOffer.ShowState(k);
        for (const OfferRecord& offer : played.Trace().Offers) {
          if (offer.Expansion == k && offer.Outcome == OfferOutcome::MovedIn) {
            EXPECT_NE(played.Made(offer.Insertion), nullptr) << "state " << k;
          }
        }
        const std::vector<ListRow> open = OpenRows(played.Copy(), played.Trace());
        const std::vector<ListRow> closed = ClosedRows(played.Copy(), played.Trace());
        const StepDetail step = ShownStep(played, open, closed);
        const SearchTrace& all = everyOffer.TraceWithOffers(Replay::Offers::UpToShownState);
        ASSERT_EQ(LinesOf(step), LinesOf(DescribeStep(k, open, closed, all))) << "state " << k;
        movedIn += step.MovedIn;
      }
    }
  }
  EXPECT_GT(movedIn, 0U);  // else nothing above needed what was learned
}

StepOffer OfferOf(CellRef cell, OfferOutcome outcome, std::int32_t cost, std::int32_t g,
                  std::int32_t h, std::uint32_t insertion) {
  StepOffer offer;
  offer.Offer.Expansion = 3;
  offer.Offer.Cell = cell;
  offer.Offer.Outcome = outcome;
  offer.Offer.G = g;
  offer.Offer.H = h;
  offer.Offer.Insertion = insertion;
  offer.StepCost = cost;
  return offer;
}

// The words of each kind of offer and of the step's heading.
TEST(StepDetailText, NamesEachOutcomeWithItsValues) {
  const StepOffer made = OfferOf({5, 12}, OfferOutcome::NewRecord, StraightCost, 30, 202, 9);
  EXPECT_EQ(OfferLine(made), "(5, 12) straight 10: new record #9, F 232 = G 30 + H 202");
  StepOffer moved = OfferOf({6, 13}, OfferOutcome::MovedIn, DiagonalCost, 44, 10, 7);
  moved.OldG = 50;
  moved.OldF = 60;
  moved.OldParent = {6, 12};
  EXPECT_EQ(OfferLine(moved),
            "(6, 13) diagonal 14: moved in #7, reached more cheaply: G 50 → 44, F 60 → 54, "
            "parent (6, 12) → this node; moved into the closed list");
  StepOffer kept = OfferOf({1, 12}, OfferOutcome::NotCheaper, StraightCost, 30, 0, 4);
  kept.KeptG = 20;
  EXPECT_EQ(OfferLine(kept),
            "(1, 12) straight 10: not cheaper #4, G 30 this way, its record keeps G 20");
  StepOffer vetoed = OfferOf({3, 13}, OfferOutcome::Vetoed, DiagonalCost, 0, 0, 0);
  vetoed.Offer.VetoedBy = {3, 12};
  EXPECT_EQ(OfferLine(vetoed), "(3, 13) diagonal 14: vetoed by (3, 12)");

  StepDetail step;
  step.Shown = true;
  step.Expanded.Cell = {2, 12};
  step.Offers = {made};
  EXPECT_EQ(StepHeading(step), "State 0: expanded the start (2, 12); 1 offer:");
  step.State = 4;
  step.Expanded.Insertion = 7;
  step.Expanded.Cell = {4, 12};
  step.Expanded.F = 232;
  step.Expanded.G = 20;
  step.Expanded.H = 212;
  step.Offers = {};
  EXPECT_EQ(StepHeading(step),
            "State 4: chose #7 (4, 12) with F 232, G 20, H 212 and expanded it; 0 offers.");
}

}  // namespace
}  // namespace quillfen
