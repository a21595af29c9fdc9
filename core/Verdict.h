#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SearchState.h"
#include "core/World.h"

namespace quillfen {

class CheapestCosts;

// What became of a complete search, checked in this order: a path was found at the least
// cost or dearer; or none was found because start and target are one cell, the target lies
// outside the grid, the target is a wall, no way reaches it from a start outside the grid or
// from one inside, or a way exists that the search cut off by closing a node it reached more
// cheaply without expanding it again. The search expands the start wherever it lies, so a
// start just beyond the grid's edge may still step into it and find a path.
enum class Verdict {
  Optimal,
  Dearer,
  SameCell,
  Outside,
  TargetWall,
  StartOutside,
  Unreachable,
  Cutoff
};

// "optimal" "dearer" "samecell" "outside" "targetwall" "outside" "unreachable" "cutoff": an
// end outside the grid is "outside" whichever end it is; the sentence says which.
std::string_view VerdictWord(Verdict verdict);

// The first cell along a cheapest way where the search's cost is higher than the cheapest
// cost, or which the search never reached (then `SearchCost` is none).
struct Divergence {
  CellRef Cell;
  std::optional<std::int32_t> SearchCost;
  std::int32_t CheapestCost = 0;
};

struct SearchVerdict {
  Verdict Kind = Verdict::Unreachable;
  std::int32_t PathCost = 0;  // G of the target's record; 0 without a path
  std::optional<std::int32_t> Optimum;
  std::optional<Divergence> FirstDivergence;  // for `Dearer` and `Cutoff`
  CellRef Start;
  CellRef Target;
};

// Judges the search whose outcome the world holds (its lists as a complete search left
// them) and whose result was `result`, from (sx, sy) to (tx, ty).
SearchVerdict JudgeSearch(const World& world, std::int64_t result, std::int64_t sx, std::int64_t sy,
                          std::int64_t tx, std::int64_t ty);

// The same with the least costs from the start already computed for the world's pattern, at
// least as far as the target (CheapestCosts); without a divergence where they were computed
// only as far as the target itself.
SearchVerdict JudgeSearch(const World& world, std::int64_t result, std::int64_t sx, std::int64_t sy,
                          std::int64_t tx, std::int64_t ty, const CheapestCosts& costs);

// The cheapest way, start first, that the divergence is named along; empty when the costs
// were not computed from `start` or no way reaches `target`. Where several ways are
// cheapest, it is walked back from the target, and each cell steps back to the cell its own
// search record (of the world's lists) came from when that step lies on a cheapest way;
// otherwise to the first cell of its neighbourhood (straight neighbours right, left, below,
// above, then the diagonals below right, above left, below left, above right) from which a
// cheapest way steps to it. So the way follows the search's own links wherever they are
// cheapest, and the divergence is where they first leave every cheapest way.
std::vector<CellRef> CheapestWay(const World& world, const CheapestCosts& costs, CellRef start,
                                 CellRef target);

// One plain English sentence with the found cost, the optimum and the percentage.
std::string VerdictSentence(const SearchVerdict& verdict);

}  // namespace quillfen
