#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/SearchState.h"
#include "core/Verdict.h"
#include "core/World.h"

namespace quillfen {

// Which of the reasons drawn over a search's scene are asked for.
struct OverlaySwitches {
  bool Ties = false;           // the open records that share the lowest F
  bool Overestimates = false;  // the cells whose H is above their least remaining cost
  bool NoPath = false;         // where a search without a path got to, and what stopped it
  bool Any() const { return Ties || Overestimates || NoPath; }
  friend bool operator==(const OverlaySwitches&, const OverlaySwitches&) = default;
};

// The open records that share the lowest F at a stopped state, in list order; `Chosen` is
// the one the search takes from them next, the earliest inserted (none where it is to be
// guessed: then every tied record looks alike).
struct TieMarks {
  std::int32_t LowestF = 0;
  std::vector<CellRef> Tied;
  CellRef Chosen;
};

// The cells where the heuristic's H is larger than the least remaining cost to the target
// over the same moves, and by how much at most.
struct OverestimateMarks {
  std::vector<CellRef> Cells;
  std::int32_t LargestExcess = 0;
  CellRef Largest;  // a cell with the largest excess, the first in column order
};

// Where a complete search without a path got to: the cells it has a record of, the walls a
// move of its pattern from them steps onto, and for a cut-off search the first cell of a
// cheapest way where it fell behind.
struct NoPathMarks {
  CellArea Area;               // the cells `Reached` covers, column after column
  std::vector<bool> Reached;   // Area.Columns * Area.Rows, x * Area.Rows + y
  std::vector<CellRef> Walls;  // in column order
  CellRef FellBehind;
  bool Contains(std::int64_t x, std::int64_t y) const {
    return Area.Contains(x, y) && Reached[static_cast<std::size_t>(x * Area.Rows + y)];
  }
};

// Everything drawn over one state's scene; each part only when switched on and meaningful.
struct SearchOverlays {
  std::optional<TieMarks> Ties;
  std::optional<OverestimateMarks> Overestimates;
  std::optional<NoPathMarks> NoPath;
  bool Any() const { return Ties || Overestimates || NoPath; }
};

// The ties of the world's open list at a state that has a next choice; none when the list is
// empty.
std::optional<TieMarks> FindTies(const World& stopped);

// H of each cell, as the heuristic of the world's state gives it.
using CellHeuristic = std::function<std::int32_t(std::int64_t x, std::int64_t y)>;
CellHeuristic HeuristicOf(const AppState& state);

// Every cell of the searchable grid a step may end on, and the start, whose H (by
// `heuristic`) exceeds its least remaining cost to the state's target.
OverestimateMarks FindOverestimates(const World& world, const CellHeuristic& heuristic);
OverestimateMarks FindOverestimates(const World& world);

// For a complete search (its lists as it left them) judged `verdict`: the marks of the
// verdicts "unreachable", "targetwall" and "cutoff", none for every other.
std::optional<NoPathMarks> FindNoPathRegion(const World& complete, const SearchVerdict& verdict);

// What the verdict adds about the overestimates: their count and largest excess, and that
// they are why a dearer path was found.
std::string OverestimateSentence(const OverestimateMarks& marks, Verdict verdict);

// The parts `switches` asks for: the ties of the shown state (when it has a next choice), the
// overestimates of its map, and the region of the complete search and its verdict.
SearchOverlays GatherOverlays(const OverlaySwitches& switches, const World& shown, CellRef next,
                              const World& complete, const SearchVerdict& verdict);

}  // namespace quillfen
