#pragma once

#include "app/Frame.h"
#include "app/Platform.h"
#include "app/StatusLine.h"
#include "core/World.h"

namespace quillfen {

// The main loop one frame at a time, with what it keeps between frames (the status line), for
// a host that is handed frames one by one (the browser's animation frames) as much as for the
// loop below.
class FrameLoop {
 public:
  FrameOutcome Step(World& world, Platform& platform) { return RunFrame(world, platform, status_); }

 private:
  StatusLine status_;
};

// Runs frame after frame until a close request or Escape asks to shut down. The pace comes
// from presenting each frame, which waits for the display's refresh.
void RunMainLoop(World& world, Platform& platform);

}  // namespace quillfen
