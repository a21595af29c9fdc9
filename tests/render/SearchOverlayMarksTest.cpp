// The overlays' pixels on small hand-made marks: where each kind lies in its cell, the order
// they are drawn in, and that nothing is drawn for empty overlays.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/SoftwareSurface.h"
#include "render/ReplayMarks.h"
#include "render/SearchOverlayMarks.h"
#include "tests/doubles/CountingPresenter.h"
#include "tests/doubles/PatternRasterizer.h"
#include "tests/platform/SurfacePictures.h"

namespace quillfen {
namespace {

constexpr Colour Black = RgbColour(0, 0, 0);

bool InBox(int x, int y, int left, int top, int size) {
  return x >= left && x < left + size && y >= top && y < top + size;
}
// The one-pixel frame of the box of `width` x `height` at (left, top).
bool OnFrame(int x, int y, int left, int top, int width, int height) {
  const bool inside = x >= left && x < left + width && y >= top && y < top + height;
  const bool edge = x == left || x == left + width - 1 || y == top || y == top + height - 1;
  return inside && edge;
}
bool OnFrame(int x, int y, int left, int top, int size) {
  return OnFrame(x, y, left, top, size, size);
}

class SearchOverlayMarksTest : public ::testing::Test {
 protected:
  void Draw(const SearchOverlays& overlays) {
    state.FieldSize = 16;
    surface.ClearSurface(Black);
    surface.BeginDrawing();
    DrawSearchOverlays(surface, state, overlays);
    surface.EndDrawing();
  }

  AppState state;
  PatternRasterizer glyphs;
  CountingPresenter presenter;
  SoftwareSurface surface{glyphs, presenter};
};

TEST_F(SearchOverlayMarksTest, EmptyOverlaysDrawNothing) {
  Draw(SearchOverlays{});
  EXPECT_TRUE(PictureMatches(surface, [](int, int) { return Black; }));
  Draw(SearchOverlays{.Ties = std::nullopt, .Overestimates = OverestimateMarks{}, .NoPath = {}});
  EXPECT_TRUE(PictureMatches(surface, [](int, int) { return Black; }));
}

// Ties on the cells' edges, the chosen one in its own colour; a cross corner to corner.
TEST_F(SearchOverlayMarksTest, TiesFrameTheirCellsAndOverestimatesCrossThem) {
  SearchOverlays overlays;
  overlays.Ties = TieMarks{.LowestF = 10, .Tied = {{1, 1}, {3, 1}}, .Chosen = {3, 1}};
  overlays.Overestimates =
      OverestimateMarks{.Cells = {{2, 4}}, .LargestExcess = 6, .Largest = {2, 4}};
  Draw(overlays);
  EXPECT_TRUE(PictureMatches(surface, [](int x, int y) {
    if (OnFrame(x, y, 16, 16, 16)) return TieMarkColour;
    if (OnFrame(x, y, 48, 16, 16)) return ChosenTieMarkColour;
    const int dx = x - 32;
    const int dy = y - 64;
    if (InBox(x, y, 32, 64, 16) && (dx == dy || dx == 15 - dy)) return OverestimateMarkColour;
    return Black;
  }));
}

// A reached region of two cells side by side: its edge runs round both and not between them;
// the wall beside it is boxed one pixel in, and the cell fell behind at gets two boxes.
TEST_F(SearchOverlayMarksTest, TheRegionIsEdgedAndItsWallsAndTheFallBehindBoxed) {
  NoPathMarks region;
  region.Area = {6, 6};
  region.Reached.assign(36, false);
  region.Reached[1 * 6 + 2] = true;  // (1, 2)
  region.Reached[2 * 6 + 2] = true;  // (2, 2)
  region.Walls = {{3, 2}};
  region.FellBehind = {2, 2};
  Draw(SearchOverlays{.Ties = std::nullopt, .Overestimates = std::nullopt, .NoPath = region});
  EXPECT_TRUE(PictureMatches(surface, [](int x, int y) {
    if (OnFrame(x, y, 32, 32, 16) || OnFrame(x, y, 33, 33, 14)) return FellBehindMarkColour;
    if (OnFrame(x, y, 16, 32, 32, 16)) return ReachedRegionColour;
    if (OnFrame(x, y, 49, 33, 14)) return ReachedRegionColour;
    return Black;
  }));
}

// Drawn after the replay marks, the ties' boxes leave the orange mark of the next choice one
// pixel inside visible.
TEST_F(SearchOverlayMarksTest, TheNextChoiceStaysVisibleInsideTheChosenTie) {
  state.FieldSize = 16;
  surface.ClearSurface(Black);
  surface.BeginDrawing();
  DrawReplayMarks(surface, state, CellRef{}, {3, 1});
  SearchOverlays overlays;
  overlays.Ties = TieMarks{.LowestF = 10, .Tied = {{3, 1}}, .Chosen = {3, 1}};
  DrawSearchOverlays(surface, state, overlays);
  surface.EndDrawing();
  EXPECT_TRUE(PictureMatches(surface, [](int x, int y) {
    if (OnFrame(x, y, 48, 16, 16)) return ChosenTieMarkColour;
    if (OnFrame(x, y, 49, 17, 14)) return NextMarkColour;
    return Black;
  }));
}

TEST(MarkLegend, NamesEveryMarkColourOnce) {
  const std::span<const LegendEntry> legend = MarkLegend();
  for (const Colour colour :
       {ChosenMarkColour, NextMarkColour, SelectedMarkColour, TieMarkColour, ChosenTieMarkColour,
        OverestimateMarkColour, ReachedRegionColour, FellBehindMarkColour}) {
    EXPECT_TRUE(std::any_of(legend.begin(), legend.end(),
                            [&](const LegendEntry& entry) { return entry.MarkColour == colour; }));
  }
  for (const LegendEntry& entry : legend) {
    EXPECT_FALSE(entry.ColourName.empty());
    EXPECT_FALSE(entry.Meaning.empty());
  }
}

}  // namespace
}  // namespace quillfen
