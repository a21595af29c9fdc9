#pragma once

#include <array>
#include <chrono>
#include <memory>

#include "inspector/InspectorSession.h"
#include "inspector/SearchJudge.h"
#include "tests/app/ShellFixture.h"
#include "tests/doubles/RecordingInspectorWindow.h"

namespace quillfen {

// The shell with the inspector's session among its frames' observers, shown in a recording
// window, after one frame. A suite that needs the session's clock or judge of its own passes
// them up; `givenJudge` is the judge it passed.
class InspectedShellTest : public ShellTest {
 protected:
  explicit InspectedShellTest(InspectorSession::Clock clock = &std::chrono::steady_clock::now,
                              std::unique_ptr<SearchJudge> judge = MakeFrameJudge())
      : givenJudge(judge.get()), session(std::move(clock), std::move(judge)) {}

  void SetUp() override {
    ShellTest::SetUp();
    session.AttachWindow(&window);
    platform.Observers = observers;
    Frames(1);
  }

  RecordingInspectorWindow window;
  SearchJudge* givenJudge;
  InspectorSession session;
  std::array<FrameObserver*, 1> observers{&session};
};

}  // namespace quillfen
