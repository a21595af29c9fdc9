#pragma once

#include <string_view>

#include "platform/SoftwareSurface.h"

namespace quillfen {

// Passes each single drawing call on to a back buffer but keeps the surface's own batch
// defaults, so every batch reaches the buffer as the single calls it stands for: the plain
// picture that the buffer's faster batches must match pixel for pixel.
class PerPrimitiveSurface final : public Surface {
 public:
  explicit PerPrimitiveSurface(SoftwareSurface& back) : back_(back) {}

  int Width() const override { return back_.Width(); }
  int Height() const override { return back_.Height(); }
  void ClearSurface(Colour colour) override { back_.ClearSurface(colour); }
  bool BeginDrawing() override { return back_.BeginDrawing(); }
  void SetDrawingMode(DrawingMode mode) override { back_.SetDrawingMode(mode); }
  void DrawBox(int x, int y, int width, int height, Colour colour) override {
    back_.DrawBox(x, y, width, height, colour);
  }
  void DrawLine(int x1, int y1, int x2, int y2, Colour colour) override {
    back_.DrawLine(x1, y1, x2, y2, colour);
  }
  void DrawTextAt(int x, int y, std::string_view text, Colour colour) override {
    back_.DrawTextAt(x, y, text, colour);
  }
  void EndDrawing() override { back_.EndDrawing(); }
  void PresentSurface() override { back_.PresentSurface(); }

 private:
  SoftwareSurface& back_;
};

}  // namespace quillfen
