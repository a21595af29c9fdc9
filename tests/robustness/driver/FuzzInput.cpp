#include "tests/robustness/driver/FuzzInput.h"

#include <algorithm>

namespace quillfen {

SessionScript FrameFuzzSession(std::span<const std::uint8_t> bytes) {
  SessionScript session = DecodeSession(bytes);
  std::int64_t frames = 0;
  for (std::size_t i = 0; i < session.Actions.size(); ++i) {
    UserAction& action = session.Actions[i];
    if (action.What != UserAction::Kind::RunFrames) continue;
    action.Value = std::min(action.Value, FuzzInputFrames - frames);
    frames += action.Value;
    if (frames == FuzzInputFrames) {
      session.Actions.resize(i + 1);
      break;
    }
  }
  return session;
}

}  // namespace quillfen
