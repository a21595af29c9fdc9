#pragma once

#include <array>

#include "platform/Mouse.h"

namespace quillfen {

// The buttons pressed over the scene's canvas (a click on a control is the control's alone),
// held until released anywhere on the page, and a click between two polls seen once.
class WebMouse final : public Mouse {
 public:
  int OpenMouseInput() override { return 1; }
  int PollMouse() override;
  void FreeMouseInput(int /*release*/) override {}
  bool IsButtonDown(MouseButton button) const override;
  bool WasButtonPressed(MouseButton button) const override;

 private:
  static constexpr std::size_t ButtonCount = 2;

  std::array<bool, ButtonCount> held_{};
  std::array<bool, ButtonCount> pressedSincePoll_{};
  std::array<bool, ButtonCount> down_{};
  std::array<bool, ButtonCount> pressed_{};
};

}  // namespace quillfen
