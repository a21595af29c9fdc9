#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/TextRasterizer.h"

namespace quillfen {

// Every glyph of a rasterizer's font, all 256 Windows-1252 characters, as a text file: so a
// program without the desktop's font machinery (the web edition) draws text pixel for pixel
// as the desktop does. The file: a line "quillfen-glyphs 1 LINEHEIGHT", then for each
// character a line "CODE ADVANCE LEFT WIDTH" and LINEHEIGHT rows of WIDTH marks, '#' ink and
// '.' background.
std::string WriteGlyphTable(TextRasterizer& rasterizer);

// The glyphs of such a file, asked of nothing else.
class GlyphTableRasterizer final : public TextRasterizer {
 public:
  // False with one line in `error` when the text is not a whole glyph table.
  bool Read(std::string_view text, std::string& error);

  int LineHeight() const override { return lineHeight_; }
  GlyphBitmap RenderGlyph(unsigned char character) override { return glyphs_[character]; }

 private:
  int lineHeight_ = 0;
  std::array<GlyphBitmap, 256> glyphs_;
};

}  // namespace quillfen
