#include "core/NodeList.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <vector>

namespace quillfen {
namespace {

// Records are told apart by their X.
std::vector<int> Walk(NodeList& list) {
  std::vector<int> xs;
  list.Rewind();
  while (PathNode* node = list.Advance()) xs.push_back(node->X);
  return xs;
}

class ThreeRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int x = 1; x <= 3; ++x) records[x - 1] = Append(x);
  }
  PathNode* Append(int x) {
    list.SelectLast();
    PathNode* node = list.InsertAfterCursor();
    node->X = x;
    return node;
  }
  NodeList list;
  PathNode* records[3] = {};
};

TEST(NodeList, NewListAdvancesToNoneAndFirstInsertIsCurrent) {
  NodeList list;
  EXPECT_EQ(list.Advance(), nullptr);
  EXPECT_EQ(list.CursorRecord(), nullptr);
  EXPECT_EQ(list.SelectLast(), nullptr);
  PathNode* node = list.InsertAfterCursor();
  EXPECT_EQ(list.CursorRecord(), node);
  EXPECT_EQ(list.Count(), 1u);
  list.Rewind();
  EXPECT_EQ(list.Advance(), node);
}

TEST(NodeList, NewRecordIsZeroed) {
  NodeList list;
  PathNode* first = list.InsertAfterCursor();
  *first = PathNode{first, 5, 6, 7, 8, 9};
  list.RemoveAtCursor();
  // The slot is reused and must come back without the old values.
  PathNode* again = list.InsertAfterCursor();
  EXPECT_EQ(again->Parent, nullptr);
  EXPECT_EQ(again->X, 0);
  EXPECT_EQ(again->Y, 0);
  EXPECT_EQ(again->F, 0);
  EXPECT_EQ(again->G, 0);
  EXPECT_EQ(again->H, 0);
}

