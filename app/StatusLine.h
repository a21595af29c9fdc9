#pragma once

#include <string_view>

#include "core/World.h"
#include "platform/Toolkit.h"

namespace quillfen {

inline constexpr std::string_view ValidPathText = "               Valid path!";
inline constexpr std::string_view NoPathText = "         NO PATH FOUND!";

// What the status field shows. The toolkit cannot be asked, so the loop remembers what it
// last wrote there.
struct StatusLine {
  enum class Shown { Nothing, ValidPath, NoPath };
  Shown Showing = Shown::Nothing;
};

// Brings the status field in line with `PathFound` once any search has run. Before that the
// field stays empty.
void UpdateStatusLine(const World& world, Toolkit& toolkit, StatusLine& status);

}  // namespace quillfen
