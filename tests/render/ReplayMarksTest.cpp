#include <gtest/gtest.h>

#include "platform/SoftwareSurface.h"
#include "render/ReplayMarks.h"
#include "tests/doubles/CountingPresenter.h"
#include "tests/doubles/PatternRasterizer.h"
#include "tests/platform/SurfacePictures.h"

namespace quillfen {
namespace {

constexpr Colour Black = RgbColour(0, 0, 0);

// True when (x, y) lies on the one-pixel frame of the box of `size` at (left, top).
bool OnFrame(int x, int y, int left, int top, int size) {
  const bool inside = x >= left && x < left + size && y >= top && y < top + size;
  const bool edge = x == left || x == left + size - 1 || y == top || y == top + size - 1;
  return inside && edge;
}

class ReplayMarksTest : public ::testing::Test {
 protected:
  void Draw(std::int64_t fieldSize, CellRef chosen, CellRef next, CellRef selected = {}) {
    state.FieldSize = fieldSize;
    surface.ClearSurface(Black);
    surface.BeginDrawing();
    DrawReplayMarks(surface, state, chosen, next);
    DrawSelectedCellMark(surface, state, selected);
    surface.EndDrawing();
  }

  AppState state;
  PatternRasterizer glyphs;
  CountingPresenter presenter;
  SoftwareSurface surface{glyphs, presenter};
};

TEST_F(ReplayMarksTest, OutlinesBothCellsOnePixelInsideTheirEdges) {
  Draw(32, {3, 12}, {4, 13});
  EXPECT_TRUE(PictureMatches(surface, [](int x, int y) {
    if (OnFrame(x, y, 3 * 32 + 1, 12 * 32 + 1, 30)) return ChosenMarkColour;
    if (OnFrame(x, y, 4 * 32 + 1, 13 * 32 + 1, 30)) return NextMarkColour;
    return Black;
  }));
}

TEST_F(ReplayMarksTest, NoCellNoMark) {
  Draw(32, CellRef{}, {0, 0});
  EXPECT_TRUE(PictureMatches(
      surface, [](int x, int y) { return OnFrame(x, y, 1, 1, 30) ? NextMarkColour : Black; }));
  Draw(32, CellRef{}, CellRef{});
  EXPECT_TRUE(PictureMatches(surface, [](int, int) { return Black; }));
}

// At the smallest cell size a mark is the two-by-two middle of its cell; the selection mark
// then takes the same place, drawn last.
TEST_F(ReplayMarksTest, SmallestCellsKeepAMarkAndTheSelectionSitsInside) {
  Draw(4, {10, 10}, {11, 10}, {11, 10});
  EXPECT_TRUE(PictureMatches(surface, [](int x, int y) {
    if (OnFrame(x, y, 41, 41, 2)) return ChosenMarkColour;
    if (OnFrame(x, y, 45, 41, 2)) return SelectedMarkColour;
    return Black;
  }));
  Draw(16, {1, 1}, {2, 2}, {1, 1});
  EXPECT_TRUE(PictureMatches(surface, [](int x, int y) {
    if (OnFrame(x, y, 18, 18, 12)) return SelectedMarkColour;
    if (OnFrame(x, y, 17, 17, 14)) return ChosenMarkColour;
    if (OnFrame(x, y, 33, 33, 14)) return NextMarkColour;
    return Black;
  }));
}

// Marks near the surface's edges are clipped like every other drawing.
TEST_F(ReplayMarksTest, ClipsAtTheSurfaceEdge) {
  Draw(64, {12, 11}, CellRef{});
  EXPECT_TRUE(PictureMatches(surface, [](int x, int y) {
    return OnFrame(x, y, 12 * 64 + 1, 11 * 64 + 1, 62) ? ChosenMarkColour : Black;
  }));
}

}  // namespace
}  // namespace quillfen
