#include "render/Scene.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "render/SceneColours.h"
#include "tests/doubles/RecordingSurface.h"
#include "tests/render/SceneFixtures.h"

namespace quillfen {
namespace {

using Call = SurfaceCall;

const std::string ZeroStatistics = "Knoten: 0   Pfadl\xE4nge: 0";

std::vector<Call> Draw(World& world) {
  RecordingSurface surface;
  surface.BeginDrawing();
  surface.Forget();
  DrawScene(world, surface);
  return surface.Calls();
}

std::vector<Call> DrawingsOf(World& world) {
  RecordingSurface surface;
  surface.BeginDrawing();
  DrawScene(world, surface);
  return surface.Drawings();
}

// The drawings that are not boxes: links, values, path and statistics.
std::vector<Call> LinesAndTexts(World& world) {
  std::vector<Call> kept;
  for (const Call& call : DrawingsOf(world)) {
    if (call.Op != SurfaceOp::Box) kept.push_back(call);
  }
  return kept;
}

TEST(DrawScene, BeforeAnySearchShowsStartTargetAndZeroCounters) {
  auto world = StartedWorld();
  const std::vector<Call> calls = Draw(*world);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), (Call{SurfaceOp::Mode, 0, 0, 0, 0, {}, DrawingModeFilled, {}, true}));
  const std::vector<Call> expected = {
      Call::Box(64, 384, 32, 32, StartColour, DrawingModeFilled),
      Call::Box(704, 384, 32, 32, TargetColour, DrawingModeFilled),
      Call::Text(0, 0, ZeroStatistics, StatisticsColour),
  };
  EXPECT_EQ(DrawingsOf(*world), expected);
  EXPECT_EQ(calls.back(), expected.back());
  // With the grid hidden every free cell of the inclusive 26 x 25 pass still sets the mode.
  int outlined = 0;
  for (const Call& call : calls)
    outlined += call.Op == SurfaceOp::Mode && call.Mode == DrawingModeOutlined;
  EXPECT_EQ(outlined, 26 * 25);
}

TEST(DrawScene, GridPassRunsColumnByColumnOverTheInclusiveRange) {
  auto world = StartedWorld();
  world->State.ShowGrid = 1;
  world->WallMap(0, 1) = 1;
  world->WallMap(25, 24) = 1;
  world->WallMap(1, 0) = 2;  // neither free nor wall: nothing at all
  std::vector<Call> boxes;
  for (const Call& call : DrawingsOf(*world)) {
    if (call.Op == SurfaceOp::Box) boxes.push_back(call);
  }
  ASSERT_EQ(boxes.size(), 2u + 26 * 25 - 1);
  EXPECT_EQ(boxes[2], Call::Box(0, 0, 32, 32, GridColour, DrawingModeOutlined));
  EXPECT_EQ(boxes[3], Call::Box(0, 32, 32, 32, WallColour, DrawingModeFilled));
  EXPECT_EQ(boxes[4], Call::Box(0, 64, 32, 32, GridColour, DrawingModeOutlined));
  // Column 0 has 25 boxes; column 1 starts at row 1 because cell (1, 0) draws nothing.
  EXPECT_EQ(boxes[2 + 25], Call::Box(32, 32, 32, 32, GridColour, DrawingModeOutlined));
  EXPECT_EQ(boxes.back(), Call::Box(800, 768, 32, 32, WallColour, DrawingModeFilled));
}

TEST(DrawScene, SmallestCellsVisitColumn206AndRow192) {
  auto world = StartedWorld(0);
  world->State.ShowGrid = 1;
  const std::vector<Call> drawings = DrawingsOf(*world);
  // Start (2, 96) and target (203, 96) first; the target lies right of the surface.
  EXPECT_EQ(drawings[0], Call::Box(8, 384, 4, 4, StartColour, DrawingModeFilled));
  EXPECT_EQ(drawings[1], Call::Box(812, 384, 4, 4, TargetColour, DrawingModeFilled));
  ASSERT_EQ(drawings.size(), 2u + 207 * 193 + 1);
  EXPECT_EQ(drawings[drawings.size() - 2],
            Call::Box(824, 768, 4, 4, GridColour, DrawingModeOutlined));
}

TEST(DrawScene, AWallOnTheStartCoversItsSquare) {
  auto world = StartedWorld();
  world->WallMap(2, 12) = 1;
  const std::vector<Call> drawings = DrawingsOf(*world);
  ASSERT_EQ(drawings.size(), 4u);
  EXPECT_EQ(drawings[0], Call::Box(64, 384, 32, 32, StartColour, DrawingModeFilled));
  EXPECT_EQ(drawings[2], Call::Box(64, 384, 32, 32, WallColour, DrawingModeFilled));
}

