#pragma once

#include <cstdint>

#include "inspector/InspectorContent.h"

namespace quillfen {

// Which parts of the inspector's content changed since the window last showed it.
enum InspectorPart : std::uint32_t {
  InspectorPartReplay = 1,     // the shown state, its number and whether it plays
  InspectorPartLists = 2,      // the open and closed rows and the next choice
  InspectorPartCell = 4,       // the cell under the pointer, the selected cell
  InspectorPartSearch = 8,     // the verdict and the comparison of the program's search
  InspectorPartPredict = 16,   // the predict mode: its prompt, answer and score
  InspectorPartOverlays = 32,  // the switches of the reasons drawn over the state
  InspectorPartAll = 63,
};

// The inspector's window as the program's loop sees it; the Qt window implements it.
class InspectorWindow {
 public:
  virtual ~InspectorWindow() = default;
  // Shows the window and brings it to the front; it stays until the user closes it.
  virtual void Open() = 0;
  virtual bool IsOpen() const = 0;
  // Whether the pointer is over the window (which may lie over the main window's scene).
  virtual bool HasPointer() const { return false; }
  // Shows the content; `parts` says what changed.
  virtual void Present(const InspectorContent& content, std::uint32_t parts) = 0;
};

}  // namespace quillfen
