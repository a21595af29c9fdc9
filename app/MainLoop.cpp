#include "app/MainLoop.h"

namespace quillfen {

void RunMainLoop(World& world, Platform& platform) {
  FrameLoop loop;
  while (loop.Step(world, platform) == FrameOutcome::Continue) {
  }
}

}  // namespace quillfen
