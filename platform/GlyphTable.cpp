#include "platform/GlyphTable.h"

#include <sstream>

namespace quillfen {
namespace {

constexpr std::string_view Magic = "quillfen-glyphs";
constexpr int Version = 1;
constexpr int CharacterCount = 256;

bool ReadGlyph(std::istringstream& in, int expectedCode, int lineHeight, GlyphBitmap& glyph) {
  int code = -1;
  if (!(in >> code >> glyph.Advance >> glyph.Left >> glyph.Width) || code != expectedCode ||
      glyph.Width < 0) {
    return false;
  }
  glyph.Height = lineHeight;
  glyph.Ink.assign(static_cast<std::size_t>(glyph.Width) * static_cast<std::size_t>(lineHeight), 0);
  if (glyph.Width == 0) return true;
  std::string row;
  for (int y = 0; y < lineHeight; ++y) {
    if (!(in >> row) || row.size() != static_cast<std::size_t>(glyph.Width)) return false;
    for (int x = 0; x < glyph.Width; ++x) {
      const char mark = row[static_cast<std::size_t>(x)];
      if (mark != '#' && mark != '.') return false;
      glyph.Ink[static_cast<std::size_t>(y) * static_cast<std::size_t>(glyph.Width) +
                static_cast<std::size_t>(x)] = mark == '#' ? 1 : 0;
    }
  }
  return true;
}

}  // namespace

std::string WriteGlyphTable(TextRasterizer& rasterizer) {
  std::ostringstream out;
  const int lineHeight = rasterizer.LineHeight();
  out << Magic << ' ' << Version << ' ' << lineHeight << '\n';
  for (int code = 0; code < CharacterCount; ++code) {
    const GlyphBitmap glyph = rasterizer.RenderGlyph(static_cast<unsigned char>(code));
    out << code << ' ' << glyph.Advance << ' ' << glyph.Left << ' ' << glyph.Width << '\n';
    if (glyph.Width == 0) continue;
    for (int y = 0; y < lineHeight; ++y) {
      for (int x = 0; x < glyph.Width; ++x) out << (glyph.InkAt(x, y) ? '#' : '.');
      out << '\n';
    }
  }
  return out.str();
}

bool GlyphTableRasterizer::Read(std::string_view text, std::string& error) {
  std::istringstream in{std::string(text)};
  std::string magic;
  int version = 0;
  int lineHeight = 0;
  if (!(in >> magic >> version >> lineHeight) || magic != Magic || version != Version ||
      lineHeight <= 0) {
    error = "not a glyph table";
    return false;
  }
  std::array<GlyphBitmap, CharacterCount> glyphs;
  for (int code = 0; code < CharacterCount; ++code) {
    if (!ReadGlyph(in, code, lineHeight, glyphs[static_cast<std::size_t>(code)])) {
      error = "the glyph table breaks off at character " + std::to_string(code);
      return false;
    }
  }
  lineHeight_ = lineHeight;
  glyphs_ = std::move(glyphs);
  return true;
}

}  // namespace quillfen
