#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/CheapestLandmarks.h"
#include "core/CostBuckets.h"
#include "core/Moves.h"
#include "core/SearchState.h"
#include "core/World.h"

namespace quillfen {

// The step from (x, y) to (toX, toY) that the search's expansion offers under the state's
// neighbour pattern, with its cost, or none: the cells' bounds, the walls and the guard of
// the no-cutting pattern decide, but never whether a cell is closed.
std::optional<std::int32_t> OfferedStepCost(const World& world, std::int64_t x, std::int64_t y,
                                            std::int64_t toX, std::int64_t toY);

// The least cost from one start to the cells over the steps the search offers.
class CheapestCosts {
 public:
  // Every cell's, by Dijkstra.
  CheapestCosts(const World& world, std::int64_t sx, std::int64_t sy);

  // As far as the verdict on a search to (tx, ty) reads them: the target's, and that of every
  // cell on a cheapest way to it. Any other cell has its least cost or none, never a cost
  // above it.
  CheapestCosts(const World& world, std::int64_t sx, std::int64_t sy, std::int64_t tx,
                std::int64_t ty);

  // Nothing worked out yet: every cell has none until `SettleAgain`.
  CheapestCosts() = default;

  // How far `SettleAgain` goes: as the constructor with a target, to every cell of a cheapest
  // way, or only until the target is settled, for a verdict that names no divergence. Either
  // way any cell has its least cost or none.
  enum class Reach { CheapestWays, Target };

  // As the constructor with a target, for a run of many searches on the walls of one map:
  // the storage is kept, and the steps each cell offers are worked out once, again only for
  // another pattern, grid or size of the maps, or after `ForgetWalls`. The walls are not
  // compared, so the caller forgets them whenever one may have changed.
  void SettleAgain(const World& world, std::int64_t sx, std::int64_t sy, std::int64_t tx,
                   std::int64_t ty, Reach reach = Reach::CheapestWays);
  void ForgetWalls() { steps_.clear(); }

  // None for a cell that no way reaches or whose cost was not worked out, and for every cell
  // outside the maps.
  std::optional<std::int32_t> At(std::int64_t x, std::int64_t y) const;

  // Whether every cell of a cheapest way to the target has its cost, as a divergence along
  // one needs.
  bool KnowsEveryCheapestWay() const { return reach_ == Reach::CheapestWays; }

 private:
  static constexpr std::int32_t Unreached = -1;

  // Settles cells from the start by A*, in the order of their cost plus the least cost on an
  // open grid to `target`, until that order passes the target's cost, or not at all where no
  // way can plainly reach the target; without a target, by Dijkstra, to the last cell.
  // `offered(index, x, y, visit)` visits each step the search offers from the cell.
  template <typename Offered>
  void Settle(const World& world, std::int64_t sx, std::int64_t sy, std::optional<CellRef> target,
              Offered&& offered);
  // The estimate a run settles cells in the order of their cost plus: (x, y, map index) to
  // the least cost on an open grid to `target`, or the landmarks' bound where larger; 0
  // without a target.
  auto EstimateOf(const World& world, std::optional<CellRef> target, std::size_t startIndex) const;
  // The cost of every cell back to none, the storage kept.
  void ResetCosts(const World& world);
  // A bit for each move of the pattern that the cell offers, per map index.
  void MarkOfferedSteps(const World& world);
  // The landmarks' costs over those steps, measured once they have served a few runs: they
  // cost a few searches of the whole maps, which a run of many lines on one map repays.
  void MeasureLandmarksWhenDue(const World& world, std::int64_t tx, std::int64_t ty);

  std::int64_t stride_ = 0;          // the rows of the world's maps
  CellArea area_;                    // their cells
  std::vector<std::int32_t> costs_;  // per map index
  std::vector<std::uint32_t> set_;   // the cells with a cost, when the storage is kept
  Reach reach_ = Reach::CheapestWays;
  std::vector<std::uint8_t> steps_;  // per map index, from MarkOfferedSteps; empty until then
  // The cells reached and not yet settled: a step raises the order they are settled in by its
  // cost less the fall of the estimate, by 0 to 2 diagonals.
  CostBuckets<2 * DiagonalCost> queue_{0};
  std::int64_t stepsMode_ = 0;  // the pattern and grid that `steps_` holds the steps of
  CellArea stepsGrid_;
  CheapestLandmarks landmarks_;  // over `steps_`; none until measured
  std::uint32_t runsOnSteps_ = 0;
};

}  // namespace quillfen
