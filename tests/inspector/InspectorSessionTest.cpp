/*
 * Runs the inspector's session inside whole frames of the shell and checks what it replays. A test
 * sets input on the doubles or calls the session, runs a frame, then reads the content handed to
 * the window, the drawing calls and the toolkit's fields. Expected states come from a second
 * search in a separate world, stopped at the same state, and snapshots of the program's own search
 * show that replaying leaves it alone. Time comes from a clock the tests move by hand. The last
 * test plays one script with and without a session and compares the two logs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

#include "core/Search.h"
#include "core/WorldCopy.h"
#include "inspector/InspectorSession.h"
#include "inspector/InspectorWording.h"
#include "render/ReplayMarks.h"
#include "render/Scene.h"
#include "render/StatisticsLine.h"
#include "tests/doubles/RecordingInspectorWindow.h"
#include "tests/inspector/InspectedShellFixture.h"

namespace quillfen {
namespace {

using namespace std::chrono_literals;

// The search the program would run now, stopped at state k, in a world of its own.
struct ReferenceState {
  std::unique_ptr<World> world = std::make_unique<World>();
  SearchProgress progress;
};
ReferenceState SearchStoppedAt(const World& program, std::int64_t k) {
  ReferenceState reference;
  // The inputs are copied first because start and target are then read from the copy, and the
  // search writes only into that world.
  CopySearchInputs(program, *reference.world);
  const AppState& s = reference.world->State;
  reference.progress = FindPathUntil(*reference.world, s.StartX, s.StartY, s.TargetX, s.TargetY, k);
  return reference;
}

// Everything of the program's search that the replay must leave alone.
struct ProgramSnapshot {
  std::vector<std::array<std::int32_t, 5>> Open, Closed, Path;
  std::int64_t NodeCount, PathLength, PathFound;
  std::vector<std::int64_t> Walls, ClosedMap;
  std::vector<std::string> StatusWrites;
  // Compares every field, so an extra write to the status field counts as a change just as a
  // different list does.
  bool operator==(const ProgramSnapshot&) const = default;
};
// Flattens the nodes in the list's own order, so comparing two results checks order as well as
// values.
std::vector<std::array<std::int32_t, 5>> Records(const NodeList& list) {
  std::vector<std::array<std::int32_t, 5>> records;
  list.ForEach([&](const PathNode& n) { records.push_back({n.X, n.Y, n.F, n.G, n.H}); });
  return records;
}

class InspectorSessionTest : public InspectedShellTest {
 protected:
  // The base gets a function rather than a time, so a test moves the clock by adding to now. The
  // base is built before now is initialised, so its constructor must not call the function.
  InspectorSessionTest() : InspectedShellTest([this] { return now; }) {}

  FrameOutcome SessionFrame() {
    // Clears the log first, so the surface holds only the calls of the latest frame.
    surface.Forget();
    return RunFrame(world, platform, status);
  }
  void SessionFrames(int count) {
    // A failed ASSERT leaves this helper only; the calling test goes on with its next line.
    for (int i = 0; i < count; ++i) ASSERT_EQ(SessionFrame(), FrameOutcome::Continue);
  }
  // A key pressed for one frame and released in the nex
  void Tap(int key) {
    keyboard.Hold(key);
    SessionFrames(1);
    keyboard.Release(key);
    SessionFrames(1);
  }
  void SearchDefaultMap() {
    toolkit.Click(FindPathButton);
    SessionFrames(1);
  }
  void OpenInspector() {
    Tap(KeyI);
    ASSERT_TRUE(window.open);
  }
  // Takes copies of the lists, maps and status writes, so later frames cannot alter a snapshot
  // already taken. The maps are copied whole, from the first element to the last.
  ProgramSnapshot Snapshot() const {
    return {Records(world.OpenList),
            Records(world.ClosedList),
            Records(world.PathList),
            world.State.NodeCount,
            world.State.PathLength,
            world.State.PathFound,
            {world.WallMap.Data(), world.WallMap.Data() + world.WallMap.Size()},
            {world.ClosedMap.Data(), world.ClosedMap.Data() + world.ClosedMap.Size()},
            toolkit.At(StatusField).TextWrites};
  }
  // What the last frame drew, without its cursor box.
  std::vector<SurfaceCall> SceneDrawn() const {
    std::vector<SurfaceCall> drawn = surface.Drawings();
    // The cursor box is the last drawing of a frame that draws. A frame that redraws nothing
    // leaves the list empty, and pop_back on an empty vector is undefined.
    if (!drawn.empty()) drawn.pop_back();
    return drawn;
  }
  std::vector<SurfaceCall> ExpectedReplayScene(std::int64_t k) const {
    // The scene is drawn from the reference world stopped at k, with the marks for its last and
    // next choice on top. The program's world supplies only the search inputs and the State passed
    // to the marks.
    ReferenceState reference = SearchStoppedAt(world, k);
    RecordingSurface expected;
    expected.BeginDrawing();
    DrawScene(*reference.world, expected);
    DrawReplayMarks(expected, world.State, reference.progress.LastChosen,
                    reference.progress.NextChosen);
    return expected.Drawings();
  }
  // The scene without marks, as it must look whenever the replay stands at the end.
  std::vector<SurfaceCall> ExpectedProgramScene() {
    RecordingSurface expected;
    expected.BeginDrawing();
    DrawScene(world, expected);
    return expected.Drawings();
  }

  std::chrono::steady_clock::time_point now{};
};

TEST_F(InspectorSessionTest, EachStateShowsTheSearchStoppedThereWithItsMarks) {
  SearchDefaultMap();
  OpenInspector();
  const std::int64_t last = window.shown.Last;
  // With more than three states, last - 1, 1 and 0 are three different states, all before the end.
  ASSERT_GT(last, 3);
  EXPECT_EQ(window.shown.Shown, last);
  EXPECT_EQ(StateText(window.shown.Shown, last),
            "State " + std::to_string(last) + " of " + std::to_string(last));
  const ProgramSnapshot before = Snapshot();

  // The states are visited backwards, so each must be reached from a later one. The loop ends at
  // state 0, which the checks on the first closed row after it rely on.
  for (std::int64_t k : {last - 1, std::int64_t{1}, std::int64_t{0}}) {
    session.GoTo(k);
    SessionFrames(1);
    SCOPED_TRACE(k);
    ASSERT_EQ(window.shown.Shown, k);
    const ReferenceState reference = SearchStoppedAt(world, k);
    EXPECT_EQ(window.shown.Open.size(), reference.world->OpenList.Count());
    EXPECT_EQ(window.shown.Closed.size(), reference.world->ClosedList.Count());
    std::size_t row = 0;
    // Rows are matched by position, so the window must list the closed records in the search's own
    // order. The at() call throws if the window has fewer rows.
    reference.world->ClosedList.ForEach([&](const PathNode& node) {
      const ListRow& shown = window.shown.Closed.at(row++);
      EXPECT_EQ(shown.Cell, (CellRef{node.X, node.Y}));
      EXPECT_EQ(shown.G, node.G);
      EXPECT_EQ(shown.F, node.F);
    });
    EXPECT_EQ(window.shown.Chosen, reference.progress.LastChosen);
    ASSERT_TRUE(window.shown.Next.has_value());
    // Next names a row of Open, so the cell is looked up there before it is compared with the
    // search's next choice.
    EXPECT_EQ(window.shown.Open.at(window.shown.Next->Row).Cell, reference.progress.NextChosen);
    EXPECT_EQ(SceneDrawn(), ExpectedReplayScene(k));
  }
  EXPECT_EQ(window.shown.Closed.front().Origin, ClosedOrigin::Start);
  EXPECT_EQ(window.shown.Closed.front().Insertion, 0u);
  EXPECT_EQ(Snapshot(), before);

  // Back at the end the marks must be gone and the scene must again be the one drawn from the
  // program's own world.
  session.GoToLast();
  SessionFrames(1);
  EXPECT_EQ(window.shown.Shown, last);
  EXPECT_EQ(SceneDrawn(), ExpectedProgramScene());
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(InspectorSessionTest, CommaAndFullStopStepOncePerPressEvenWithTheInspectorClosed) {
  SearchDefaultMap();
  const ProgramSnapshot before = Snapshot();
  // Held for three frames, the comma must count as one press: the replay stands at last - 1, not
  // last - 3.
  keyboard.Hold(KeyComma);
  SessionFrames(3);
  keyboard.Release(KeyComma);
  SessionFrames(1);
  const std::int64_t last = session.Replayed().Last();
  EXPECT_EQ(session.Replayed().Shown(), last - 1);
  Tap(KeyComma);
  EXPECT_EQ(session.Replayed().Shown(), last - 2);
  EXPECT_EQ(window.opens, 0);
  Tap(KeyFullStop);
  EXPECT_EQ(session.Replayed().Shown(), last - 1);
  // This frame has no key and no change, so it must draw nothing at all.
  SessionFrames(1);
  EXPECT_EQ(SceneDrawn().size(), 0u) << "a frame without a change redraws nothing";
  Tap(KeyFullStop);
  // Stepping onto the last state with the inspector closed may either leave the replay loaded at
  // its end or unload it; both are accepted.
  EXPECT_TRUE(session.Replayed().AtEnd() || !session.Replayed().Loaded());
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(InspectorSessionTest, BeforeAnySearchThereIsNothingToReplay) {
  // With no search to replay, the comma must not load anything, and the inspector opened
  // afterwards shows empty lists and a last state of 0.
  Tap(KeyComma);
  EXPECT_FALSE(session.Replayed().Loaded());
  OpenInspector();
  EXPECT_EQ(window.shown.Last, 0);
  EXPECT_TRUE(window.shown.Open.empty());
  EXPECT_FALSE(window.shown.HasComparison);
  EXPECT_EQ(window.shown.VerdictText, "No search has run yet.");
  EXPECT_EQ(NextChoiceSentence(window.shown), "") << "one sentence, the verdict's, says so";
  EXPECT_FALSE(AnySearchRan());
}

// Whatever the user does in the main window, the replay goes back to the end and the scene
// is the program's own again.
TEST_F(InspectorSessionTest, EditsSearchesAndControlsReturnTheReplayToTheEnd) {
  struct Case {
    const char* name;
    std::function<void()> act;
  };
  const std::vector<Case> cases = {
      {"wall key",
       [this] {
         PointAtCell(10, 12);
         keyboard.Hold(KeyW);
       }},
      {"wall key, Autopath off",
       [this] {
         // The check box and the world's state are set together, so they agree and the wall is the
         // only change in that frame.
         toolkit.At(AutopathCheckBox).State = 0;
         world.State.Autopath = 0;
         PointAtCell(10, 12);
         keyboard.Hold(KeyW);
       }},
      {"search key",
       [this] {
         PointAtCell(10, 12);
         keyboard.Hold(KeyP);
       }},
      {"find path", [this] { toolkit.Click(FindPathButton); }},
      {"heuristic", [this] { toolkit.Choose(HeuristicCombo, 3); }},
      {"cell size", [this] { toolkit.MoveTrackBar(FieldSizeTrackBar, 3); }},
      {"show values", [this] { toolkit.ClickCheckBox(ShowValuesCheckBox); }},
      {"tool button", [this] { toolkit.Click(WallButton); }},
  };
  // The cases share one world, so each must begin from the same map and settings. It goes to state
  // 2 first, since a replay already at the end would pass without doing anything.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SearchDefaultMap();
    OpenInspector();
    session.GoTo(2);
    SessionFrames(1);
    ASSERT_EQ(window.shown.Shown, 2);
    c.act();
    SessionFrames(1);
    EXPECT_EQ(window.shown.Shown, window.shown.Last);
    EXPECT_EQ(SceneDrawn(), ExpectedProgramScene());
    // Puts keys, cell size, heuristic, map and check boxes back for the next case, then runs two
    // frames so the program takes them in.
    keyboard.ReleaseAll();
    toolkit.MoveTrackBar(FieldSizeTrackBar, 7);
    toolkit.Choose(HeuristicCombo, 1);
    toolkit.Click(ResetMapButton);
    // A click toggles the box, so it is clicked only when a case left it on.
    if (toolkit.At(ShowValuesCheckBox).State == 1) toolkit.ClickCheckBox(ShowValuesCheckBox);
    toolkit.At(AutopathCheckBox).State = 1;
    SessionFrames(2);
  }
}

// The replay follows the map's revision: an edit that writes what the map already holds is
// no change, one that writes something else is.
TEST_F(InspectorSessionTest, OnlyAnEditThatChangesTheMapReturnsTheReplayToTheEnd) {
  toolkit.ClickCheckBox(AutopathCheckBox);  // off: the edits alone, without searches
  SearchDefaultMap();
  OpenInspector();
  PointAtCell(10, 3);
  keyboard.Hold(KeyW);
  SessionFrames(1);  // walls the cell
  // The replay goes to state 2 only after the wall is made, because making it is a change that
  // would send the replay to the end.
  session.GoTo(2);
  SessionFrames(2);  // W held on the wall it made
  EXPECT_EQ(window.shown.Shown, 2);
  keyboard.Release(KeyW);
  // Backspace on the same cell does change the map, so the replay leaves state 2 for the end.
  keyboard.Hold(KeyBackspace);
  SessionFrames(1);
  EXPECT_EQ(window.shown.Shown, window.shown.Last);
}

// With no replay loaded only a search counts: it clears the selected cell's mark, which an
// edit of the map leaves.
TEST_F(InspectorSessionTest, WithTheInspectorClosedOnlyASearchClearsTheSelectedCell) {
  // The mark sits two pixels inside the cell on every side. For cell (4, 12) with cells of 32
  // pixels it starts at x 130, y 386 and is 32 - 4 = 28 pixels wide and high.
  const SurfaceCall mark =
      SurfaceCall::Box(4 * 32 + 2, 12 * 32 + 2, 28, 28, SelectedMarkColour, DrawingModeOutlined);
  const auto markDrawn = [&] {
    const std::vector<SurfaceCall> drawn = SceneDrawn();
    // Without this check, a frame that drew nothing would pass as one without the mark.
    EXPECT_FALSE(drawn.empty()) << "the frame drew no scene";
    return std::find(drawn.begin(), drawn.end(), mark) != drawn.end();
  };
  toolkit.At(AutopathCheckBox).State = 0;  // off without a click, which would clear it too
  world.State.Autopath = 0;
  SearchDefaultMap();
  OpenInspector();
  session.SelectCell({4, 12});
  SessionFrames(1);
  // Closing the window with the replay at its end unloads it in the next frame. The rest of the
  // test depends on that, hence the ASSERT.
  window.open = false;
  SessionFrames(1);
  ASSERT_FALSE(session.Replayed().Loaded());
  PointAtCell(10, 3);
  keyboard.Hold(KeyW);
  SessionFrames(1);
  EXPECT_TRUE(markDrawn());
  keyboard.Release(KeyW);
  keyboard.Hold(KeyP);
  SessionFrames(1);
  EXPECT_FALSE(markDrawn());
}

TEST_F(InspectorSessionTest, SaysSoWhenTheMapChangedAfterTheLastSearch) {
  SearchDefaultMap();
  OpenInspector();
  EXPECT_EQ(window.shown.VerdictText.find("The map changed"), std::string::npos);
  // With Autopath on, the edit would start a new search and the verdict would no longer be out of
  // date.
  toolkit.ClickCheckBox(AutopathCheckBox);  // off
  PointAtCell(12, 12);                      // on the path
  keyboard.Hold(KeyW);
  SessionFrames(1);
  keyboard.ReleaseAll();
  SessionFrames(1);
  // rfind from position 0 finds the text only at the very start, so the verdict must open with
  // this sentence.
  EXPECT_EQ(window.shown.VerdictText.rfind("The map changed after the last search", 0), 0u);
  toolkit.Click(FindPathButton);
  SessionFrames(1);
  EXPECT_EQ(window.shown.VerdictText.find("The map changed"), std::string::npos);
}

TEST_F(InspectorSessionTest, PlayRunsAtItsSpeedFromTheFirstStateAndStopsAtTheEnd) {
  SearchDefaultMap();
  OpenInspector();
  const std::int64_t last = window.shown.Last;
  session.SetSpeed(5);
  // Play pressed at the last state starts over from state 0 instead of stopping at once.
  session.TogglePlay();
  SessionFrames(1);
  EXPECT_EQ(window.shown.Shown, 0);
  EXPECT_TRUE(window.shown.Playing);
  // One second at 5 states a second brings the replay from state 0 to state 5.
  now += 1s;
  SessionFrames(1);
  EXPECT_EQ(window.shown.Shown, 5);
  session.TogglePlay();  // pause
  // Ten seconds would be worth 50 states, but time that passes during a pause must not count.
  now += 10s;
  SessionFrames(1);
  EXPECT_EQ(window.shown.Shown, 5);
  EXPECT_FALSE(window.shown.Playing);
  session.TogglePlay();
  SessionFrames(1);
  // At 5 states a second this is time for five times as many states as there are, so play must
  // stop at the last one and switch itself off.
  now += std::chrono::seconds(last);
  SessionFrames(1);
  EXPECT_EQ(window.shown.Shown, last);
  EXPECT_FALSE(window.shown.Playing);
}

TEST_F(InspectorSessionTest, TheInspectorButtonOpensTheWindowAndChangesNothingElse) {
  SearchDefaultMap();
  // Steps back first, so a button that sent the replay to the end would be noticed.
  Tap(KeyComma);
  const std::int64_t shown = session.Replayed().Shown();
  toolkit.Click(InspectorButton);
  SessionFrames(1);
  EXPECT_EQ(window.opens, 1);
  EXPECT_EQ(window.shown.Shown, shown);
  EXPECT_EQ(world.State.Tool, ToolNone);
}

// Saving the map or the picture of the shown state changes nothing the replay is made from,
// so it stays where it stands (the picture is of that state); opening a map does not.
TEST_F(InspectorSessionTest, SavingLeavesTheReplayWhereItStands) {
  SearchDefaultMap();
  OpenInspector();
  for (const int button : {SaveMapButton, SavePictureButton, InspectorButton}) {
    SCOPED_TRACE(button);
    session.GoTo(2);
    SessionFrames(1);
    toolkit.Click(button);
    SessionFrames(1);
    EXPECT_EQ(window.shown.Shown, 2);
  }
  toolkit.Click(OpenMapButton);
  SessionFrames(1);
  EXPECT_EQ(window.shown.Shown, window.shown.Last);
}

// The caption is the program's own until the replay shows an earlier state, stepped with
// comma and full stop or in the inspector; it follows in the next frame and is the program's
// own again at the end.
TEST_F(InspectorSessionTest, TheMainWindowsCaptionNamesTheStateShownBeforeTheEnd) {
  SearchDefaultMap();
  SessionFrames(2);
  EXPECT_EQ(toolkit.TitleWrites(), 0) << "a search alone leaves the caption untouched";
  Tap(KeyComma);  // a replayed state, the inspector closed
  // The caption follows one frame after the state, so a further frame is run before it is read.
  SessionFrames(1);
  const std::int64_t stepped = session.Replayed().Last();
  EXPECT_EQ(toolkit.Title(), "Quillfen \x97 state " + std::to_string(stepped - 1) + " of " +
                                 std::to_string(stepped));
  OpenInspector();
  session.GoTo(2);
  SessionFrames(2);
  const std::int64_t last = session.Replayed().Last();
  EXPECT_EQ(toolkit.Title(), "Quillfen \x97 state 2 of " + std::to_string(last));
  Tap(KeyFullStop);
  EXPECT_EQ(toolkit.Title(), "Quillfen \x97 state 3 of " + std::to_string(last));
  session.GoToLast();
  SessionFrames(2);
  EXPECT_EQ(toolkit.Title(), "Quillfen");
  // Counts the writes at the end of the replay; three idle frames must add none.
  const int writes = toolkit.TitleWrites();
  SessionFrames(3);
  EXPECT_EQ(toolkit.TitleWrites(), writes) << "written only when it changes";
  session.GoTo(1);
  SessionFrames(1);
  // Closed before the end, the replay stays loaded, unlike one closed at its end. The full stop
  // below therefore still steps it, from state 1 to 2.
  window.open = false;  // the user closes the inspector: the main window still shows state 1
  SessionFrames(2);
  EXPECT_EQ(toolkit.Title(), "Quillfen \x97 state 1 of " + std::to_string(last));
  Tap(KeyFullStop);
  SessionFrames(1);
  EXPECT_EQ(toolkit.Title(), "Quillfen \x97 state 2 of " + std::to_string(last));
}

TEST_F(InspectorSessionTest, AChosenCombinationSetsBothCombosAndSearchesAsTheirChangeWould) {
  SearchDefaultMap();
  OpenInspector();
  ASSERT_TRUE(window.shown.HasComparison);
  // Row 12 is heuristic 3 with directions 0, as there are four directions to a heuristic, both
  // counted from 0. The row is copied because the frames below hand the window new content.
  const ComparisonRow row = window.shown.Comparison[4 * 3 + 0];
  // Drops the notice of the first search, so only those caused by the choice are counted.
  searches.Notices.clear();
  session.ChooseCombination(row.Heuristic, row.Directions);
  SessionFrames(1);
  EXPECT_EQ(searches.Notices.size(), 2u) << "one search for each combo that changed";
  EXPECT_EQ(toolkit.At(HeuristicCombo).State, 3);
  EXPECT_EQ(toolkit.At(DirectionsCombo).State, 0);
  EXPECT_EQ(world.State.HeuristicMode, 3);
  EXPECT_EQ(world.State.DirectionMode, 0);
  // The counts the comparison promised for this row must be those the program's real search
  // arrives at.
  EXPECT_EQ(world.State.NodeCount, row.NodeCount);
  EXPECT_EQ(static_cast<std::int64_t>(world.ClosedList.Count()), row.ClosedCount);
  EXPECT_EQ(world.State.PathFound, row.Result);
  EXPECT_EQ(SceneDrawn(), ExpectedProgramScene());
  EXPECT_EQ(window.shown.HeuristicMode, 3);
  EXPECT_EQ(window.shown.DirectionMode, 0);
  // State and controls agree: the control watch has nothing to follow.
  searches.Notices.clear();
  SessionFrames(2);
  EXPECT_TRUE(searches.Notices.empty());
}

TEST_F(InspectorSessionTest, ASelectedRowMarksItsCellAndTheCellUnderThePointerIsDescribed) {
  SearchDefaultMap();
  OpenInspector();
  session.SelectCell({4, 12});
  PointAtCell(4, 12);
  SessionFrames(1);
  const std::vector<SurfaceCall> drawn = SceneDrawn();
  ASSERT_FALSE(drawn.empty());
  // The selection mark must be the last thing drawn before the cursor box, so that nothing of the
  // scene covers it.
  EXPECT_EQ(drawn.back(), SurfaceCall::Box(4 * 32 + 2, 12 * 32 + 2, 28, 28, SelectedMarkColour,
                                           DrawingModeOutlined));
  EXPECT_EQ(window.shown.Inspected, (CellRef{4, 12}));
  EXPECT_NE(window.shown.CellText.find("Cell (4, 12): free"), std::string::npos);
  EXPECT_NE(window.shown.CellText.find("Closed record"), std::string::npos);
  EXPECT_NE(window.shown.CellText.find("On the path"), std::string::npos);
  // Over the panel the last cell over the scene stays, and so it does over the inspector
  // where the user moved it over the scene.
  pointer.MoveTo(900, 300);
  SessionFrames(1);
  EXPECT_EQ(window.shown.Inspected, (CellRef{4, 12}));
  window.hasPointer = true;
  PointAtCell(6, 12);
  SessionFrames(1);
  EXPECT_EQ(window.shown.Inspected, (CellRef{4, 12}));
  window.hasPointer = false;
  // The pointer has not moved. Once the inspector no longer has it, the same position counts for
  // the scene and cell (6, 12) is described.
  SessionFrames(1);
  EXPECT_EQ(window.shown.Inspected, (CellRef{6, 12}));
}

// With the inspector never opened and its keys never pressed, every frame draws and does
// exactly what it does without one.
TEST(InspectorUnused, FramesAreTheSameWithAndWithoutTheSession) {
  // A fixture the test can create twice. TestBody has to be defined before the class can be
  // instantiated, and the using lines make the inherited members reachable from the lambda.
  struct Run : ShellTest {
    void TestBody() override {}
    using ShellTest::keyboard;
    using ShellTest::platform;
    using ShellTest::PointAtCell;
    using ShellTest::SetUp;
    using ShellTest::status;
    using ShellTest::surface;
    using ShellTest::toolkit;
    using ShellTest::world;
  };
  auto script = [](Run& run, std::vector<SurfaceCall>& log) {
    // The test framework does not run these objects, so SetUp has to be called by hand.
    run.SetUp();
    auto frame = [&] {
      run.surface.Forget();
      ASSERT_EQ(RunFrame(run.world, run.platform, run.status), FrameOutcome::Continue);
      // Logs every surface call, not just the drawings, so a difference of any other kind shows
      // too.
      for (const SurfaceCall& call : run.surface.Calls()) log.push_back(call);
    };
    frame();
    run.toolkit.Click(FindPathButton);
    frame();
    run.PointAtCell(8, 12);
    run.keyboard.Hold(KeyW);
    frame();
    frame();
    run.keyboard.Release(KeyW);
    run.toolkit.Choose(DirectionsCombo, 3);
    frame();
    run.toolkit.MoveTrackBar(FieldSizeTrackBar, 2);
    frame();
    run.PointAtCell(3, 3);
    run.keyboard.Hold(KeyP);
    frame();
  };
  Run plain;
  Run inspected;
  InspectorSession session;
  RecordingInspectorWindow window;
  session.AttachWindow(&window);
  std::vector<SurfaceCall> plainLog;
  std::vector<SurfaceCall> inspectedLog;
  script(plain, plainLog);
  // The only difference between the runs is this observer; the script is the same.
  std::array<FrameObserver*, 1> observers{&session};
  inspected.platform.Observers = observers;
  script(inspected, inspectedLog);
  EXPECT_EQ(inspectedLog, plainLog);
  EXPECT_EQ(Records(inspected.world.ClosedList), Records(plain.world.ClosedList));
  EXPECT_EQ(inspected.toolkit.At(StatusField).TextWrites, plain.toolkit.At(StatusField).TextWrites);
  // The window was attached but never opened, so it must not have been handed any content.
  EXPECT_EQ(window.presents, 0);
}

}  // namespace
}  // namespace quillfen
