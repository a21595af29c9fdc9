#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/ClippedRaster.h"
#include "platform/TextRasterizer.h"

namespace quillfen {

// The glyphs of the surface's font, each asked of the rasterizer once and kept as a word mask
// of its own cell of the text box, so one pass writes ink and background alike in any colour.
class GlyphCache {
 public:
  explicit GlyphCache(TextRasterizer& rasterizer);

  int LineHeight() const { return lineHeight_; }
  // The width of the text's box; prepares every glyph of the text.
  int TextWidth(std::string_view text);
  // The text's box, `width` by the line height with its top-left corner at (x, y), filled
  // black, then the glyphs in `ink`. TextWidth must have prepared the text's glyphs.
  void DrawText(ClippedRaster& raster, int x, int y, std::string_view text, int width,
                std::uint32_t ink) const;

 private:
  struct PreparedGlyph {
    struct Pixel {
      int Column;
      int Row;
    };
    bool Ready = false;
    int Advance = 0;
    int MaskWidth = 0;  // Advance rounded up to whole groups of `MaskGroup` columns
    std::vector<std::uint32_t> CellMask;  // MaskWidth x line height; all ones where ink
    std::vector<Pixel> Overhang;          // ink outside the cell, relative to its corner
  };

  static constexpr int MaskGroup = 4;

  const PreparedGlyph& Prepare(unsigned char character);
  void CopyCell(ClippedRaster& raster, const PreparedGlyph& glyph, int penX, int y,
                std::int64_t boxRight, std::uint32_t ink) const;
  void CopyWholeGroups(ClippedRaster& raster, const PreparedGlyph& glyph, int penX, int y,
                       std::uint32_t ink) const;

  TextRasterizer& rasterizer_;
  int lineHeight_;
  std::array<PreparedGlyph, 256> glyphs_;
};

}  // namespace quillfen
