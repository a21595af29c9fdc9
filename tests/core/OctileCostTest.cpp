#include "core/OctileCost.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/support/GeneratedMaps.h"

namespace quillfen {
namespace {

OctileGrid GridOf(const std::vector<std::string>& rows) {
  OctileGrid grid{
      static_cast<std::int64_t>(rows[0].size()), static_cast<std::int64_t>(rows.size()), {}};
  for (const std::string& row : rows) {
    for (const char cell : row) grid.Free.push_back(cell == '.' ? 1 : 0);
  }
  return grid;
}

// Costs worked out by hand.
TEST(OctileCost, SmallMapsByHand) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    std::int64_t sx, sy, gx, gy;
    std::string cost;
  };
  const std::vector<Case> cases = {
      {"straight along a row", {"...."}, 0, 0, 3, 0, "3.00000000"},
      {"one diagonal, from column and row 0", {"..", ".."}, 0, 0, 1, 1, "1.41421356"},
      {"two diagonals", {"...", "...", "..."}, 0, 0, 2, 2, "2.82842712"},
      {"a diagonal and two straight steps", {"....", "...."}, 0, 0, 3, 1, "3.41421356"},
      {"no corner cut past one wall", {".@", ".."}, 0, 0, 1, 1, "2.00000000"},
      {"no corner cut past the other wall", {"..", "@."}, 0, 0, 1, 1, "2.00000000"},
      {"round a bar: diagonals past its ends would cut",
       {".....", ".@@@.", "....."},
       0,
       1,
       4,
       1,
       "6.00000000"},
      {"the same cell", {"..."}, 1, 0, 1, 0, "0.00000000"},
      {"walled off", {".@."}, 0, 0, 2, 0, "none"},
      {"start on a wall", {"@.."}, 0, 0, 2, 0, "none"},
      {"goal outside", {"..."}, 0, 0, 3, 0, "none"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OctileCostText(OctileCost(GridOf(c.rows), c.sx, c.sy, c.gx, c.gy)), c.cost) << c.what;
  }
}

// Every cell's cost relaxed over every step until nothing changes: slow, but shares nothing
// with the queue of the cost under test.
std::vector<double> RelaxedCosts(const OctileGrid& grid, std::int64_t sx, std::int64_t sy) {
  const double unreached = INFINITY;
  std::vector<double> costs(grid.Free.size(), unreached);
  costs[static_cast<std::size_t>(sy * grid.Width + sx)] = 0.0;
  for (bool changed = true; changed;) {
    changed = false;
    for (std::int64_t y = 0; y < grid.Height; ++y) {
      for (std::int64_t x = 0; x < grid.Width; ++x) {
        if (!grid.IsFree(x, y)) continue;
        double& cost = costs[static_cast<std::size_t>(y * grid.Width + x)];
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const std::int64_t fx = x - dx;
            const std::int64_t fy = y - dy;
            if ((dx == 0 && dy == 0) || !grid.IsFree(fx, fy)) continue;
            if (dx != 0 && dy != 0 && (!grid.IsFree(fx + dx, fy) || !grid.IsFree(fx, fy + dy))) {
              continue;
            }
            const double via = costs[static_cast<std::size_t>(fy * grid.Width + fx)] +
                               (dx != 0 && dy != 0 ? std::sqrt(2.0) : 1.0);
            if (via < cost - 1e-12) {
              cost = via;
              changed = true;
            }
          }
        }
      }
    }
  }
  return costs;
}

