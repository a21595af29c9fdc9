#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "inspector/InspectorContent.h"

namespace quillfen {

// One line of the legend of the marks drawn over the scene, for a window to show as a swatch
// of the mark's colour beside its words.
struct LegendLine {
  std::uint32_t Red = 0;
  std::uint32_t Green = 0;
  std::uint32_t Blue = 0;
  std::string ColourName;  // "white", "orange", …
  std::string Meaning;
};

// Every mark the scene of a replayed state may carry: the replay's white, orange and cyan
// ones and those of the overlays.
std::vector<LegendLine> MarkLegendLines();

// The verdict as the window shows it: the sentence on the search, then what the overlays
// add.
std::string ShownVerdict(const InspectorContent& content);

}  // namespace quillfen
