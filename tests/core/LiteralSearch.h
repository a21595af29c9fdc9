#pragma once

#include <cstdint>

#include "core/World.h"

namespace quillfen {

// The search exactly as the lists describe it: every choice of the next node and every
// look-up of a cell is a walk of the open list from first to last. Slow (quadratic in the
// open list), kept as the reference that the program's indexed search must match record for
// record.
std::int64_t FindPathLiteral(World& world, std::int64_t sx, std::int64_t sy, std::int64_t tx,
                             std::int64_t ty);

}  // namespace quillfen
