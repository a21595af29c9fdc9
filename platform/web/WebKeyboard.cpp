#include "platform/web/WebKeyboard.h"

#include "platform/web/KeyPositions.h"
#include "platform/web/WebPage.h"

namespace quillfen {

int WebKeyboard::OpenKeyboardInput() {
  open_ = true;
  return 1;
}

void WebKeyboard::CloseKeyboardInput() {
  open_ = false;
  ReleaseAll();
  snapshot_.fill(false);
  presses_.clear();
}

void WebKeyboard::ReleaseAll() {
  held_.fill(false);
  pressedSincePoll_.fill(false);
  pressesSincePoll_.clear();
}

bool WebKeyboard::Held(int left, int right) const {
  return held_[static_cast<std::size_t>(left)] || held_[static_cast<std::size_t>(right)];
}

void WebKeyboard::Track(int code, bool down) {
  if (code < 0 || code >= KeyCount) return;
  const auto slot = static_cast<std::size_t>(code);
  if (!down) {
    held_[slot] = false;
    return;
  }
  // The browser repeats a held key's keydown; the first one is the press.
  if (!held_[slot] && pressesSincePoll_.size() < MostPressesPerPoll) {
    pressesSincePoll_.push_back(
        {code, Held(KeyLeftControl, KeyRightControl), Held(KeyLeftShift, KeyRightShift)});
  }
  held_[slot] = true;
  pressedSincePoll_[slot] = true;
}

int WebKeyboard::PollKeyboard() {
  bool released = false;
  while (std::optional<web::PageKeyEvent> event = web::NextPageKeyEvent(released)) {
    if (released) ReleaseAll();
    Track(web::ScanCodeOfPosition(event->Code), event->Down);
  }
  if (released) ReleaseAll();
  if (!open_) {
    snapshot_.fill(false);
    presses_.clear();
    return 0;
  }
  for (std::size_t code = 0; code < KeyCount; ++code) {
    snapshot_[code] = held_[code] || pressedSincePoll_[code];
  }
  pressedSincePoll_.fill(false);
  presses_.swap(pressesSincePoll_);
  pressesSincePoll_.clear();
  return 1;
}

int WebKeyboard::IsKeyDown(int keyCode) const {
  return keyCode >= 0 && keyCode < KeyCount && snapshot_[static_cast<std::size_t>(keyCode)] ? 128
                                                                                            : 0;
}

}  // namespace quillfen
