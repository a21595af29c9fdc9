#include "platform/SoftwareSurface.h"

#include <algorithm>

namespace quillfen {

SoftwareSurface::SoftwareSurface(TextRasterizer& text, Presenter& presenter)
    : glyphs_(text),
      presenter_(presenter),
      pixels_(static_cast<std::size_t>(SurfaceWidth) * SurfaceHeight, PixelFromColour(Colour())),
      raster_(pixels_.data(), SurfaceWidth, 0, SurfaceHeight - 1) {}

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

void SoftwareSurface::EndDrawing() {
  drawing_ = false;
}

void SoftwareSurface::PresentSurface() {
  presenter_.Present(pixels_.data(), SurfaceWidth, SurfaceHeight);
}

Colour SoftwareSurface::PixelAt(int x, int y) const {
  return ColourFromPixel(
      pixels_.at(static_cast<std::size_t>(y) * SurfaceWidth + static_cast<std::size_t>(x)));
}

void SoftwareSurface::DrawBox(int x, int y, int width, int height, Colour colour) {
  if (!drawing_ || width <= 0 || height <= 0) return;
  const std::int64_t right = std::int64_t{x} + width - 1;
  const std::int64_t bottom = std::int64_t{y} + height - 1;
  if (mode_ == DrawingModeOutlined) {
    raster_.FrameBox(x, y, right, bottom, PixelFromColour(colour));
  } else {
    raster_.FillBox(x, y, right, bottom, PixelFromColour(colour));
  }
}

void SoftwareSurface::DrawLine(int x1, int y1, int x2, int y2, Colour colour) {
  if (drawing_) raster_.Line(x1, y1, x2, y2, PixelFromColour(colour));
}

void SoftwareSurface::DrawTextAt(int x, int y, std::string_view text, Colour colour) {
  if (!drawing_ || text.empty()) return;
  glyphs_.DrawText(raster_, x, y, text, glyphs_.TextWidth(text), PixelFromColour(colour));
}

}  // namespace quillfen
