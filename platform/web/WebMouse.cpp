#include "platform/web/WebMouse.h"

#include "platform/web/WebPage.h"

namespace quillfen {
namespace {

constexpr int LeftButton = 0;
constexpr int RightButton = 2;

}  // namespace

int WebMouse::PollMouse() {
  while (std::optional<web::PageMouseEvent> event = web::NextPageMouseEvent()) {
    if (event->Button != LeftButton && event->Button != RightButton) continue;
    const auto slot = static_cast<std::size_t>(event->Button == LeftButton ? MouseButton::Left
                                                                           : MouseButton::Right);
    held_[slot] = event->Down;
    if (event->Down) pressedSincePoll_[slot] = true;
  }
  for (std::size_t slot = 0; slot < ButtonCount; ++slot) {
    down_[slot] = held_[slot] || pressedSincePoll_[slot];
  }
  pressed_ = pressedSincePoll_;
  pressedSincePoll_.fill(false);
  return 1;
}

bool WebMouse::IsButtonDown(MouseButton button) const {
  return down_[static_cast<std::size_t>(button)];
}

bool WebMouse::WasButtonPressed(MouseButton button) const {
  return pressed_[static_cast<std::size_t>(button)];
}

}  // namespace quillfen
