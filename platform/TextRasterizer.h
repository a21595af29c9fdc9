#pragma once

#include <cstdint>
#include <vector>

namespace quillfen {

// One character of the font as a two-level mask: a pixel is ink or it is not, so text drawn
// from it never shows blended colours.
struct GlyphBitmap {
  // Columns by which the pen moves on after this character.
  int Advance = 0;
  // Column of the mask's first column relative to the pen position; negative when the ink
  // reaches left of it.
  int Left = 0;
  int Width = 0;
  // Always the rasterizer's LineHeight: row 0 is the top of the text line.
  int Height = 0;
  // Width x Height values, row after row: 1 ink, 0 background.
  std::vector<std::uint8_t> Ink;

  bool InkAt(int column, int row) const {
    return Ink[static_cast<std::size_t>(row) * static_cast<std::size_t>(Width) +
               static_cast<std::size_t>(column)] != 0;
  }
};

// Supplies the glyphs of the one font the surface writes with. Asked once per character;
// the surface keeps the masks and copies them in any colour, so the rasterizer's speed does
// not matter.
class TextRasterizer {
 public:
  virtual ~TextRasterizer() = default;
  // Height in pixels of one line of text, the height of every text box.
  virtual int LineHeight() const = 0;
  // The glyph of one Windows-1252 character.
  virtual GlyphBitmap RenderGlyph(unsigned char character) = 0;
};

// The Unicode code point of a Windows-1252 byte. Bytes 0x80 to 0x9F are the code page's own
// printable characters; the five it leaves undefined map to themselves, like every other byte
// (which Windows-1252 shares with Latin-1).
constexpr char16_t Windows1252ToUnicode(unsigned char character) {
  constexpr char16_t upperControlRange[32] = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  if (character >= 0x80 && character <= 0x9F) return upperControlRange[character - 0x80];
  return static_cast<char16_t>(character);
}

}  // namespace quillfen
