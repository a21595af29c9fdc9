#include "inspector/Prediction.h"

#include <gtest/gtest.h>

#include <array>

#include "core/Moves.h"
#include "inspector/InspectorSession.h"
#include "inspector/Replay.h"
#include "render/ReplayMarks.h"
#include "render/Scene.h"
#include "tests/doubles/RecordingInspectorWindow.h"
#include "tests/inspector/InspectedShellFixture.h"

namespace quillfen {
namespace {

ListRow Open(std::uint32_t insertion, CellRef cell, std::int32_t f) {
  ListRow row;
  row.Insertion = insertion;
  row.Cell = cell;
  row.F = f;
  return row;
}

AskedRecord Asked(std::uint32_t insertion, CellRef cell, std::int32_t g, std::int32_t h,
                  std::int32_t parentG, std::int32_t cost) {
  AskedRecord record;
  record.Insertion = insertion;
  record.Cell = cell;
  record.F = g + h;
  record.G = g;
  record.H = h;
  record.Parent = {4, 12};
  record.ParentG = parentG;
  record.StepCost = cost;
  return record;
}

struct GuessCase {
  const char* name;
  std::vector<ListRow> open;
  CellRef next;
  CellRef guess;
  bool counted;
  bool right;
  std::string sentence;
};

TEST(JudgeGuess, SaysWhyTheSearchTakesItsChoiceAndWhereAGuessLost) {
  const std::vector<ListRow> ties = {Open(3, {1, 1}, 240), Open(5, {2, 2}, 232),
                                     Open(6, {3, 3}, 232), Open(8, {4, 4}, 250)};
  const std::string why = "lowest F 232; of the 2 records with F 232 the one inserted first, #5";
  const std::vector<GuessCase> cases = {
      {"right among ties", ties, {2, 2}, {2, 2}, true, true, "Right: (2, 2), " + why + "."},
      {"same F inserted later",
       ties,
       {2, 2},
       {3, 3},
       true,
       false,
       "Not (3, 3): the search chooses (2, 2), " + why +
           ". (3, 3) has F 232 too, but was inserted later, #6."},
      {"higher F",
       ties,
       {2, 2},
       {4, 4},
       true,
       false,
       "Not (4, 4): the search chooses (2, 2), " + why + ". (4, 4) has F 250."},
      {"the only record with the lowest F",
       {Open(5, {2, 2}, 232), Open(8, {4, 4}, 250)},
       {2, 2},
       {2, 2},
       true,
       true,
       "Right: (2, 2), lowest F 232, #5."},
      {"a cell without an open record",
       ties,
       {2, 2},
       {9, 9},
       false,
       false,
       "(9, 9) has no open record: the search chooses only from the open list."},
      {"after the end",
       {},
       {},
       {2, 2},
       false,
       false,
       "The search has ended: nothing is chosen next."},
  };
  for (const GuessCase& c : cases) {
    SCOPED_TRACE(c.name);
    const GuessAnswer answer = JudgeGuess(c.open, c.next, c.guess);
    EXPECT_EQ(answer.Counted, c.counted);
    EXPECT_EQ(answer.Right, c.right);
    EXPECT_EQ(answer.Sentence, c.sentence);
  }
}

TEST(CheckValues, ChecksEachEnteredValueAndExplainsAWrongOne) {
  const std::vector<AskedRecord> asked = {Asked(9, {5, 12}, 30, 202, 20, StraightCost),
                                          Asked(10, {5, 13}, 34, 210, 20, DiagonalCost),
                                          Asked(11, {3, 13}, 30, 0, 20, StraightCost)};
  const ValuesAnswer answer =
      CheckValues(asked, {{"232", " 28", ""}, {"2x", "", "210"}, {"", "", ""}});
  EXPECT_EQ(answer.Checked, 4);
  EXPECT_EQ(answer.Right, 2);
  ASSERT_EQ(answer.Lines.size(), 3u);
  EXPECT_EQ(answer.Lines[0],
            "#9 (5, 12): F 232 right, G 28 wrong: G = G of (4, 12) 20 + straight 10 = 30");
  EXPECT_EQ(answer.Lines[1],
            "#10 (5, 13): F \"2x\" is not a number: F = G + H = 34 + 210 = 244, H 210 right");
  EXPECT_EQ(answer.Lines[2], "#11 (3, 13): nothing entered");
  EXPECT_EQ(ScoreText(0, 0), "No guesses yet");
  EXPECT_EQ(ScoreText(7, 9), "7 of 9 right");
}

// The predict mode through the frames, on the default map searched once.
class PredictSessionTest : public InspectedShellTest {
 protected:
  void SetUp() override {
    InspectedShellTest::SetUp();
    toolkit.Click(FindPathButton);
    Frames(1);
    keyboard.Hold(KeyI);
    Frames(1);
    keyboard.Release(KeyI);
    Frames(1);
  }
  // The step the replay would show at state k, from a replay of its own.
  StepDetail StepAt(std::int64_t k) {
    Replay reference;
    reference.Load(world);
    reference.ShowState(k);
    return ShownStep(reference, OpenRows(reference.Copy(), reference.Trace()),
                     ClosedRows(reference.Copy(), reference.Trace()));
  }
  CellRef NextAt(std::int64_t k) {
    Replay reference;
    reference.Load(world);
    reference.ShowState(k);
    return reference.Progress().NextChosen;
  }
  const PredictView& View() const { return window.shown.Predict; }
};

TEST_F(PredictSessionTest, HidesWhatComesNextThenJudgesEachGuessAndShowsTheStep) {
  session.SetPredicting(true);
  surface.Forget();
  Frames(1);
  ASSERT_TRUE(View().On);
  EXPECT_EQ(window.shown.Shown, 0) << "predicting from the end starts at the first state";
  EXPECT_FALSE(window.shown.Next.has_value()) << "the next-choice sentence and column";
  // The scene's white mark stays, the orange one is gone.
  RecordingSurface expected;
  expected.BeginDrawing();
  Replay reference;
  reference.Load(world);
  reference.ShowState(0);
  DrawScene(reference.Copy(), expected);
  DrawReplayMarks(expected, world.State, reference.Progress().LastChosen, {});
  std::vector<SurfaceCall> drawn = surface.Drawings();
  drawn.pop_back();  // the cursor box
  EXPECT_EQ(drawn, expected.Drawings());
  EXPECT_EQ(View().Score, "No guesses yet");

  session.Guess(NextAt(0));
  Frames(1);
  EXPECT_EQ(window.shown.Shown, 1) << "the step is shown once judged";
  EXPECT_EQ(View().Answer.rfind("Right: ", 0), 0u) << View().Answer;
  EXPECT_EQ(View().Score, "1 of 1 right");
  EXPECT_EQ(window.shown.Step.State, 1);

  // A click in the scene is a guess and edits nothing: (3, 2) is free and holds no open
  // record of state 1, so it is not counted either; (2, 11) is open and not chosen.
  const auto mapRevision = world.Revision.Map;
  PointAtCell(3, 2);
  mouse.Click(MouseButton::Left);
  Frames(1);
  EXPECT_EQ(world.WallMap(3, 2), 0);
  EXPECT_EQ(world.Revision.Map, mapRevision);
  EXPECT_EQ(window.shown.Shown, 1);
  EXPECT_EQ(View().Score, "1 of 1 right");
  ASSERT_NE(NextAt(1), (CellRef{2, 11}));
  PointAtCell(2, 11);
  mouse.Click(MouseButton::Left);
  Frames(1);
  EXPECT_EQ(world.Revision.Map, mapRevision);
  EXPECT_EQ(window.shown.Shown, 2);
  EXPECT_EQ(View().Answer.rfind("Not (2, 11): the search chooses ", 0), 0u) << View().Answer;
  EXPECT_EQ(View().Score, "1 of 2 right");
}

TEST_F(PredictSessionTest, AsksTheNewRecordsValuesBeforeTheStepAndStartsAgain) {
  session.SetPredicting(true);
  session.SetAskingValues(true);
  Frames(1);
  const StepDetail step = StepAt(1);
  ASSERT_GE(step.NewRecords, 2u);
  session.Guess(NextAt(0));
  Frames(1);
  EXPECT_EQ(window.shown.Shown, 0) << "the step waits for the values";
  ASSERT_TRUE(View().AwaitingValues);
  ASSERT_EQ(View().Asked, RecordsToAsk(step));
  session.Guess(NextAt(0));  // a second guess before the values counts nothing
  Frames(1);
  EXPECT_EQ(View().Score, "1 of 1 right");

  const AskedRecord& first = View().Asked.front();
  session.CheckValues({{std::to_string(first.F), std::to_string(first.G + 1), ""}});
  Frames(1);
  EXPECT_EQ(window.shown.Shown, 1);
  EXPECT_FALSE(View().AwaitingValues);
  EXPECT_EQ(View().Score, "1 of 1 right; values 1 of 2 right");

  session.Guess(NextAt(1));  // unticking "Also F, G and H" shows the step waiting for them
  Frames(1);
  ASSERT_TRUE(View().AwaitingValues);
  session.SetAskingValues(false);
  Frames(1);
  EXPECT_FALSE(View().AwaitingValues);
  EXPECT_EQ(window.shown.Shown, 2);

  session.StartPredictingAgain();
  Frames(1);
  EXPECT_EQ(window.shown.Shown, 0);
  EXPECT_EQ(View().Score, "No guesses yet");
  EXPECT_TRUE(View().Answer.empty());

  session.SetPredicting(false);
  Frames(1);
  EXPECT_FALSE(View().On);
  EXPECT_TRUE(window.shown.Next.has_value()) << "the next choice is shown again";
}

TEST_F(PredictSessionTest, ASearchInTheMainWindowDropsTheValuesAsked) {
  session.SetPredicting(true);
  session.SetAskingValues(true);
  Frames(1);
  session.Guess(NextAt(0));
  Frames(1);
  ASSERT_TRUE(View().AwaitingValues);
  toolkit.Click(FindPathButton);
  Frames(1);
  EXPECT_FALSE(View().AwaitingValues);
  EXPECT_TRUE(View().On) << "the mode stays on for the new search";
  session.CheckValues({{"1", "2", "3"}});
  Frames(1);
  EXPECT_EQ(View().Score, "1 of 1 right") << "values of the search gone are not checked";
}

TEST_F(PredictSessionTest, TheMouseEditsAgainOncePredictingStopsOrTheInspectorCloses) {
  session.SetPredicting(true);
  Frames(1);
  EXPECT_TRUE(session.ClaimsMouse(world, mouse));
  window.open = false;
  EXPECT_FALSE(session.ClaimsMouse(world, mouse));
  window.open = true;
  session.SetPredicting(false);
  Frames(1);
  EXPECT_FALSE(session.ClaimsMouse(world, mouse));
}

}  // namespace
}  // namespace quillfen
