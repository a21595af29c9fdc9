#include <gtest/gtest.h>

#include "tests/app/ShellFixture.h"

namespace quillfen {
namespace {

using WatchedControls = ShellTest;

TEST_F(WatchedControls, FirstPassRewritesTheCellSizeOnceAndCopiesTheShowOptions) {
  EXPECT_EQ(world.State.ShowLines, 0);
  Frames(2);
  EXPECT_EQ(toolkit.At(FieldSizeField).TextWrites, std::vector<std::string>{"32"});
  EXPECT_EQ(world.State.FieldSize, 32);
  EXPECT_EQ(world.State.Columns, 25);
  EXPECT_EQ(world.State.Rows, 24);
  EXPECT_EQ(world.State.ShowLines, 1);
  EXPECT_EQ(world.State.ShowValues, 0);
  EXPECT_EQ(world.State.ShowGrid, 0);
  EXPECT_FALSE(AnySearchRan());
}

// The user may have dragged the bar while the window appeared; at position 0 a watch that
// started from 0 would see no change and leave the grid at cell size 32 under a bar at 0.
TEST_F(WatchedControls, FirstPassTakesATrackBarAlreadyMovedToZero) {
  toolkit.MoveTrackBar(FieldSizeTrackBar, 0);
  ASSERT_EQ(Frame(), FrameOutcome::Continue);
  EXPECT_EQ(world.State.FieldSize, 4);
  EXPECT_EQ(world.State.Columns, 206);
  EXPECT_EQ(world.State.Rows, 192);
  EXPECT_EQ(toolkit.At(FieldSizeField).Text, "4");
}

TEST_F(WatchedControls, NewHeuristicOrPatternSearchesAlsoWithAutopathOff) {
  struct Case {
    int Combo;
    std::int64_t Item;
    std::int64_t AppState::*Mode;
  };
  for (const Case& c : {Case{HeuristicCombo, HeuristicOwnMethod, &AppState::HeuristicMode},
                        Case{DirectionsCombo, DirectionsFourStraight, &AppState::DirectionMode}}) {
    SCOPED_TRACE(c.Combo);
    World fresh;
    ScriptedToolkit panel;
    Platform own{panel, keyboard, mouse, pointer, surface, random};
    RunStartUp(fresh, own);
    StatusLine line;
    panel.ClickCheckBox(AutopathCheckBox);
    RunFrame(fresh, own, line);
    ASSERT_EQ(fresh.State.Autopath, 0);
    ASSERT_TRUE(fresh.ClosedList.Empty());

    panel.Choose(c.Combo, c.Item);
    RunFrame(fresh, own, line);
    EXPECT_EQ(fresh.State.*c.Mode, c.Item);
    EXPECT_FALSE(fresh.ClosedList.Empty());
    EXPECT_EQ(fresh.State.PathFound, 1);
  }
}

TEST_F(WatchedControls, ChoosingTheSameItemAgainOnlyRedraws) {
  Frames(1);
  toolkit.Choose(HeuristicCombo, HeuristicManhatten);
  surface.Forget();
  Frames(1);
  EXPECT_FALSE(AnySearchRan());
  EXPECT_EQ(Clears(), 1u);
}

TEST_F(WatchedControls, TickingAutopathSearchesUntickingDoesNot) {
  Frames(1);
  toolkit.ClickCheckBox(AutopathCheckBox);
  Frames(1);
  EXPECT_EQ(world.State.Autopath, 0);
  EXPECT_FALSE(AnySearchRan());
  toolkit.ClickCheckBox(AutopathCheckBox);
  Frames(1);
  EXPECT_EQ(world.State.Autopath, 1);
  EXPECT_TRUE(AnySearchRan());
}

TEST_F(WatchedControls, OnlyAStateOfExactlyOneCountsAsTicked) {
  Frames(1);
  toolkit.At(ShowGridCheckBox).State = 2;  // a third state of a check box is not ticked
  toolkit.At(AutopathCheckBox).State = 2;
  Frames(1);
  EXPECT_EQ(world.State.ShowGrid, 0);
  EXPECT_EQ(world.State.Autopath, 0);
}

TEST_F(WatchedControls, TrackBarResizesTheGridAndRedrawsWithoutSearching) {
  toolkit.Click(FindPathButton);
  Frames(1);
  const std::size_t statusWrites = StatusWrites().size();
  toolkit.MoveTrackBar(FieldSizeTrackBar, 0);
  surface.Forget();
  Frames(1);
  EXPECT_EQ(world.State.FieldSize, 4);
  EXPECT_EQ(world.State.Columns, 206);
  EXPECT_EQ(world.State.Rows, 192);
  EXPECT_EQ(toolkit.At(FieldSizeField).Text, "4");
  EXPECT_EQ(Clears(), 1u);
  EXPECT_EQ(StatusWrites().size(), statusWrites);
  // The last search is drawn at the new scale: the start square is 4 pixels now.
  EXPECT_EQ(surface.Drawings().front(),
            SurfaceCall::Box(8, 48, 4, 4, RgbColour(0, 255, 0), DrawingModeFilled));
}

TEST_F(WatchedControls, ShowOptionsAreCopiedWithoutSearch) {
  Frames(1);
  toolkit.ClickCheckBox(ShowValuesCheckBox);
  toolkit.ClickCheckBox(ShowGridCheckBox);
  toolkit.ClickCheckBox(ShowLinesCheckBox);
  surface.Forget();
  Frames(1);
  EXPECT_EQ(world.State.ShowValues, 1);
  EXPECT_EQ(world.State.ShowGrid, 1);
  EXPECT_EQ(world.State.ShowLines, 0);
  EXPECT_FALSE(AnySearchRan());
  EXPECT_EQ(Clears(), 1u);
}

}  // namespace
}  // namespace quillfen
