#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/CellLink.h"

namespace quillfen {

// A window of rows of a row-major buffer, for the links between neighbouring cells, in
// values the compiler can keep in registers.
struct LinkWindow {
  std::uint32_t* Pixels;
  std::ptrdiff_t Width;
  std::uint32_t Top;   // its first row
  std::uint32_t Rows;  // how many
};

// Links between neighbouring cells, the most numerous lines of a scene, are level, upright or
// at 45 degrees with a cell's size + 1 pixels, so one step from pixel to pixel draws them.
// Stores such a link and returns true where both its ends lie in the window, which are then
// the pixels the raster's Line sets between them; returns false and stores nothing for any
// other link. The ends are worked out in 32-bit unsigned arithmetic, which wraps them as the
// conversion to int does for Line, and one unsigned comparison per coordinate also refuses
// the values below the window; the cells are a neighbour apart modulo 2^32, which for ends
// that both lie in the window means that the ends are a cell's size apart, so the step is
// right. The tests are combined without branches because links point every which way.
// `Size` is the cell size when known at compile time (0 otherwise, then `size` is used), so
// that the smallest cells' stores need no loop; a size must be below the window's width.
template <int Size>
[[gnu::always_inline]] inline bool StoreNeighbourLink(const CellLink& link, std::uint32_t size,
                                                      const LinkWindow& window,
                                                      std::uint32_t pixel) {
  if constexpr (Size > 0) size = Size;
  const auto columns = static_cast<std::uint32_t>(window.Width);
  const auto cellX = static_cast<std::uint32_t>(link.X);
  const auto cellY = static_cast<std::uint32_t>(link.Y);
  const std::uint32_t dx = static_cast<std::uint32_t>(link.ToX) - cellX;
  const std::uint32_t dy = static_cast<std::uint32_t>(link.ToY) - cellY;
  const std::uint32_t x = cellX * size + size / 2;
  const std::uint32_t y = cellY * size + size / 2;
  const std::uint32_t toX = x + dx * size;
  const std::uint32_t toY = y + dy * size;
  const int near = static_cast<int>(dx + 1 <= 2) & static_cast<int>(dy + 1 <= 2) &
                   static_cast<int>(x < columns) & static_cast<int>(toX < columns) &
                   static_cast<int>(y - window.Top < window.Rows) &
                   static_cast<int>(toY - window.Top < window.Rows);
  if (near == 0) return false;
  const std::ptrdiff_t step = std::ptrdiff_t{static_cast<std::int32_t>(dx)} +
                              std::ptrdiff_t{static_cast<std::int32_t>(dy)} * window.Width;
  std::uint32_t* first = window.Pixels + static_cast<std::ptrdiff_t>(y) * window.Width +
                         static_cast<std::ptrdiff_t>(x);
  const auto last = static_cast<std::ptrdiff_t>(size);
  for (std::ptrdiff_t i = 0; i <= last; ++i) first[i * step] = pixel;
  return true;
}

}  // namespace quillfen
