#include "tests/support/GeneratedMaps.h"

#include <array>
#include <cstdio>
#include <random>

#include "core/MapEdits.h"
#include "core/OctileCost.h"
#include "core/StartUp.h"

namespace quillfen {
namespace {

using Random = std::mt19937_64;

// Uniform in [low, high] by plain arithmetic, the same on every standard library.
std::int64_t Between(Random& random, std::int64_t low, std::int64_t high) {
  return low + static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(high - low + 1));
}

void RandomWalls(GeneratedMap& map, Random& random, std::uint64_t percent) {
  for (std::uint8_t& cell : map.Walls) cell = random() % 100 < percent ? 1 : 0;
}

std::uint8_t& CellOf(GeneratedMap& map, std::int64_t x, std::int64_t y) {
  return map.Walls[static_cast<std::size_t>(y * map.Width + x)];
}

// Carved from walls between the cells of even column and even row, depth first.
void Maze(GeneratedMap& map, Random& random) {
  std::fill(map.Walls.begin(), map.Walls.end(), 1);
  std::vector<std::pair<std::int64_t, std::int64_t>> stack = {{0, 0}};
  CellOf(map, 0, 0) = 0;
  constexpr std::array<std::array<int, 2>, 4> Steps = {{{2, 0}, {-2, 0}, {0, 2}, {0, -2}}};
  while (!stack.empty()) {
    const auto [x, y] = stack.back();
    std::array<std::pair<std::int64_t, std::int64_t>, 4> next{};
    std::size_t count = 0;
    for (const auto& [dx, dy] : Steps) {
      const std::int64_t nx = x + dx;
      const std::int64_t ny = y + dy;
      if (nx >= 0 && ny >= 0 && nx < map.Width && ny < map.Height && CellOf(map, nx, ny) == 1) {
        next[count++] = {nx, ny};
      }
    }
    if (count == 0) {
      stack.pop_back();
      continue;
    }
    const auto [cx, cy] = next[static_cast<std::size_t>(Between(random, 0, count - 1))];
    CellOf(map, (x + cx) / 2, (y + cy) / 2) = 0;
    CellOf(map, cx, cy) = 0;
    stack.emplace_back(cx, cy);
  }
}

// The positions of the walls along one side: rooms of 6 to 16 cells between them.
std::vector<std::int64_t> RoomWalls(Random& random, std::int64_t side) {
  std::vector<std::int64_t> walls;
  for (std::int64_t at = Between(random, 6, 16); at < side - 6; at += Between(random, 7, 17)) {
    walls.push_back(at);
  }
  return walls;
}

void Rooms(GeneratedMap& map, Random& random) {
  std::fill(map.Walls.begin(), map.Walls.end(), 0);
  std::vector<std::int64_t> columns = RoomWalls(random, map.Width);
  std::vector<std::int64_t> rows = RoomWalls(random, map.Height);
  for (const std::int64_t x : columns) {
    for (std::int64_t y = 0; y < map.Height; ++y) CellOf(map, x, y) = 1;
  }
  for (const std::int64_t y : rows) {
    for (std::int64_t x = 0; x < map.Width; ++x) CellOf(map, x, y) = 1;
  }
  // One door in each stretch of wall between two crossings, so every room opens to each
  // neighbour.
  columns.push_back(map.Width);
  rows.push_back(map.Height);
  const auto doors = [&](const std::vector<std::int64_t>& walls,
                         const std::vector<std::int64_t>& across, bool vertical) {
    for (std::size_t w = 0; w + 1 < walls.size(); ++w) {
      std::int64_t from = 0;
      for (const std::int64_t to : across) {
        const std::int64_t door = Between(random, from, to - 1);
        if (vertical) {
          CellOf(map, walls[w], door) = 0;
        } else {
          CellOf(map, door, walls[w]) = 0;
        }
        from = to + 1;
      }
    }
  };
  doors(columns, rows, true);
  doors(rows, columns, false);
}

}  // namespace

