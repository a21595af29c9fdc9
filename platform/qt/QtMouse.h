#pragma once

#include "platform/Mouse.h"

namespace quillfen {

// Qt leaves the system pointer free and visible, and the widgets need their own implicit
// grabs (dragging the track bar), so the mouse facility claims, confines and hides nothing.
class QtMouse final : public Mouse {
 public:
  int OpenMouseInput() override { return 1; }
  int PollMouse() override { return 1; }
  void FreeMouseInput(int) override {}
};

}  // namespace quillfen
