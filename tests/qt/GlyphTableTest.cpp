#include "platform/GlyphTable.h"

#include <gtest/gtest.h>

#include "platform/qt/QtTextRasterizer.h"

namespace quillfen {
namespace {

void ExpectSameGlyph(const GlyphBitmap& read, const GlyphBitmap& drawn, int code) {
  SCOPED_TRACE(code);
  EXPECT_EQ(read.Advance, drawn.Advance);
  EXPECT_EQ(read.Left, drawn.Left);
  EXPECT_EQ(read.Width, drawn.Width);
  EXPECT_EQ(read.Height, drawn.Height);
  EXPECT_EQ(read.Ink, drawn.Ink);
}

// The web edition's text is the desktop's only if every glyph comes back as it was drawn.
TEST(GlyphTable, GivesBackEveryGlyphOfTheDesktopsFont) {
  QtTextRasterizer desktop;
  GlyphTableRasterizer table;
  std::string error;
  ASSERT_TRUE(table.Read(WriteGlyphTable(desktop), error)) << error;
  EXPECT_EQ(table.LineHeight(), desktop.LineHeight());
  for (int code = 0; code < 256; ++code) {
    const auto character = static_cast<unsigned char>(code);
    ExpectSameGlyph(table.RenderGlyph(character), desktop.RenderGlyph(character), code);
  }
}

TEST(GlyphTable, RefusesATableThatIsNotWhole) {
  QtTextRasterizer desktop;
  const std::string whole = WriteGlyphTable(desktop);
  const std::string cut = whole.substr(0, whole.size() / 2);
  std::string badMark = whole;
  badMark[badMark.find('#')] = 'x';
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"", "not a glyph table"},
      {"quillfen-glyphs 2 14\n", "not a glyph table"},
      {cut, "the glyph table breaks off at character "},
      {badMark, "the glyph table breaks off at character "},
  };
  for (const auto& refused : cases) {
    GlyphTableRasterizer table;
    std::string error;
    EXPECT_FALSE(table.Read(refused.text, error));
    EXPECT_EQ(error.substr(0, refused.error.size()), refused.error);
    EXPECT_EQ(table.LineHeight(), 0) << "a refused table leaves nothing read";
  }
}

}  // namespace
}  // namespace quillfen
