#include "platform/SoftwareSurface.h"

#include <algorithm>
#include <cstdlib>

namespace quillfen {
namespace {

constexpr std::uint32_t BlackPixel = 0xFF000000u;

// Walks a line along its major axis, which has `extent` + 1 pixels, with the minor
// coordinate rounded from the exact line: minor offset at step i is
// (2 i minorExtent + extent) / (2 extent). Only the steps whose major coordinate lies in
// [0, majorLimit) are visited, so a line far larger than the surface costs no more than one
// across it. `plot(major, minor)` receives every visited pixel.
template <typename Plot>
void WalkLine(std::int64_t major, std::int64_t minor, std::int64_t extent, int majorStep,
              std::int64_t minorExtent, int minorStep, std::int64_t majorLimit, Plot plot) {
  std::int64_t first = 0;
  std::int64_t last = extent;
  if (majorStep > 0) {
    first = std::max<std::int64_t>(first, -major);
    last = std::min<std::int64_t>(last, majorLimit - 1 - major);
  } else {
    first = std::max<std::int64_t>(first, major - (majorLimit - 1));
    last = std::min<std::int64_t>(last, major);
  }
  if (first > last) return;
  if (extent == 0) {
    plot(major, minor);
    return;
  }
  const std::int64_t denominator = 2 * extent;
  // Coordinates are 32-bit, so the first numerator can exceed 64 bits; later steps cannot.
  const __int128 numerator = static_cast<__int128>(2 * first) * minorExtent + extent;
  auto minorOffset = static_cast<std::int64_t>(numerator / denominator);
  auto remainder = static_cast<std::int64_t>(numerator % denominator);
  for (std::int64_t step = first; step <= last; ++step) {
    plot(major + majorStep * step, minor + minorStep * minorOffset);
    remainder += 2 * minorExtent;
    if (remainder >= denominator) {
      remainder -= denominator;
      ++minorOffset;
    }
  }
}

}  // namespace

SoftwareSurface::SoftwareSurface(TextRasterizer& text, Presenter& presenter)
    : text_(text),
      presenter_(presenter),
      pixels_(static_cast<std::size_t>(SurfaceWidth) * SurfaceHeight, BlackPixel),
      lineHeight_(std::max(0, text.LineHeight())) {}

void SoftwareSurface::ClearSurface(Colour colour) {
  std::fill(pixels_.begin(), pixels_.end(), PixelFromColour(colour));
}

bool SoftwareSurface::BeginDrawing() {
  drawing_ = true;
  mode_ = DrawingModeFilled;
  return true;
}

void SoftwareSurface::SetDrawingMode(DrawingMode mode) {
  if (drawing_) mode_ = mode;
}

void SoftwareSurface::EndDrawing() { drawing_ = false; }

void SoftwareSurface::PresentSurface() {
  presenter_.Present(pixels_.data(), SurfaceWidth, SurfaceHeight);
}

Colour SoftwareSurface::PixelAt(int x, int y) const {
  return ColourFromPixel(pixels_.at(static_cast<std::size_t>(y) * SurfaceWidth +
                                    static_cast<std::size_t>(x)));
}

void SoftwareSurface::DrawBox(int x, int y, int width, int height, Colour colour) {
  if (!drawing_ || width <= 0 || height <= 0) return;
  const std::uint32_t pixel = PixelFromColour(colour);
  const std::int64_t right = std::int64_t{x} + width - 1;
  const std::int64_t bottom = std::int64_t{y} + height - 1;
  if (mode_ == DrawingModeOutlined) {
    FillSpan(y, x, right, pixel);
    FillSpan(bottom, x, right, pixel);
    FillColumn(x, y, bottom, pixel);
    FillColumn(right, y, bottom, pixel);
    return;
  }
  const std::int64_t top = std::max<std::int64_t>(y, 0);
  const std::int64_t end = std::min<std::int64_t>(bottom, SurfaceHeight - 1);
  for (std::int64_t row = top; row <= end; ++row) FillSpan(row, x, right, pixel);
}

void SoftwareSurface::DrawLine(int x1, int y1, int x2, int y2, Colour colour) {
  if (!drawing_) return;
  const std::uint32_t pixel = PixelFromColour(colour);
  const std::int64_t dx = std::int64_t{x2} - x1;
  const std::int64_t dy = std::int64_t{y2} - y1;
  const int stepX = dx < 0 ? -1 : 1;
  const int stepY = dy < 0 ? -1 : 1;
  if (std::llabs(dx) >= std::llabs(dy)) {
    WalkLine(x1, y1, std::llabs(dx), stepX, std::llabs(dy), stepY, SurfaceWidth,
             [&](std::int64_t x, std::int64_t y) { SetPixelIfInside(x, y, pixel); });
  } else {
    WalkLine(y1, x1, std::llabs(dy), stepY, std::llabs(dx), stepX, SurfaceHeight,
             [&](std::int64_t y, std::int64_t x) { SetPixelIfInside(x, y, pixel); });
  }
}

void SoftwareSurface::DrawTextAt(int x, int y, std::string_view text, Colour colour) {
  if (!drawing_ || text.empty()) return;
  const std::uint32_t ink = PixelFromColour(colour);
  const std::int64_t boxRight = std::int64_t{x} + TextWidth(text) - 1;
  const std::int64_t boxBottom = std::int64_t{y} + lineHeight_ - 1;
  // Every cell first, then the overhangs, so that no later cell's background covers the ink
  // an earlier glyph reaches into it with.
  int penX = x;
  for (char character : text) {
    const PreparedGlyph& glyph = Glyph(static_cast<unsigned char>(character));
    CopyGlyphCell(glyph, penX, y, boxRight, ink);
    penX += glyph.Advance;
  }
  penX = x;
  for (char character : text) {
    const PreparedGlyph& glyph = Glyph(static_cast<unsigned char>(character));
    for (const PreparedGlyph::Pixel& spot : glyph.Overhang) {
      const std::int64_t px = std::int64_t{penX} + spot.Column;
      const std::int64_t py = std::int64_t{y} + spot.Row;
      if (px >= x && px <= boxRight && py >= y && py <= boxBottom) SetPixelIfInside(px, py, ink);
    }
    penX += glyph.Advance;
  }
}

int SoftwareSurface::TextWidth(std::string_view text) {
  int width = 0;
  for (char character : text) width += Glyph(static_cast<unsigned char>(character)).Advance;
  return width;
}

const SoftwareSurface::PreparedGlyph& SoftwareSurface::Glyph(unsigned char character) {
  PreparedGlyph& prepared = glyphs_[character];
  if (prepared.Ready) return prepared;
  const GlyphBitmap bitmap = text_.RenderGlyph(character);
  prepared.Advance = std::max(0, bitmap.Advance);
  prepared.CellMask.assign(static_cast<std::size_t>(prepared.Advance) * lineHeight_, 0);
  const int rows = std::min(bitmap.Height, lineHeight_);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < bitmap.Width; ++column) {
      if (!bitmap.InkAt(column, row)) continue;
      const int cellColumn = bitmap.Left + column;
      if (cellColumn >= 0 && cellColumn < prepared.Advance) {
        prepared.CellMask[static_cast<std::size_t>(row) * prepared.Advance + cellColumn] =
            0xFFFFFFFFu;
      } else {
        prepared.Overhang.push_back({cellColumn, row});
      }
    }
  }
  prepared.Ready = true;
  return prepared;
}

