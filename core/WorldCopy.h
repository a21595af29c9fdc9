#pragma once

#include "core/World.h"

namespace quillfen {

// Puts the inputs of a search, the state record and the wall map, into another world, so
// that a replay or a comparison can search there without touching the program's own lists,
// closed map or counters.
void CopySearchInputs(const World& from, World& to);

}  // namespace quillfen
