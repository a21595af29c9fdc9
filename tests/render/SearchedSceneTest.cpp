#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "core/Search.h"
#include "render/Scene.h"
#include "render/SceneColours.h"
#include "render/SceneGeometry.h"
#include "tests/doubles/RecordingSurface.h"
#include "tests/render/SceneFixtures.h"

namespace quillfen {
namespace {

using Call = SurfaceCall;

// Which layer of the scene a call belongs to, in the order the layers must come.
enum class Layer { Cells, OpenLinks, ClosedNodes, Path, Statistics };

Layer LayerOf(const Call& call) {
  if (call.Op == SurfaceOp::Box) return Layer::Cells;
  if (call.Op == SurfaceOp::Text) {
    return call.Colour == StatisticsColour ? Layer::Statistics : Layer::ClosedNodes;
  }
  if (call.Colour == OpenLinkColour) return Layer::OpenLinks;
  if (call.Colour == ClosedLinkColour) return Layer::ClosedNodes;
  return Layer::Path;
}

struct SearchedCase {
  std::int64_t step;
  int textsPerClosedNode;
};

void PrintTo(const SearchedCase& searched, std::ostream* out) {
  *out << "cell size " << FieldSizeOfStep(searched.step) << ", " << searched.textsPerClosedNode
       << " texts per closed node";
}

class SearchedSceneTest : public ::testing::TestWithParam<SearchedCase> {};

// A real search around a wall, every option on: each layer comes whole and in order, with
// one call per record of the lists behind it, and the path is one polyline from the target to
// the start, each segment drawn from a record back to its parent nearer the target.
TEST_P(SearchedSceneTest, EveryOptionOnDrawsEachListInItsLayer) {
  const SearchedCase param = GetParam();
  auto world = StartedWorld(param.step);
  AppState& state = world->State;
  for (std::int64_t y = 1; y < state.Rows - 1; ++y) world->WallMap(state.Columns / 2, y) = 1;
  state.ShowGrid = state.ShowLines = state.ShowValues = 1;
  ASSERT_EQ(FindPath(*world, state.StartX, state.StartY, state.TargetX, state.TargetY), 1);

  RecordingSurface surface;
  surface.BeginDrawing();
  DrawScene(*world, surface);
  const std::vector<Call> drawings = surface.Drawings();

  std::vector<int> perLayer(5, 0);
  std::vector<Call> path;
  Layer previous = Layer::Cells;
  for (const Call& call : drawings) {
    const Layer layer = LayerOf(call);
    ASSERT_GE(layer, previous) << ::testing::PrintToString(call);
    previous = layer;
    ++perLayer[static_cast<int>(layer)];
    if (layer == Layer::Path) path.push_back(call);
  }
  const auto fs = state.FieldSize;
  EXPECT_EQ(perLayer[0], 2 + (state.Columns + 1) * (state.Rows + 1));
  EXPECT_EQ(perLayer[1], static_cast<int>(world->OpenList.Count()));
  const int closed = static_cast<int>(world->ClosedList.Count());
  EXPECT_EQ(perLayer[2], closed * param.textsPerClosedNode + closed - 1);
  EXPECT_EQ(perLayer[4], 1);
  EXPECT_EQ(drawings.back().String, "Knoten: " + std::to_string(state.NodeCount) +
                                        "   Pfadl\xE4nge: " + std::to_string(state.PathLength));

  ASSERT_EQ(static_cast<std::int64_t>(path.size()), state.PathLength - 1);
  EXPECT_EQ((PixelPoint{path.front().X2, path.front().Y2}),
            CellCentre(state.TargetX, state.TargetY, fs));
  EXPECT_EQ((PixelPoint{path.back().X, path.back().Y}), CellCentre(state.StartX, state.StartY, fs));
  for (std::size_t i = 1; i < path.size(); ++i) {
    EXPECT_EQ(path[i].X2, path[i - 1].X);
    EXPECT_EQ(path[i].Y2, path[i - 1].Y);
  }
}

INSTANTIATE_TEST_SUITE_P(CellSizes, SearchedSceneTest,
                         ::testing::Values(SearchedCase{0, 0}, SearchedCase{7, 1},
                                           SearchedCase{15, 3}),
                         [](const auto& info) {
                           return "FieldSize" + std::to_string(FieldSizeOfStep(info.param.step));
                         });

}  // namespace
}  // namespace quillfen
