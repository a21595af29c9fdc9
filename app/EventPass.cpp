#include "app/EventPass.h"

#include "app/ControlIds.h"
#include "app/WatchControls.h"
#include "editing/MapOperations.h"
#include "editing/StoredSearch.h"

namespace quillfen {

void ActOnControl(World& world, RandomSource& random, int controlId) {
  AppState& state = world.State;
  switch (controlId) {
    case StartPosButton:
      state.Tool = ToolStart;
      break;
    case TargetPosButton:
      state.Tool = ToolTarget;
      break;
    case WallButton:
      state.Tool = ToolWall;
      break;
    case DeleteButton:
      state.Tool = ToolDelete;
      break;
    case FindPathButton:
      SearchAndStoreResult(world);
      state.Tool = ToolNone;
      break;
    case ResetMapButton:
      ResetMap(world);
      break;
    case FillMapButton:
      FillMap(world, random);
      break;
    default:
      break;
  }
}

PassOutcome RunEventPass(World& world, Platform& platform) {
  AppState& state = world.State;
  do {
    state.LastEvent = platform.Controls.PollEvent();
    if (state.LastEvent == EventControl) {
      state.RedrawPending = 1;
      ActOnControl(world, platform.Random, platform.Controls.EventControlId());
    } else if (state.LastEvent == EventCloseWindow) {
      return PassOutcome::CloseRequested;
    }
    WatchControls(world, platform.Controls);
  } while (state.LastEvent != EventNone);
  return PassOutcome::Drained;
}

}  // namespace quillfen
