#include "core/OptimalCost.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <span>

#include "core/CostBuckets.h"
#include "core/Grid.h"
#include "core/Moves.h"
#include "core/SettingRanges.h"

namespace quillfen {
namespace {

// The pattern's moves are looked up once by the caller, not at every cell.
template <typename Visit>
void ForEachOfferedStep(const World& world, std::span<const Move> moves, std::int64_t x,
                        std::int64_t y, Visit&& visit) {
  for (const Move& move : moves) {
    if (IsOffered(world, x, y, move)) visit(x + move.Dx, y + move.Dy, move.Cost);
  }
}

// What the search's cell test accepts as the end of a step, a closed cell aside.
bool AcceptsCell(const World& world, std::int64_t x, std::int64_t y) {
  return InSearchableGrid(world.State, x, y) && !IsWall(world.WallMap(x, y));
}

// The least cost from one cell to another (dx, dy) away on a grid without walls, over the
// kinds of step of the pattern. It is never above the cost of any way the search offers, and
// no step lowers it by more than the step costs, so A* ordered by it settles each cell at
// its least cost, never to revise it.
std::int32_t OpenGridCost(std::int64_t mode, std::int64_t dx, std::int64_t dy) {
  const std::int64_t longer = std::max(std::abs(dx), std::abs(dy));
  const std::int64_t shorter = std::min(std::abs(dx), std::abs(dy));
  std::int64_t cost = DiagonalCost * shorter + StraightCost * (longer - shorter);
  if (mode == DirectionsFourStraight) cost = StraightCost * (longer + shorter);
  if (mode == DirectionsFourDiagonal) cost = DiagonalCost * longer;
  return static_cast<std::int32_t>(cost);
}

// Runs of `SettleAgain` on the steps of one map before its landmarks are measured.
constexpr std::uint32_t RunsBeforeLandmarks = 8;

}  // namespace

std::optional<std::int32_t> OfferedStepCost(const World& world, std::int64_t x, std::int64_t y,
                                            std::int64_t toX, std::int64_t toY) {
  // Only a start or a cell of the grid is ever expanded, and both lie among the cells a start
  // may take; from anywhere else nothing is offered.
  if (!EndCellsOf(world.WallMap.Area()).Contains(x, y)) return std::nullopt;
  std::optional<std::int32_t> found;
  const std::span<const Move> moves = MovesOf(world.State.DirectionMode);
  ForEachOfferedStep(world, moves, x, y, [&](std::int64_t nx, std::int64_t ny, std::int32_t cost) {
    if (nx == toX && ny == toY && !found) found = cost;
  });
  return found;
}

namespace {

// Whether no way from the start can reach the target, for a reason plain without a search:
// the search never accepts the target; only diagonals are allowed and they keep x + y odd or
// even; or no cell around the target offers a step into it from where a way can stand (a
// cell the search accepts, or the start).
bool PlainlyUnreachable(const World& world, CellRef start, CellRef target) {
  if (!AcceptsCell(world, target.X, target.Y)) return true;
  if (world.State.DirectionMode == DirectionsFourDiagonal &&
      (start.X + start.Y - target.X - target.Y) % 2 != 0) {
    return true;
  }
  for (std::int64_t dx = -1; dx <= 1; ++dx) {
    for (std::int64_t dy = -1; dy <= 1; ++dy) {
      const CellRef from{target.X - dx, target.Y - dy};
      const bool wayCanStand = from == start || AcceptsCell(world, from.X, from.Y);
      if (from != target && wayCanStand &&
          OfferedStepCost(world, from.X, from.Y, target.X, target.Y)) {
        return false;
      }
    }
  }
  return true;
}

// The steps the search offers from a cell, asked of the world's maps at each cell.
auto EveryOfferedStep(const World& world) {
  return [&world, moves = MovesOf(world.State.DirectionMode)](std::size_t, std::int64_t x,
                                                              std::int64_t y, auto&& visit) {
    ForEachOfferedStep(world, moves, x, y,
                       [&](std::int64_t nx, std::int64_t ny, std::int32_t cost) {
                         visit(world.WallMap.IndexOf(nx, ny), nx, ny, cost);
                       });
  };
}

}  // namespace

CheapestCosts::CheapestCosts(const World& world, std::int64_t sx, std::int64_t sy)
    : stride_(world.WallMap.Stride()),
      area_(world.WallMap.Area()),
      costs_(world.WallMap.Size(), Unreached) {
  Settle(world, sx, sy, std::nullopt, EveryOfferedStep(world));
}

CheapestCosts::CheapestCosts(const World& world, std::int64_t sx, std::int64_t sy, std::int64_t tx,
                             std::int64_t ty)
    : stride_(world.WallMap.Stride()),
      area_(world.WallMap.Area()),
      costs_(world.WallMap.Size(), Unreached) {
  Settle(world, sx, sy, CellRef{tx, ty}, EveryOfferedStep(world));
}

void CheapestCosts::SettleAgain(const World& world, std::int64_t sx, std::int64_t sy,
                                std::int64_t tx, std::int64_t ty, Reach reach) {
  ResetCosts(world);
  reach_ = reach;
  const std::int64_t mode = world.State.DirectionMode;
  if (steps_.size() != costs_.size() || stepsMode_ != mode ||
      stepsGrid_.Columns != world.State.Columns || stepsGrid_.Rows != world.State.Rows) {
    MarkOfferedSteps(world);
  }
  MeasureLandmarksWhenDue(world, tx, ty);
  const std::span<const Move> moves = MovesOf(mode);
  std::array<std::ptrdiff_t, 8> offsets{};
  for (std::size_t i = 0; i < moves.size(); ++i) offsets[i] = moves[i].Dx * stride_ + moves[i].Dy;
  const std::uint8_t* const steps = steps_.data();
  Settle(world, sx, sy, CellRef{tx, ty},
         [moves, offsets, steps](std::size_t index, std::int64_t x, std::int64_t y, auto&& visit) {
           for (unsigned bits = steps[index]; bits != 0; bits &= bits - 1) {
             const auto i = static_cast<std::size_t>(std::countr_zero(bits));
             visit(index + static_cast<std::size_t>(offsets[i]), x + moves[i].Dx, y + moves[i].Dy,
                   moves[i].Cost);
           }
         });
}

void CheapestCosts::ResetCosts(const World& world) {
  const CellArea area = world.WallMap.Area();
  if (costs_.size() != world.WallMap.Size() || area_.Columns != area.Columns ||
      area_.Rows != area.Rows) {
    stride_ = world.WallMap.Stride();
    area_ = area;
    costs_.assign(world.WallMap.Size(), Unreached);
    steps_.clear();
    landmarks_.Forget();
  } else {
    for (const std::uint32_t index : set_) costs_[index] = Unreached;
  }
  set_.clear();
}

void CheapestCosts::MarkOfferedSteps(const World& world) {
  const std::int64_t mode = world.State.DirectionMode;
  const std::span<const Move> moves = MovesOf(mode);
  steps_.assign(costs_.size(), 0);
  // Only the cells a start may take are ever expanded.
  const CellArea expanded = EndCellsOf(area_);
  for (std::int64_t x = 0; x < expanded.Columns; ++x) {
    for (std::int64_t y = 0; y < expanded.Rows; ++y) {
      std::uint8_t& cell = steps_[world.WallMap.IndexOf(x, y)];
      for (std::size_t i = 0; i < moves.size(); ++i) {
        if (IsOffered(world, x, y, moves[i])) cell |= static_cast<std::uint8_t>(1U << i);
      }
    }
  }
  stepsMode_ = mode;
  stepsGrid_ = SearchableGrid(world.State);
  landmarks_.Forget();
  runsOnSteps_ = 0;
}

void CheapestCosts::MeasureLandmarksWhenDue(const World& world, std::int64_t tx, std::int64_t ty) {
  if (++runsOnSteps_ < RunsBeforeLandmarks || landmarks_.Measured() ||
      !AcceptsCell(world, tx, ty)) {
    return;
  }
  const std::span<const Move> moves = MovesOf(stepsMode_);
  CheapestLandmarks::Graph graph{steps_, {}, {}};
  for (std::size_t i = 0; i < moves.size(); ++i) {
    graph.offsets[i] = moves[i].Dx * stride_ + moves[i].Dy;
    graph.costs[i] = moves[i].Cost;
  }
  landmarks_.Measure(graph, world.WallMap.IndexOf(tx, ty));
}

auto CheapestCosts::EstimateOf(const World& world, std::optional<CellRef> target,
                               std::size_t startIndex) const {
  // The landmarks' bound, where it is the larger, is as consistent as the open grid's cost
  // and changes as little from step to step, among the cells steps enter: every cell of the
  // run but a start no step enters, whose run goes without. The target is such a cell.
  // Only for a run to the target: their bound settles fewer cells of a cheapest way's cost
  // than the open grid's, and a run to every cheapest way settles all of those.
  const bool landmarks =
      target && reach_ == Reach::Target && landmarks_.Measured() && landmarks_.Entered(startIndex);
  const CheapestLandmarks::Costs targetCosts =
      landmarks ? landmarks_.Of(world.WallMap.IndexOf(target->X, target->Y))
                : CheapestLandmarks::Costs{};
  return [this, mode = world.State.DirectionMode, target, landmarks, targetCosts](
             std::int64_t x, std::int64_t y, std::size_t index) {
    if (!target) return 0;
    const std::int32_t open = OpenGridCost(mode, target->X - x, target->Y - y);
    return landmarks ? std::max(open, CheapestLandmarks::Bound(landmarks_.Of(index), targetCosts))
                     : open;
  };
}

template <typename Offered>
void CheapestCosts::Settle(const World& world, std::int64_t sx, std::int64_t sy,
                           std::optional<CellRef> target, Offered&& offered) {
  // The search expands a start wherever it lies among the cells a start may take.
  const CellMap& walls = world.WallMap;
  if (!EndCellsOf(walls.Area()).Contains(sx, sy)) return;
  const auto startIndex = static_cast<std::uint32_t>(walls.IndexOf(sx, sy));
  costs_[startIndex] = 0;
  set_.push_back(startIndex);
  const CellRef start{sx, sy};
  if (target && *target != start && PlainlyUnreachable(world, start, *target)) return;
  const auto estimate = EstimateOf(world, target, startIndex);
  CostBuckets<2 * DiagonalCost>& queue = queue_;
  queue.Restart(estimate(sx, sy, startIndex));
  queue.Push(estimate(sx, sy, startIndex), startIndex);
  const auto rows = static_cast<std::uint32_t>(stride_);
  std::optional<std::int32_t> targetCost;
  std::int32_t order = 0;
  std::uint32_t index = 0;
  while (queue.PopLowest(order, index)) {
    // The maps hold fewer than 2^32 cells, and a division of 32 bits is the quicker.
    const auto x = static_cast<std::int64_t>(index / rows);
    const auto y = static_cast<std::int64_t>(index % rows);
    const std::int32_t cost = order - estimate(x, y, index);
    if (cost != costs_[index]) continue;  // a cheaper entry of this cell came first
    // What a cell still queued holds beyond the target's cost is only a bound on its cost, so
    // it goes back to unreached; any cell ordered within it has its least cost, as every cell
    // ordered before it is settled.
    const auto forgetBounds = [&](std::int32_t targetCost) {
      queue.ForEachQueued([&](std::uint32_t queued) {
        const auto qx = static_cast<std::int64_t>(queued) / stride_;
        const auto qy = static_cast<std::int64_t>(queued) % stride_;
        if (costs_[queued] + estimate(qx, qy, queued) > targetCost) costs_[queued] = Unreached;
      });
    };
    if (targetCost && order > *targetCost) {
      // Every cell of a cheapest way is settled.
      costs_[index] = Unreached;
      forgetBounds(*targetCost);
      return;
    }
    if (target && x == target->X && y == target->Y) {
      targetCost = cost;
      if (reach_ == Reach::Target) {
        forgetBounds(cost);
        return;
      }
    }
    offered(index, x, y,
            [&](std::size_t next, std::int64_t nx, std::int64_t ny, std::int32_t step) {
              const std::int32_t reached = cost + step;
              const std::int32_t known = costs_[next];
              if (known == Unreached || reached < known) {
                if (known == Unreached) set_.push_back(static_cast<std::uint32_t>(next));
                costs_[next] = reached;
                queue.Push(reached + estimate(nx, ny, next), static_cast<std::uint32_t>(next));
              }
            });
  }
}

std::optional<std::int32_t> CheapestCosts::At(std::int64_t x, std::int64_t y) const {
  if (!area_.Contains(x, y)) return std::nullopt;
  const std::int32_t cost = costs_[static_cast<std::size_t>(x * stride_ + y)];
  if (cost == Unreached) return std::nullopt;
  return cost;
}

}  // namespace quillfen
