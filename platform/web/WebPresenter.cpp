#include "platform/web/WebPresenter.h"

#include <algorithm>

#include "platform/web/WebPage.h"

namespace quillfen {

void WebPresenter::Present(const std::uint32_t* pixels, int width, int height,
                           RowSpan changedRows) {
  changedRows.First = std::max(changedRows.First, 0);
  changedRows.Last = std::min(changedRows.Last, height - 1);
  const int rows = changedRows.Empty() ? 0 : changedRows.Last - changedRows.First + 1;
  const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(rows);
  rgba_.resize(count * 4);
  const std::uint32_t* from =
      pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(changedRows.First);
  for (std::size_t pixel = 0; pixel < count; ++pixel) {
    const std::uint32_t word = from[pixel];  // 0xFFRRGGBB
    std::uint8_t* to = &rgba_[pixel * 4];
    to[0] = static_cast<std::uint8_t>(word >> 16);
    to[1] = static_cast<std::uint8_t>(word >> 8);
    to[2] = static_cast<std::uint8_t>(word);
    to[3] = 0xFF;
  }
  web::PresentPageRows(rgba_.data(), width, rows == 0 ? 0 : changedRows.First, rows);
}

}  // namespace quillfen
