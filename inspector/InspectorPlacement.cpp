#include "inspector/InspectorPlacement.h"

#include <algorithm>

namespace quillfen {
namespace {

// Narrower than this the inspector's lists show no more than two columns; a screen whose
// room beside the grid is narrower still lends the inspector a strip of the grid.
constexpr std::int64_t NarrowestWidth = 320;

// `start` moved the least so that `length` from it stays within [low, high), or at low when
// the range cannot hold it.
std::int64_t Within(std::int64_t start, std::int64_t length, std::int64_t low, std::int64_t high) {
  return std::max(low, std::min(start, high - length));
}

ScreenRect Beside(const InspectorPlacementInput& in, std::int64_t x, std::int64_t width) {
  const std::int64_t height = std::min(in.WantedHeight, in.Screen.Height);
  return {x, Within(in.MainFrame.Y, height, in.Screen.Y, in.Screen.Bottom()), width, height};
}

// The room right of the grid holds the panel, which the inspector may cover; left of the grid
// there is only the window's border and the screen, so that side is taken only when it offers
// more room and the right too little.
InspectorPlacement OverPanel(const InspectorPlacementInput& in) {
  const std::int64_t wanted = std::min(in.WantedWidth, in.Screen.Width);
  const std::int64_t narrowest = std::min(NarrowestWidth, wanted);
  const std::int64_t rightEdge = std::max(in.Scene.Right(), in.Screen.X);
  const std::int64_t rightRoom = in.Screen.Right() - rightEdge;
  const std::int64_t leftRoom = std::min(in.Scene.X, in.Screen.Right()) - in.Screen.X;
  if (rightRoom >= narrowest || rightRoom >= leftRoom) {
    const std::int64_t width = std::min(wanted, std::max(rightRoom, narrowest));
    return {Beside(in, std::min(rightEdge, in.Screen.Right() - width), width),
            InspectorSide::OverPanel};
  }
  const std::int64_t width = std::min(wanted, std::max(leftRoom, narrowest));
  return {Beside(in, std::max(in.Screen.X, in.Scene.X - width), width), InspectorSide::OverPanel};
}

}  // namespace

InspectorPlacement PlaceInspector(const InspectorPlacementInput& in) {
  const ScreenRect& screen = in.Screen;
  const ScreenRect& main = in.MainFrame;
  if (screen.Right() - main.Right() >= in.WantedWidth) {
    return {Beside(in, main.Right(), in.WantedWidth), InspectorSide::Right};
  }
  if (main.X - screen.X >= in.WantedWidth) {
    return {Beside(in, main.X - in.WantedWidth, in.WantedWidth), InspectorSide::Left};
  }
  if (screen.Bottom() - main.Bottom() >= in.WantedHeight) {
    const std::int64_t width = std::min(in.WantedWidth, screen.Width);
    return {
        {Within(main.X, width, screen.X, screen.Right()), main.Bottom(), width, in.WantedHeight},
        InspectorSide::Below};
  }
  return OverPanel(in);
}

}  // namespace quillfen
