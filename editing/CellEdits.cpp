#include "editing/CellEdits.h"

namespace quillfen {

void FreeCell(World& world, std::int64_t x, std::int64_t y) {
  world.WallMap(x, y) = 0;
}

void WallCell(World& world, std::int64_t x, std::int64_t y) {
  world.WallMap(x, y) = 1;
}

void MoveStartTo(World& world, std::int64_t x, std::int64_t y) {
  FreeCell(world, x, y);
  world.State.StartX = x;
  world.State.StartY = y;
}

void MoveTargetTo(World& world, std::int64_t x, std::int64_t y) {
  FreeCell(world, x, y);
  world.State.TargetX = x;
  world.State.TargetY = y;
}

void ApplyTool(World& world, std::int64_t tool, std::int64_t x, std::int64_t y) {
  switch (tool) {
    case ToolStart:
      MoveStartTo(world, x, y);
      break;
    case ToolTarget:
      MoveTargetTo(world, x, y);
      break;
    case ToolWall:
      WallCell(world, x, y);
      break;
    case ToolDelete:
      FreeCell(world, x, y);
      break;
    default:
      break;
  }
}

}  // namespace quillfen
