#pragma once

#include <array>
#include <cstddef>

#include "platform/TextRasterizer.h"

namespace quillfen {

// A font of simple, predictable glyphs for surface tests. Lines are 8 pixels high and every
// glyph is 4 wide, except:
//  - ' ' has no ink;
//  - 'W' is 6 wide;
//  - '|' is a 4-wide cell with a column of ink one pixel left of it and one right of it,
//    so its ink lies wholly outside its own cell.
// Every other glyph's ink is the rectangle of columns 1 to advance - 2 and rows 1 to 6,
// leaving a one-pixel background border inside the cell.
class PatternRasterizer final : public TextRasterizer {
 public:
  static constexpr int PatternLineHeight = 8;

  int LineHeight() const override { return PatternLineHeight; }

  GlyphBitmap RenderGlyph(unsigned char character) override {
    ++renders_[character];
    GlyphBitmap glyph;
    glyph.Height = PatternLineHeight;
    glyph.Advance = character == 'W' ? 6 : 4;
    if (character == ' ') return glyph;
    if (character == '|') {
      glyph.Left = -1;
      glyph.Width = glyph.Advance + 2;
      glyph.Ink.assign(static_cast<std::size_t>(glyph.Width * glyph.Height), 0);
      for (int row = 0; row < glyph.Height; ++row) {
        glyph.Ink[static_cast<std::size_t>(row * glyph.Width)] = 1;
        glyph.Ink[static_cast<std::size_t>(row * glyph.Width + glyph.Width - 1)] = 1;
      }
      return glyph;
    }
    glyph.Width = glyph.Advance;
    glyph.Ink.assign(static_cast<std::size_t>(glyph.Width * glyph.Height), 0);
    for (int row = 1; row <= 6; ++row) {
      for (int column = 1; column <= glyph.Advance - 2; ++column) {
        glyph.Ink[static_cast<std::size_t>(row * glyph.Width + column)] = 1;
      }
    }
    return glyph;
  }

  // Whether the pattern has ink at (column, row) of a plain glyph's cell.
  static bool PlainInkAt(int advance, int column, int row) {
    return row >= 1 && row <= 6 && column >= 1 && column <= advance - 2;
  }

  int Renders(unsigned char character) const { return renders_[character]; }

 private:
  std::array<int, 256> renders_{};
};

}  // namespace quillfen
