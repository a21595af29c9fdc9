#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/World.h"

namespace quillfen {

// Maps made by the project itself for the tests and the benchmarks of large maps: seeded and
// deterministic, so a figure or a failure names its map by kind, size and seed.
enum class MapKind {
  Empty,
  Walls10,  // each cell a wall with probability 10 %
  Walls30,  // 30 %
  Maze,     // corridors one cell wide between walls one cell thick, one way between any two
  Rooms,    // rooms of 6 to 16 cells a side, each wall between two with one door
};

std::string_view NameOf(MapKind kind);

struct GeneratedMap {
  std::int64_t Width = 0;
  std::int64_t Height = 0;
  std::vector<std::uint8_t> Walls;  // row after row, 1 a wall

  bool IsWall(std::int64_t x, std::int64_t y) const {
    return Walls[static_cast<std::size_t>(y * Width + x)] != 0;
  }
};

GeneratedMap GenerateMap(MapKind kind, std::int64_t width, std::int64_t height, std::uint64_t seed);

// The map in the octile format, '.' free and '@' a wall.
std::string OctileText(const GeneratedMap& map);

// `lines` scenario lines ("version 1" first) between free cells of the map that a way joins,
// named `mapName`, in buckets of ten, each with the length the benchmarks' own rules give.
std::string ScenarioText(const GeneratedMap& map, const std::string& mapName, std::size_t lines,
                         std::uint64_t seed);

// A world for the whole map, as the solver makes one for a map larger than the window's grid
// (one column and row of walls beyond it), at start-up's state, the map's ends at the first
// and last free cells; and the map put into a world of the window that holds it.
std::unique_ptr<World> WholeMapWorld(const GeneratedMap& map);
void PutIntoWindowWorld(const GeneratedMap& map, World& world);

}  // namespace quillfen
