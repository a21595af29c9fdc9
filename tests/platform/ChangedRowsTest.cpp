#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <random>
#include <vector>

#include "platform/SoftwareSurface.h"
#include "tests/doubles/CountingPresenter.h"
#include "tests/doubles/PatternRasterizer.h"

namespace quillfen {
namespace {

// The rows the back buffer hands to its presenter with each picture.
class ChangedRows : public ::testing::Test {
 protected:
  void PresentSurface() {
    surface.PresentSurface();
    told.push_back(presenter.LastChangedRows());
  }
  std::vector<std::uint32_t> Snapshot() const {
    return {surface.Pixels(), surface.Pixels() + surface.Width() * surface.Height()};
  }
  // Rows of `before` that differ from the back buffer now.
  RowSpan RowsChangedSince(const std::vector<std::uint32_t>& before) const {
    RowSpan changed;
    const auto width = static_cast<std::size_t>(surface.Width());
    for (int row = 0; row < surface.Height(); ++row) {
      const std::size_t begin = static_cast<std::size_t>(row) * width;
      if (std::memcmp(before.data() + begin, surface.Pixels() + begin, width * 4) != 0) {
        changed.Include(row, row, surface.Height());
      }
    }
    return changed;
  }

  PatternRasterizer font;
  CountingPresenter presenter;
  SoftwareSurface surface{font, presenter};
  std::vector<RowSpan> told;
};

TEST_F(ChangedRows, FirstPresentCoversEverythingAndAnIdlePresentNothing) {
  PresentSurface();
  PresentSurface();
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0].First, 0);
  EXPECT_EQ(told[0].Last, 767);
  EXPECT_TRUE(told[1].Empty());
  EXPECT_EQ(presenter.Presents(), 2);
}

TEST_F(ChangedRows, CursorBoxAloneNotesOnlyItsRows) {
  PresentSurface();
  surface.BeginDrawing();
  surface.SetDrawingMode(DrawingModeOutlined);
  surface.DrawBox(96, 64, 32, 32, RgbColour(255, 255, 0));
  surface.EndDrawing();
  PresentSurface();
  EXPECT_EQ(told.back().First, 64);
  EXPECT_EQ(told.back().Last, 95);
}

// Random drawing (boxes, lines, link batches, texts), much of it partly or wholly off the
// surface: every row that changed is always among the rows handed on.
TEST_F(ChangedRows, NotedRowsCoverEveryChangedPixel) {
  std::mt19937 random(7);
  auto coordinate = [&](int extent) {
    return std::uniform_int_distribution<int>(-100, extent + 100)(random);
  };
  auto colour = [&] { return Colour(random() & 0xFFFFFFu); };
  PresentSurface();
  for (int present = 0; present < 100; ++present) {
    const std::vector<std::uint32_t> before = Snapshot();
    if (present % 40 == 39) surface.ClearSurface(colour());
    surface.BeginDrawing();
    for (int op = 0; op < 5; ++op) {
      switch (random() % 5) {
        case 0:
          surface.SetDrawingMode(random() % 2 ? DrawingModeOutlined : DrawingModeFilled);
          surface.DrawBox(coordinate(801), coordinate(768), static_cast<int>(random() % 80),
                          static_cast<int>(random() % 80), colour());
          break;
        case 1:
          surface.DrawLine(coordinate(801), coordinate(768), coordinate(801), coordinate(768),
                           colour());
          break;
        case 2:
          surface.DrawTextAt(coordinate(801), coordinate(768), "W|x 12", colour());
          break;
        case 3: {
          // Links of small cells, most of them between neighbours.
          std::vector<CellLink> links(random() % 40 + 1);
          for (CellLink& link : links) {
            link.X = coordinate(801) / 4;
            link.Y = coordinate(768) / 4;
            link.ToX = link.X + static_cast<int>(random() % 3) - 1;
            link.ToY = link.Y + static_cast<int>(random() % 3) - 1;
          }
          // After a clear, one by one through the writer the surface then offers.
          const Colour linkColour = colour();
          if (std::optional<CellLinkWriter> writer = surface.CellLinks(4, linkColour)) {
            for (const CellLink& link : links) writer->Add(link);
          } else {
            surface.DrawCellLinks(links, 4, linkColour);
          }
          break;
        }
        default: {
          // Links of large cells to cells anywhere, which take the full line.
          std::vector<CellLink> links(random() % 4 + 1);
          for (CellLink& link : links) {
            link = {coordinate(801) / 32, coordinate(768) / 32, coordinate(801) / 32,
                    coordinate(768) / 32};
          }
          surface.DrawCellLinks(links, 32, colour());
          break;
        }
      }
    }
    surface.EndDrawing();
    PresentSurface();
    const RowSpan changed = RowsChangedSince(before);
    if (changed.Empty()) continue;
    SCOPED_TRACE(present);
    EXPECT_LE(told.back().First, changed.First);
    EXPECT_GE(told.back().Last, changed.Last);
  }
}

}  // namespace
}  // namespace quillfen
