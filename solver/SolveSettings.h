#pragma once

#include <string>

#include "core/World.h"
#include "solver/SolveOptions.h"

namespace quillfen {

// Why --start or --target lies beyond the cells a start or target may take on the world's
// map (the grid of the smallest cell size, or a whole map's grid), or an empty text.
std::string EndsBeyondTheMap(const SolveOptions& options, const World& world);

// The command line's settings over those of the map: the cell size first, as the track bar
// changes it (walls, start and target keep their cells), then heuristic, pattern, start and
// target.
void ApplySettings(const SolveOptions& options, World& world);

}  // namespace quillfen
