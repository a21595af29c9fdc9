/*
 * Turns the mark legend's entries into lines holding plain colour numbers and strings of their
 * own, and joins the verdict's two texts for display.
 */
#include "inspector/OverlayLegend.h"

#include "render/SearchOverlayMarks.h"

namespace quillfen {

std::vector<LegendLine> MarkLegendLines() {
  std::vector<LegendLine> lines;
  for (const LegendEntry& entry : MarkLegend()) {
    const Colour colour = entry.MarkColour;
    lines.push_back({colour.Red(), colour.Green(), colour.Blue(), std::string(entry.ColourName),
                     std::string(entry.Meaning)});
  }
  return lines;
}

std::string ShownVerdict(const InspectorContent& content) {
  // Without this return the text would end in a stray space.
  if (content.OverlayText.empty()) return content.VerdictText;
  return content.VerdictText + " " + content.OverlayText;
}

}  // namespace quillfen
