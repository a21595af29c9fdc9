#pragma once

#include "core/SearchOverlays.h"
#include "core/SearchState.h"
#include "core/World.h"
#include "solver/SolveOptions.h"

namespace quillfen {

// The overlays the options ask for over the picture of the world's search, which stands at
// `progress`: the ties of a stopped state, the overestimates of the map, and the region of
// the complete search, searched again on a copy when the world's was stopped.
SearchOverlays OverlaysAsAsked(const SolveOptions& options, const World& world,
                               const SearchProgress& progress);

}  // namespace quillfen
