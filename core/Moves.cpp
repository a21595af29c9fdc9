#include "core/Moves.h"

namespace quillfen {
namespace {

std::int64_t WallOrFree(const World& world, std::int64_t x, std::int64_t y) {
  return world.WallMap.Holds(x, y) ? world.WallMap(x, y) : 0;
}

}  // namespace

MoveCheck CheckMove(const World& world, std::int64_t x, std::int64_t y, const Move& move) {
  MoveCheck check;
  check.ToX = x + move.Dx;
  check.ToY = y + move.Dy;
  check.OutsideGrid = !InSearchableGrid(world.State, check.ToX, check.ToY);
  check.OnWall = IsWall(WallOrFree(world, check.ToX, check.ToY));
  if (!move.Guarded) return check;
  check.NoGuardedDiagonals = !GetsGuardedDiagonals(SearchableGrid(world.State), x, y);
  if (check.NoGuardedDiagonals) return check;
  const std::array<CellOffset, 2> beside = CellsBesideDiagonal(move);
  for (std::size_t i = 0; i < beside.size(); ++i) {
    check.Vetoed[i] = VetoesDiagonal(WallOrFree(world, x + beside[i].Dx, y + beside[i].Dy));
  }
  return check;
}

}  // namespace quillfen
