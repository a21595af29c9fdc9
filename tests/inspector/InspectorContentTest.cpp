/*
 * Checks the rows and sentences the inspector shows by calling the functions that make them, with
 * no window or session between. The next-choice test feeds in hand-made open rows, while the
 * closed-row test loads a searched world into a Replay and moves about in its states. The cell
 * tests share one world in its default state, change its walls or direction mode, and compare the
 * text that comes back, so layout and punctuation are part of what they hold fixed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/Grid.h"
#include "core/MapEdits.h"
#include "core/StartUp.h"
#include "inspector/InspectorContent.h"
#include "inspector/Replay.h"

namespace quillfen {
namespace {

// Sets only the insertion number, the cell and F; the other fields keep their defaults. The cell
// lies in row 0, so x alone tells the records apart.
ListRow Open(std::uint32_t insertion, std::int64_t x, std::int32_t f) {
  ListRow row;
  row.Insertion = insertion;
  row.Cell = {x, 0};
  row.F = f;
  return row;
}

TEST(NextChoice, SaysWhyTheRecordWins) {
  const std::vector<ListRow> open = {Open(1, 1, 60), Open(2, 2, 40), Open(3, 3, 50), Open(4, 4, 40),
                                     Open(5, 5, 40)};
  // The cells at x 2, 4 and 5 tie at F 40. The chosen cell (2, 0) is row index 1 and has insertion
  // number 2, the smallest among the tied 2, 4 and 5, hence "inserted first of the 3".
  const std::optional<NextChoice> tie = ExplainNextChoice(open, {2, 0});
  ASSERT_TRUE(tie.has_value());
  EXPECT_EQ(tie->Row, 1u);
  EXPECT_EQ(tie->Reason, "next: lowest F (40); inserted first of the 3 records with F 40");

  const std::vector<ListRow> single = {Open(1, 1, 60), Open(2, 2, 40), Open(3, 3, 50)};
  const std::optional<NextChoice> alone = ExplainNextChoice(single, {2, 0});
  ASSERT_TRUE(alone.has_value());
  EXPECT_EQ(alone->Reason, "next: lowest F (40)");

  // Neither a default CellRef, which names no cell, nor a cell absent from the rows yields a
  // choice.
  EXPECT_FALSE(ExplainNextChoice(single, CellRef{}).has_value());
  EXPECT_FALSE(ExplainNextChoice(single, {9, 9}).has_value());
}

// Rows followed from state to state, forward and back and across the end, are the rows made
// afresh at each, records moved in among them.
TEST(ClosedRowsFollowed, AreTheRowsOfEachStateShown) {
  auto world = std::make_unique<World>();
  InitialiseDefaultState(*world);
  ChangeFieldSize(world->State, 4);
  PlaceStartAndTargetAtHome(*world);
  // Fills the middle column except in its last row, which leaves a single gap between the two
  // halves.
  for (std::int64_t y = 0; y < world->State.Rows - 1; ++y) {
    SetWall(*world, world->State.Columns / 2, y, 1);
  }
  world->State.HeuristicMode = 3;
  Replay replay;
  replay.Load(*world);
  const std::int64_t last = replay.Last();
  // Carried from one state to the next without being cleared: each call has to turn the previous
  // state's rows into the new one's.
  std::vector<ListRow> followed;
  bool movedIn = false;
  // The order matters: it jumps from the end to the start, takes a single step forward (0 to 1),
  // goes back over many states (40 to 7), and ends with a step onto the last state and a long way
  // back.
  for (const std::int64_t k :
       std::vector<std::int64_t>{last, 0, 1, 40, 7, last / 2, last - 1, last, 3}) {
    replay.ShowState(k);
    FollowClosedRows(replay.Copy(), replay.Trace(), followed);
    EXPECT_EQ(followed, ClosedRows(replay.Copy(), replay.Trace())) << "state " << k;
    for (const ListRow& row : followed) movedIn = movedIn || row.Origin == ClosedOrigin::MovedIn;
  }
  // Guards the test itself: with no moved-in record among the rows, the comparisons above would
  // not have covered that case.
  EXPECT_TRUE(movedIn);
}

// No search is run and Describe passes no records, so the text holds just the cell's own line and
// its moves.
class DescribeCellTest : public ::testing::Test {
 protected:
  void SetUp() override { InitialiseDefaultState(world); }
  std::string Describe(CellRef cell) { return DescribeCell(world, {}, {}, cell); }
  World world;
};

TEST_F(DescribeCellTest, ListsTheMovesOfEachPatternInTheSearchsOrder) {
  struct Case {
    std::int64_t mode;
    const char* moves;
  };
  const Case cases[] = {
      {DirectionsEight,
       "  (6, 5)  straight 10\n  (4, 5)  straight 10\n  (5, 6)  straight 10\n"
       "  (5, 4)  straight 10\n  (6, 6)  diagonal 14\n  (4, 4)  diagonal 14\n"
       "  (4, 6)  diagonal 14\n  (6, 4)  diagonal 14\n"},
      {DirectionsFourStraight,
       "  (6, 5)  straight 10\n  (4, 5)  straight 10\n  (5, 6)  straight 10\n"
       "  (5, 4)  straight 10\n"},
      {DirectionsFourDiagonal,
       "  (6, 6)  diagonal 14\n  (4, 4)  diagonal 14\n  (4, 6)  diagonal 14\n"
       "  (6, 4)  diagonal 14\n"},
  };
  for (const Case& c : cases) {
    world.State.DirectionMode = c.mode;
    const std::string text = Describe({5, 5});
    SCOPED_TRACE(text);
    // The first colon directly followed by a line break ends the "Moves under" heading, since
    // "Cell (5, 5): free" has a space after its colon. Adding 2 skips both characters.
    EXPECT_EQ(text.substr(text.find(":\n") + 2), c.moves);
  }
}

// A diagonal is refused when either cell beside it is a wall: (6, 6) passes (6, 5), and (6, 4)
// passes both walls, so both are named. (4, 6) passes the free cells (4, 5) and (5, 6) and keeps
// its cost. Straight moves onto a wall are still listed.
TEST_F(DescribeCellTest, NamesTheWallThatVetoesEachRefusedDiagonal) {
  world.State.DirectionMode = DirectionsEightNoCutting;
  world.WallMap(6, 5) = 1;
  world.WallMap(5, 4) = 1;
  const std::string text = Describe({5, 5});
  EXPECT_EQ(text,
            "Cell (5, 5): free\n"
            "Moves under \"Eight (no cutting)\":\n"
            "  (6, 6)  diagonal refused: wall at (6, 5)\n"
            "  (4, 4)  diagonal refused: wall at (5, 4)\n"
            "  (4, 6)  diagonal 14\n"
            "  (6, 4)  diagonal refused: wall at (6, 5) and (5, 4)\n"
            "  (6, 5)  straight 10, a wall\n"
            "  (4, 5)  straight 10\n"
            "  (5, 6)  straight 10\n"
            "  (5, 4)  straight 10, a wall\n");
}

TEST_F(DescribeCellTest, EdgesWallsAndCellsBeyondTheGrid) {
  world.State.DirectionMode = DirectionsEightNoCutting;
  const std::string edge = Describe({0, 5});
  EXPECT_NE(edge.find("no diagonal moves from column 0"), std::string::npos) << edge;
  EXPECT_NE(edge.find("(-1, 5)  straight 10, outside the grid"), std::string::npos) << edge;

  world.WallMap(7, 7) = 1;
  // Searching backwards from position 0 can match only at the very start, so this tests a prefix
  // and leaves the rest of the text open.
  EXPECT_EQ(Describe({7, 7}).rfind("Cell (7, 7): wall\n", 0), 0u);
  // Column 25 at cell size 32 lies beyond the searchable grid, but inside the map.
  EXPECT_EQ(Describe({25, 3}).rfind("Cell (25, 3): free, outside the searchable grid\n", 0), 0u);
  EXPECT_EQ(Describe({250, 3}), "Cell (250, 3): beyond the map\n");
  EXPECT_EQ(Describe(CellRef{}), "");
}

// The record must be for the described cell, so the helper's cell (5, 0) is replaced by (5, 5).
// The numbers agree with each other: G 14 + H 40 = F 54.
TEST_F(DescribeCellTest, ShowsTheCellsRecords) {
  ListRow closed = Open(7, 5, 54);
  closed.Cell = {5, 5};
  closed.G = 14;
  closed.H = 40;
  closed.Parent = {4, 4};
  closed.Origin = ClosedOrigin::MovedIn;
  const std::string text = DescribeCell(world, {}, {closed}, {5, 5});
  EXPECT_NE(text.find("Closed record #7 (moved in): F 54, G 14, H 40, parent (4, 4)\n"),
            std::string::npos)
      << text;
}

}  // namespace
}  // namespace quillfen
