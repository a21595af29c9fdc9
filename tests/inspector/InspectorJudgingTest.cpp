/*
 * Drives the shell frame by frame and checks which verdict and comparison the window shows while a
 * judgement is pending, late or out of date. The session hands each new search to its judge under
 * a ticket; HeldJudge keeps the inputs until a test calls Finish, and the session picks the answer
 * up in a following frame. A check on an answer therefore needs Finish first and then at least one
 * frame. The last test puts the real judges in its place and compares what the window gets from
 * each.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <thread>

#include "core/WorldCopy.h"
#include "inspector/InspectorSession.h"
#include "inspector/SearchJudge.h"
#include "tests/doubles/RecordingInspectorWindow.h"
#include "tests/inspector/InspectedShellFixture.h"

namespace quillfen {
namespace {

constexpr std::string_view Computing = "Computing the verdict and the comparison…";

// A judge that answers when the test says so, each request from the inputs it was given.
class HeldJudge final : public SearchJudge {
 public:
  // Copies the inputs, because the shell's world may have changed by the time the test answers.
  // Requests stay in the map once answered, so a ticket can be finished again later to play a late
  // answer.
  void Request(const World& inputs, std::uint64_t ticket) override {
    auto copy = std::make_unique<World>();
    CopySearchInputs(inputs, *copy);
    requests_[ticket] = std::move(copy);
    last = ticket;
    ++count;
  }
  // Leaves the slot empty, so an answer is handed over once.
  std::optional<Judgement> TakeFinished() override { return std::exchange(finished_, {}); }

  // Answers a request, as a worker finishing it would.
  Judgement Finish(std::uint64_t ticket) {
    // A ticket that was never requested makes at() throw. There is one slot, so finishing another
    // ticket before a frame has run replaces the waiting answer. The caller gets a copy, which it
    // can still compare with the window after the session has taken the original.
    finished_ = JudgeSearchOf(*requests_.at(ticket), scratch_, ticket);
    return *finished_;
  }

  std::uint64_t last = 0;
  int count = 0;

 private:
  std::map<std::uint64_t, std::unique_ptr<World>> requests_;
  std::optional<Judgement> finished_;
  ComparisonScratch scratch_{1};
};

class InspectorJudgingTest : public InspectedShellTest {
 protected:
  InspectorJudgingTest()
      : InspectedShellTest(&std::chrono::steady_clock::now, std::make_unique<HeldJudge>()) {}
  void SetUp() override {
    InspectedShellTest::SetUp();
    window.open = true;
  }
  void SearchAndShow() {
    toolkit.Click(FindPathButton);
    Frames(1);
  }
  // One frame sees the key down and the next sees it up, so a second Press of the same key counts
  // as a new one. Two frames pass in all.
  void Press(int key) {
    keyboard.Hold(key);
    Frames(1);
    keyboard.Release(key);
    Frames(1);
  }

  // The cast holds because the constructor above passes a HeldJudge. The session owns the judge;
  // this pointer only borrows it.
  HeldJudge* judge = static_cast<HeldJudge*>(givenJudge);
};

TEST_F(InspectorJudgingTest, ComputingIsShownUntilTheJudgementArrives) {
  SearchAndShow();
  ASSERT_EQ(judge->count, 1);
  EXPECT_EQ(window.shown.VerdictText, Computing);
  EXPECT_FALSE(window.shown.HasComparison);
  EXPECT_EQ(window.shown.Last, session.Replayed().Last()) << "the lists do not wait";
  EXPECT_FALSE(window.shown.Closed.empty());
  // Further frames without an answer must leave the waiting text in place.
  Frames(2);
  EXPECT_EQ(window.shown.VerdictText, Computing);

  const Judgement answer = judge->Finish(judge->last);
  Frames(1);
  EXPECT_EQ(window.shown.VerdictText, answer.VerdictText);
  EXPECT_NE(window.shown.VerdictText.find("200"), std::string::npos);
  EXPECT_TRUE(window.shown.HasComparison);
  EXPECT_EQ(window.shown.Comparison, answer.Comparison);
}

// Search A, then B before A's judgement is back: A's answer is dropped, whenever it comes.
TEST_F(InspectorJudgingTest, AJudgementOfASearchANewerOneReplacedIsDropped) {
  SearchAndShow();
  const std::uint64_t first = judge->last;
  PointAtCell(12, 12);  // on the way: the wall makes the search go round it
  Press(KeyW);
  const std::uint64_t second = judge->last;
  // Were the tickets equal, the session could not tell the old answer from the new one and the
  // rest of the test would show nothing.
  ASSERT_NE(second, first);
  judge->Finish(first);
  Frames(1);
  EXPECT_EQ(window.shown.VerdictText, Computing);
  EXPECT_FALSE(window.shown.HasComparison);

  const Judgement answer = judge->Finish(second);
  Frames(1);
  EXPECT_EQ(window.shown.VerdictText, answer.VerdictText);
  EXPECT_EQ(window.shown.Comparison, answer.Comparison);
  judge->Finish(first);
  Frames(1);
  EXPECT_EQ(window.shown.VerdictText, answer.VerdictText) << "a late answer changes nothing";
}

// A search of the map and settings the replay was made from keeps the replay and its
// judgement; anything that changes them makes a new one, judged anew.
TEST_F(InspectorJudgingTest, TheReplayIsRemadeOnlyWhenItsMapOrSettingsChange) {
  struct Case {
    const char* name;
    std::function<void()> act;
    bool remade;
  };
  // The cases run in this order on one shell, each starting from what the last one left. "W on a
  // wall" needs the pointer still on the wall at (4, 3), so it comes before the case that moves it
  // to (5, 3).
  const std::vector<Case> cases = {
      {"P, a search from the memory", [this] { Press(KeyP); }, false},
      {"Find Path", [this] { SearchAndShow(); }, false},
      {"W on a wall", [this] { Press(KeyW); }, false},
      {"a tool button",
       [this] {
         toolkit.Click(WallButton);
         Frames(1);
       },
       false},
      {"W on a free cell",
       [this] {
         PointAtCell(5, 3);
         Press(KeyW);
       },
       true},
      {"the heuristic",
       [this] {
         toolkit.Choose(HeuristicCombo, 2);
         Frames(1);
       },
       true},
      {"show values",
       [this] {
         toolkit.ClickCheckBox(ShowValuesCheckBox);
         Frames(1);
       },
       true},
      {"Autopath off, Backspace",
       [this] {
         toolkit.ClickCheckBox(AutopathCheckBox);
         Frames(1);
         Press(KeyBackspace);
       },
       true},
  };
  SearchAndShow();
  PointAtCell(4, 3);
  Press(KeyW);  // a wall under the pointer, for "W on a wall"
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts with a judged replay. After a case that kept the replay, this answers the
    // same ticket again, which leaves the comparison shown.
    judge->Finish(judge->last);
    // Moves away from the last state and selects a cell, so that the return to the end and the
    // cleared selection can be seen after the action.
    session.GoTo(3);
    session.SelectCell({3, 12});
    Frames(1);
    ASSERT_EQ(window.shown.Shown, 3);
    ASSERT_TRUE(window.shown.HasComparison);
    const int requests = judge->count;
    c.act();
    // A remade replay asks exactly once, even though several frames may pass during the action.
    // Its comparison is missing afterwards because the held judge has not answered yet.
    EXPECT_EQ(judge->count - requests, c.remade ? 1 : 0);
    EXPECT_EQ(window.shown.HasComparison, !c.remade);
    EXPECT_EQ(window.shown.Shown, window.shown.Last) << "every case returns to the end";
    EXPECT_FALSE(window.shown.Selected.Valid());
    EXPECT_EQ(window.shown.Last, session.Replayed().Last());
  }
}

// The program's judge, on a thread of its own, gives the window what the frame's judge gives.
TEST(InspectorJudging, TheWorkersJudgementIsTheFramesOne) {
  // A fixture used as a plain object, so that two shells can live in one test. TestBody is pure
  // virtual in the base and needs an empty body, and Start calls SetUp itself because the
  // framework does so only for tests it runs.
  struct Run : ShellTest {
    explicit Run(std::unique_ptr<SearchJudge> judge)
        : session(&std::chrono::steady_clock::now, std::move(judge)) {}
    void TestBody() override {}
    using ShellTest::Frames;
    void Start() {
      SetUp();
      session.AttachWindow(&window);
      platform.Observers = observers;
      window.open = true;
      PointAtCell(12, 11);
      keyboard.Hold(KeyW);
      Frames(1);
      keyboard.ReleaseAll();
      toolkit.Choose(DirectionsCombo, 1);
      Frames(1);
    }
    InspectorSession session;
    RecordingInspectorWindow window;
    std::array<FrameObserver*, 1> observers{&session};
  };
  Run frame(MakeFrameJudge());
  Run worker(MakeWorkerJudge());
  frame.Start();
  worker.Start();
  // Nothing is waited for here: the frame's judge has answered by the end of the frames in Start.
  ASSERT_TRUE(frame.window.shown.HasComparison);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // The session collects the worker's answer only during a frame, so frames must keep running
  // while waiting. The deadline ends the loop if no answer comes, and the comparisons below then
  // fail.
  while (!worker.window.shown.HasComparison && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    worker.Frames(1);
  }
  EXPECT_EQ(worker.window.shown.VerdictText, frame.window.shown.VerdictText);
  EXPECT_EQ(worker.window.shown.Comparison, frame.window.shown.Comparison);
  EXPECT_EQ(worker.window.shown.Closed.size(), frame.window.shown.Closed.size());
}

}  // namespace
}  // namespace quillfen
