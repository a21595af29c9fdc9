// The surface's batches against the single calls they stand for, on random input: every
// pixel and the drawing mode left behind must be the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <random>
#include <vector>

#include "platform/SoftwareSurface.h"
#include "tests/doubles/CountingPresenter.h"
#include "tests/doubles/PatternRasterizer.h"
#include "tests/doubles/PerPrimitiveSurface.h"
#include "tests/platform/SurfacePictures.h"

namespace quillfen {
namespace {

// Names the first pixel in which two buffers differ.
::testing::AssertionResult SamePictures(const SoftwareSurface& got, const SoftwareSurface& want) {
  const std::uint32_t* a = got.Pixels();
  const std::uint32_t* b = want.Pixels();
  for (int y = 0; y < got.Height(); ++y) {
    for (int x = 0; x < got.Width(); ++x, ++a, ++b) {
      if (*a != *b) {
        return ::testing::AssertionFailure()
               << "(" << x << ", " << y << ") is " << ColourFromPixel(*a) << " not "
               << ColourFromPixel(*b);
      }
    }
  }
  return ::testing::AssertionSuccess();
}

class BatchDrawing : public ::testing::Test {
 protected:
  Colour AnyColour() { return Colour(static_cast<std::uint32_t>(random())); }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

  // The same calls on both surfaces: the fast one directly, the plain one through the
  // single-call path.
  template <typename Calls>
  void OnBoth(Calls calls) {
    calls(fast);
    calls(plainCalls);
  }

  // Something on the buffers for a clear to cover, or for a batch drawn without one to
  // draw over.
  void Scribble() {
    const Colour colour = AnyColour();
    const int x = Between(0, 700);
    const int y = Between(0, 700);
    OnBoth([&](Surface& surface) {
      surface.BeginDrawing();
      surface.DrawBox(x, y, 90, 60, colour);
      surface.EndDrawing();
    });
  }

