#include "solver/Judgement.h"

#include <optional>
#include <string>

#include "core/Comparison.h"
#include "core/ComparisonScratch.h"
#include "core/OctileCost.h"
#include "core/Search.h"
#include "core/Verdict.h"
#include "core/WorldCopy.h"

namespace quillfen {
namespace {

std::string CostText(const std::optional<std::int32_t>& cost) {
  return cost ? std::to_string(*cost) : "none";
}

void WriteVerdict(const World& world, World& scratch, std::ostream& out) {
  CopySearchInputs(world, scratch);
  const AppState& state = scratch.State;
  const std::int64_t result =
      FindPath(scratch, state.StartX, state.StartY, state.TargetX, state.TargetY);
  const SearchVerdict verdict =
      JudgeSearch(scratch, result, state.StartX, state.StartY, state.TargetX, state.TargetY);
  const std::optional<double> octileCost = OctileCost(OctileGridOfWorld(scratch), state.StartX,
                                                      state.StartY, state.TargetX, state.TargetY);
  out << "pathcost " << verdict.PathCost << "\noptimalcost " << CostText(verdict.Optimum)
      << "\noctilecost " << OctileCostText(octileCost) << "\nverdict " << VerdictWord(verdict.Kind)
      << "\n";
}

void WriteComparison(const World& world, ComparisonScratch& scratch, std::ostream& out) {
  for (const ComparisonRow& row : CompareAll(world, scratch)) {
    out << "compare " << row.Heuristic << " " << row.Directions << " result " << row.Result
        << " nodecount " << row.NodeCount << " closedcount " << row.ClosedCount << " pathlength "
        << row.PathLength << " pathcost " << row.PathCost << " optimalcost "
        << CostText(row.Optimum) << " verdict " << VerdictWord(row.Kind) << "\n";
  }
}

}  // namespace

void WriteJudgement(const SolveOptions& options, const World& world, std::ostream& out) {
  if (!options.optimal && !options.compare) return;
  ComparisonScratch scratch;
  if (options.optimal) WriteVerdict(world, scratch.WorldOf(0, world.WallMap.Area()), out);
  if (options.compare) WriteComparison(world, scratch, out);
}

}  // namespace quillfen
