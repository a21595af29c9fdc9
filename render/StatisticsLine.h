#pragma once

#include <string>

#include "core/AppState.h"

namespace quillfen {

// The line at the scene's top-left corner, in Windows-1252: node count and path length of the
// last search.
std::string StatisticsText(const AppState& state);

}  // namespace quillfen
