#pragma once

#include <QFont>
#include <QFontMetrics>

#include "platform/TextRasterizer.h"

namespace quillfen {

// Glyphs of a Qt font rendered without antialiasing, fully hinted and thresholded to two
// levels, so the surface can copy them in any colour without blending.
class QtTextRasterizer final : public TextRasterizer {
 public:
  // The application's default font; a QGuiApplication must exist.
  QtTextRasterizer();
  explicit QtTextRasterizer(const QFont& font);

  int LineHeight() const override { return metrics_.height(); }
  GlyphBitmap RenderGlyph(unsigned char character) override;
  // The font as the glyphs are rendered from it.
  const QFont& Font() const { return font_; }

 private:
  QFont font_;
  QFontMetrics metrics_;
};

}  // namespace quillfen
