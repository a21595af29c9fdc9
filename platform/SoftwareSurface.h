#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/ClippedRaster.h"
#include "platform/GlyphCache.h"
#include "platform/PixelWord.h"
#include "platform/Presenter.h"
#include "platform/RowSpan.h"
#include "platform/Surface.h"
#include "platform/TextRasterizer.h"

namespace quillfen {

// The drawing surface's back buffer in memory: 801 x 768 pixels, row after row, each
// 0xFFRRGGBB, so a presenter can show them without conversion. Boxes, lines and clipping are
// our own code over the pixels; text copies glyph masks rendered once per character.
//
// It notes the rows each operation may change and hands them with the picture to Present,
// so showing an unchanged picture (most frames: the cursor box drawn again over the same
// scene) costs next to nothing. A clear is held back until a pixel is needed: a cell layer
// drawn right after it composes each row once instead of writing it twice.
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
  void DrawCellLayer(const CellLayer& layer) override;
  void DrawCellLinks(std::span<const CellLink> links, std::int64_t cellSize,
                     Colour colour) override;
  std::optional<CellLinkWriter> CellLinks(std::int64_t cellSize, Colour colour) override;

  // Back to the state of a new surface: a held clear to black, drawing closed, every row to
  // present. The glyphs stay, as the rasterizer they came from does; the buffer is not made
  // again, which spares a program started anew the first touch of every page of it.
  void Restart();

  bool DrawingOpen() const { return drawing_; }
  DrawingMode Mode() const { return mode_; }
  const std::uint32_t* Pixels() const;
  // The rows changed since the last present; they cover every changed pixel, maybe more.
  RowSpan ChangedRows() const { return changed_; }

 private:
  // Carries out a held-back clear. The picture it stands for is the same before and after,
  // which is why it may run from const members.
  void Settle() const;
  void NoteRows(std::int64_t from, std::int64_t to) { changed_.Include(from, to, SurfaceHeight); }

  GlyphCache glyphs_;
  Presenter& presenter_;
  static constexpr std::size_t PixelCount = std::size_t{SurfaceWidth} * SurfaceHeight;

  // Starts as a held-back clear to black: a program's first frame clears and draws anyway.
  std::unique_ptr<std::uint32_t[]> pixels_;
  mutable std::optional<std::uint32_t> heldClear_;  // the pixel every pixel is to take
  ClippedRaster raster_;                            // the whole buffer
  bool drawing_ = false;
  DrawingMode mode_ = DrawingModeFilled;
  RowSpan changed_ = RowSpan::All(SurfaceHeight);  // the first present shows everything
};

}  // namespace quillfen