std::string_view NameOf(MapKind kind) {
  constexpr std::array<std::string_view, 5> Names = {"empty", "walls10", "walls30", "maze",
                                                     "rooms"};
  return Names[static_cast<std::size_t>(kind)];
}

GeneratedMap GenerateMap(MapKind kind, std::int64_t width, std::int64_t height,
                         std::uint64_t seed) {
  GeneratedMap map{width, height,
                   std::vector<std::uint8_t>(static_cast<std::size_t>(width * height))};
  Random random(seed);
  switch (kind) {
    case MapKind::Empty:
      break;
    case MapKind::Walls10:
      RandomWalls(map, random, 10);
      break;
    case MapKind::Walls30:
      RandomWalls(map, random, 30);
      break;
    case MapKind::Maze:
      Maze(map, random);
      break;
    case MapKind::Rooms:
      Rooms(map, random);
      break;
  }
  return map;
}

std::string OctileText(const GeneratedMap& map) {
  std::string text = "type octile\nheight " + std::to_string(map.Height) + "\nwidth " +
                     std::to_string(map.Width) + "\nmap\n";
  text.reserve(text.size() + static_cast<std::size_t>((map.Width + 1) * map.Height));
  for (std::int64_t y = 0; y < map.Height; ++y) {
    for (std::int64_t x = 0; x < map.Width; ++x) text += map.IsWall(x, y) ? '@' : '.';
    text += '\n';
  }
  return text;
}

std::string ScenarioText(const GeneratedMap& map, const std::string& mapName, std::size_t lines,
                         std::uint64_t seed) {
  OctileGrid cells{map.Width, map.Height, {}};
  for (const std::uint8_t wall : map.Walls) cells.Free.push_back(wall != 0 ? 0 : 1);
  Random random(seed);
  const auto freeCell = [&] {
    while (true) {
      const std::int64_t x = Between(random, 0, map.Width - 1);
      const std::int64_t y = Between(random, 0, map.Height - 1);
      if (!map.IsWall(x, y)) return std::pair{x, y};
    }
  };
  std::string text = "version 1\n";
  for (std::size_t line = 0; line < lines;) {
    const auto [sx, sy] = freeCell();
    const auto [gx, gy] = freeCell();
    const std::optional<double> length = OctileCost(cells, sx, sy, gx, gy);
    if (!length) continue;  // only lines a way joins, as the benchmarks' own files hold
    std::array<char, 32> written{};
    std::snprintf(written.data(), written.size(), "%.8f", *length);
    text += std::to_string(line / 10) + "\t" + mapName + "\t" + std::to_string(map.Width) + "\t" +
            std::to_string(map.Height) + "\t" + std::to_string(sx) + "\t" + std::to_string(sy) +
            "\t" + std::to_string(gx) + "\t" + std::to_string(gy) + "\t" + written.data() + "\n";
    ++line;
  }
  return text;
}

std::unique_ptr<World> WholeMapWorld(const GeneratedMap& map) {
  auto world = std::make_unique<World>(WholeMapOf(CellArea{map.Width, map.Height}));
  InitialiseDefaultState(*world);
  world->State.FieldSize = SmallestFieldSize;
  world->State.Columns = map.Width;
  world->State.Rows = map.Height;
  const CellArea area = world->WallMap.Area();
  for (std::int64_t x = 0; x < area.Columns; ++x) {
    for (std::int64_t y = 0; y < area.Rows; ++y) {
      SetWall(*world, x, y, x >= map.Width || y >= map.Height || map.IsWall(x, y) ? 1 : 0);
    }
  }
  return world;
}

void PutIntoWindowWorld(const GeneratedMap& map, World& world) {
  for (std::int64_t x = 0; x < MapColumns; ++x) {
    for (std::int64_t y = 0; y < MapRows; ++y) {
      SetWall(world, x, y, x >= map.Width || y >= map.Height || map.IsWall(x, y) ? 1 : 0);
    }
  }
}

}  // namespace quillfen
