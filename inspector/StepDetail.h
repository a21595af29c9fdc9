#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ListRows.h"
#include "core/SearchState.h"
#include "inspector/Replay.h"

namespace quillfen {

// One offer of the step, with what the record it reached more cheaply held before.
struct StepOffer {
  OfferRecord Offer;
  std::int32_t StepCost = 0;  // 10 straight, 14 diagonal
  // An open record left alone: its G, which the offered way did not beat.
  std::int32_t KeptG = 0;
  // A record reached more cheaply: its G, F and parent until this step.
  std::int32_t OldG = 0;
  std::int32_t OldF = 0;
  CellRef OldParent;
};

// What the step into state k did, as a student writes it down by hand: the node chosen and
// expanded (the start at state 0), every offer of its expansion in the order made with what
// became of it, and which rows of the two lists entered at this state. New open records are
// appended, so they are the open list's last rows; the expanded node and the records moved in
// after it are the closed list's last rows.
struct StepDetail {
  bool Shown = false;  // false while no search is replayed
  std::int64_t State = 0;
  ListRow Expanded;
  std::vector<StepOffer> Offers;
  std::size_t OpenEnteredFrom = 0;    // open rows from this index on are new at this state
  std::size_t ClosedEnteredFrom = 0;  // closed rows from this index on entered at this state
  std::size_t NewRecords = 0;
  std::size_t MovedIn = 0;
};

// The step into `state` from the lists of that state and the trace that recorded its offers
// (`SearchTrace::RecordOffers`).
StepDetail DescribeStep(std::int64_t state, const std::vector<ListRow>& open,
                        const std::vector<ListRow>& closed, const SearchTrace& trace);

// The step into the replay's shown state, whose lists are `open` and `closed`: the trace is
// asked for the offers of that state alone, and of every state up to it only when the step
// moved records in whose values before it (their first offers tell them) the replay has not
// learned while it moved forward.
StepDetail ShownStep(Replay& replay, const std::vector<ListRow>& open,
                     const std::vector<ListRow>& closed);

// "State 3: chose #7 (4, 12) with F 232, G 30, H 202 and expanded it; 8 offers:" (at state 0
// "expanded the start (2, 12)").
std::string StepHeading(const StepDetail& step);
// One offer as a line: its cell, its step and the outcome in the exports' words with the
// values it made or met, e.g. "(5, 12) straight 10: new record #9, F 232 = G 30 + H 202".
std::string OfferLine(const StepOffer& offer);

// Whether a row of the open or the closed list entered at the step's state.
bool EnteredOpen(const StepDetail& step, std::size_t row);
bool EnteredClosed(const StepDetail& step, std::size_t row);
// Whether a closed row is a record the step reached more cheaply and moved in.
bool MovedInAtStep(const StepDetail& step, const std::vector<ListRow>& closed, std::size_t row);

}  // namespace quillfen
