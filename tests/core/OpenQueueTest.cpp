#include "core/OpenQueue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace quillfen {
namespace {

// Pushes the F values as entries 0, 1, 2, ... and pops everything.
std::vector<std::uint32_t> PopOrder(OpenQueue& queue, const std::vector<std::int32_t>& fs) {
  OpenQueue::Run run(queue);
  for (std::uint32_t entry = 0; entry < fs.size(); ++entry) run.Push(fs[entry], entry);
  std::vector<std::uint32_t> order;
  for (std::uint32_t entry = 0; run.TryPopFirst(entry);) order.push_back(entry);
  return order;
}

// The first entry of a queue that must hold one.
std::uint32_t PopFirst(OpenQueue::Run& run) {
  std::uint32_t entry = UINT32_MAX;
  EXPECT_TRUE(run.TryPopFirst(entry)) << "the queue is empty";
  return entry;
}

TEST(OpenQueue, LowestFirstAndEarliestPushedAmongEquals) {
  OpenQueue queue(16, 1024);
  // Values in different words of the marks, equal values pushed apart.
  EXPECT_EQ(PopOrder(queue, {70, 14, 900, 14, 70, 10, 14}),
            (std::vector<std::uint32_t>{5, 1, 3, 6, 0, 4, 2}));
}

// A growing run takes values far beyond the room the queue was made with, while entries below
// it are held, and keeps their order; the next run starts empty in the grown room.
TEST(OpenQueue, GrowingRunMakesRoomForHigherValuesAndKeepsTheOrder) {
  OpenQueue queue(16, 64);
  {
    OpenQueue::GrowingRun run(queue);
    const std::vector<std::int32_t> fs = {40, 63, 40, 64, 5000, 70, 64, 100000, 63};
    for (std::uint32_t entry = 0; entry < fs.size(); ++entry) run.Push(fs[entry], entry);
    std::vector<std::uint32_t> order;
    for (std::uint32_t entry = 0; run.TryPopFirst(entry);) order.push_back(entry);
    EXPECT_EQ(order, (std::vector<std::uint32_t>{0, 2, 1, 8, 3, 6, 5, 4, 7}));
    run.Push(99999, 9);  // left behind
  }
  EXPECT_EQ(PopOrder(queue, {100001, 3}), (std::vector<std::uint32_t>{1, 0}));
}

TEST(OpenQueue, ValueBelowThoseAlreadyTakenComesNext) {
  OpenQueue queue(8, 256);
  OpenQueue::Run run(queue);
  run.Push(100, 0);
  run.Push(130, 1);
  EXPECT_EQ(PopFirst(run), 0u);
  run.Push(40, 2);  // lower than the value just taken
  run.Push(130, 3);
  EXPECT_EQ(PopFirst(run), 2u);
  EXPECT_EQ(PopFirst(run), 1u);
  EXPECT_EQ(PopFirst(run), 3u);
  std::uint32_t entry = 0;
  EXPECT_FALSE(run.TryPopFirst(entry));
}

TEST(OpenQueue, NextRunStartsEmptyAfterEntriesWereLeft) {
  OpenQueue queue(8, 256);
  {
    OpenQueue::Run run(queue);
    run.Push(20, 0);
    run.Push(200, 1);
    EXPECT_EQ(PopFirst(run), 0u);
  }  // entry 1 is left behind
  EXPECT_EQ(PopOrder(queue, {200, 30}), (std::vector<std::uint32_t>{1, 0}));
}

// The scan for the lowest value ends on a mark beyond the room for values, wherever that room
// ends within a word of the marks; the highest value lies right next to it.
TEST(OpenQueue, TryPopFirstSaysEmptyBeforeTheFirstPushAndAfterTheLastPop) {
  for (const std::size_t values : {2u, 63u, 64u, 65u, 100u, 128u}) {
    SCOPED_TRACE(values);
    OpenQueue queue(4, values);
    OpenQueue::Run run(queue);
    std::uint32_t entry = 99;
    EXPECT_FALSE(run.TryPopFirst(entry));
    EXPECT_FALSE(run.TryPopFirst(entry));  // and again
    const auto highest = static_cast<std::int32_t>(values - 1);
    run.Push(highest, 2);
    run.Push(0, 3);
    run.Push(highest, 1);
    ASSERT_TRUE(run.TryPopFirst(entry));
    EXPECT_EQ(entry, 3u);
    ASSERT_TRUE(run.TryPopFirst(entry));
    EXPECT_EQ(entry, 2u);
    ASSERT_TRUE(run.TryPopFirst(entry));
    EXPECT_EQ(entry, 1u);
    EXPECT_FALSE(run.TryPopFirst(entry));
    EXPECT_FALSE(run.TryPopFirst(entry));  // and again
  }
}

}  // namespace
}  // namespace quillfen
