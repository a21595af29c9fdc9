#pragma once

#include <cstdint>

#include "platform/RowSpan.h"

namespace quillfen {

// Shows a finished back buffer in the window. Pixels are row after row, `width` per row,
// each 0xFFRRGGBB.
class Presenter {
 public:
  virtual ~Presenter() = default;
  // Shows the pixels, then waits for the display's next vertical retrace. `changedRows`
  // covers every row that may differ from the pixels of the last present (all rows at the
  // first); no other row has changed.
  virtual void Present(const std::uint32_t* pixels, int width, int height, RowSpan changedRows) = 0;
};

}  // namespace quillfen
