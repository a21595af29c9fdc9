#include "render/StatisticsLine.h"

#include "render/DecimalText.h"

namespace quillfen {

std::string StatisticsText(const AppState& state) {
  return "Knoten: " + DecimalText(state.NodeCount) +
         "   Pfadl\xE4nge: " + DecimalText(state.PathLength);
}

}  // namespace quillfen
