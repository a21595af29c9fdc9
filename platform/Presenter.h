#pragma once

#include <cstdint>

namespace quillfen {

// Shows a finished back buffer in the window. Pixels are row after row, `width` per row,
// each 0xFFRRGGBB.
class Presenter {
 public:
  virtual ~Presenter() = default;
  // Shows the pixels, then waits for the display's next vertical retrace.
  virtual void Present(const std::uint32_t* pixels, int width, int height) = 0;
};

}  // namespace quillfen
