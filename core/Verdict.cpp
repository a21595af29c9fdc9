#include "core/Verdict.h"

#include <sstream>
#include <vector>

#include "core/Grid.h"
#include "core/Moves.h"
#include "core/OptimalCost.h"

namespace quillfen {
namespace {

// The search's record of each cell, open or closed; a cell has at most one of them.
class RecordsByCell {
 public:
  explicit RecordsByCell(const World& world)
      : walls_(world.WallMap), records_(world.WallMap.Size(), nullptr) {
    auto keep = [&](const PathNode& node) {
      if (walls_.Holds(node.X, node.Y)) records_[walls_.IndexOf(node.X, node.Y)] = &node;
    };
    world.ClosedList.ForEach(keep);
    world.OpenList.ForEach(keep);
  }

  const PathNode* At(std::int64_t x, std::int64_t y) const {
    return walls_.Holds(x, y) ? records_[walls_.IndexOf(x, y)] : nullptr;
  }

 private:
  const CellMap& walls_;  // only for where its cells lie
  std::vector<const PathNode*> records_;
};

// The same for one cell, without a table of every cell's: a verdict on a search that found its
// path at the least cost reads no other record.
const PathNode* RecordOf(const World& world, CellRef cell) {
  if (!world.WallMap.Holds(cell.X, cell.Y)) return nullptr;
  const PathNode* found = nullptr;
  auto keep = [&](const PathNode& node) {
    if (node.X == cell.X && node.Y == cell.Y) found = &node;
  };
  world.ClosedList.ForEach(keep);
  world.OpenList.ForEach(keep);
  return found;
}

bool IsCheapestStep(const World& world, const CheapestCosts& costs, CellRef from, CellRef to) {
  const auto fromCost = costs.At(from.X, from.Y);
  const auto toCost = costs.At(to.X, to.Y);
  const auto step = OfferedStepCost(world, from.X, from.Y, to.X, to.Y);
  return fromCost && toCost && step && *fromCost + *step == *toCost;
}

// The cheapest way of `CheapestWay`, with the search's records already gathered.
std::vector<CellRef> CheapestWayOf(const World& world, const CheapestCosts& costs,
                                   const RecordsByCell& records, CellRef start, CellRef target) {
  std::vector<CellRef> way = {target};
  CellRef cell = target;
  while (cell != start) {
    CellRef previous;
    const PathNode* record = records.At(cell.X, cell.Y);
    if (record != nullptr && record->Parent != nullptr) {
      const CellRef parent{record->Parent->X, record->Parent->Y};
      if (IsCheapestStep(world, costs, parent, cell)) previous = parent;
    }
    // The neighbourhood in the order of the pattern "Eight".
    for (std::size_t i = 0; i < EightMoves.size() && !previous.Valid(); ++i) {
      const CellRef candidate{cell.X - EightMoves[i].Dx, cell.Y - EightMoves[i].Dy};
      if (IsCheapestStep(world, costs, candidate, cell)) previous = candidate;
    }
    if (!previous.Valid()) return {};  // only when the costs were not computed from `start`
    way.push_back(previous);
    cell = previous;
  }
  return {way.rbegin(), way.rend()};
}

std::optional<Divergence> FindDivergence(const World& world, const CheapestCosts& costs,
                                         const RecordsByCell& records, CellRef start,
                                         CellRef target) {
  for (const CellRef cell : CheapestWayOf(world, costs, records, start, target)) {
    const std::int32_t cheapest = *costs.At(cell.X, cell.Y);
    const PathNode* record = records.At(cell.X, cell.Y);
    if (record == nullptr) return Divergence{cell, std::nullopt, cheapest};
    if (record->G > cheapest) return Divergence{cell, record->G, cheapest};
  }
  return std::nullopt;
}

Verdict KindWithoutPath(const World& world, const SearchVerdict& verdict) {
  const CellRef target = verdict.Target;
  if (verdict.Start == target) return Verdict::SameCell;
  if (!InSearchableGrid(world.State, target.X, target.Y)) return Verdict::Outside;
  if (IsWall(world.WallMap(target.X, target.Y))) return Verdict::TargetWall;
  if (!verdict.Optimum) {
    return InSearchableGrid(world.State, verdict.Start.X, verdict.Start.Y) ? Verdict::Unreachable
                                                                           : Verdict::StartOutside;
  }
  return Verdict::Cutoff;
}

std::string CellText(CellRef cell) {
  return std::string("(") + std::to_string(cell.X) + ", " + std::to_string(cell.Y) + ")";
}

// How much dearer `cost` is than `optimum`, in per cent rounded to one decimal; whole numbers
// without the decimal.
std::string PercentMore(std::int32_t cost, std::int32_t optimum) {
  if (optimum <= 0) return "0";
  const std::int64_t tenths = (2000LL * (cost - optimum) + optimum) / (2LL * optimum);
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) text += '.' + std::to_string(tenths % 10);
  return text;
}

std::string DivergenceClause(const std::optional<Divergence>& divergence) {
  if (!divergence) return "";
  const std::string cell = CellText(divergence->Cell);
  const std::string cheapest = std::to_string(divergence->CheapestCost);
  if (!divergence->SearchCost) {
    return "; the search never reached " + cell + ", which the cheapest way reaches for " +
           cheapest;
  }
  return "; the search first fell behind at " + cell + ", which it reached for " +
         std::to_string(*divergence->SearchCost) + " instead of " + cheapest;
}

}  // namespace

