// The inspector's overlays in the main window's scene: drawn over the replayed state exactly
// as the solver's picture draws them, only while a switch is on and the window open, and the
// overestimates' sentence after the verdict.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

#include "core/MapEdits.h"
#include "core/Search.h"
#include "core/Verdict.h"
#include "core/WorldCopy.h"
#include "inspector/InspectorSession.h"
#include "inspector/OverlayLegend.h"
#include "render/ReplayMarks.h"
#include "render/Scene.h"
#include "render/SearchOverlayMarks.h"
#include "tests/doubles/RecordingInspectorWindow.h"
#include "tests/inspector/InspectedShellFixture.h"

namespace quillfen {
namespace {

class InspectorOverlaysTest : public InspectedShellTest {
 protected:
  void Frame() {
    surface.Forget();
    ASSERT_EQ(RunFrame(world, platform, status), FrameOutcome::Continue);
  }
  void SearchAndOpen() {
    toolkit.Click(FindPathButton);
    Frame();
    window.Open();
    Frame();
  }
  std::vector<SurfaceCall> SceneDrawn() const {
    std::vector<SurfaceCall> drawn = surface.Drawings();
    if (!drawn.empty()) drawn.pop_back();  // the cursor box
    return drawn;
  }
  // The picture `quillfen-solve --stop-after k --png` draws with the overlays `switches` asks
  // for (the program's own scene at the end, without marks).
  std::vector<SurfaceCall> SolversPicture(std::int64_t k, const OverlaySwitches& switches) const {
    auto stopped = std::make_unique<World>();
    auto complete = std::make_unique<World>();
    CopySearchInputs(world, *stopped);
    CopySearchInputs(world, *complete);
    const AppState& s = world.State;
    const SearchProgress progress =
        FindPathUntil(*stopped, s.StartX, s.StartY, s.TargetX, s.TargetY, k);
    const std::int64_t result = FindPath(*complete, s.StartX, s.StartY, s.TargetX, s.TargetY);
    const SearchVerdict verdict =
        JudgeSearch(*complete, result, s.StartX, s.StartY, s.TargetX, s.TargetY);
    RecordingSurface expected;
    expected.BeginDrawing();
    DrawScene(progress.Stopped ? *stopped : world, expected);
    if (progress.Stopped) {
      DrawReplayMarks(expected, world.State, progress.LastChosen, progress.NextChosen);
    }
    const SearchOverlays overlays =
        GatherOverlays(switches, *stopped, progress.NextChosen, *complete, verdict);
    if (overlays.Any()) DrawSearchOverlays(expected, world.State, overlays);
    return expected.Drawings();
  }
};

TEST_F(InspectorOverlaysTest, TiesAreDrawnOverTheReplayedStateAsTheSolverDrawsThem) {
  SearchAndOpen();
  const OverlaySwitches ties{.Ties = true, .Overestimates = false, .NoPath = false};
  for (const std::int64_t k : {0, 5, 11}) {
    SCOPED_TRACE(k);
    session.GoTo(k);
    session.SetOverlays({});
    Frame();
    const std::vector<SurfaceCall> plain = SceneDrawn();
    EXPECT_EQ(plain, SolversPicture(k, {}));
    session.SetOverlays(ties);
    Frame();
    ASSERT_TRUE(session.Overlays().Current().Ties);
    EXPECT_EQ(SceneDrawn(), SolversPicture(k, ties));
    EXPECT_NE(SceneDrawn(), plain);
  }
  // Closed, the window draws no overlays: the scene is drawn again without them.
  window.open = false;
  Frame();
  EXPECT_EQ(SceneDrawn(), SolversPicture(11, {}));
}

// The learner who predicts may see which records tie for the lowest F, not which of them the
// search takes: the chosen one is framed as the others are.
TEST_F(InspectorOverlaysTest, WhilePredictingTheTiesDoNotTellTheChoice) {
  SearchAndOpen();
  const OverlaySwitches ties{.Ties = true, .Overestimates = false, .NoPath = false};
  session.SetOverlays(ties);
  session.GoTo(11);
  Frame();
  const auto framedIn = [](const std::vector<SurfaceCall>& drawn, Colour colour) {
    return std::count_if(drawn.begin(), drawn.end(),
                         [&](const SurfaceCall& call) { return call.Colour == colour; });
  };
  const std::vector<SurfaceCall> shown = SceneDrawn();
  const auto tied = framedIn(shown, TieMarkColour);
  ASSERT_GT(framedIn(shown, ChosenTieMarkColour), 0);

  session.SetPredicting(true);
  session.GoTo(11);
  Frame();
  ASSERT_TRUE(session.Predicting());
  const std::vector<SurfaceCall> predicting = SceneDrawn();
  EXPECT_EQ(framedIn(predicting, ChosenTieMarkColour), 0);
  EXPECT_GT(framedIn(predicting, TieMarkColour), tied);
}

// A start walled in on all sides: at the end the program's own scene carries the region, and
// the overestimates' sentence follows the verdict.
TEST_F(InspectorOverlaysTest, TheRegionAndTheOverestimatesOverTheProgramsOwnScene) {
  const AppState& s = world.State;
  for (std::int64_t dx = -1; dx <= 1; ++dx) {
    for (std::int64_t dy = -1; dy <= 1; ++dy) {
      if (dx != 0 || dy != 0) SetWall(world, s.StartX + dx, s.StartY + dy, 1);
    }
  }
  SearchAndOpen();
  EXPECT_EQ(window.shown.OverlayText, "");
  EXPECT_EQ(ShownVerdict(window.shown), window.shown.VerdictText);
  const OverlaySwitches all{.Ties = true, .Overestimates = true, .NoPath = true};
  session.SetOverlays(all);
  Frame();
  ASSERT_TRUE(session.Overlays().Current().NoPath);
  EXPECT_EQ(SceneDrawn(), SolversPicture(NoStop, all));
  EXPECT_EQ(window.shown.OverlayText,
            "The heuristic overestimates nowhere: no cell's H is above its least remaining cost "
            "to the target.");
  EXPECT_EQ(ShownVerdict(window.shown), window.shown.VerdictText + " " + window.shown.OverlayText);

  session.SetOverlays({});
  Frame();
  EXPECT_EQ(SceneDrawn(), SolversPicture(NoStop, {}));
  EXPECT_EQ(window.shown.OverlayText, "");
}

// A switch that changes nothing asks for no redraw.
TEST_F(InspectorOverlaysTest, TheSameSwitchesAgainDrawNothingAgain) {
  SearchAndOpen();
  session.SetOverlays({.Ties = true, .Overestimates = false, .NoPath = false});
  Frame();
  session.SetOverlays({.Ties = true, .Overestimates = false, .NoPath = false});
  Frame();
  EXPECT_EQ(Clears(), 0u);
}

TEST(OverlayLegend, HasALineForEveryMarkWithItsColour) {
  const std::vector<LegendLine> lines = MarkLegendLines();
  ASSERT_EQ(lines.size(), MarkLegend().size());
  EXPECT_EQ(lines.front().ColourName, "white");
  EXPECT_EQ((std::array{lines.front().Red, lines.front().Green, lines.front().Blue}),
            (std::array{255u, 255u, 255u}));
  const LegendLine& ties = lines.at(3);
  EXPECT_EQ(ties.ColourName, "yellow");
  EXPECT_EQ((std::array{ties.Red, ties.Green, ties.Blue}), (std::array{255u, 255u, 0u}));
}

}  // namespace
}  // namespace quillfen
