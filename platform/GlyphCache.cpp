#include "platform/GlyphCache.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace quillfen {
namespace {

constexpr std::uint32_t BlackPixel = 0xFF000000u;

}  // namespace

GlyphCache::GlyphCache(TextRasterizer& rasterizer)
    : rasterizer_(rasterizer), lineHeight_(std::max(0, rasterizer.LineHeight())) {}

int GlyphCache::TextWidth(std::string_view text) {
  int width = 0;
  for (char character : text) width += Prepare(static_cast<unsigned char>(character)).Advance;
  return width;
}

void GlyphCache::DrawText(ClippedRaster& raster, int x, int y, std::string_view text, int width,
                          std::uint32_t ink) const {
  const std::int64_t boxRight = std::int64_t{x} + width - 1;
  const std::int64_t boxBottom = std::int64_t{y} + lineHeight_ - 1;
  // Every cell first, then the overhangs, so that no later cell's background covers the ink
  // an earlier glyph reaches into it with.
  std::int64_t penX = x;
  for (char character : text) {
    const PreparedGlyph& glyph = glyphs_[static_cast<unsigned char>(character)];
    if (penX > boxRight) break;
    CopyCell(raster, glyph, static_cast<int>(penX), y, boxRight, ink);
    penX += glyph.Advance;
  }
  penX = x;
  for (char character : text) {
    const PreparedGlyph& glyph = glyphs_[static_cast<unsigned char>(character)];
    for (const PreparedGlyph::Pixel& spot : glyph.Overhang) {
      const std::int64_t px = penX + spot.Column;
      const std::int64_t py = std::int64_t{y} + spot.Row;
      if (px >= x && px <= boxRight && py <= boxBottom) raster.SetPixel(px, py, ink);
    }
    penX += glyph.Advance;
  }
}

const GlyphCache::PreparedGlyph& GlyphCache::Prepare(unsigned char character) {
  PreparedGlyph& prepared = glyphs_[character];
  if (prepared.Ready) return prepared;
  const GlyphBitmap bitmap = rasterizer_.RenderGlyph(character);
  prepared.Advance = std::max(0, bitmap.Advance);
  prepared.MaskWidth = (prepared.Advance + MaskGroup - 1) / MaskGroup * MaskGroup;
  prepared.CellMask.assign(static_cast<std::size_t>(prepared.MaskWidth) * lineHeight_, 0);
  const int rows = std::min(bitmap.Height, lineHeight_);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < bitmap.Width; ++column) {
      if (!bitmap.InkAt(column, row)) continue;
      const int cellColumn = bitmap.Left + column;
      if (cellColumn >= 0 && cellColumn < prepared.Advance) {
        prepared.CellMask[static_cast<std::size_t>(row) * prepared.MaskWidth + cellColumn] =
            0xFFFFFFFFu;
      } else {
        prepared.Overhang.push_back({cellColumn, row});
      }
    }
  }
  prepared.Ready = true;
  return prepared;
}

// Values fill scenes with thousands of short texts, so a cell is copied in whole groups of
// columns, which the compiler turns into a few vector stores a row, wherever the columns past
// the glyph's advance still lie in the box and the raster. Those columns belong to the cells
// of the glyphs that follow, which tile the rest of the box and are copied after this one, so
// they end up exactly as the exact copy leaves them.
void GlyphCache::CopyCell(ClippedRaster& raster, const PreparedGlyph& glyph, int penX, int y,
                          std::int64_t boxRight, std::uint32_t ink) const {
  const std::int64_t groupsRight = std::int64_t{penX} + glyph.MaskWidth - 1;
  if (penX >= 0 && groupsRight <= boxRight && groupsRight < raster.Width()) {
    CopyWholeGroups(raster, glyph, penX, y, ink);
    return;
  }
  const std::int64_t left = std::max<std::int64_t>(penX, 0);
  const std::int64_t right = std::min<std::int64_t>(
      {std::int64_t{penX} + glyph.Advance - 1, boxRight, std::int64_t{raster.Width()} - 1});
  const std::int64_t top = std::max<std::int64_t>(y, raster.FirstRow());
  const std::int64_t bottom =
      std::min<std::int64_t>(std::int64_t{y} + lineHeight_ - 1, raster.LastRow());
  for (std::int64_t row = top; row <= bottom; ++row) {
    const std::uint32_t* mask =
        glyph.CellMask.data() + static_cast<std::size_t>(row - y) * glyph.MaskWidth;
    std::uint32_t* target = raster.Row(row);
    for (std::int64_t column = left; column <= right; ++column) {
      target[column] = BlackPixel | (ink & mask[column - penX]);
    }
  }
}

void GlyphCache::CopyWholeGroups(ClippedRaster& raster, const PreparedGlyph& glyph, int penX, int y,
                                 std::uint32_t ink) const {
  const std::int64_t top = std::max<std::int64_t>(y, raster.FirstRow());
  const std::int64_t bottom =
      std::min<std::int64_t>(std::int64_t{y} + lineHeight_ - 1, raster.LastRow());
  const int width = glyph.MaskWidth;
  const std::uint32_t* mask = glyph.CellMask.data() + static_cast<std::size_t>(top - y) * width;
  for (std::int64_t row = top; row <= bottom; ++row, mask += width) {
    std::uint32_t* target = raster.Row(row) + penX;
    for (int group = 0; group < width; group += MaskGroup) {
      // Composed apart and stored at once: the store cannot then overwrite the mask.
      std::array<std::uint32_t, MaskGroup> pixels;
      for (int column = 0; column < MaskGroup; ++column) {
        pixels[column] = BlackPixel | (ink & mask[group + column]);
      }
      std::memcpy(target + group, pixels.data(), sizeof pixels);
    }
  }
}

}  // namespace quillfen
