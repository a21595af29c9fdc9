/*
 * Rebuilds what one search step did from the two lists and the trace's offers, then turns it into
 * lines of text. DescribeStep cuts the state's offers out of the trace, and the counts of their
 * outcomes tell which last rows of each list entered. A record moved in no longer shows its
 * earlier values, so they come from the offer that made it or from what the replay learned. The
 * row tests at the end read the boundaries DescribeStep stored.
 */
#include "inspector/StepDetail.h"

#include <algorithm>
#include <span>
#include <unordered_map>

#include "core/Moves.h"
#include "exports/SearchWords.h"

namespace quillfen {
namespace {

// Diagonal only when both coordinates differ: from (4, 12), an offer of (5, 12) shares Y and costs
// 10, one of (5, 13) costs 14.
std::int32_t StepCostOf(const OfferRecord& offer, CellRef from) {
  return offer.Cell.X != from.X && offer.Cell.Y != from.Y ? DiagonalCost : StraightCost;
}

// The cells expanded at each state so far, in order: the start's, then each chosen node's;
// records moved in are never expanded.
std::vector<CellRef> ExpandedCells(const std::vector<ListRow>& closed) {
  // The index in the result is the state number that an offer's Expansion holds. Closed rows
  // start, A, B (moved in), C give start, A, C, so Expansion 2 finds C although it is closed row
  // 3.
  std::vector<CellRef> cells;
  for (const ListRow& row : closed) {
    if (row.Origin != ClosedOrigin::MovedIn) cells.push_back(row.Cell);
  }
  return cells;
}

// What the records this step moved in held before: the values their open record was made
// with, since an open record changes only when it is moved in.
void FillOldValues(std::vector<StepOffer>& step, std::span<const OfferRecord> earlier,
                   const std::vector<ListRow>& closed) {
  // Holds pointers into `step`, so that vector must not grow or be reordered while the map is in
  // use.
  std::unordered_map<std::uint32_t, StepOffer*> moved;
  for (StepOffer& offer : step) {
    if (offer.Offer.Outcome == OfferOutcome::MovedIn) moved[offer.Offer.Insertion] = &offer;
  }
  if (moved.empty()) return;
  const std::vector<CellRef> expanded = ExpandedCells(closed);
  for (const OfferRecord& made : earlier) {
    // Offers that were not cheaper carry the record's insertion number too, but with the G that
    // lost; only the offer that made the record has its old values.
    if (made.Outcome != OfferOutcome::NewRecord) continue;
    const auto found = moved.find(made.Insertion);
    if (found == moved.end()) continue;
    StepOffer& offer = *found->second;
    offer.OldG = made.G;
    offer.OldF = made.G + made.H;
    if (made.Expansion < expanded.size()) offer.OldParent = expanded[made.Expansion];
  }
}

// The same values from what the replay learned of the records made; false, leaving the offers
// as they were, unless it knows every record the step moved in.
bool FillOldValuesLearned(std::vector<StepOffer>& step, const Replay& replay,
                          const std::vector<ListRow>& closed) {
  // Every offer is checked before one is written, which keeps the promise to change nothing on
  // false and makes the dereference of Made in the loop valid.
  const auto known = [&](const StepOffer& offer) {
    return offer.Offer.Outcome != OfferOutcome::MovedIn ||
           replay.Made(offer.Offer.Insertion) != nullptr;
  };
  if (!std::all_of(step.begin(), step.end(), known)) return false;
  const std::vector<CellRef> expanded = ExpandedCells(closed);
  for (StepOffer& offer : step) {
    if (offer.Offer.Outcome != OfferOutcome::MovedIn) continue;
    const Replay::MadeRecord& made = *replay.Made(offer.Offer.Insertion);
    offer.OldG = made.G;
    offer.OldF = made.G + offer.Offer.H;  // the record's H, which never changes while open
    if (made.Expansion < expanded.size()) offer.OldParent = expanded[made.Expansion];
  }
  return true;
}

// An offer that was not cheaper leaves the cell's open record, found by its insertion number
// in the open list, which keeps insertion order.
std::int32_t KeptG(const std::vector<ListRow>& open, std::uint32_t insertion) {
  // The search stops at the first number not below the one sought, which may belong to another
  // record: among 3, 7, 9, asking for 8 stops at 9, so the equality test gives 0.
  const auto row =
      std::lower_bound(open.begin(), open.end(), insertion,
                       [](const ListRow& r, std::uint32_t number) { return r.Insertion < number; });
  return row != open.end() && row->Insertion == insertion ? row->G : 0;
}

std::string Values(std::int32_t f, std::int32_t g, std::int32_t h) {
  return "F " + std::to_string(f) + " = G " + std::to_string(g) + " + H " + std::to_string(h);
}

}  // namespace

StepDetail DescribeStep(std::int64_t state, const std::vector<ListRow>& open,
                        const std::vector<ListRow>& closed, const SearchTrace& trace) {
  StepDetail step;
  step.Shown = true;
  step.State = state;
  const auto& offers = trace.Offers;
  const auto before = [state](const OfferRecord& o) { return o.Expansion < state; };
  // Both binary searches need the offers ordered by Expansion. With expansions 0, 0, 1, 1, 1, 2
  // and state 1, `first` is index 2 and `last` index 5.
  const auto first = std::partition_point(offers.begin(), offers.end(), before);
  const auto last = std::partition_point(
      first, offers.end(), [state](const OfferRecord& o) { return o.Expansion <= state; });
  for (auto offer = first; offer != last; ++offer) {
    StepOffer& made = step.Offers.emplace_back();
    made.Offer = *offer;
    if (offer->Outcome == OfferOutcome::NewRecord) ++step.NewRecords;
    if (offer->Outcome == OfferOutcome::MovedIn) ++step.MovedIn;
    if (offer->Outcome == OfferOutcome::NotCheaper) {
      made.KeptG = KeptG(open, offer->Insertion);
    }
  }
  // The minimum keeps the unsigned subtraction from wrapping when a list is shorter than the
  // count.
  step.OpenEnteredFrom = open.size() - std::min(open.size(), step.NewRecords);
  // One more than the moved records, for the expanded node that precedes them: 12 closed rows with
  // 2 moved in give 9, the node's row, and rows 10 and 11 are the records.
  step.ClosedEnteredFrom = closed.size() - std::min(closed.size(), step.MovedIn + 1);
  if (step.ClosedEnteredFrom < closed.size()) step.Expanded = closed[step.ClosedEnteredFrom];
  // Needs a second pass, since the expanded cell is known only after all outcomes are counted.
  for (StepOffer& offer : step.Offers) offer.StepCost = StepCostOf(offer.Offer, step.Expanded.Cell);
  const auto earlier = static_cast<std::size_t>(first - offers.begin());
  FillOldValues(step.Offers, std::span<const OfferRecord>(offers.data(), earlier), closed);
  return step;
}

StepDetail ShownStep(Replay& replay, const std::vector<ListRow>& open,
                     const std::vector<ListRow>& closed) {
  const std::int64_t state = replay.Shown();
  StepDetail step =
      DescribeStep(state, open, closed, replay.TraceWithOffers(Replay::Offers::OfShownState));
  // When the learned values suffice, they are written into the step already built; otherwise the
  // step is described afresh from the longer trace, whose earlier offers FillOldValues can read.
  if (step.MovedIn == 0 || FillOldValuesLearned(step.Offers, replay, closed)) return step;
  return DescribeStep(state, open, closed, replay.TraceWithOffers(Replay::Offers::UpToShownState));
}

std::string StepHeading(const StepDetail& step) {
  const ListRow& node = step.Expanded;
  std::string text = "State " + std::to_string(step.State) + ": ";
  if (step.State == 0) {
    text += "expanded the start " + CellWords(node.Cell);
  } else {
    text += "chose #" + std::to_string(node.Insertion) + ' ' + CellWords(node.Cell) + " with F " +
            std::to_string(node.F) + ", G " + std::to_string(node.G) + ", H " +
            std::to_string(node.H) + " and expanded it";
  }
  const std::size_t count = step.Offers.size();
  text += "; " + std::to_string(count) + (count == 1 ? " offer" : " offers");
  return text + (count == 0 ? "." : ":");
}

std::string OfferLine(const StepOffer& step) {
  const OfferRecord& offer = step.Offer;
  std::string line = CellWords(offer.Cell) +
                     (step.StepCost == DiagonalCost ? " diagonal " : " straight ") +
                     std::to_string(step.StepCost) + ": " + OfferOutcomeWords(offer);
  const std::string number = " #" + std::to_string(offer.Insertion);
  switch (offer.Outcome) {
    case OfferOutcome::NewRecord:
      return line + number + ", " + Values(offer.G + offer.H, offer.G, offer.H);
    case OfferOutcome::MovedIn:
      // H stays the same, so F falls by as much as G: from G 34 to 30 with H 202, F goes from 236
      // to 232.
      return line + number + ", reached more cheaply: G " + std::to_string(step.OldG) + " → " +
             std::to_string(offer.G) + ", F " + std::to_string(step.OldF) + " → " +
             std::to_string(offer.G + offer.H) + ", parent " + CellWords(step.OldParent) + " → " +
             "this node; moved into the closed list";
    case OfferOutcome::NotCheaper:
      return line + number + ", G " + std::to_string(offer.G) + " this way, its record keeps G " +
             std::to_string(step.KeptG);
    default:
      return line;
  }
}

// Without the Shown test, a default step, whose boundary is 0, would mark every row as new.
bool EnteredOpen(const StepDetail& step, std::size_t row) {
  return step.Shown && row >= step.OpenEnteredFrom;
}

bool EnteredClosed(const StepDetail& step, std::size_t row) {
  return step.Shown && row >= step.ClosedEnteredFrom;
}

// The origin separates the moved records from the expanded node, whose row also entered at this
// step.
bool MovedInAtStep(const StepDetail& step, const std::vector<ListRow>& closed, std::size_t row) {
  return EnteredClosed(step, row) && row < closed.size() &&
         closed[row].Origin == ClosedOrigin::MovedIn;
}

}  // namespace quillfen
