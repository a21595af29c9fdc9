#pragma once

#include <cstdint>

namespace quillfen {

// A rectangle on the screen, in the toolkit's screen coordinates.
struct ScreenRect {
  std::int64_t X = 0;
  std::int64_t Y = 0;
  std::int64_t Width = 0;
  std::int64_t Height = 0;

  std::int64_t Right() const { return X + Width; }
  std::int64_t Bottom() const { return Y + Height; }
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// Which side of the main window the inspector was put on.
enum class InspectorSide { Right, Left, Below, OverPanel };

struct InspectorPlacementInput {
  ScreenRect Screen;             // the screen's available area (without panels and docks)
  ScreenRect MainFrame;          // the main window's outer frame
  ScreenRect Scene;              // the grid the main window draws, on the screen
  std::int64_t WantedWidth = 0;  // the inspector's outer frame at its default size
  std::int64_t WantedHeight = 0;
};

struct InspectorPlacement {
  ScreenRect Frame;  // the inspector's outer frame
  InspectorSide Side = InspectorSide::Right;
};

// Where the inspector opens: beside the main window at its wanted size where the screen has
// room, right of it, else left, else below; on a screen too small for that, over the panel
// side of the main window, cut to the screen's room right of the grid. It never covers the
// grid, so the scene it explains stays in view, and it never leaves the screen where the
// screen can hold it.
InspectorPlacement PlaceInspector(const InspectorPlacementInput& input);

}  // namespace quillfen
