#include "core/OpenQueue.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillfen {
namespace {

// Pushes the F values as entries 0, 1, 2, ... and pops everything.
std::vector<std::uint32_t> PopOrder(OpenQueue& queue, const std::vector<std::int32_t>& fs) {
  OpenQueue::Run run(queue);
  for (std::uint32_t entry = 0; entry < fs.size(); ++entry) run.Push(fs[entry], entry);
  std::vector<std::uint32_t> order;
  while (!run.Empty()) order.push_back(run.PopFirst());
  return order;
}

TEST(OpenQueue, LowestFirstAndEarliestPushedAmongEquals) {
  OpenQueue queue(16, 1024);
  // Values in different words of the marks, equal values pushed apart.
  EXPECT_EQ(PopOrder(queue, {70, 14, 900, 14, 70, 10, 14}),
            (std::vector<std::uint32_t>{5, 1, 3, 6, 0, 4, 2}));
}

TEST(OpenQueue, ValueBelowThoseAlreadyTakenComesNext) {
  OpenQueue queue(8, 256);
  OpenQueue::Run run(queue);
  run.Push(100, 0);
  run.Push(130, 1);
  EXPECT_EQ(run.PopFirst(), 0u);
  run.Push(40, 2);  // lower than the value just taken
  run.Push(130, 3);
  EXPECT_EQ(run.PopFirst(), 2u);
  EXPECT_EQ(run.PopFirst(), 1u);
  EXPECT_EQ(run.PopFirst(), 3u);
  EXPECT_TRUE(run.Empty());
}

TEST(OpenQueue, NextRunStartsEmptyAfterEntriesWereLeft) {
  OpenQueue queue(8, 256);
  {
    OpenQueue::Run run(queue);
    run.Push(20, 0);
    run.Push(200, 1);
    EXPECT_EQ(run.PopFirst(), 0u);
  }  // entry 1 is left behind
  EXPECT_EQ(PopOrder(queue, {200, 30}), (std::vector<std::uint32_t>{1, 0}));
}

}  // namespace
}  // namespace quillfen
