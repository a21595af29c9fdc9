#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "core/Grid.h"
#include "core/MapEdits.h"
#include "core/StartUp.h"
#include "inspector/SearchJudge.h"

namespace quillfen {
namespace {

// A map of the given cell size and combination with about a fifth of its cells walled.
std::unique_ptr<World> RandomMap(std::uint64_t seed, std::int64_t trackBar, std::int64_t heuristic,
                                 std::int64_t directions) {
  auto world = std::make_unique<World>();
  InitialiseDefaultState(*world);
  ChangeFieldSize(world->State, trackBar);
  PlaceStartAndTargetAtHome(*world);
  world->State.HeuristicMode = heuristic;
  world->State.DirectionMode = directions;
  std::mt19937_64 random(seed);
  std::bernoulli_distribution walled(0.2);
  for (std::int64_t y = 0; y < world->State.Rows; ++y) {
    for (std::int64_t x = 0; x < world->State.Columns; ++x) SetWall(*world, x, y, walled(random));
  }
  return world;
}

// The worker's answer for a ticket, waited for.
Judgement AwaitTicket(SearchJudge& judge, std::uint64_t ticket) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline) {
    if (std::optional<Judgement> judgement = judge.TakeFinished()) {
      if (judgement->Ticket == ticket) return *judgement;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ADD_FAILURE() << "no judgement for ticket " << ticket;
  return {};
}

void ExpectSameJudgement(const Judgement& worker, const Judgement& frame) {
  EXPECT_EQ(worker.Ticket, frame.Ticket);
  EXPECT_EQ(worker.VerdictText, frame.VerdictText);
  EXPECT_EQ(worker.Comparison, frame.Comparison);
}

TEST(SearchJudge, TheWorkerAnswersAsTheFrameDoesOnMapsOfEveryKind) {
  const std::unique_ptr<SearchJudge> worker = MakeWorkerJudge();
  const std::unique_ptr<SearchJudge> frame = MakeFrameJudge();
  std::uint64_t ticket = 0;
  for (std::int64_t trackBar : {0, 3, 7}) {
    for (std::int64_t mode = 0; mode < 4; ++mode) {
      SCOPED_TRACE(testing::Message() << "track bar " << trackBar << ", mode " << mode);
      const std::unique_ptr<World> map = RandomMap(7 * ticket + 1, trackBar, mode, 3 - mode);
      ++ticket;
      frame->Request(*map, ticket);
      const std::optional<Judgement> expected = frame->TakeFinished();
      ASSERT_TRUE(expected.has_value()) << "the frame's judge answers within its request";
      EXPECT_FALSE(frame->TakeFinished().has_value()) << "an answer is taken once";
      worker->Request(*map, ticket);
      ExpectSameJudgement(AwaitTicket(*worker, ticket), *expected);
    }
  }
}

// Requests faster than the worker answers: whatever it answers belongs to the inputs of its
// own ticket, and the last request is always answered.
TEST(SearchJudge, TheWorkerAnswersTheLastOfQuickRequestsAndMixesNoInputs) {
  const std::unique_ptr<SearchJudge> worker = MakeWorkerJudge();
  const std::unique_ptr<SearchJudge> frame = MakeFrameJudge();
  std::vector<std::unique_ptr<World>> maps;
  std::vector<Judgement> expected;
  for (std::uint64_t ticket = 1; ticket <= 6; ++ticket) {
    maps.push_back(RandomMap(ticket, 0, static_cast<std::int64_t>(ticket % 4), 1));
    frame->Request(*maps.back(), ticket);
    expected.push_back(*frame->TakeFinished());
  }
  for (std::uint64_t ticket = 1; ticket <= 6; ++ticket) worker->Request(*maps[ticket - 1], ticket);
  maps.clear();  // the worker has its own copies
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  std::uint64_t newest = 0;
  while (newest != 6 && std::chrono::steady_clock::now() < deadline) {
    if (std::optional<Judgement> judgement = worker->TakeFinished()) {
      ASSERT_GT(judgement->Ticket, newest) << "answers come in the order asked";
      newest = judgement->Ticket;
      ExpectSameJudgement(*judgement, expected[newest - 1]);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(newest, 6u);
}

}  // namespace
}  // namespace quillfen
