#include "platform/SoftwareSurface.h"

#include <algorithm>

#include "platform/CellLayerRaster.h"

namespace quillfen {

SoftwareSurface::SoftwareSurface(TextRasterizer& text, Presenter& presenter)
    : glyphs_(text),
      presenter_(presenter),
      pixels_(std::make_unique_for_overwrite<std::uint32_t[]>(PixelCount)),
      heldClear_(PixelFromColour(Colour())),
      raster_(pixels_.get(), SurfaceWidth, 0, SurfaceHeight - 1) {}

void SoftwareSurface::Restart() {
  heldClear_ = PixelFromColour(Colour());
  drawing_ = false;
  mode_ = DrawingModeFilled;
  changed_ = RowSpan::All(SurfaceHeight);
}

void SoftwareSurface::ClearSurface(Colour colour) {
  heldClear_ = PixelFromColour(colour);
  NoteRows(0, SurfaceHeight - 1);
}

void SoftwareSurface::Settle() const {
  if (!heldClear_) return;
  std::fill_n(pixels_.get(), PixelCount, *heldClear_);
  heldClear_.reset();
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
  Settle();
  presenter_.Present(pixels_.get(), SurfaceWidth, SurfaceHeight, changed_);
  changed_ = RowSpan{};
}

const std::uint32_t* SoftwareSurface::Pixels() const {
  Settle();
  return pixels_.get();
}

void SoftwareSurface::DrawBox(int x, int y, int width, int height, Colour colour) {
  if (!drawing_ || width <= 0 || height <= 0) return;
  Settle();
  const std::int64_t right = std::int64_t{x} + width - 1;
  const std::int64_t bottom = std::int64_t{y} + height - 1;
  NoteRows(y, bottom);
  if (mode_ == DrawingModeOutlined) {
    raster_.FrameBox(x, y, right, bottom, PixelFromColour(colour));
  } else {
    raster_.FillBox(x, y, right, bottom, PixelFromColour(colour));
  }
}

void SoftwareSurface::DrawLine(int x1, int y1, int x2, int y2, Colour colour) {
  if (!drawing_) return;
  Settle();
  NoteRows(y1, y2);
  raster_.Line(x1, y1, x2, y2, PixelFromColour(colour));
}

// Glyphs never reach above or below their line.
void SoftwareSurface::DrawTextAt(int x, int y, std::string_view text, Colour colour) {
  if (!drawing_ || text.empty()) return;
  Settle();
  NoteRows(y, std::int64_t{y} + glyphs_.LineHeight() - 1);
  glyphs_.DrawText(raster_, x, y, text, glyphs_.TextWidth(text), PixelFromColour(colour));
}

// Right after a clear the layer covers the whole buffer, so it is composed over the clear's
// colour row by row; otherwise it is drawn box by box over what is there.
void SoftwareSurface::DrawCellLayer(const CellLayer& layer) {
  if (!drawing_ || !heldClear_ || !CanComposeCellLayer(layer)) {
    Surface::DrawCellLayer(layer);
    return;
  }
  ComposeCellLayer(layer, *heldClear_, pixels_.get(), SurfaceWidth, SurfaceHeight);
  heldClear_.reset();
  mode_ = ModeAfterCellLayer(layer);
}

void SoftwareSurface::DrawCellLinks(std::span<const CellLink> links, std::int64_t cellSize,
                                    Colour colour) {
  if (!drawing_ || links.empty()) return;
  Settle();
  // After a clear every row counts as changed already, and a full redraw starts with one.
  if (changed_.First > 0 || changed_.Last < SurfaceHeight - 1) {
    int top = CellCentreCoordinate(links.front().Y, cellSize);
    int bottom = top;
    for (const CellLink& link : links) {
      const int from = CellCentreCoordinate(link.Y, cellSize);
      const int to = CellCentreCoordinate(link.ToY, cellSize);
      top = std::min({top, from, to});
      bottom = std::max({bottom, from, to});
    }
    NoteRows(top, bottom);
  }
  raster_.CellLinks(links, cellSize, PixelFromColour(colour));
}

// Only while every row counts as changed, as after the clear a full redraw starts with, so
// that the writer has no rows to note.
std::optional<CellLinkWriter> SoftwareSurface::CellLinks(std::int64_t cellSize, Colour colour) {
  if (!drawing_ || changed_.First > 0 || changed_.Last < SurfaceHeight - 1) return std::nullopt;
  Settle();
  return CellLinkWriter(raster_, cellSize, PixelFromColour(colour));
}

}  // namespace quillfen
