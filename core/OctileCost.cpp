#include "core/OctileCost.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/Moves.h"

namespace quillfen {
namespace {

constexpr double Diagonal = 1.4142135623730951;
constexpr double Tolerance = 0.005;
// The part of the octile distance the search's estimate takes; see GoalEstimate.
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

// The estimate of the octile cost's A*: the octile distance to the goal a thousandth short,
// so that along every way each step raises the sum of cost and estimate by at least a
// thousandth of the step, far more than the rounding of any sum of steps. So a cell is taken
// only after every cell before it on its cheapest way, and each cell's cost is final when
// taken: the least of the rounded sums of steps over the ways that reach it, the cost
// Dijkstra's algorithm gives in the same precision, to the last bit. A thousandth is more than
// the width the queue rounds keys to, so this holds of its order too; and no step raises the
// sum by more than two diagonals, well within the queue's reach.
static_assert(1.0 - EstimateShare > FineKeyBuckets<int>::Width);
static_assert(2 * Diagonal < (4096 - 1) * FineKeyBuckets<int>::Width);
// The landmarks' bound, when it is larger, takes the place of the octile distance: it too
// falls by no more than a step's cost along any step (to within a rounding far below a
// thousandth), so the same share of it keeps every property above.
double GoalEstimate(std::int64_t x, std::int64_t y, std::int64_t gx, std::int64_t gy,
                    double landmarkBound) {
  const auto dx = static_cast<double>(x > gx ? x - gx : gx - x);
  const auto dy = static_cast<double>(y > gy ? y - gy : gy - y);
  const double octile = std::max(dx, dy) + (Diagonal - 1.0) * std::min(dx, dy);
  return EstimateShare * std::max(octile, landmarkBound);
}

// Calls on one grid before its landmarks are measured.
constexpr std::uint32_t CallsBeforeLandmarks = 8;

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
  OctileCostSearch search;
  return search.Cost(grid, sx, sy, gx, gy);
}

void OctileCostSearch::Prepare(const OctileGrid& grid) {
  const bool sameGrid =
      grid.Width == grid_.Width && grid.Height == grid_.Height && grid.Free == grid_.Free;
  if (!sameGrid) {
    grid_ = grid;
    stride_ = grid.Width + 2;
    NumberAreas();
    MarkSteps();
    generation_ = 0;
    landmarks_.Forget();
    callsOnGrid_ = 0;
  }
  MeasureLandmarksWhenDue();
  if (generation_ >= (std::numeric_limits<std::uint32_t>::max() >> StepBits)) {
    for (std::uint32_t& mark : marks_) mark &= StepMask;
    generation_ = 0;
  }
  ++generation_;
  open_.Clear();
}

// The walled copy has a wall all round the grid, so that no step needs a test of bounds:
// cell (x, y) is element (y + 1) * stride + x + 1.
bool OctileCostSearch::IsFreeCell(std::size_t index) const {
  const auto stride = static_cast<std::size_t>(stride_);
  const std::size_t row = index / stride;
  const std::size_t column = index % stride;
  if (row == 0 || column == 0 || row > static_cast<std::size_t>(grid_.Height) ||
      column > static_cast<std::size_t>(grid_.Width)) {
    return false;
  }
  return grid_.Free[(row - 1) * static_cast<std::size_t>(grid_.Width) + column - 1] != 0;
}

void OctileCostSearch::MeasureLandmarksWhenDue() {
  if (++callsOnGrid_ != CallsBeforeLandmarks) return;
  OctileLandmarks::Graph graph{marks_, StepMask, areas_, {}, {}, stride_};
  for (std::size_t i = 0; i < Steps.size(); ++i) {
    graph.offsets[i] = Steps[i].dy * stride_ + Steps[i].dx;
    graph.costs[i] = Steps[i].cost;
  }
  landmarks_.Measure(graph);
}

void OctileCostSearch::MarkSteps() {
  const auto stride = static_cast<std::ptrdiff_t>(stride_);
  marks_.assign(areas_.size(), 0);
  costs_.assign(areas_.size(), 0.0);
  // The walled copy's edge cells are walls, so every free cell has all eight neighbours.
  for (std::size_t index = 0; index < areas_.size(); ++index) {
    if (areas_[index] == 0) continue;
    for (std::size_t i = 0; i < Steps.size(); ++i) {
      const Step& step = Steps[i];
      const auto at = [&](int dx, int dy) {
        return areas_[index + static_cast<std::size_t>(dy * stride + dx)] != 0;
      };
      const bool guarded = step.dx == 0 || step.dy == 0 || (at(step.dx, 0) && at(0, step.dy));
      if (at(step.dx, step.dy) && guarded) marks_[index] |= 1U << i;
    }
  }
}

void OctileCostSearch::NumberAreas() {
  areas_.assign(static_cast<std::size_t>(stride_ * (grid_.Height + 2)), 0);
  std::vector<std::size_t> pending;
  const auto stride = static_cast<std::ptrdiff_t>(stride_);
  const std::array<std::ptrdiff_t, 4> straight = {1, -1, stride, -stride};
  std::uint32_t area = 0;
  for (std::size_t first = 0; first < areas_.size(); ++first) {
    if (areas_[first] != 0 || !IsFreeCell(first)) continue;
    areas_[first] = ++area;
    pending.push_back(first);
    while (!pending.empty()) {
      const std::size_t cell = pending.back();
      pending.pop_back();
      for (const std::ptrdiff_t offset : straight) {
        const std::size_t next = cell + static_cast<std::size_t>(offset);
        if (areas_[next] == 0 && IsFreeCell(next)) {
          areas_[next] = area;
          pending.push_back(next);
        }
      }
    }
  }
}

std::optional<double> OctileCostSearch::Cost(const OctileGrid& grid, std::int64_t sx,
                                             std::int64_t sy, std::int64_t gx, std::int64_t gy) {
  if (!grid.IsFree(sx, sy) || !grid.IsFree(gx, gy)) return std::nullopt;
  Prepare(grid);
  const std::int64_t stride = stride_;
  const auto paddedOf = [stride](std::int64_t x, std::int64_t y) {
    return static_cast<std::uint32_t>((y + 1) * stride + x + 1);
  };
  std::array<std::ptrdiff_t, 8> offsets{};
  for (std::size_t i = 0; i < Steps.size(); ++i) offsets[i] = Steps[i].dy * stride + Steps[i].dx;
  const std::uint32_t goal = paddedOf(gx, gy);
  const std::uint32_t start = paddedOf(sx, sy);
  // A* towards the goal, by the estimate of GoalEstimate.
  const bool landmarks = landmarks_.Measured();
  const OctileLandmarks::Costs goalCosts =
      landmarks ? landmarks_.Of(goal) : OctileLandmarks::Costs{};
  const auto estimate = [&](std::int64_t x, std::int64_t y, std::uint32_t cell) {
    const double bound = landmarks ? OctileLandmarks::Bound(landmarks_.Of(cell), goalCosts) : 0.0;
    return GoalEstimate(x, y, gx, gy, bound);
  };
  // This call's mark of a cell reached: its cost is valid.
  const std::uint32_t reachedMark = generation_ << StepBits;
  std::uint32_t* const marks = marks_.data();
  double* const costs = costs_.data();
  // No way leads from one area to another: nothing to search.
  if (areas_[start] != areas_[goal]) return std::nullopt;
  marks[start] = reachedMark | (marks[start] & StepMask);
  costs[start] = 0.0;
  open_.Push(estimate(sx, sy, start),
             {0.0, start, static_cast<std::uint16_t>(sx), static_cast<std::uint16_t>(sy)});
  while (!open_.Empty()) {
    const Entry taken = open_.PopLowest();
    // Reached since more cheaply: its entry of that cost is queued still, or taken. A cell is
    // taken at its least cost and never reached more cheaply after, and each of its entries
    // is cheaper than the one before, so only one entry of a cell is ever taken here.
    const double cost = costs[taken.cell];
    if (taken.cost != cost) continue;
    if (taken.cell == goal) return cost;
    for (std::uint32_t steps = marks[taken.cell] & StepMask; steps != 0; steps &= steps - 1) {
      const auto i = static_cast<std::size_t>(std::countr_zero(steps));
      const auto index = static_cast<std::uint32_t>(taken.cell + offsets[i]);
      const std::uint32_t mark = marks[index];
      const double reached = cost + Steps[i].cost;
      if ((mark & ~StepMask) != reachedMark) {
        marks[index] = reachedMark | (mark & StepMask);
      } else if (!(reached < costs[index])) {
        continue;
      }
      costs[index] = reached;
      const std::int64_t x = taken.x + Steps[i].dx;
      const std::int64_t y = taken.y + Steps[i].dy;
      open_.Push(reached + estimate(x, y, index),
                 {reached, index, static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)});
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
