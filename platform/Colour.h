#pragma once

#include <cstdint>

namespace quillfen {

// A 24-bit colour with red in bits 0 to 7, green in 8 to 15 and blue in 16 to 23.
using Colour = std::uint32_t;

constexpr Colour RgbColour(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  return (red & 0xFFu) | ((green & 0xFFu) << 8) | ((blue & 0xFFu) << 16);
}

}  // namespace quillfen
