#pragma once

#include <cstdint>
#include <vector>

#include "core/World.h"

namespace quillfen {

// A cell of the grid, or none.
struct CellRef {
  std::int64_t X = -1;
  std::int64_t Y = -1;
  bool Valid() const { return X >= 0; }
  friend bool operator==(const CellRef&, const CellRef&) = default;
};

// How a closed record got into the closed list.
enum class ClosedOrigin : std::uint8_t { Start, Chosen, MovedIn };

// What became of one neighbour that an expansion offered, told in the order of the rules: a
// diagonal that the guard against cutting corners refuses is never offered at all; then a cell
// outside the grid, a wall (1 in `WallMap`; named before a closed cell, so a start on a wall is
// a wall) and a closed cell refuse it; an open record stays as it is unless the way is
// cheaper, when it moves into the closed list; an unseen cell gets a new open record.
enum class OfferOutcome : std::uint8_t {
  Vetoed,
  Outside,
  Wall,
  Closed,
  NotCheaper,
  MovedIn,
  NewRecord
};

// One offer of a neighbour by an expansion.
struct OfferRecord {
  std::uint32_t Expansion = 0;  // 0 for the start's, k for the k-th chosen node's
  CellRef Cell;                 // the neighbour; may lie left of or above the grid
  OfferOutcome Outcome = OfferOutcome::Vetoed;
  // For a vetoed diagonal, the wall beside the step that forbids it (the one across the
  // columns first); none where the node has no guarded diagonals at all (column 0, row 0, or a
  // start beyond the column and row after the grid).
  CellRef VetoedBy;
  std::int32_t G = 0;  // the G of the way offered: the parent's G plus the step's cost
  // The H and the insertion number of the cell's open record, where it has or gets one (not
  // cheaper, moved in, new record); else 0.
  std::int32_t H = 0;
  std::uint32_t Insertion = 0;
  friend bool operator==(const OfferRecord&, const OfferRecord&) = default;
};

// What the lists alone do not say about their records. Filled only when asked for: the
// program's ordinary searches never pay for it.
struct SearchTrace {
  // Per `OpenList` record, in list order: its insertion number (1 = the first record
  // inserted into the open list).
  std::vector<std::uint32_t> OpenInsertion;
  // Per `ClosedList` record, in list order: the insertion number of the open record it came
  // from; 0 for the start record.
  std::vector<std::uint32_t> ClosedInsertion;
  // Per `ClosedList` record, in list order.
  std::vector<ClosedOrigin> ClosedOrigins;
  // Every offer of every expansion up to the state reached, in the order made; filled only
  // when `RecordOffers` asks for it, since it takes more than all the rest of the trace.
  std::vector<OfferRecord> Offers;
  bool RecordOffers = false;  // set by the caller; the search keeps it
  // With `RecordOffers`, only the offers of this expansion and those after it are kept: the
  // inspector lists the offers of one state, and all of them would cost it several times its
  // search. Set by the caller; the search keeps it.
  std::uint32_t RecordOffersFrom = 0;
};

// The states of a search are numbered 0 to E: state 0 right after the start record has been
// expanded, state k after the k-th node chosen from the open list has been expanded and the
// end test made. E is the number of chosen-and-expanded nodes of the complete search,
// the last expansion of a search that finds its path included.
struct SearchProgress {
  std::int64_t Result = 0;      // what `FindPath` returns; 0 while stopped before the end
  std::int64_t Expansions = 0;  // k when stopped, else E
  bool Stopped = false;         // true when the search was stopped before its end
  CellRef LastChosen;           // the cell chosen at the state reached (none at state 0)
  CellRef NextChosen;           // the cell the search would choose next (none once ended)
};

inline constexpr std::int64_t NoStop = INT64_MAX;

// `FindPath` stopped at state `stopAfter` (a stop below 0 counts as 0): the same lists and
// records, `NodeCount` and `ClosedMap` as at that moment of the complete search, with
// `PathList` empty and `PathLength` 0 unless the search ended at or before that state, when
// everything is its complete outcome. `trace`, when given, is filled for the state reached.
SearchProgress FindPathUntil(World& world, std::int64_t sx, std::int64_t sy, std::int64_t tx,
                             std::int64_t ty, std::int64_t stopAfter = NoStop,
                             SearchTrace* trace = nullptr);

}  // namespace quillfen
