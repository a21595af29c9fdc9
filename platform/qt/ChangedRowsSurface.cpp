#include "platform/qt/ChangedRowsSurface.h"

#include <utility>

namespace quillfen {

ChangedRowsSurface::ChangedRowsSurface(SoftwareSurface& surface,
                                       std::function<void(RowSpan)> beforePresent)
    : surface_(surface), beforePresent_(std::move(beforePresent)) {}

void ChangedRowsSurface::ClearSurface(Colour colour) {
  Note(0, Height() - 1);
  surface_.ClearSurface(colour);
}

void ChangedRowsSurface::DrawBox(int x, int y, int width, int height, Colour colour) {
  if (height > 0) Note(y, std::int64_t{y} + height - 1);
  surface_.DrawBox(x, y, width, height, colour);
}

void ChangedRowsSurface::DrawLine(int x1, int y1, int x2, int y2, Colour colour) {
  Note(y1, y2);
  surface_.DrawLine(x1, y1, x2, y2, colour);
}

// Glyphs never reach above or below their line.
void ChangedRowsSurface::DrawTextAt(int x, int y, std::string_view text, Colour colour) {
  if (!text.empty()) Note(y, std::int64_t{y} + surface_.TextHeight() - 1);
  surface_.DrawTextAt(x, y, text, colour);
}

void ChangedRowsSurface::PresentSurface() {
  if (beforePresent_) beforePresent_(changed_);
  changed_ = RowSpan{};
  surface_.PresentSurface();
}

}  // namespace quillfen
