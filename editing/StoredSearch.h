#pragma once

#include "core/World.h"

namespace quillfen {

// Searches from the current start to the current target and keeps the result in `PathFound`.
void SearchAndStoreResult(World& world);

// The same, but only while Autopath is ticked (exactly 1).
void SearchIfAutopath(World& world);

}  // namespace quillfen
