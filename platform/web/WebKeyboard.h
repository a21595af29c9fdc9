#pragma once

#include <array>
#include <vector>

#include "platform/Keyboard.h"

namespace quillfen {

// The page's key events, by position, as held state: a key is down from its keydown to its
// keyup; a press between two polls counts in the next one; the page losing the focus releases
// every key, as the desktop's window does when it goes to the background.
class WebKeyboard final : public Keyboard {
 public:
  int OpenKeyboardInput() override;
  int PollKeyboard() override;
  int IsKeyDown(int keyCode) const override;
  std::span<const KeyPress> PressesOfLastPoll() const override { return presses_; }
  void CloseKeyboardInput() override;

 private:
  static constexpr int KeyCount = 256;
  static constexpr std::size_t MostPressesPerPoll = 64;

  void Track(int code, bool down);
  void ReleaseAll();
  bool Held(int left, int right) const;

  bool open_ = false;
  std::array<bool, KeyCount> held_{};
  std::array<bool, KeyCount> pressedSincePoll_{};
  std::array<bool, KeyCount> snapshot_{};
  std::vector<KeyPress> pressesSincePoll_;
  std::vector<KeyPress> presses_;
};

}  // namespace quillfen
