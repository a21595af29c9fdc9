// The web panel's requests drive the session as the desktop window's widgets do, and the
// sections it is then handed carry the desktop's own step, predict and overlay content.

#include <gtest/gtest.h>

#include <array>

#include "inspector/InspectorSession.h"
#include "inspector/web/InspectorPanelDocument.h"
#include "inspector/web/InspectorRequests.h"
#include "inspector/web/JsonText.h"
#include "tests/doubles/RecordingInspectorWindow.h"
#include "tests/inspector/InspectedShellFixture.h"

namespace quillfen {
namespace {

// Fixture for requests sent to a live session. SetUp runs a search and opens the window, with a
// frame after each, so every test starts with something to replay. Ask applies a request and runs
// a frame, so the content and Document read after it already show its effect.
class InspectorPanelRequestsTest : public InspectedShellTest {
 protected:
  void SetUp() override {
    InspectedShellTest::SetUp();
    toolkit.Click(FindPathButton);
    Frames(1);
    window.Open();
    Frames(1);
  }
  void Ask(std::string_view request) {
    // A refused request fails the test here, so requests that must be refused call
    // ApplyInspectorRequest directly instead.
    EXPECT_TRUE(ApplyInspectorRequest(request, session)) << request;
    Frames(1);
  }
  std::string Document() const {
    return InspectorPanelDocument(session.Content(), InspectorPartAll);
  }
  CellRef NextCell() const {
    const InspectorContent& content = session.Content();
    // Next holds a row number in Open, not a cell. It is read unchecked, so call this only at a
    // state that has a next choice.
    return content.Open[content.Next->Row].Cell;
  }
};

std::string Pick(CellRef cell) {
  return "pick " + std::to_string(cell.X) + " " + std::to_string(cell.Y);
}

TEST_F(InspectorPanelRequestsTest, TheStepSectionListsTheOffersOfTheShownState) {
  Ask("goto 3");
  const StepDetail& step = session.Content().Step;
  ASSERT_TRUE(step.Shown);
  ASSERT_EQ(step.State, 3);
  ASSERT_FALSE(step.Offers.empty());
  std::string lines;
  for (std::size_t i = 0; i < step.Offers.size(); ++i) {
    // The offers are numbered from 1 and joined by newlines with none at the end, since the
    // section carries them as one JSON string.
    lines += (i > 0 ? "\n" : "") + std::to_string(i + 1) + ". " + OfferLine(step.Offers[i]);
  }
  const std::string document = Document();
  EXPECT_NE(document.find(R"j("id":"step","title":)j" + JsonString(StepHeading(step))),
            std::string::npos);
  EXPECT_NE(document.find(R"j("text":)j" + JsonString(lines)), std::string::npos);
  // The expanded node, the closed list's last row, entered at this state.
  EXPECT_NE(document.find(R"j(chosen entered","select )j"), std::string::npos);
}

// A click on an open record selects it, and while predicting guesses it.
TEST_F(InspectorPanelRequestsTest, APickSelectsOrGuessesAsThePredictModeSays) {
  Ask("goto 2");
  const CellRef next = NextCell();
  Ask(Pick(next));
  EXPECT_EQ(session.Content().Selected, next);
  EXPECT_FALSE(session.Predicting());

  Ask("predict 1");
  ASSERT_TRUE(session.Predicting());
  EXPECT_NE(Document().find(R"j("switches":[["Predict","predict",true,true,""])j"),
            std::string::npos);
  // Turning predict on left the replay at state 2, so the same cell is still the right guess: it
  // moves the replay to state 3 and scores 1 of 1.
  Ask(Pick(next));
  EXPECT_EQ(session.Content().Shown, 3);
  EXPECT_EQ(session.Content().Predict.Score, ScoreText(1, 1));

  Ask("start-again");
  EXPECT_EQ(session.Content().Predict.Score, ScoreText(0, 0));
  Ask("predict 0");
  EXPECT_FALSE(session.Predicting());
}

TEST_F(InspectorPanelRequestsTest, TheTypedValuesAreCheckedRecordByRecord) {
  Ask("goto 1");
  const CellRef next = NextCell();  // hidden once predicting
  Ask("predict 1");
  Ask("values 1");
  Ask(Pick(next));
  const PredictView& asking = session.Content().Predict;
  ASSERT_TRUE(asking.AwaitingValues);
  ASSERT_GE(asking.Asked.size(), 2U);
  EXPECT_NE(Document().find(R"j("entries":{"columns":["#","Cell","F","G","H"])j"),
            std::string::npos);
  const AskedRecord& first = asking.Asked[0];
  // Each record takes three tab-separated fields, F, G and H. The first record gets its own
  // values, the second only an F of first.F + 1 and two blanks. That makes four typed values with
  // three right, hence "values 3 of 4".
  std::string check = "check\t" + std::to_string(first.F) + "\t" + std::to_string(first.G) + "\t" +
                      std::to_string(first.H) + "\t" + std::to_string(first.F + 1) + "\t\t";
  // Records from the third on send three blanks each, so the request keeps three fields per asked
  // record. Blanks do not count in the score.
  for (std::size_t i = 2; i < asking.Asked.size(); ++i) check += "\t\t\t";
  Ask(check);
  const PredictView& checked = session.Content().Predict;
  EXPECT_FALSE(checked.AwaitingValues);
  EXPECT_NE(checked.Score.find("values 3 of 4"), std::string::npos) << checked.Score;
}

TEST_F(InspectorPanelRequestsTest, EachOverlaySwitchKeepsTheOthers) {
  // Ties goes on, no-path goes on, ties goes off: only no-path may be left. A request that rewrote
  // the whole set would lose it.
  Ask("overlay ties 1");
  Ask("overlay no-path 1");
  Ask("overlay ties 0");
  const OverlaySwitches expected{.Ties = false, .Overestimates = false, .NoPath = true};
  EXPECT_EQ(session.Overlays().Switches(), expected);
  // An unknown overlay name and a switch without its value are both refused.
  EXPECT_FALSE(ApplyInspectorRequest("overlay walls 1", session));
  EXPECT_FALSE(ApplyInspectorRequest("predict", session));
  EXPECT_NE(
      Document().find(
          R"j(["Ties","overlay ties",null,true,"Every open record sharing the lowest F, the one chosen next apart"])j"),
      std::string::npos);
}

}  // namespace
}  // namespace quillfen
