#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/Toolkit.h"

namespace quillfen {

// One row of the panel's creation table: the control, the items a combo box gets, the top
// position of a track bar, and the state set right after creation.
struct PanelEntry {
  ControlSpec Spec;
  std::span<const std::string_view> ComboItems;
  int TrackBarMaximum = 0;
  std::optional<std::int64_t> InitialState;
};

// The panel in creation order.
std::span<const PanelEntry> PanelTable();

// Creates every control of the table in order, each one's items, range and initial state
// directly after the control itself.
void CreateControlPanel(Toolkit& toolkit);

}  // namespace quillfen
