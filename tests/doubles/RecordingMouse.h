#pragma once

#include <array>
#include <cstddef>

#include "platform/Mouse.h"

namespace quillfen {

// A mouse facility that counts how it is used, with buttons the test presses on the drawing
// surface. Like the real one, a poll sees a button down while it is held or when it went down
// since the poll before, and reports that first frame as a press.
class RecordingMouse final : public Mouse {
 public:
  void Press(MouseButton button) {
    held_[Slot(button)] = true;
    pressedSincePoll_[Slot(button)] = true;
  }
  void Release(MouseButton button) { held_[Slot(button)] = false; }
  // A press and its release between two polls.
  void Click(MouseButton button) {
    Press(button);
    Release(button);
  }

  int OpenMouseInput() override {
    ++opens_;
    return 1;
  }
  int PollMouse() override {
    ++polls_;
    for (std::size_t slot = 0; slot < ButtonCount; ++slot) {
      down_[slot] = held_[slot] || pressedSincePoll_[slot];
    }
    pressed_ = pressedSincePoll_;
    pressedSincePoll_.fill(false);
    return 1;
  }
  void FreeMouseInput(int release) override {
    ++frees_;
    lastRelease_ = release;
  }
  bool IsButtonDown(MouseButton button) const override { return down_[Slot(button)]; }
  bool WasButtonPressed(MouseButton button) const override { return pressed_[Slot(button)]; }

  int Opens() const { return opens_; }
  int Polls() const { return polls_; }
  int Frees() const { return frees_; }
  int LastRelease() const { return lastRelease_; }

 private:
  static constexpr std::size_t ButtonCount = 2;
  static std::size_t Slot(MouseButton button) { return static_cast<std::size_t>(button); }

  std::array<bool, ButtonCount> held_{};
  std::array<bool, ButtonCount> pressedSincePoll_{};
  std::array<bool, ButtonCount> down_{};
  std::array<bool, ButtonCount> pressed_{};
  int opens_ = 0;
  int polls_ = 0;
  int frees_ = 0;
  int lastRelease_ = 0;
};

}  // namespace quillfen
