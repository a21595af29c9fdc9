#include "platform/qt/QtTextRasterizer.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>

namespace quillfen {
namespace {

// Two-level pixels, and advances hinted to whole pixels so that glyphs drawn one by one sit
// exactly where the toolkit would put them in a whole line.
QFont ForMaskedGlyphs(QFont font) {
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

// Ink is whatever the monochrome rasterizer turned on; the threshold only guards against a
// font engine that blends anyway.
bool IsInk(const QImage& image, int column, int row) {
  return qGray(image.pixel(column, row)) > 127;
}

}  // namespace

QtTextRasterizer::QtTextRasterizer() : QtTextRasterizer(QGuiApplication::font()) {}

QtTextRasterizer::QtTextRasterizer(const QFont& font)
    : font_(ForMaskedGlyphs(font)), metrics_(font_) {}

GlyphBitmap QtTextRasterizer::RenderGlyph(unsigned char character) {
  const QString text(QChar(Windows1252ToUnicode(character)));
  GlyphBitmap glyph;
  glyph.Advance = metrics_.horizontalAdvance(text);
  glyph.Height = LineHeight();
  // Room on both sides for ink that reaches beyond the advance; trimmed below.
  const int margin = glyph.Height;
  QImage canvas(glyph.Advance + 2 * margin, glyph.Height, QImage::Format_RGB32);
  canvas.fill(Qt::black);
  {
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font_);
    painter.setPen(Qt::white);
    painter.drawText(QPoint(margin, metrics_.ascent()), text);
  }
  int firstColumn = canvas.width();
  int lastColumn = -1;
  for (int row = 0; row < canvas.height(); ++row) {
    for (int column = 0; column < canvas.width(); ++column) {
      if (!IsInk(canvas, column, row)) continue;
      firstColumn = std::min(firstColumn, column);
      lastColumn = std::max(lastColumn, column);
    }
  }
  if (lastColumn < 0) return glyph;
  glyph.Left = firstColumn - margin;
  glyph.Width = lastColumn - firstColumn + 1;
  glyph.Ink.resize(static_cast<std::size_t>(glyph.Width) * static_cast<std::size_t>(glyph.Height));
  for (int row = 0; row < glyph.Height; ++row) {
    for (int column = 0; column < glyph.Width; ++column) {
      glyph.Ink[static_cast<std::size_t>(row) * static_cast<std::size_t>(glyph.Width) +
                static_cast<std::size_t>(column)] =
          IsInk(canvas, firstColumn + column, row) ? 1 : 0;
    }
  }
  return glyph;
}

}  // namespace quillfen
