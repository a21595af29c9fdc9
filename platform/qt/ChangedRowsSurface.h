#pragma once

#include <functional>
#include <string_view>

#include "platform/SoftwareSurface.h"
#include "platform/qt/RowSpan.h"

namespace quillfen {

// Passes every operation on to the back buffer and notes the rows each one may change. Right
// before each present it hands on the rows changed since the last one, so that showing an
// unchanged picture (most frames: the cursor box drawn again over the same scene) costs next
// to nothing. The rows noted always cover every pixel changed; they may cover more.
class ChangedRowsSurface final : public Surface {
 public:
  ChangedRowsSurface(SoftwareSurface& surface, std::function<void(RowSpan)> beforePresent);

  int Width() const override { return surface_.Width(); }
  int Height() const override { return surface_.Height(); }

  void ClearSurface(Colour colour) override;
  bool BeginDrawing() override { return surface_.BeginDrawing(); }
  void SetDrawingMode(DrawingMode mode) override { surface_.SetDrawingMode(mode); }
  void DrawBox(int x, int y, int width, int height, Colour colour) override;
  void DrawLine(int x1, int y1, int x2, int y2, Colour colour) override;
  void DrawTextAt(int x, int y, std::string_view text, Colour colour) override;
  void EndDrawing() override { surface_.EndDrawing(); }
  void PresentSurface() override;

 private:
  void Note(std::int64_t fromRow, std::int64_t toRow) {
    changed_.Include(fromRow, toRow, Height());
  }

  SoftwareSurface& surface_;
  std::function<void(RowSpan)> beforePresent_;
  RowSpan changed_ = RowSpan::All(SoftwareSurface::SurfaceHeight);  // the first present shows all
};

}  // namespace quillfen
