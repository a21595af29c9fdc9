#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quillfen {

// The least octile costs from a few landmark cells of a grid to each of its cells, for the
// estimate of an A* on that grid: the cost from x to a goal g is at least
// |cost(L, g) - cost(L, x)| for every landmark L, and a step from x to y changes that by no
// more than the step costs. On a maze, where the octile distance says little, this bound
// keeps an A* to the cells near its way. The cells are those of a walled copy of the grid,
// and a cell's steps are a bit for each of eight offsets with its cost.
class OctileLandmarks {
 public:
  static constexpr std::size_t Count = 4;
  using Costs = std::array<double, Count>;

  struct Graph {
    std::span<const std::uint32_t> steps;  // per cell, the steps' bits under `stepMask`
    std::uint32_t stepMask;
    std::span<const std::uint32_t> areas;  // per cell; 0 for a wall
    std::array<std::ptrdiff_t, 8> offsets;
    std::array<double, 8> costs;
    std::int64_t stride;  // of the walled copy, whose cell (x, y) is y * stride + x
  };

  // Chooses the landmarks in the largest area, each as far from those before as any cell,
  // and measures every cell's costs from them. A cell of another area has 0 from each, so
  // that the bound between two of its cells is 0. Where the ways from the landmarks are
  // hardly longer than the octile distance, on open ground and scattered walls, the bound
  // seldom beats that distance and only costs its look-ups: the landmarks are dropped, and
  // none is measured.
  void Measure(const Graph& graph);
  void Forget() { costs_.clear(); }
  bool Measured() const { return !costs_.empty(); }

  const Costs& Of(std::uint32_t cell) const { return costs_[cell]; }

  // The largest of the bounds between a cell and a goal whose costs are `goal`.
  static double Bound(const Costs& cell, const Costs& goal) {
    double bound = 0.0;
    for (std::size_t i = 0; i < Count; ++i) {
      const double difference = cell[i] - goal[i];
      bound = std::max(bound, difference < 0.0 ? -difference : difference);
    }
    return bound;
  }

 private:
  // The least costs from `from` to every cell of its area, by Dijkstra; -1 elsewhere.
  static void CostsFrom(const Graph& graph, std::uint32_t from, std::vector<double>& costs);

  // The cost of the ways from the landmarks over the octile distance, on average, at which
  // the landmarks are kept.
  static constexpr double DetourToKeep = 1.2;

  std::vector<Costs> costs_;  // per cell of the walled copy
};

}  // namespace quillfen
