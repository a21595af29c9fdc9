#include "core/CheapestLandmarks.h"

#include <functional>
#include <queue>
#include <utility>

namespace quillfen {

void CheapestLandmarks::CostsFrom(const Graph& graph, const std::vector<bool>& entered,
                                  std::size_t from, std::vector<std::int32_t>& costs) {
  const std::size_t cells = graph.steps.size();
  costs.assign(cells, Unreached);
  using Entry = std::pair<std::int32_t, std::size_t>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  const auto reach = [&](std::size_t next, std::int32_t cost) {
    if (costs[next] == Unreached || cost < costs[next]) {
      costs[next] = cost;
      open.emplace(cost, next);
    }
  };
  reach(from, 0);
  while (!open.empty()) {
    const auto [cost, cell] = open.top();
    open.pop();
    if (cost != costs[cell]) continue;
    for (std::size_t i = 0; i < graph.offsets.size(); ++i) {
      const auto bit = static_cast<std::uint8_t>(1U << i);
      const std::size_t ahead = cell + static_cast<std::size_t>(graph.offsets[i]);
      const std::size_t behind = cell - static_cast<std::size_t>(graph.offsets[i]);
      if ((graph.steps[cell] & bit) != 0) reach(ahead, cost + graph.costs[i]);
      if (behind < cells && entered[behind] && (graph.steps[behind] & bit) != 0) {
        reach(behind, cost + graph.costs[i]);
      }
    }
  }
}

void CheapestLandmarks::Measure(const Graph& graph, std::size_t from) {
  const std::size_t cells = graph.steps.size();
  std::vector<bool> entered(cells, false);
  for (std::size_t cell = 0; cell < cells; ++cell) {
    for (std::size_t i = 0; i < graph.offsets.size(); ++i) {
      if ((graph.steps[cell] & (1U << i)) != 0) {
        entered[cell + static_cast<std::size_t>(graph.offsets[i])] = true;
      }
    }
  }
  if (from >= cells || !entered[from]) return;
  costs_.assign(cells, Costs{});
  std::vector<std::int32_t> costs;
  CostsFrom(graph, entered, from, costs);
  // Each landmark is the cell farthest from the landmarks before it (the first, from
  // `from`): far apart, their bounds differ most.
  std::vector<std::int32_t> nearest = costs;
  for (std::size_t landmark = 0; landmark < Count; ++landmark) {
    const auto farthest = static_cast<std::size_t>(
        std::max_element(nearest.begin(), nearest.end()) - nearest.begin());
    CostsFrom(graph, entered, farthest, costs);
    for (std::size_t cell = 0; cell < cells; ++cell) {
      costs_[cell][landmark] = entered[cell] ? costs[cell] : NotEntered;
      if (costs[cell] != Unreached) nearest[cell] = std::min(nearest[cell], costs[cell]);
    }
  }
}

}  // namespace quillfen
