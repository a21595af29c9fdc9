#include "app/Frame.h"

#include <span>

#include "app/EventPass.h"
#include "app/WindowScene.h"
#include "editing/HistoryKeys.h"
#include "editing/MouseButtons.h"
#include "editing/PointerCell.h"
#include "editing/ToolKeys.h"
#include "platform/Surface.h"
#include "render/Redraw.h"

namespace quillfen {
namespace {

constexpr Colour CursorYellow = RgbColour(255, 255, 0);
constexpr int MouseRelease = 1;

void DrawCursorBox(const AppState& state, Surface& surface) {
  const int size = static_cast<int>(state.FieldSize);
  surface.SetDrawingMode(DrawingModeOutlined);
  surface.DrawBox(static_cast<int>(state.PointerCellX * state.FieldSize),
                  static_cast<int>(state.PointerCellY * state.FieldSize), size, size, CursorYellow);
}

// The mouse as the editing commands see it in a frame whose buttons an observer took.
class MouseWithoutButtons final : public Mouse {
 public:
  int OpenMouseInput() override { return 0; }
  int PollMouse() override { return 0; }
  void FreeMouseInput(int /*release*/) override {}
};

bool MouseClaimed(const World& world, Platform& platform) {
  bool claimed = false;
  for (FrameObserver* observer : platform.Observers) {
    claimed = observer->ClaimsMouse(world, platform.MouseInput) || claimed;
  }
  return claimed;
}

}  // namespace

void DrawFrame(World& world, Platform& platform) {
  AppState& state = world.State;
  Surface& surface = platform.Screen;
  auto drawScene = [&] {
    // Cleared before drawing: nothing the scene does may ask for another redraw.
    state.RedrawPending = 0;
    DrawWindowScene(world, surface, platform.Observers);
  };
  auto drawCursorBox = [&] {
    if (state.CursorBoxEnabled == 1) DrawCursorBox(state, surface);
  };
  DrawPicture(surface, state.RedrawPending == 1, drawScene, drawCursorBox);
}

FrameOutcome RunFrame(World& world, Platform& platform, StatusLine& status) {
  AppState& state = world.State;
  state.PreviousPathFound = state.PathFound;
  for (FrameObserver* observer : platform.Observers) {
    observer->BeforeEvents(world, platform.Controls, platform.Searches);
  }
  if (RunEventPass(world, platform) == PassOutcome::CloseRequested) {
    return FrameOutcome::ShutDown;
  }

  platform.Keys.PollKeyboard();
  platform.MouseInput.PollMouse();
  UpdatePointerCell(world, platform.PointerInput);
  ApplyToolKeys(world, platform.Keys, platform.Searches);
  const MouseWithoutButtons noButtons;
  const Mouse& editingMouse =
      MouseClaimed(world, platform) ? static_cast<const Mouse&>(noButtons) : platform.MouseInput;
  ApplyMouseButtons(world, editingMouse, platform.Searches);
  if (platform.History != nullptr) {
    ApplyHistoryKeys(world, platform.Keys, editingMouse, *platform.History, platform.Controls,
                     platform.Searches);
  }
  for (FrameObserver* observer : platform.Observers) {
    observer->AfterEditing(world, platform.Keys, platform.PointerInput);
  }

  DrawFrame(world, platform);
  platform.Screen.PresentSurface();
  if (platform.Keys.IsKeyDown(KeyEscape) != 0) return FrameOutcome::ShutDown;

  platform.MouseInput.FreeMouseInput(MouseRelease);
  UpdateStatusLine(world, platform.Controls, status);
  return FrameOutcome::Continue;
}

}  // namespace quillfen
