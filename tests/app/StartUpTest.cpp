#include <gtest/gtest.h>

#include "tests/app/ShellFixture.h"

namespace quillfen {
namespace {

using StartUp = ShellTest;

TEST_F(StartUp, OpensInputAndLeavesTheInitialStateWithoutSearching) {
  EXPECT_TRUE(keyboard.IsOpen());
  EXPECT_EQ(mouse.Opens(), 1);
  const AppState& state = world.State;
  EXPECT_EQ(state.ScreenWidth, 824);
  EXPECT_EQ(state.FieldSize, 32);
  EXPECT_EQ(state.HeuristicMode, HeuristicManhatten);
  EXPECT_EQ(state.DirectionMode, DirectionsEightNoCutting);
  EXPECT_EQ(state.RedrawPending, 1);
  EXPECT_EQ(state.Autopath, 1);
  EXPECT_EQ(state.FieldSizeStep, -1);
  EXPECT_EQ(state.StartX, 2);
  EXPECT_EQ(state.TargetX, 22);
  EXPECT_FALSE(AnySearchRan());
  EXPECT_TRUE(surface.Calls().empty());
}

TEST_F(StartUp, CreatesTheWholePanelInTableOrderWithItsInitialStates) {
  // The panel's own controls come first, in this order; additions follow them.
  const std::vector<int> panelOrder = {
      StartPosButton,     TargetPosButton,  WallButton,        DeleteButton,      FindPathButton,
      HeuristicLabel,     HeuristicCombo,   DirectionsLabel,   DirectionsCombo,   FieldSizeLabel,
      FieldSizeTrackBar,  FieldSizeField,   ResetMapButton,    FillMapButton,     AutopathCheckBox,
      ShowValuesCheckBox, ShowGridCheckBox, ShowLinesCheckBox, StatusField,       WallKeyLabel,
      StartKeyLabel,      TargetKeyLabel,   EnterKeyLabel,     BackspaceKeyLabel, CreditLabel};
  const std::vector<int>& created = toolkit.CreationOrder();
  ASSERT_GE(created.size(), panelOrder.size());
  EXPECT_EQ(std::vector<int>(created.begin(), created.begin() + panelOrder.size()), panelOrder);
  // The additions lie in the free strip below the key help.
  for (std::size_t i = panelOrder.size(); i < created.size(); ++i) {
    const ScriptedToolkit::Control& added = toolkit.At(created[i]);
    EXPECT_GE(added.Spec.Y, 660) << created[i];
    EXPECT_LE(added.Spec.Y + added.Spec.Height, 745) << created[i];
  }
  EXPECT_EQ(toolkit.At(HeuristicCombo).Items,
            (std::vector<std::string>{"None", "Manhatten", "Diagonal Shortcut", "Own Method"}));
  EXPECT_EQ(
      toolkit.At(DirectionsCombo).Items,
      (std::vector<std::string>{"Eight", "Eight (no cutting)", "Four (h/v)", "Four (diagonal)"}));
  EXPECT_EQ(toolkit.At(HeuristicCombo).State, 1);
  EXPECT_EQ(toolkit.At(DirectionsCombo).State, 1);
  EXPECT_EQ(toolkit.At(FieldSizeTrackBar).TrackBarMaximum, 15);
  EXPECT_EQ(toolkit.At(FieldSizeTrackBar).State, 7);
  EXPECT_EQ(toolkit.At(FieldSizeField).Text, "32");
  EXPECT_EQ(toolkit.At(AutopathCheckBox).State, 1);
  EXPECT_EQ(toolkit.At(ShowLinesCheckBox).State, 1);
  EXPECT_EQ(toolkit.At(ShowValuesCheckBox).State, 0);
  EXPECT_EQ(toolkit.At(ShowGridCheckBox).State, 0);
  EXPECT_EQ(toolkit.At(StatusField).Text, "");
  EXPECT_EQ(toolkit.At(WallKeyLabel).Text, "W -  Set Wall");
  EXPECT_EQ(toolkit.At(StartKeyLabel).Text, "S  -  Set Start");
  EXPECT_FALSE(toolkit.At(CreditLabel).Text.empty());
}

}  // namespace
}  // namespace quillfen
