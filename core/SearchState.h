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
