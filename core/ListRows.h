#pragma once

#include <cstdint>
#include <optional>

#include "core/SearchState.h"

namespace quillfen {

// One record of the open or the closed list as the inspector lists it.
struct ListRow {
  std::uint32_t Insertion = 0;  // insertion number into the open list; 0 for the start record
  CellRef Cell;
  std::int32_t F = 0;
  std::int32_t G = 0;
  std::int32_t H = 0;
  CellRef Parent;                      // none for the start record
  std::optional<ClosedOrigin> Origin;  // closed records only

  friend bool operator==(const ListRow&, const ListRow&) = default;
};

}  // namespace quillfen
