#include "core/RemainingCosts.h"

#include <span>

#include "core/CostBuckets.h"
#include "core/Grid.h"
#include "core/Moves.h"
#include "core/SettingRanges.h"

namespace quillfen {
namespace {

// A way to the target passes only through cells the search accepts as the end of a step; the
// cell a way starts from may be any cell a start may take.
bool CanLieOnWay(const World& world, std::int64_t x, std::int64_t y) {
  return InSearchableGrid(world.State, x, y) && !IsWall(world.WallMap(x, y));
}

}  // namespace

RemainingCosts::RemainingCosts(const World& world, std::int64_t tx, std::int64_t ty)
    : costs_(static_cast<std::size_t>(MapColumns * MapRows), Unreached) {
  if (!EndCells.Contains(tx, ty)) return;
  const std::span<const Move> moves = MovesOf(world.State.DirectionMode);
  // No step costs more than a diagonal, so the queued costs span at most one diagonal.
  CostBuckets<DiagonalCost> queue(0);
  costs_[CellMap::Index(tx, ty)] = 0;
  queue.Push(0, static_cast<std::uint32_t>(CellMap::Index(tx, ty)));
  std::int32_t cost = 0;
  std::uint32_t index = 0;
  while (queue.PopLowest(cost, index)) {
    if (cost != costs_[index]) continue;  // a cheaper entry of this cell came first
    const auto x = static_cast<std::int64_t>(index) / MapStride;
    const auto y = static_cast<std::int64_t>(index) % MapStride;
    for (const Move& move : moves) {
      const std::int64_t fromX = x - move.Dx;
      const std::int64_t fromY = y - move.Dy;
      if (!EndCells.Contains(fromX, fromY) || !IsOffered(world, fromX, fromY, move)) continue;
      const std::size_t from = CellMap::Index(fromX, fromY);
      const std::int32_t reached = cost + move.Cost;
      if (costs_[from] != Unreached && costs_[from] <= reached) continue;
      costs_[from] = reached;
      // A cell no step may end on starts a way but lies on no other.
      if (CanLieOnWay(world, fromX, fromY)) queue.Push(reached, static_cast<std::uint32_t>(from));
    }
  }
}

std::optional<std::int32_t> RemainingCosts::At(std::int64_t x, std::int64_t y) const {
  if (!EndCells.Contains(x, y)) return std::nullopt;
  const std::int32_t cost = costs_[CellMap::Index(x, y)];
  if (cost == Unreached) return std::nullopt;
  return cost;
}

}  // namespace quillfen
