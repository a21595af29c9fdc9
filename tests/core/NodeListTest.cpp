#include "core/NodeList.h"

#include <gtest/gtest.h>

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

TEST_F(ThreeRecords, RemoveMiddleLeavesCursorOnPredecessor) {
  list.SelectRecord(records[1]);
  list.RemoveAtCursor();
  EXPECT_EQ(list.CursorRecord(), records[0]);
  EXPECT_EQ(list.Advance(), records[2]);
  EXPECT_EQ(list.Count(), 2u);
}

TEST_F(ThreeRecords, RemoveFirstLeavesCursorBeforeFirst) {
  list.SelectRecord(records[0]);
  list.RemoveAtCursor();
  EXPECT_EQ(list.CursorRecord(), nullptr);
  EXPECT_EQ(list.Advance(), records[1]);
  EXPECT_EQ(Walk(list), (std::vector<int>{2, 3}));
}

TEST_F(ThreeRecords, RemoveLastMakesPredecessorLast) {
  list.SelectRecord(records[2]);
  list.RemoveAtCursor();
  EXPECT_EQ(list.SelectLast(), records[1]);
  list.InsertAfterCursor()->X = 7;
  EXPECT_EQ(Walk(list), (std::vector<int>{1, 2, 7}));
}

TEST_F(ThreeRecords, RemoveBeforeFirstDoesNothing) {
  list.Rewind();
  list.RemoveAtCursor();
  EXPECT_EQ(Walk(list), (std::vector<int>{1, 2, 3}));
}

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

}  // namespace
}  // namespace quillfen