void SoftwareSurface::CopyGlyphCell(const PreparedGlyph& glyph, int penX, int y,
                                    std::int64_t boxRight, std::uint32_t ink) {
  const std::int64_t left = std::max<std::int64_t>(penX, 0);
  const std::int64_t right = std::min<std::int64_t>(
      {std::int64_t{penX} + glyph.Advance - 1, boxRight, SurfaceWidth - 1});
  const std::int64_t top = std::max<std::int64_t>(y, 0);
  const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{y} + lineHeight_ - 1,
                                                     SurfaceHeight - 1);
  for (std::int64_t row = top; row <= bottom; ++row) {
    const std::uint32_t* mask =
        glyph.CellMask.data() + static_cast<std::size_t>(row - y) * glyph.Advance;
    std::uint32_t* target = pixels_.data() + row * SurfaceWidth;
    for (std::int64_t column = left; column <= right; ++column) {
      target[column] = BlackPixel | (ink & mask[column - penX]);
    }
  }
}

void SoftwareSurface::FillSpan(std::int64_t y, std::int64_t xFrom, std::int64_t xTo,
                               std::uint32_t pixel) {
  if (y < 0 || y >= SurfaceHeight) return;
  xFrom = std::max<std::int64_t>(xFrom, 0);
  xTo = std::min<std::int64_t>(xTo, SurfaceWidth - 1);
  if (xFrom > xTo) return;
  std::uint32_t* row = pixels_.data() + y * SurfaceWidth;
  std::fill(row + xFrom, row + xTo + 1, pixel);
}

void SoftwareSurface::FillColumn(std::int64_t x, std::int64_t yFrom, std::int64_t yTo,
                                 std::uint32_t pixel) {
  if (x < 0 || x >= SurfaceWidth) return;
  yFrom = std::max<std::int64_t>(yFrom, 0);
  yTo = std::min<std::int64_t>(yTo, SurfaceHeight - 1);
  for (std::int64_t y = yFrom; y <= yTo; ++y) pixels_[y * SurfaceWidth + x] = pixel;
}

void SoftwareSurface::SetPixelIfInside(std::int64_t x, std::int64_t y, std::uint32_t pixel) {
  if (x >= 0 && x < SurfaceWidth && y >= 0 && y < SurfaceHeight) {
    pixels_[y * SurfaceWidth + x] = pixel;
  }
}

}  // namespace quillfen