  std::mt19937 random{20240611};
  PatternRasterizer font;
  CountingPresenter presenter;
  SoftwareSurface fast{font, presenter};
  SoftwareSurface plain{font, presenter};
  PerPrimitiveSurface plainCalls{plain};
};

// Cell sizes far beyond the program's 4 to 64, passes that end short of the surface or run
// past it, squares on the same cell or off the surface, and values other than 0 and 1.
TEST_F(BatchDrawing, CellLayerMatchesBoxByBox) {
  constexpr int Sizes[] = {1, 2, 3, 4, 5, 7, 8, 12, 31, 32, 48, 64, 65, 300, 900};
  constexpr std::int64_t Values[] = {0, 0, 0, 1, 1, 2, -1};
  for (int round = 0; round < 160; ++round) {
    SCOPED_TRACE(round);
    CellLayer layer;
    layer.CellSize = Sizes[Between(0, std::size(Sizes) - 1)];
    const int columns = (800 + static_cast<int>(layer.CellSize)) / static_cast<int>(layer.CellSize);
    const int rows = (767 + static_cast<int>(layer.CellSize)) / static_cast<int>(layer.CellSize);
    layer.LastColumn = Between(-1, columns + 2);
    layer.LastRow = Between(-1, rows + 2);
    layer.ColumnStride = layer.LastRow + 1 + Between(0, 3);
    std::vector<std::int64_t> cells(
        static_cast<std::size_t>((layer.LastColumn + 1) * layer.ColumnStride) + 1);
    const int density = Between(0, 6);
    for (std::int64_t& cell : cells) cell = Values[std::min(Between(0, 6), density)];
    layer.Cells = cells.data();
    for (CellLayer::Square& square : layer.Squares) {
      square = {Between(-2, columns + 1), Between(-2, rows + 1), AnyColour()};
    }
    if (round % 5 == 0) layer.Squares[1] = {layer.Squares[0].X, layer.Squares[0].Y, AnyColour()};
    layer.WallColour = AnyColour();
    layer.GridColour = AnyColour();
    layer.OutlineFreeCells = Between(0, 1) == 1;

    Scribble();
    const bool cleared = round % 7 != 6;
    const bool open = round % 11 != 10;
    const Colour background = AnyColour();
    const Colour after = AnyColour();
    OnBoth([&](Surface& surface) {
      if (cleared) surface.ClearSurface(background);
      if (open) surface.BeginDrawing();
      surface.SetDrawingMode(DrawingModeOutlined);
      surface.DrawCellLayer(layer);
      // A box drawn in whatever mode the layer left.
      surface.DrawBox(100, 100, 50, 50, after);
      surface.EndDrawing();
    });
    EXPECT_EQ(fast.Mode(), plain.Mode());
    ASSERT_TRUE(SamePictures(fast, plain));
  }
}

// Links between neighbouring cells at the program's cell sizes and far beyond them, in, near
// and off the edges of the surface, links to far cells and to the same cell, and cells whose
// centres lie beyond the range of int, which wrap round.
TEST_F(BatchDrawing, CellLinksMatchOneByOne) {
  constexpr std::int64_t Sizes[] = {4, 4, 4, 5, 8, 12, 32, 64, 1, 2, 3, 400, 401, 1000, -4, 0};
  for (int round = 0; round < 80; ++round) {
    SCOPED_TRACE(round);
    const std::int64_t size = Sizes[Between(0, std::size(Sizes) - 1)];
    const int reach = size > 0 ? static_cast<int>(std::min<std::int64_t>(900 / size, 250)) + 2 : 30;
    std::vector<CellLink> links(static_cast<std::size_t>(Between(1, 400)));
    for (CellLink& link : links) {
      link.X = Between(-2, reach);
      link.Y = Between(-2, reach);
      if (Between(0, 9) == 0) link.X += (1 << 30) / 2 * Between(1, 3);  // wraps at most sizes
      const int far = Between(0, 9) == 0 ? Between(2, 40) : 1;
      link.ToX = link.X + far * Between(-1, 1);
      link.ToY = link.Y + far * Between(-1, 1);
    }
    const Colour colour = AnyColour();
    OnBoth([&](Surface& surface) {
      surface.ClearSurface(RgbColour(0, 0, 0));
      surface.BeginDrawing();
      surface.DrawCellLinks(links, size, colour);
      surface.EndDrawing();
    });
    ASSERT_TRUE(SamePictures(fast, plain));
    // The same links one at a time through the writer a full redraw takes them by.
    fast.ClearSurface(RgbColour(0, 0, 0));
    fast.BeginDrawing();
    std::optional<CellLinkWriter> writer = fast.CellLinks(size, colour);
    ASSERT_TRUE(writer);
    for (const CellLink& link : links) writer->Add(link);
    fast.EndDrawing();
    ASSERT_TRUE(SamePictures(fast, plain));
  }
}

// The writer is offered only while drawing is open and every row counts as changed: after a
// present without a clear, links go as batches, which note their rows.
TEST_F(BatchDrawing, TheLinkWriterComesOnlyAfterAClear) {
  const Colour colour = AnyColour();
  EXPECT_FALSE(fast.CellLinks(4, colour));  // drawing closed
  fast.BeginDrawing();
  EXPECT_TRUE(fast.CellLinks(4, colour));  // a new surface presents every row
  fast.EndDrawing();
  fast.PresentSurface();
  fast.BeginDrawing();
  EXPECT_FALSE(fast.CellLinks(4, colour));
  fast.EndDrawing();
  fast.ClearSurface(colour);
  fast.BeginDrawing();
  EXPECT_TRUE(fast.CellLinks(4, colour));
  EXPECT_FALSE(plainCalls.CellLinks(4, colour));  // the single calls' surface has none
}

// A clear that a layer never consumed still reaches the picture and the rows presented.
TEST_F(BatchDrawing, AHeldBackClearShowsWheneverThePictureIsRead) {
  const Colour grey = RgbColour(50, 60, 70);
  Scribble();
  fast.PresentSurface();
  fast.ClearSurface(RgbColour(1, 1, 1));
  fast.ClearSurface(grey);
  EXPECT_EQ(PixelAt(fast, 800, 767), grey);
  fast.PresentSurface();
  EXPECT_EQ(presenter.LastChangedRows().First, 0);
  EXPECT_EQ(presenter.LastChangedRows().Last, 767);
  for (int i = 0; i < fast.Width() * fast.Height(); ++i) {
    ASSERT_EQ(presenter.LastPixels()[i], PixelFromColour(grey)) << i;
  }
  // A layer while drawing is closed draws nothing and leaves the clear to come.
  fast.ClearSurface(RgbColour(9, 9, 9));
  CellLayer layer;
  layer.CellSize = 4;
  fast.DrawCellLayer(layer);
  fast.BeginDrawing();
  fast.DrawCellLinks(std::vector<CellLink>{{0, 0, 2, 0}}, 4, grey);
  EXPECT_EQ(PixelAt(fast, 10, 2), grey);
  EXPECT_EQ(PixelAt(fast, 11, 2), RgbColour(9, 9, 9));
}

}  // namespace
}  // namespace quillfen