TEST(OctileCost, AgreesWithRelaxationOnGeneratedMaps) {
  std::mt19937_64 random(7);
  for (const auto& [width, height, percent] :
       {std::tuple{17, 9, 10}, std::tuple{9, 23, 30}, std::tuple{31, 31, 35}, {1, 12, 0}}) {
    OctileGrid grid{width, height, {}};
    for (std::int64_t i = 0; i < width * height; ++i) {
      grid.Free.push_back(std::uniform_int_distribution<int>(0, 99)(random) < percent ? 0 : 1);
    }
    grid.Free[0] = 1;
    const std::vector<double> costs = RelaxedCosts(grid, 0, 0);
    for (std::int64_t y = 0; y < height; ++y) {
      for (std::int64_t x = 0; x < width; ++x) {
        const double expected = costs[static_cast<std::size_t>(y * width + x)];
        const std::optional<double> got = OctileCost(grid, 0, 0, x, y);
        if (std::isinf(expected)) {
          EXPECT_FALSE(got) << width << "x" << height << " at " << x << " " << y;
        } else {
          ASSERT_TRUE(got) << width << "x" << height << " at " << x << " " << y;
          EXPECT_NEAR(*got, expected, 1e-9) << width << "x" << height << " at " << x << " " << y;
        }
      }
    }
  }
}

// Dijkstra's algorithm over the same steps in the same precision, every cell taken in order
// of its cost from a plain list: the cost each cell ends with is the least rounded sum of
// steps over the ways that reach it. Infinite where no way leads.
std::vector<double> DijkstraCosts(const OctileGrid& grid, std::int64_t sx, std::int64_t sy) {
  const auto index = [&grid](std::int64_t x, std::int64_t y) {
    return static_cast<std::size_t>(y * grid.Width + x);
  };
  std::vector<double> costs(grid.Free.size(), INFINITY);
  std::vector<bool> taken(grid.Free.size(), false);
  costs[index(sx, sy)] = 0.0;
  for (;;) {
    std::size_t cell = costs.size();
    for (std::size_t i = 0; i < costs.size(); ++i) {
      if (!taken[i] && !std::isinf(costs[i]) && (cell == costs.size() || costs[i] < costs[cell])) {
        cell = i;
      }
    }
    if (cell == costs.size()) return costs;
    taken[cell] = true;
    const auto x = static_cast<std::int64_t>(cell) % grid.Width;
    const auto y = static_cast<std::int64_t>(cell) / grid.Width;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if ((dx == 0 && dy == 0) || !grid.IsFree(x + dx, y + dy)) continue;
        if (dx != 0 && dy != 0 && (!grid.IsFree(x + dx, y) || !grid.IsFree(x, y + dy))) continue;
        const double via = costs[cell] + (dx != 0 && dy != 0 ? std::sqrt(2.0) : 1.0);
        costs[index(x + dx, y + dy)] = std::min(costs[index(x + dx, y + dy)], via);
      }
    }
  }
}

