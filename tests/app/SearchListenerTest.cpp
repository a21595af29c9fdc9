// Every way the program starts a search tells the platform's search listener once, after the
// result is stored, with the start and target it searched between.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/Keyboard.h"
#include "tests/app/ShellFixture.h"

namespace quillfen {
namespace {

struct SearchTrigger {
  const char* What;
  bool Autopath;
  int ClickId = 0;   // a control event, if any
  int ComboId = 0;   // a combo choice, if any
  int HeldKey = 0;   // a key held over cell (3, 2), if any
  int Searches = 1;  // notices expected in the frame
};

void PrintTo(const SearchTrigger& trigger, std::ostream* out) {
  *out << trigger.What;
}

const SearchTrigger Triggers[] = {
    {"Find Path!", false, FindPathButton},
    {"heuristic chosen", false, 0, HeuristicCombo},
    {"directions chosen", false, 0, DirectionsCombo},
    {"Autopath ticked", false, AutopathCheckBox},
    {"Reset Map with Autopath", true, ResetMapButton},
    {"Fill Map with Autopath", true, FillMapButton},
    {"Reset Map without Autopath", false, ResetMapButton, 0, 0, 0},
    {"Enter with Autopath", true, 0, 0, KeyEnter},
    {"S with Autopath", true, 0, 0, KeyS},
    {"T with Autopath", true, 0, 0, KeyT},
    {"Backspace with Autopath", true, 0, 0, KeyBackspace},
    {"W with Autopath", true, 0, 0, KeyW},
    {"W without Autopath", false, 0, 0, KeyW, 0},
    {"P without Autopath", false, 0, 0, KeyP},
};

class SearchListenerTrigger : public ShellTest,
                              public ::testing::WithParamInterface<SearchTrigger> {};

TEST_P(SearchListenerTrigger, IsToldOfEachSearchWithItsEndsAndStoredResult) {
  const SearchTrigger& trigger = GetParam();
  if (!trigger.Autopath) toolkit.ClickCheckBox(AutopathCheckBox);
  Frames(1);
  searches.Notices.clear();

  if (trigger.ClickId == AutopathCheckBox) {
    toolkit.ClickCheckBox(AutopathCheckBox);
  } else if (trigger.ClickId != 0) {
    toolkit.Click(trigger.ClickId);
  }
  if (trigger.ComboId != 0) toolkit.Choose(trigger.ComboId, 2);
  if (trigger.HeldKey != 0) keyboard.Hold(trigger.HeldKey);
  Frames(1);

  ASSERT_EQ(searches.Notices.size(), static_cast<std::size_t>(trigger.Searches));
  if (trigger.Searches == 0) return;
  const SearchLog::Notice& notice = searches.Notices.back();
  const AppState& state = world.State;
  EXPECT_EQ(notice.StartX, state.StartX);
  EXPECT_EQ(notice.StartY, state.StartY);
  EXPECT_EQ(notice.TargetX, state.TargetX);
  EXPECT_EQ(notice.TargetY, state.TargetY);
  EXPECT_EQ(notice.Result, state.PathFound);
  EXPECT_EQ(notice.PathFound, notice.Result);
  EXPECT_EQ(notice.NodeCount, state.NodeCount);
  EXPECT_GT(notice.NodeCount, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryTrigger, SearchListenerTrigger, ::testing::ValuesIn(Triggers));

}  // namespace
}  // namespace quillfen
