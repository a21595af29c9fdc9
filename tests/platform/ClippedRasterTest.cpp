// Batches of lines in windows of every small size: the batch sets exactly the pixels of the
// same lines drawn one by one, and nothing outside its window.
#include "platform/ClippedRaster.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace quillfen {
namespace {

constexpr std::uint32_t Untouched = 0xFF0000FFu;
constexpr std::uint32_t Ink = 0xFFFFFFFFu;

struct Buffer {
  int Width;
  int Rows;
  std::vector<std::uint32_t> Pixels;
  Buffer(int width, int rows)
      : Width(width), Rows(rows), Pixels(static_cast<std::size_t>(width * rows), Untouched) {}
};

// Short links between neighbouring centres of small cells, and a few longer lines, around and
// across a window of `rows` rows starting at row 3 of a buffer `width` pixels wide.
std::vector<LineSegment> LinesAround(int width, int rows, std::mt19937& random) {
  auto between = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  std::vector<LineSegment> lines(200);
  for (LineSegment& line : lines) {
    line.X1 = between(-6, width + 5);
    line.Y1 = between(-3, rows + 8);
    const int reach = between(0, 6);
    line.X2 = line.X1 + reach * between(-1, 1);
    line.Y2 = line.Y1 + reach * between(-1, 1);
  }
  return lines;
}

TEST(ClippedRasterLines, ShortLinksInNarrowWindowsSetWhatSingleLinesSet) {
  std::mt19937 random(20261218);
  for (const int width : {1, 3, 5, 8, 9, 12, 40}) {
    for (const int rows : {1, 2, 4, 8, 9, 12}) {
      SCOPED_TRACE(::testing::Message() << width << " wide, " << rows << " rows");
      // Three rows above the window and three below hold the untouched colour throughout.
      Buffer batched(width, rows + 6);
      Buffer single(width, rows + 6);
      const std::vector<LineSegment> lines = LinesAround(width, rows, random);
      ClippedRaster batch(batched.Pixels.data(), width, 3, rows + 2);
      ClippedRaster oneByOne(single.Pixels.data(), width, 3, rows + 2);
      batch.Lines(lines, Ink);
      for (const LineSegment& line : lines) oneByOne.Line(line.X1, line.Y1, line.X2, line.Y2, Ink);
      ASSERT_EQ(batched.Pixels, single.Pixels);
      for (int x = 0; x < width; ++x) {
        for (const int y : {0, 1, 2, rows + 3, rows + 4, rows + 5}) {
          ASSERT_EQ(batched.Pixels[static_cast<std::size_t>(y * width + x)], Untouched)
              << x << ", " << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace quillfen
