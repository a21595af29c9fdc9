#include "inspector/InspectorPlacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace quillfen {
namespace {

// The main window as the program shows it: a 1024 x 768 client area under a title bar, in a
// thin border, centred on the screen and cut to it; the scene is the client area's left 801
// columns.
constexpr std::int64_t Border = 1;
constexpr std::int64_t TitleBar = 22;
constexpr std::int64_t InspectorWidth = 620;
constexpr std::int64_t InspectorHeight = 1002;

struct MainWindow {
  ScreenRect Frame;
  ScreenRect Scene;
};

MainWindow MainWindowAt(std::int64_t frameX, std::int64_t frameY, const ScreenRect& screen) {
  const std::int64_t width = std::min<std::int64_t>(1024 + 2 * Border, screen.Width);
  const std::int64_t height = std::min<std::int64_t>(768 + TitleBar + Border, screen.Height);
  return {{frameX, frameY, width, height}, {frameX + Border, frameY + TitleBar, 801, 768}};
}

MainWindow CentredMainWindow(const ScreenRect& screen) {
  const MainWindow cut = MainWindowAt(0, 0, screen);
  return MainWindowAt(screen.X + (screen.Width - cut.Frame.Width) / 2,
                      screen.Y + (screen.Height - cut.Frame.Height) / 2, screen);
}

InspectorPlacement Place(const ScreenRect& screen, const MainWindow& main) {
  return PlaceInspector({.Screen = screen,
                         .MainFrame = main.Frame,
                         .Scene = main.Scene,
                         .WantedWidth = InspectorWidth,
                         .WantedHeight = InspectorHeight});
}

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
  return a.X < b.Right() && b.X < a.Right() && a.Y < b.Bottom() && b.Y < a.Bottom();
}

bool Inside(const ScreenRect& inner, const ScreenRect& outer) {
  return inner.X >= outer.X && inner.Y >= outer.Y && inner.Right() <= outer.Right() &&
         inner.Bottom() <= outer.Bottom();
}

// The part of the scene the screen shows: a main window cut to a small screen shows less.
ScreenRect Visible(const ScreenRect& scene, const ScreenRect& screen) {
  const std::int64_t x = std::max(scene.X, screen.X);
  const std::int64_t y = std::max(scene.Y, screen.Y);
  return {x, y, std::min(scene.Right(), screen.Right()) - x,
          std::min(scene.Bottom(), screen.Bottom()) - y};
}

struct PlacementCase {
  std::string Name;
  ScreenRect Screen;
  bool Centred = true;
  std::int64_t MainX = 0, MainY = 0;  // when not centred: where the user moved it
  InspectorSide Side;
  bool FullSize = false;  // the whole wanted size fits
};

class Placement : public testing::TestWithParam<PlacementCase> {};

// Wherever it goes, the inspector lies on the screen and leaves the grid in view.
TEST_P(Placement, StaysOnTheScreenAndOffTheGrid) {
  const PlacementCase& c = GetParam();
  const MainWindow main =
      c.Centred ? CentredMainWindow(c.Screen) : MainWindowAt(c.MainX, c.MainY, c.Screen);
  const InspectorPlacement placed = Place(c.Screen, main);
  EXPECT_EQ(placed.Side, c.Side);
  EXPECT_TRUE(Inside(placed.Frame, c.Screen));
  EXPECT_FALSE(Overlap(placed.Frame, Visible(main.Scene, c.Screen)));
  if (placed.Side != InspectorSide::OverPanel) {
    EXPECT_FALSE(Overlap(placed.Frame, main.Frame));
  }
  if (c.FullSize) {
    EXPECT_EQ(placed.Frame.Width, InspectorWidth);
    EXPECT_EQ(placed.Frame.Height, InspectorHeight);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, Placement,
    testing::Values(
        // The three screens the inspector is made for: the whole inspector beside the whole
        // scene on the largest, over the panel on all three.
        PlacementCase{"FullHd", {0, 0, 1920, 1080}, true, 0, 0, InspectorSide::OverPanel, true},
        PlacementCase{"Wide1600", {0, 0, 1600, 1000}, true, 0, 0, InspectorSide::OverPanel},
        PlacementCase{"Laptop1366", {0, 0, 1366, 768}, true, 0, 0, InspectorSide::OverPanel},
        // Room beside the main window: right first, else left, else below.
        PlacementCase{"RightOfMain", {0, 0, 2560, 1440}, true, 0, 0, InspectorSide::Right, true},
        PlacementCase{"LeftOfMain", {0, 0, 1920, 1080}, false, 880, 100, InspectorSide::Left, true},
        PlacementCase{"BelowMain", {0, 0, 1200, 1920}, false, 0, 0, InspectorSide::Below, true},
        // The user moved the main window against the right edge: the left of the grid has
        // more room than the panel side.
        PlacementCase{
            "GridAgainstTheRight", {0, 0, 1366, 768}, false, 560, 0, InspectorSide::OverPanel},
        // A panel of the desktop takes the screen's left and top strips.
        PlacementCase{
            "DesktopPanels", {64, 32, 1856, 1048}, true, 0, 0, InspectorSide::OverPanel, true}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return info.param.Name; });

// On a 1920 x 1080 screen the inspector stands right of the grid, over the panel, at its
// height from the main window's top where it fits.
TEST(PlacementOnScreens, FullHdPutsItRightOfTheGridAtFullSize) {
  const ScreenRect screen{0, 0, 1920, 1080};
  const MainWindow main = CentredMainWindow(screen);
  const InspectorPlacement placed = Place(screen, main);
  EXPECT_EQ(placed.Frame.X, main.Scene.Right());
  EXPECT_EQ(placed.Frame.Bottom(), screen.Bottom());
}

// Too small for the wanted size: it takes all the room right of the grid and the screen's
// whole height.
TEST(PlacementOnScreens, SmallScreensGiveItAllTheRoomBesideTheGrid) {
  for (const ScreenRect screen : {ScreenRect{0, 0, 1600, 1000}, ScreenRect{0, 0, 1366, 768}}) {
    const MainWindow main = CentredMainWindow(screen);
    const InspectorPlacement placed = Place(screen, main);
    EXPECT_EQ(placed.Frame.X, main.Scene.Right());
    EXPECT_EQ(placed.Frame.Right(), screen.Right());
    EXPECT_EQ(placed.Frame.Height, std::min(InspectorHeight, screen.Height));
  }
}

// Right of the main window, it keeps the main window's top unless that would push it off the
// screen's foot.
TEST(PlacementOnScreens, BesideTheMainWindowItKeepsItsTopWhereItFits) {
  const ScreenRect screen{0, 0, 2560, 1440};
  const MainWindow high = MainWindowAt(100, 20, screen);
  EXPECT_EQ(Place(screen, high).Frame.Y, 20);
  const MainWindow low = MainWindowAt(100, 600, screen);
  EXPECT_EQ(Place(screen, low).Frame.Bottom(), screen.Bottom());
}

// A screen narrower than any the program is made for still gets a usable inspector, over a
// strip of the grid rather than off the screen.
TEST(PlacementOnScreens, TinyScreenLendsAStripOfTheGrid) {
  const ScreenRect screen{0, 0, 800, 600};
  const MainWindow main = CentredMainWindow(screen);
  const InspectorPlacement placed = Place(screen, main);
  EXPECT_TRUE(Inside(placed.Frame, screen));
  EXPECT_EQ(placed.Frame.Width, 320);
}

}  // namespace
}  // namespace quillfen