std::uint64_t BitsOf(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// The search towards the goal finds Dijkstra's cost to the last bit, however the ways of the
// same length add their steps, on open ground and random walls, and none where no way leads;
// one search kept through all of them, from grid to grid of other sizes, as a scenario run
// keeps it.
TEST(OctileCost, IsDijkstrasCostToTheLastBit) {
  std::mt19937_64 random(23);
  OctileCostSearch search;
  std::size_t none = 0;
  for (const auto& [width, height, percent] : {std::tuple{40, 30, 0},
                                               std::tuple{45, 37, 10},
                                               std::tuple{45, 37, 25},
                                               {33, 41, 30},
                                               {50, 20, 42}}) {
    OctileGrid grid{width, height, {}};
    for (std::int64_t i = 0; i < std::int64_t{width} * height; ++i) {
      grid.Free.push_back(std::uniform_int_distribution<int>(0, 99)(random) < percent ? 0 : 1);
    }
    const auto any = [&](std::int64_t size) {
      return std::uniform_int_distribution<std::int64_t>(0, size - 1)(random);
    };
    for (int start = 0; start < 4; ++start) {
      const std::int64_t sx = any(width), sy = any(height);
      if (!grid.IsFree(sx, sy)) continue;
      const std::vector<double> costs = DijkstraCosts(grid, sx, sy);
      for (int goal = 0; goal < 40; ++goal) {
        const std::int64_t gx = any(width), gy = any(height);
        const double expected = costs[static_cast<std::size_t>(gy * width + gx)];
        const std::optional<double> got = search.Cost(grid, sx, sy, gx, gy);
        none += std::isinf(expected) ? 1 : 0;
        ASSERT_EQ(got.has_value(), !std::isinf(expected))
            << sx << " " << sy << " " << gx << " " << gy;
        if (got) {
          EXPECT_EQ(BitsOf(*got), BitsOf(expected)) << *got << " against " << expected << " from "
                                                    << sx << " " << sy << " to " << gx << " " << gy;
        }
      }
    }
  }
  EXPECT_GT(none, 0u);  // walls and walled-in ends on the densest map
}

// The project's maze of one-cell corridors above, with `openings` cells more made free at
// random, where diagonals and loops appear; and a walled-in room in the last rows, an area of
// its own.
OctileGrid MazeGrid(std::int64_t width, std::int64_t height, int openings,
                    std::mt19937_64& random) {
  const GeneratedMap maze = GenerateMap(MapKind::Maze, width, height - 4, random());
  OctileGrid grid{width, height,
                  std::vector<std::uint8_t>(static_cast<std::size_t>(width * height), 0)};
  const auto cell = [&grid](std::int64_t x, std::int64_t y) -> std::uint8_t& {
    return grid.Free[static_cast<std::size_t>(y * grid.Width + x)];
  };
  for (std::int64_t y = 0; y < maze.Height; ++y) {
    for (std::int64_t x = 0; x < width; ++x) cell(x, y) = maze.IsWall(x, y) ? 0 : 1;
  }
  for (int i = 0; i < openings; ++i) {
    cell(std::uniform_int_distribution<std::int64_t>(0, width - 1)(random),
         std::uniform_int_distribution<std::int64_t>(0, height - 5)(random)) = 1;
  }
  for (std::int64_t x = 1; x < width - 1; ++x) cell(x, height - 2) = 1;
  return grid;
}

// On mazes, where the search's estimate comes from landmarks measured once the grid has
// served a few calls, the cost is still Dijkstra's to the last bit, between any two cells of
// the corridors, and none between them and the room apart.
TEST(OctileCost, KeepsDijkstrasCostOnMazes) {
  std::mt19937_64 random(41);
  OctileCostSearch search;
  for (const auto& [width, height, openings] :
       {std::tuple{41, 35, 0}, std::tuple{41, 35, 40}, std::tuple{60, 25, 150}}) {
    const OctileGrid grid = MazeGrid(width, height, openings, random);
    const auto any = [&](std::int64_t size) {
      return std::uniform_int_distribution<std::int64_t>(0, size - 1)(random);
    };
    for (int start = 0; start < 6; ++start) {
      std::int64_t sx = any(width), sy = any(height);
      if (start == 0) sx = 1, sy = height - 2;  // in the room
      if (!grid.IsFree(sx, sy)) continue;
      const std::vector<double> costs = DijkstraCosts(grid, sx, sy);
      for (int goal = 0; goal < 30; ++goal) {
        const std::int64_t gx = any(width), gy = any(height);
        if (!grid.IsFree(gx, gy)) continue;
        const double expected = costs[static_cast<std::size_t>(gy * width + gx)];
        const std::optional<double> got = search.Cost(grid, sx, sy, gx, gy);
        ASSERT_EQ(got.has_value(), !std::isinf(expected))
            << sx << " " << sy << " " << gx << " " << gy;
        if (got) {
          EXPECT_EQ(BitsOf(*got), BitsOf(expected)) << *got << " against " << expected << " from "
                                                    << sx << " " << sy << " to " << gx << " " << gy;
        }
      }
    }
  }
}

TEST(OctileCost, LengthsAgreeWithinTheBenchmarksTolerance) {
  EXPECT_TRUE(LengthAgrees("14.24264069", 14.242640687));
  EXPECT_TRUE(LengthAgrees("14.247", 14.242640687));
  EXPECT_FALSE(LengthAgrees("14.2480", 14.242640687));
  EXPECT_FALSE(LengthAgrees("14.24", std::nullopt));
  EXPECT_FALSE(LengthAgrees("-1", 3.0));
  EXPECT_FALSE(LengthAgrees("3x", 3.0));
  EXPECT_FALSE(LengthAgrees("", 0.0));
}

}  // namespace
}  // namespace quillfen
