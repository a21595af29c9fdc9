#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/World.h"

namespace quillfen {

// The least cost from every cell to one target over the steps the search offers under the
// world's neighbour pattern: one Dijkstra from the target, walking each move backwards. A
// step's guard is read where the step starts, as the search reads it, so a diagonal that the
// no-cutting pattern refuses from one side is refused here only from that side.
class RemainingCosts {
 public:
  RemainingCosts(const World& world, std::int64_t tx, std::int64_t ty);

  // None for a cell from which no way reaches the target, and for every cell outside the
  // cells a start may take.
  std::optional<std::int32_t> At(std::int64_t x, std::int64_t y) const;

 private:
  static constexpr std::int32_t Unreached = -1;

  std::vector<std::int32_t> costs_;  // per map index
};

}  // namespace quillfen
