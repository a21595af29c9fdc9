#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quillfen {

// The least costs from a few landmark cells to every cell a step enters, for the estimate of
// the A* of `CheapestCosts`: over the steps the search offers and each of them backwards too,
// among the cells steps enter, so that |cost(L, t) - cost(L, x)| bounds the cost from such a
// cell x to the target t for every landmark L (the steps backwards only make ways cheaper),
// and a step between two such cells changes it by no more than the step costs, either way.
class CheapestLandmarks {
 public:
  static constexpr std::size_t Count = 4;
  static constexpr std::int32_t Unreached = -1;
  using Costs = std::array<std::int32_t, Count>;

  // Per map index, a bit for each step a cell offers, with the steps' offsets and costs.
  struct Graph {
    std::span<const std::uint8_t> steps;
    std::array<std::ptrdiff_t, 8> offsets;
    std::array<std::int32_t, 8> costs;
  };

  // Chooses the landmarks among the cells joined with `from`, each as far from those before
  // as any cell, and measures every cell's costs from them; none when no step enters `from`.
  void Measure(const Graph& graph, std::size_t from);
  void Forget() { costs_.clear(); }
  bool Measured() const { return !costs_.empty(); }

  // Whether some step enters the cell: only such a cell has costs, whose bound is consistent.
  bool Entered(std::size_t cell) const { return costs_[cell][0] != NotEntered; }
  const Costs& Of(std::size_t cell) const { return costs_[cell]; }

  // The largest of the bounds between a cell and a target whose costs are `target`.
  static std::int32_t Bound(const Costs& cell, const Costs& target) {
    std::int32_t bound = 0;
    for (std::size_t i = 0; i < Count; ++i) {
      if (cell[i] < 0 || target[i] < 0) continue;
      bound = std::max(bound, cell[i] > target[i] ? cell[i] - target[i] : target[i] - cell[i]);
    }
    return bound;
  }

 private:
  static constexpr std::int32_t NotEntered = -2;

  // The least costs from `from`, by Dijkstra over the steps either way among the cells that
  // `entered` marks; Unreached elsewhere.
  static void CostsFrom(const Graph& graph, const std::vector<bool>& entered, std::size_t from,
                        std::vector<std::int32_t>& costs);

  std::vector<Costs> costs_;  // per map index
};

}  // namespace quillfen
