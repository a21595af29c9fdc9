#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "core/Grid.h"
#include "core/Search.h"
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

// The stored result and counters are those of a search on the map as it stands now.
inline void ExpectResultOfASearchNow(World& world) {
  const std::int64_t found = world.State.PathFound;
  const std::int64_t nodes = world.State.NodeCount;
  const auto path = PathCells(world);
  const AppState& s = world.State;
  EXPECT_EQ(FindPath(world, s.StartX, s.StartY, s.TargetX, s.TargetY), found);
  EXPECT_EQ(world.State.NodeCount, nodes);
  EXPECT_EQ(PathCells(world), path);
}

}  // namespace quillfen