TEST_F(ThreeRecords, WalkVisitsInOrderAndStaysOnLast) {
  EXPECT_EQ(Walk(list), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(list.Advance(), nullptr);
  EXPECT_EQ(list.CursorRecord(), records[2]);
  list.InsertAfterCursor()->X = 4;
  EXPECT_EQ(Walk(list), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(ThreeRecords, InsertAfterSelectedMiddleRecord) {
  list.SelectRecord(records[1]);
  PathNode* inserted = list.InsertAfterCursor();
  inserted->X = 9;
  EXPECT_EQ(list.CursorRecord(), inserted);
  EXPECT_EQ(Walk(list), (std::vector<int>{1, 2, 9, 3}));
}

TEST_F(ThreeRecords, InsertBeforeFirstAfterRewind) {
  list.Rewind();
  list.InsertAfterCursor()->X = 0;
  EXPECT_EQ(Walk(list), (std::vector<int>{0, 1, 2, 3}));
}

// Removing the record at the cursor leaves the cursor on its predecessor (none before the
// first); an insert then lands where the removed record was.
struct Removal {
  const char* what;
  int removed;                   // index of the record selected, -1 for before the first
  int cursorAfter;               // index of the record at the cursor afterwards, -1 for none
  std::vector<int> remaining;    // the list afterwards
  std::vector<int> afterInsert;  // after inserting record 7 at the cursor
};

void PrintTo(const Removal& removal, std::ostream* out) {
  *out << removal.what;
}

const Removal Removals[] = {
    {"middle", 1, 0, {1, 3}, {1, 7, 3}},
    {"first", 0, -1, {2, 3}, {7, 2, 3}},
    {"last", 2, 1, {1, 2}, {1, 2, 7}},
    {"before the first", -1, -1, {1, 2, 3}, {7, 1, 2, 3}},
};

class RemoveAtCursor : public ThreeRecords, public ::testing::WithParamInterface<Removal> {};

TEST_P(RemoveAtCursor, LeavesTheCursorOnThePredecessor) {
  const Removal& removal = GetParam();
  if (removal.removed >= 0) {
    list.SelectRecord(records[removal.removed]);
  } else {
    list.Rewind();
  }
  list.RemoveAtCursor();
  EXPECT_EQ(list.CursorRecord(), removal.cursorAfter >= 0 ? records[removal.cursorAfter] : nullptr);
  std::vector<int> remaining;
  list.ForEach([&](const PathNode& node) { remaining.push_back(node.X); });
  EXPECT_EQ(remaining, removal.remaining);
  list.InsertAfterCursor()->X = 7;
  EXPECT_EQ(Walk(list), removal.afterInsert);
  EXPECT_EQ(list.SelectLast()->X, removal.afterInsert.back());
}

INSTANTIATE_TEST_SUITE_P(EachPlace, RemoveAtCursor, ::testing::ValuesIn(Removals));

TEST(NodeList, RemoveOnlyRecordEmptiesList) {
  NodeList list;
  list.InsertAfterCursor();
  list.RemoveAtCursor();
  EXPECT_TRUE(list.Empty());
  EXPECT_EQ(list.CursorRecord(), nullptr);
  EXPECT_EQ(list.Advance(), nullptr);
  EXPECT_EQ(list.SelectLast(), nullptr);
}

TEST_F(ThreeRecords, ClearEmptiesAndRewinds) {
  list.Clear();
  EXPECT_TRUE(list.Empty());
  EXPECT_EQ(list.CursorRecord(), nullptr);
  EXPECT_EQ(list.Advance(), nullptr);
  EXPECT_EQ(list.SelectLast(), nullptr);
}

TEST(NodeList, RecordsKeepTheirAddressAcrossBlocksAndReuseAfterClear) {
  NodeList list;
  std::vector<PathNode*> first;
  for (int i = 0; i < 10000; ++i) {
    PathNode* node = list.InsertAfterCursor();
    node->X = i;
    node->Parent = first.empty() ? nullptr : first.back();
    first.push_back(node);
  }
  for (int i = 0; i < 10000; ++i) {
    ASSERT_EQ(first[i]->X, i);
    ASSERT_EQ(first[i]->Parent, i == 0 ? nullptr : first[i - 1]);
  }
  list.Clear();
  // A refill of the same size uses the same storage again.
  for (int i = 0; i < 10000; ++i) ASSERT_EQ(list.InsertAfterCursor(), first[i]);
  EXPECT_EQ(list.Count(), 10000u);
}

TEST(NodeList, ForEachVisitsInOrderWithoutMovingCursor) {
  NodeList list;
  for (int x = 1; x <= 3; ++x) list.InsertAfterCursor()->X = x;
  list.Rewind();
  list.Advance();
  PathNode* cursor = list.CursorRecord();
  std::vector<int> xs;
  list.ForEach([&](const PathNode& node) { xs.push_back(node.X); });
  EXPECT_EQ(xs, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(list.CursorRecord(), cursor);
}

// Lists appended to across several storage blocks, then changed in the middle, emptied and
// refilled: ForEach visits exactly what the cursor walk does, in its order.
TEST(NodeList, ForEachMatchesTheCursorWalkAfterAnyEdits) {
  std::mt19937 random(5);
  NodeList list;
  int next = 0;
  auto forEach = [&] {
    std::vector<int> xs;
    list.ForEach([&](const PathNode& node) { xs.push_back(node.X); });
    return xs;
  };
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    if (round % 4 == 0) list.Clear();
    list.SelectLast();
    for (int i = static_cast<int>(random() % 9000); i > 0; --i)
      list.InsertAfterCursor()->X = ++next;
    ASSERT_EQ(forEach(), Walk(list));
    // Edits at random places: a removal, or an insertion after a record in the middle.
    for (int edit = static_cast<int>(random() % 5); edit > 0 && !list.Empty(); --edit) {
      list.Rewind();
      for (auto steps = random() % list.Count() + 1; steps > 0; --steps) list.Advance();
      if (random() % 2 == 0) {
        list.RemoveAtCursor();
      } else {
        list.InsertAfterCursor()->X = ++next;
      }
    }
    ASSERT_EQ(forEach(), Walk(list));
  }
}

// The search's appender on a list that already holds records, past the end of a block: the
// records follow the old ones, the cursor is on the last, and removing and inserting by the
// cursor still finds the links in both directions.
TEST_F(ThreeRecords, AppenderContinuesAListThatHoldsRecords) {
  constexpr int Appended = 5000;
  list.SelectLast();
  {
    NodeList::Appender appender(list);
    for (int x = 4; x < 4 + Appended; ++x) appender.Append(PathNode{nullptr, x, 0, 0, 0, 0});
    appender.Finish();
  }
  EXPECT_EQ(list.Count(), static_cast<std::size_t>(3 + Appended));
  ASSERT_NE(list.CursorRecord(), nullptr);
  EXPECT_EQ(list.CursorRecord()->X, 3 + Appended);
  std::vector<int> expected(3 + Appended);
  for (int x = 1; x <= 3 + Appended; ++x) expected[static_cast<std::size_t>(x - 1)] = x;
  EXPECT_EQ(Walk(list), expected);
  // The first appended record's link back to the old last one, used by a removal.
  list.Rewind();
  for (int step = 0; step < 4; ++step) list.Advance();
  list.RemoveAtCursor();
  ASSERT_NE(list.CursorRecord(), nullptr);
  EXPECT_EQ(list.CursorRecord()->X, 3);
  list.InsertAfterCursor()->X = 4;
  EXPECT_EQ(Walk(list), expected);
}

}  // namespace
}  // namespace quillfen
