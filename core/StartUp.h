#pragma once

#include <cstdint>

#include "core/World.h"

namespace quillfen {

// The first start-up step, before the window opens: the layout area and the cell size.
void SetScreenGeometry(AppState& state);

// The rest of start-up once the control panel exists: flags, grid size, default start and
// target, and the two modes read back from the combo boxes. No search runs.
void InitialiseState(World& world, std::int64_t heuristicIndex, std::int64_t directionIndex);

// Both steps with the combo boxes at their initial items, as a freshly started program.
void InitialiseDefaultState(World& world);

}  // namespace quillfen
