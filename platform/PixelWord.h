#pragma once

#include <cstdint>

#include "platform/Colour.h"

namespace quillfen {

// The back buffer's pixel word for a colour, 0xFFRRGGBB, and back.
constexpr std::uint32_t PixelFromColour(Colour colour) {
  return 0xFF000000u | (colour.Red() << 16) | (colour.Green() << 8) | colour.Blue();
}
constexpr Colour ColourFromPixel(std::uint32_t pixel) {
  return RgbColour(pixel >> 16, pixel >> 8, pixel);
}

}  // namespace quillfen
