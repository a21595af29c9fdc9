/*
 * Fills the table of landmark costs that an A* reads as lower bounds. One Dijkstra run from some
 * cell of the largest area finds a far cell to start from; then each landmark gets its own run,
 * whose costs go into the table and also steer the choice of the next landmark. Sums gathered on
 * the way decide at the end whether the table is kept.
 */
#include "core/OctileLandmarks.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <queue>
#include <utility>

namespace quillfen {
namespace {

// Cell numbers are unsigned, so the smaller is always subtracted from the larger. With stride 10,
// cells 11 and 34 lie 3 columns and 2 rows apart: 3 + 0.414 * 2, about 3.83.
double OctileDistance(std::int64_t stride, std::size_t from, std::size_t to) {
  const auto width = static_cast<std::size_t>(stride);
  const auto dx = static_cast<double>(from % width > to % width ? from % width - to % width
                                                                : to % width - from % width);
  const auto dy = static_cast<double>(from / width > to / width ? from / width - to / width
                                                                : to / width - from / width);
  return std::max(dx, dy) + (std::sqrt(2.0) - 1.0) * std::min(dx, dy);
}

}  // namespace

void OctileLandmarks::CostsFrom(const Graph& graph, std::uint32_t from,
                                std::vector<double>& costs) {
  costs.assign(graph.areas.size(), -1.0);
  using Entry = std::pair<double, std::uint32_t>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  costs[from] = 0.0;
  open.emplace(0.0, from);
  while (!open.empty()) {
    const auto [cost, cell] = open.top();
    open.pop();
    // A cell is queued again whenever its cost falls; the dearer entries left behind are skipped
    // here.
    if (cost != costs[cell]) continue;
    for (std::uint32_t bits = graph.steps[cell] & graph.stepMask; bits != 0; bits &= bits - 1) {
      const auto i = static_cast<std::size_t>(std::countr_zero(bits));
      const auto next = static_cast<std::uint32_t>(cell + graph.offsets[i]);
      const double reached = cost + graph.costs[i];
      // The test for -1 must stand: no cost is below it, so unreached cells would stay unreached.
      if (costs[next] < 0.0 || reached < costs[next]) {
        costs[next] = reached;
        open.emplace(reached, next);
      }
    }
  }
}

void OctileLandmarks::Measure(const Graph& graph) {
  const std::size_t cells = graph.areas.size();
  std::vector<std::size_t> sizes;
  for (const std::uint32_t area : graph.areas) {
    if (area >= sizes.size()) sizes.resize(area + 1, 0);
    ++sizes[area];
  }
  costs_.assign(cells, Costs{});
  // Only walls: there is no area to pick a landmark from.
  if (sizes.size() < 2) return;
  const auto largest =
      static_cast<std::uint32_t>(std::max_element(sizes.begin() + 1, sizes.end()) - sizes.begin());
  const auto first = static_cast<std::uint32_t>(
      std::find(graph.areas.begin(), graph.areas.end(), largest) - graph.areas.begin());
  // Each landmark is the cell farthest from the landmarks before it (the first, from any
  // cell of the area): far apart, their bounds differ most.
  std::vector<double> costs;
  CostsFrom(graph, first, costs);
  std::vector<double> nearest = costs;
  double wayCosts = 0.0;
  double octileDistances = 0.0;
  for (std::size_t landmark = 0; landmark < Count; ++landmark) {
    // Cells outside the area hold -1 in `nearest`, so they are never chosen.
    const auto farthest = static_cast<std::uint32_t>(
        std::max_element(nearest.begin(), nearest.end()) - nearest.begin());
    CostsFrom(graph, farthest, costs);
    for (std::size_t cell = 0; cell < cells; ++cell) {
      if (costs[cell] < 0.0) continue;
      costs_[cell][landmark] = costs[cell];
      // The first landmark overwrites the costs from `first`, which is only a starting point.
      nearest[cell] = landmark == 0 ? costs[cell] : std::min(nearest[cell], costs[cell]);
      wayCosts += costs[cell];
      octileDistances += OctileDistance(graph.stride, farthest, cell);
    }
  }
  // Sums of 1100 and 1000 drop the table, since 1100 is below 1200.
  if (wayCosts < DetourToKeep * octileDistances) Forget();
}

}  // namespace quillfen
