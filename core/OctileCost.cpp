#include "core/OctileCost.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <queue>
#include <utility>

#include "core/Moves.h"

namespace quillfen {
namespace {

constexpr double Diagonal = 1.4142135623730951;
constexpr double Unreached = std::numeric_limits<double>::infinity();
constexpr double Tolerance = 0.005;
// The part of the octile distance the search's estimate takes; see OctileCost.
constexpr double EstimateShare = 0.999;

struct Step {
  int dx;
  int dy;
  double cost;
};

constexpr std::array<Step, 8> Steps = {{{1, 0, 1.0},
                                        {-1, 0, 1.0},
                                        {0, 1, 1.0},
                                        {0, -1, 1.0},
                                        {1, 1, Diagonal},
                                        {-1, -1, Diagonal},
                                        {-1, 1, Diagonal},
                                        {1, -1, Diagonal}}};

// A cell reached, ordered by its cost and estimate.
struct OpenEntry {
  double key;
  std::size_t cell;  // in the walled copy of the grid
  std::int64_t x;
  std::int64_t y;
  bool operator>(const OpenEntry& other) const { return key > other.key; }
};

}  // namespace

OctileGrid OctileGridOfWorld(const World& world) {
  const CellArea grid = SearchableGrid(world.State);
  OctileGrid cells{grid.Columns, grid.Rows, {}};
  cells.Free.reserve(static_cast<std::size_t>(grid.Columns * grid.Rows));
  for (std::int64_t y = 0; y < grid.Rows; ++y) {
    for (std::int64_t x = 0; x < grid.Columns; ++x) {
      cells.Free.push_back(IsWall(world.WallMap(x, y)) ? 0 : 1);
    }
  }
  return cells;
}

std::optional<double> OctileCost(const OctileGrid& grid, std::int64_t sx, std::int64_t sy,
                                 std::int64_t gx, std::int64_t gy) {
  if (!grid.IsFree(sx, sy) || !grid.IsFree(gx, gy)) return std::nullopt;
  // The cells with a wall all round, so that no step needs a test of bounds: cell (x, y) is
  // element (y + 1) * stride + x + 1.
  const std::int64_t stride = grid.Width + 2;
  const auto paddedOf = [stride](std::int64_t x, std::int64_t y) {
    return static_cast<std::size_t>((y + 1) * stride + x + 1);
  };
  std::vector<std::uint8_t> free(static_cast<std::size_t>(stride * (grid.Height + 2)), 0);
  for (std::int64_t y = 0; y < grid.Height; ++y) {
    const std::uint8_t* row = grid.Free.data() + y * grid.Width;
    std::copy(row, row + grid.Width, free.begin() + static_cast<std::ptrdiff_t>(paddedOf(0, y)));
  }
  std::array<std::ptrdiff_t, 8> offsets{};
  for (std::size_t i = 0; i < Steps.size(); ++i) offsets[i] = Steps[i].dy * stride + Steps[i].dx;
  // A* towards the goal. Its estimate is the octile distance a thousandth short, so that along
  // every way each step raises the sum of cost and estimate by at least a thousandth of the
  // step, far more than the rounding of any sum of steps: a cell is taken only after every
  // cell before it on its cheapest way, and each cell's cost is final when taken. That cost
  // is the least of the rounded sums of steps over the ways that reach it, the cost
  // Dijkstra's algorithm gives in the same precision, to the last bit.
  const auto estimate = [gx, gy](std::int64_t x, std::int64_t y) {
    const auto dx = static_cast<double>(x > gx ? x - gx : gx - x);
    const auto dy = static_cast<double>(y > gy ? y - gy : gy - y);
    return EstimateShare * (std::max(dx, dy) + (Diagonal - 1.0) * std::min(dx, dy));
  };
  std::vector<double> costs(free.size(), Unreached);
  std::vector<std::uint8_t> done(free.size(), 0);
  std::priority_queue<OpenEntry, std::vector<OpenEntry>, std::greater<>> open;
  const std::size_t goal = paddedOf(gx, gy);
  const std::size_t start = paddedOf(sx, sy);
  costs[start] = 0.0;
  open.push({estimate(sx, sy), start, sx, sy});
  while (!open.empty()) {
    const OpenEntry taken = open.top();
    open.pop();
    const std::size_t cell = taken.cell;
    if (done[cell] != 0) continue;  // taken already by a cheaper entry
    done[cell] = 1;
    const double cost = costs[cell];
    if (cell == goal) return cost;
    for (std::size_t i = 0; i < Steps.size(); ++i) {
      const std::size_t next = cell + static_cast<std::size_t>(offsets[i]);
      if (free[next] == 0 || done[next] != 0) continue;
      // A diagonal passes between the cell a column over and the one a row over.
      if (Steps[i].dx != 0 && Steps[i].dy != 0 &&
          (free[cell + static_cast<std::size_t>(Steps[i].dx)] == 0 ||
           free[cell + static_cast<std::size_t>(Steps[i].dy * stride)] == 0)) {
        continue;
      }
      const double reached = cost + Steps[i].cost;
      if (reached < costs[next]) {
        costs[next] = reached;
        const std::int64_t x = taken.x + Steps[i].dx;
        const std::int64_t y = taken.y + Steps[i].dy;
        open.push({reached + estimate(x, y), next, x, y});
      }
    }
  }
  return std::nullopt;
}

std::string OctileCostText(std::optional<double> cost) {
  if (!cost) return "none";
  std::array<char, 64> text{};
  const int length = std::snprintf(text.data(), text.size(), "%.8f", *cost);
  return std::string(text.data(), static_cast<std::size_t>(length));
}

bool LengthAgrees(const std::string& length, std::optional<double> cost) {
  double written = 0.0;
  const char* end = length.data() + length.size();
  const auto [stop, failure] = std::from_chars(length.data(), end, written);
  if (failure != std::errc{} || stop != end || !cost) return false;
  return std::fabs(written - *cost) <= Tolerance;
}

}  // namespace quillfen
