#include "editing/MouseButtons.h"

#include "editing/CellEdits.h"
#include "editing/PointerCell.h"
#include "editing/StoredSearch.h"

namespace quillfen {
namespace {

// The end a press at (x, y) takes hold of; the start wins where both stand, as S comes
// before T among the keys.
DraggedEnd EndAt(const AppState& state, std::int64_t x, std::int64_t y) {
  if (state.Tool != ToolNone) return DraggedEnd::None;
  if (x == state.StartX && y == state.StartY) return DraggedEnd::Start;
  if (x == state.TargetX && y == state.TargetY) return DraggedEnd::Target;
  return DraggedEnd::None;
}

void EditWithLeftButton(World& world, std::int64_t x, std::int64_t y) {
  switch (world.Dragging) {
    case DraggedEnd::Start:
      MoveStartTo(world, x, y);
      break;
    case DraggedEnd::Target:
      MoveTargetTo(world, x, y);
      break;
    case DraggedEnd::None:
      if (world.State.Tool == ToolNone) {
        WallCell(world, x, y);
      } else {
        ApplyTool(world, world.State.Tool, x, y);
      }
      break;
  }
}

template <typename Edit>
void RunEdit(World& world, SearchListener* listener, Edit&& edit) {
  world.State.RedrawPending = 1;
  edit();
  SearchIfAutopath(world, listener);
}

}  // namespace

void ApplyMouseButtons(World& world, const Mouse& mouse, SearchListener* listener) {
  const bool left = mouse.IsButtonDown(MouseButton::Left);
  const bool right = mouse.IsButtonDown(MouseButton::Right);
  if (!left) world.Dragging = DraggedEnd::None;
  if (!left && !right) return;
  if (!PointerCellInGrid(world.State)) return;
  const std::int64_t x = world.State.PointerCellX;
  const std::int64_t y = world.State.PointerCellY;
  if (left && mouse.WasButtonPressed(MouseButton::Left)) world.Dragging = EndAt(world.State, x, y);
  if (left) RunEdit(world, listener, [&] { EditWithLeftButton(world, x, y); });
  if (right) RunEdit(world, listener, [&] { FreeCell(world, x, y); });
}

}  // namespace quillfen
