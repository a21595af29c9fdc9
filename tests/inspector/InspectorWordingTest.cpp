/*
 * Checks the inspector's wording functions one by one, by passing values straight in and comparing
 * the exact text returned. No window, session or search is needed; the content and comparison rows
 * are filled in by hand.
 */
#include "inspector/InspectorWording.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quillfen {
namespace {

// Only a speed of 1 drops the plural s, and large numbers get no separators.
TEST(InspectorWording, SpeedsAreCountedInStatesPerSecondOneInTheSingular) {
  EXPECT_EQ(SpeedText(1), "1 state/s");
  EXPECT_EQ(SpeedText(2), "2 states/s");
  EXPECT_EQ(SpeedText(10000), "10000 states/s");
}

// The caption names the state only while the open inspector shows one before the end; the
// em dash is the program's Windows-1252 byte.
TEST(InspectorWording, TheMainWindowsCaptionNamesAStateBeforeTheEnd) {
  struct Case {
    bool loaded;
    std::int64_t shown, last;
    const char* title;
  };
  const Case cases[] = {
      {true, 3, 20, "Quillfen \x97 state 3 of 20"},
      {true, 0, 20, "Quillfen \x97 state 0 of 20"},
      {true, 20, 20, "Quillfen"},
      {false, 0, 0, "Quillfen"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MainWindowTitle(c.loaded, c.shown, c.last), c.title) << c.loaded << ' ' << c.shown;
  }
}

TEST(InspectorWording, TheNextChoiceSentenceIsEmptyBeforeAnySearch) {
  InspectorContent content;
  EXPECT_EQ(NextChoiceSentence(content), "");
  content.SearchShown = true;
  // A search is shown but Next is unset, which reads as a search with nothing left to choose.
  EXPECT_EQ(NextChoiceSentence(content), "The search has ended.");
  content.Last = 4;
  content.Shown = 2;
  ListRow row;
  row.Insertion = 7;
  row.Cell = {3, 4};
  row.F = 50;
  content.Open = {row};
  // The 0 is the row in Open. The sentence takes the number 7 and the cell (3, 4) from that row
  // and adds the reason as given.
  content.Next = NextChoice{0, "next: lowest F (50)"};
  EXPECT_EQ(NextChoiceSentence(content), "Next choice: #7 (3, 4), next: lowest F (50)");
}

TEST(InspectorWording, ARowWithoutAPathHasADashForItsCostAndSaysWhyInWords) {
  ComparisonRow found;
  found.Result = 1;
  found.PathCost = 140;
  EXPECT_EQ(PathCostText(found), "140");
  EXPECT_EQ(FoundWord(found), "yes");
  ComparisonRow none;
  none.Result = 0;
  // The dash is a single Windows-1252 byte, so a UTF-8 dash would not match.
  EXPECT_EQ(PathCostText(none), "\x96");
  EXPECT_EQ(FoundWord(none), "no");
  EXPECT_EQ(VerdictPlainWords(Verdict::TargetWall), "the target is a wall");
  EXPECT_EQ(VerdictPlainWords(Verdict::StartOutside), "the start is outside the grid");
  EXPECT_EQ(VerdictPlainWords(Verdict::Outside), "the target is outside the grid");
}

// The page shows the desktop's labels without the marks of their shortcuts.
TEST(InspectorWording, LabelsLoseTheirShortcutMarksAlone) {
  const std::vector<std::pair<std::string_view, std::string>> cases = {
      {"&Ties", "Ties"},
      {"Also F, G and &H", "Also F, G and H"},
      {"Salt && pepper", "Salt & pepper"},
      {"Start again", "Start again"},
      {"ends in &", "ends in &"},
  };
  // A single mark before a letter is dropped, a doubled one becomes one, and one at the very end
  // stays because no letter follows it.
  for (const auto& [label, words] : cases) EXPECT_EQ(WithoutShortcutMark(label), words) << label;
}

}  // namespace
}  // namespace quillfen
