#pragma once

#include <cstdint>
#include <vector>

#include "tests/robustness/driver/UserAction.h"

namespace quillfen {

// A random user at work: starts by moving the track bar to `cellSizeStep` and then mixes
// clicks on every control, combo box, track bar and check box changes, other window events,
// held key combinations (held over several frames), pointer moves inside the grid, over the
// panel and out of the window, and now and then a lost foreground, Escape or a close request,
// until `frames` frames have run. Most frames stay at the starting cell size. The same seed
// gives the same list.
std::vector<UserAction> RandomUserSession(std::uint64_t seed, std::int64_t cellSizeStep,
                                          std::int64_t frames);

}  // namespace quillfen
