#pragma once

#include <vector>

#include "platform/Presenter.h"

namespace quillfen {

// Shows the back buffer on the page's canvas: the rows that changed, converted to the canvas's
// RGBA bytes. It does not wait: the browser's animation frames pace the program.
class WebPresenter final : public Presenter {
 public:
  void Present(const std::uint32_t* pixels, int width, int height, RowSpan changedRows) override;

 private:
  std::vector<std::uint8_t> rgba_;
};

}  // namespace quillfen
