#pragma once

#include <span>
#include <string_view>

#include "core/AppState.h"
#include "core/SearchOverlays.h"
#include "platform/Colour.h"
#include "platform/Surface.h"

namespace quillfen {

// Colours of the reasons drawn over a state, apart from the scene's own and from the white,
// orange and cyan marks of the replay.
inline constexpr Colour TieMarkColour = RgbColour(255, 255, 0);
inline constexpr Colour ChosenTieMarkColour = RgbColour(255, 0, 255);
inline constexpr Colour OverestimateMarkColour = RgbColour(255, 160, 200);
inline constexpr Colour ReachedRegionColour = RgbColour(160, 110, 255);
inline constexpr Colour FellBehindMarkColour = RgbColour(80, 160, 255);

// Draws the overlays over a state's scene, in this order: the reached region's edge (a line
// along each side of a reached cell where the next cell was not reached) and a box inset by
// one pixel in each wall that bounds it; a cross corner to corner in each cell the heuristic
// overestimates; a box on the edge of each tied open record, the one chosen from them in its
// own colour; a box on the edge and one inset by one pixel where a cut-off search fell
// behind. The ties' boxes lie on the cells' edges, outside the replay marks inset by one, so
// the orange mark of the next choice stays visible inside the magenta one. Leaves the drawing
// mode outlined.
void DrawSearchOverlays(Surface& surface, const AppState& state, const SearchOverlays& overlays);

// One line of the legend the inspector shows: a mark and what it means.
struct LegendEntry {
  Colour MarkColour;
  std::string_view ColourName;
  std::string_view Meaning;
};

// Every mark drawn over a state, the replay's and the overlays', in the order of the legend.
std::span<const LegendEntry> MarkLegend();

}  // namespace quillfen
