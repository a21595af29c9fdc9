#pragma once

#include <ostream>

#include "core/World.h"
#include "solver/SolveOptions.h"

namespace quillfen {

// The lines --optimal and --compare ask for, about the world's map, start, target, cell size
// and modes:
//   pathcost C / optimalcost C|none / verdict WORD
// for the complete search (also when the search shown was stopped), then one line per
// heuristic and pattern, heuristic outer:
//   compare H D result R nodecount N closedcount C pathlength L pathcost P optimalcost O
//   verdict V
// The world is left as it is.
void WriteJudgement(const SolveOptions& options, const World& world, std::ostream& out);

}  // namespace quillfen
