#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/Grid.h"
#include "core/StartUp.h"
#include "core/World.h"

namespace quillfen {

// A freshly started world, optionally at another cell size (track-bar step 0 to 15).
inline void StartWorld(World& world, std::int64_t fieldSizeStep = 7) {
  InitialiseDefaultState(world);
  ChangeFieldSize(world.State, fieldSizeStep);
  PlaceStartAndTarget(world.State);
}

// A value no search leaves in `NodeCount`, to tell whether a search ran.
inline constexpr std::int64_t NoSearchMarker = -12345;

inline std::vector<std::pair<std::int64_t, std::int64_t>> PathCells(const World& world) {
  std::vector<std::pair<std::int64_t, std::int64_t>> cells;
  world.PathList.ForEach([&](const PathNode& node) { cells.emplace_back(node.X, node.Y); });
  return cells;
}

}  // namespace quillfen