std::string_view VerdictWord(Verdict verdict) {
  switch (verdict) {
    case Verdict::Optimal:
      return "optimal";
    case Verdict::Dearer:
      return "dearer";
    case Verdict::SameCell:
      return "samecell";
    case Verdict::Outside:
      return "outside";
    case Verdict::TargetWall:
      return "targetwall";
    case Verdict::StartOutside:
      return "outside";
    case Verdict::Unreachable:
      return "unreachable";
    case Verdict::Cutoff:
      return "cutoff";
  }
  return "unreachable";
}

std::vector<CellRef> CheapestWay(const World& world, const CheapestCosts& costs, CellRef start,
                                 CellRef target) {
  return CheapestWayOf(world, costs, RecordsByCell(world), start, target);
}

SearchVerdict JudgeSearch(const World& world, std::int64_t result, std::int64_t sx, std::int64_t sy,
                          std::int64_t tx, std::int64_t ty) {
  return JudgeSearch(world, result, sx, sy, tx, ty, CheapestCosts(world, sx, sy, tx, ty));
}

SearchVerdict JudgeSearch(const World& world, std::int64_t result, std::int64_t sx, std::int64_t sy,
                          std::int64_t tx, std::int64_t ty, const CheapestCosts& costs) {
  SearchVerdict verdict;
  verdict.Start = {sx, sy};
  verdict.Target = {tx, ty};
  verdict.Optimum = verdict.Start == verdict.Target ? 0 : costs.At(tx, ty);
  if (result != 0) {
    // The search ended on the target's closed record, so the target has one.
    if (const PathNode* record = RecordOf(world, verdict.Target)) verdict.PathCost = record->G;
    const bool cheapest = verdict.Optimum && verdict.PathCost <= *verdict.Optimum;
    verdict.Kind = cheapest ? Verdict::Optimal : Verdict::Dearer;
  } else {
    verdict.Kind = KindWithoutPath(world, verdict);
  }
  if ((verdict.Kind == Verdict::Dearer || verdict.Kind == Verdict::Cutoff) && verdict.Optimum &&
      costs.KnowsEveryCheapestWay()) {
    verdict.FirstDivergence =
        FindDivergence(world, costs, RecordsByCell(world), verdict.Start, verdict.Target);
  }
  return verdict;
}

std::string VerdictSentence(const SearchVerdict& verdict) {
  const std::string cost = std::to_string(verdict.PathCost);
  const std::string optimum = verdict.Optimum ? std::to_string(*verdict.Optimum) : "none";
  switch (verdict.Kind) {
    case Verdict::Optimal:
      return "The path costs " + cost + ", the same as the cheapest way (" + optimum +
             "), 0 % more.";
    case Verdict::Dearer:
      if (!verdict.Optimum) return "The path costs " + cost + ", but no cheapest way is known.";
      return "The path costs " + cost + ", " + PercentMore(verdict.PathCost, *verdict.Optimum) +
             " % more than the cheapest way (" + optimum + ")" +
             DivergenceClause(verdict.FirstDivergence) + ".";
    case Verdict::SameCell:
      return "No path was found: the start is the target " + CellText(verdict.Target) +
             ", which the cheapest way reaches for 0, but the search never ends on its start.";
    case Verdict::Outside:
      return "No path was found: the target " + CellText(verdict.Target) +
             " lies outside the searchable grid at this cell size, so no way reaches it.";
    case Verdict::TargetWall:
      return "No path was found: the target " + CellText(verdict.Target) +
             " is a wall, so no way reaches it.";
    case Verdict::StartOutside:
      return "No path was found: the start " + CellText(verdict.Start) +
             " lies outside the searchable grid at this cell size, and no way of the allowed "
             "moves leads from it to the target " +
             CellText(verdict.Target) + ".";
    case Verdict::Unreachable:
      return "No path was found: no way of the allowed moves leads from the start " +
             CellText(verdict.Start) + " to the target " + CellText(verdict.Target) + ".";
    case Verdict::Cutoff:
      if (!verdict.FirstDivergence) {
        return "No path was found although the cheapest way costs " + optimum +
               "; the search reached every cell of that way at its cheapest cost.";
      }
      return "No path was found although the cheapest way costs " + optimum +
             DivergenceClause(verdict.FirstDivergence) +
             ", and nodes moved straight into the closed list are never expanded.";
  }
  return "";
}

}  // namespace quillfen