TEST(DrawScene, DrawsLinksValuesPathAndStatisticsInStackingOrder) {
  auto world = StartedWorld();
  FillSmallSearch(*world);
  world->State.ShowLines = 1;
  world->State.ShowValues = 1;
  const std::vector<Call> expected = {
      Call::Line(112, 368, 80, 400, OpenLinkColour),
      Call::Line(176, 432, 144, 432, OpenLinkColour),
      // The start shows its value but has no link; G 14 shows "1" and G 28 "2".
      Call::Text(80, 400, "0", StepsValueColour),
      Call::Text(112, 400, "1", StepsValueColour),
      Call::Line(112, 400, 80, 400, ClosedLinkColour),
      Call::Text(144, 432, "2", StepsValueColour),
      Call::Line(144, 432, 112, 400, ClosedLinkColour),
      Call::Line(112, 400, 144, 432, PathColour),
      Call::Line(80, 400, 112, 400, PathColour),
      Call::Text(0, 0, "Knoten: 7   Pfadl\xE4nge: 3", StatisticsColour),
  };
  EXPECT_EQ(LinesAndTexts(*world), expected);
}

TEST(DrawScene, WithoutLinksThePathIsStillDrawn) {
  auto world = StartedWorld();
  FillSmallSearch(*world);
  world->State.ShowLines = 0;
  const std::vector<Call> expected = {
      Call::Line(112, 400, 144, 432, PathColour),
      Call::Line(80, 400, 112, 400, PathColour),
      Call::Text(0, 0, "Knoten: 7   Pfadl\xE4nge: 3", StatisticsColour),
  };
  EXPECT_EQ(LinesAndTexts(*world), expected);
}

TEST(DrawScene, OptionsActOnlyWhenExactlyOne) {
  auto world = StartedWorld();
  FillSmallSearch(*world);
  world->State.ShowGrid = 2;
  world->State.ShowLines = -1;
  world->State.ShowValues = 2;
  const std::vector<Call> drawings = DrawingsOf(*world);
  // Start, target, two path segments, statistics.
  EXPECT_EQ(drawings.size(), 5u);
}

struct ValuesCase {
  std::int64_t step;
  std::int32_t g;
  std::vector<Call> texts;
};

// One closed node at (1, 1) with F = G + 24, H 24.
TEST(DrawScene, ClosedValuesDependOnTheCellSize) {
  const ValuesCase cases[] = {
      {0, 14, {}},
      {1, 14, {}},
      {2, 14, {Call::Text(18, 18, "1", StepsValueColour)}},
      {2, 28, {Call::Text(18, 18, "2", StepsValueColour)}},
      {2, -15, {Call::Text(18, 18, "-1", StepsValueColour)}},  // truncated toward zero
      {11, 148, {Call::Text(72, 72, "14", StepsValueColour)}},
      {12,
       14,
       {Call::Text(52, 52, "38", FValueColour), Call::Text(52, 89, "14", GValueColour),
        Call::Text(84, 89, "24", HValueColour)}},
      {15,
       14,
       {Call::Text(64, 64, "38", FValueColour), Call::Text(64, 113, "14", GValueColour),
        Call::Text(108, 113, "24", HValueColour)}},
  };
  for (const ValuesCase& row : cases) {
    SCOPED_TRACE(::testing::Message() << "step " << row.step << " G " << row.g);
    auto world = StartedWorld(row.step);
    world->State.ShowValues = 1;
    AppendNode(world->ClosedList, 1, 1, row.g, 24, nullptr);
    std::vector<Call> texts;
    for (const Call& call : LinesAndTexts(*world)) {
      if (call.Colour != StatisticsColour) texts.push_back(call);
    }
    EXPECT_EQ(texts, row.texts);
  }
}

TEST(DrawScene, LeavesTheListsRecordsAsTheyWere) {
  auto world = StartedWorld();
  FillSmallSearch(*world);
  world->State.ShowLines = 1;
  world->State.ShowValues = 1;
  const auto snapshot = [&] {
    std::vector<std::tuple<const PathNode*, int, int, int, int, int, const PathNode*>> records;
    for (const NodeList* list : {&world->OpenList, &world->ClosedList, &world->PathList}) {
      list->ForEach([&](const PathNode& node) {
        records.emplace_back(&node, node.X, node.Y, node.F, node.G, node.H, node.Parent);
      });
    }
    return records;
  };
  const auto before = snapshot();
  Draw(*world);
  EXPECT_EQ(snapshot(), before);
}

}  // namespace
}  // namespace quillfen
