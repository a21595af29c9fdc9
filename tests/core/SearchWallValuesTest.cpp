// Walls other than 0 and 1: offered like free cells, but walls to the no-cutting guard. The
// search reads the guard from the map for such maps instead of from its cells; both must
// match the list-walking reference record for record.

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "core/Grid.h"
#include "core/Search.h"
#include "tests/core/LiteralSearch.h"
#include "tests/core/NodeRecords.h"
#include "tests/core/RandomMaps.h"
#include "tests/core/SearchTestWorld.h"

namespace quillfen {
namespace {

// Walls of 1, 2 and -1 over the grid and the column and row beyond it, a start that may
// stand on one, at two cell sizes and every pattern.
TEST(SearchWallValues, MatchTheListWalks) {
  Random random(5);
  for (const std::int64_t step : {std::int64_t{1}, std::int64_t{7}}) {
    for (std::int64_t direction = 0; direction < 4; ++direction) {
      for (int round = 0; round < 4; ++round) {
        auto indexed = std::make_unique<World>();
        auto literal = std::make_unique<World>();
        for (World* world : {indexed.get(), literal.get()}) {
          InitialiseDefaultState(*world);
          ChangeFieldSize(world->State, step);
          world->State.DirectionMode = direction;
        }
        const AppState& s = indexed->State;
        for (std::int64_t x = 0; x <= s.Columns; ++x) {
          for (std::int64_t y = 0; y <= s.Rows; ++y) {
            const std::int64_t draw = Uniform(random, 0, 9);
            const std::int64_t wall = draw == 0 ? 1 : draw == 1 ? 2 : draw == 2 ? -1 : 0;
            indexed->WallMap(x, y) = wall;
            literal->WallMap(x, y) = wall;
          }
        }
        const Cell start{Uniform(random, 0, s.Columns - 1), Uniform(random, 0, s.Rows - 1)};
        const Cell target{Uniform(random, 0, s.Columns - 1), Uniform(random, 0, s.Rows - 1)};
        for (World* world : {indexed.get(), literal.get()}) {
          world->State.StartX = start.first;
          world->State.StartY = start.second;
          world->State.TargetX = target.first;
          world->State.TargetY = target.second;
        }
        SCOPED_TRACE(testing::Message()
                     << "step " << step << ", directions " << direction << ", round " << round);
        EXPECT_EQ(RunSearch(*indexed, &FindPath), RunSearch(*literal, &FindPathLiteral));
        EXPECT_EQ(indexed->State.NodeCount, literal->State.NodeCount);
        EXPECT_EQ(Records(indexed->ClosedList), Records(literal->ClosedList));
        EXPECT_EQ(Records(indexed->OpenList), Records(literal->OpenList));
        EXPECT_EQ(Records(indexed->PathList), Records(literal->PathList));
        if (HasFailure()) return;
      }
    }
  }
}

}  // namespace
}  // namespace quillfen
