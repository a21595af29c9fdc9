// quillfen-glyph-table FILE: writes the glyph table of the font the desktop's scene and
// pictures write with (platform/GlyphTable.h), for the web edition, which draws its text
// from the table so that its pixels are the desktop's.
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/GlyphTable.h"
#include "platform/qt/QtPictureFacilities.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: quillfen-glyph-table FILE\n");
    return 2;
  }
  // The pictures' own facilities: the font `quillfen-solve --png` draws with.
  quillfen::QtPictureFacilities pictures;
  const std::string table = quillfen::WriteGlyphTable(pictures.Text());
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << table;
  out.close();
  if (!out) {
    std::fprintf(stderr, "quillfen-glyph-table: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
