#pragma once

#include <array>
#include <cstddef>

#include "platform/Keyboard.h"

namespace quillfen {

// A keyboard whose held keys the test sets. Like the real one, queries read the snapshot of
// the last successful PollKeyboard, so keys held after a poll are seen only from the next.
class ScriptedKeyboard final : public Keyboard {
 public:
  void Hold(int keyCode) { held_.at(Slot(keyCode)) = true; }
  void Release(int keyCode) { held_.at(Slot(keyCode)) = false; }
  void ReleaseAll() { held_.fill(false); }
  // While in the background every poll fails and every key reads as released.
  void SetForeground(bool foreground) { foreground_ = foreground; }

  int OpenKeyboardInput() override {
    open_ = true;
    return 1;
  }
  int PollKeyboard() override {
    ++polls_;
    if (!foreground_) {
      snapshot_.fill(false);
      return 0;
    }
    snapshot_ = held_;
    return 1;
  }
  int IsKeyDown(int keyCode) const override {
    return keyCode >= 0 && keyCode < KeyCount && snapshot_[Slot(keyCode)] ? 128 : 0;
  }
  void CloseKeyboardInput() override { open_ = false; }

  bool IsOpen() const { return open_; }
  int Polls() const { return polls_; }

 private:
  static constexpr int KeyCount = 256;
  static std::size_t Slot(int keyCode) { return static_cast<std::size_t>(keyCode); }

  std::array<bool, KeyCount> held_{};
  std::array<bool, KeyCount> snapshot_{};
  bool foreground_ = true;
  bool open_ = false;
  int polls_ = 0;
};

}  // namespace quillfen
