#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/ClippedRaster.h"
#include "platform/GlyphCache.h"
#include "platform/Presenter.h"
#include "platform/Surface.h"
#include "platform/TextRasterizer.h"

namespace quillfen {

// The drawing surface's back buffer in memory: 801 x 768 pixels, row after row, each
// 0xFFRRGGBB, so a presenter can show them without conversion. Boxes, lines and clipping are
// our own code over the pixels; text copies glyph masks rendered once per character.
class SoftwareSurface final : public Surface {
 public:
  static constexpr int SurfaceWidth = 801;
  static constexpr int SurfaceHeight = 768;

  SoftwareSurface(TextRasterizer& text, Presenter& presenter);
  SoftwareSurface(const SoftwareSurface&) = delete;
  SoftwareSurface& operator=(const SoftwareSurface&) = delete;

  int Width() const override { return SurfaceWidth; }
  int Height() const override { return SurfaceHeight; }

  void ClearSurface(Colour colour) override;
  bool BeginDrawing() override;
  void SetDrawingMode(DrawingMode mode) override;
  void DrawBox(int x, int y, int width, int height, Colour colour) override;
  void DrawLine(int x1, int y1, int x2, int y2, Colour colour) override;
  void DrawTextAt(int x, int y, std::string_view text, Colour colour) override;
  void EndDrawing() override;
  void PresentSurface() override;

  bool DrawingOpen() const { return drawing_; }
  DrawingMode Mode() const { return mode_; }
  // The colour of one pixel of the back buffer; (x, y) must lie on the surface.
  Colour PixelAt(int x, int y) const;
  const std::uint32_t* Pixels() const { return pixels_.data(); }
  // The box that DrawTextAt fills for this text.
  int TextWidth(std::string_view text) { return glyphs_.TextWidth(text); }
  int TextHeight() const { return glyphs_.LineHeight(); }

 private:
  GlyphCache glyphs_;
  Presenter& presenter_;
  std::vector<std::uint32_t> pixels_;
  ClippedRaster raster_;  // the whole buffer
  bool drawing_ = false;
  DrawingMode mode_ = DrawingModeFilled;
};

// The back buffer's pixel word for a colour, and back.
constexpr std::uint32_t PixelFromColour(Colour colour) {
  return 0xFF000000u | (colour.Red() << 16) | (colour.Green() << 8) | colour.Blue();
}
constexpr Colour ColourFromPixel(std::uint32_t pixel) {
  return RgbColour(pixel >> 16, pixel >> 8, pixel);
}

}  // namespace quillfen
