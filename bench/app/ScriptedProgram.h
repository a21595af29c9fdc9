#pragma once

// The program as the frame benchmarks run it: the real main loop on the real back buffer and
// the toolkit's font, with scripted input and a presenter that shows nothing (so the display's
// refresh does not pace the frames).

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>

#include "app/Frame.h"
#include "exports/ScenePicture.h"
#include "platform/Random.h"
#include "platform/qt/QtPictureFacilities.h"
#include "tests/doubles/RecordingMouse.h"
#include "tests/doubles/ScriptedKeyboard.h"
#include "tests/doubles/ScriptedPointer.h"
#include "tests/doubles/ScriptedToolkit.h"

namespace quillfen {

// Fixed draws, so every run fills the same map.
class SeededRandom final : public RandomSource {
 public:
  std::int64_t RandomInt(std::int64_t n) override {
    return std::uniform_int_distribution<std::int64_t>(0, n)(engine_);
  }

 private:
  std::mt19937_64 engine_{20240501};
};

// The platform, the world and the status line of one program; `Frame` runs one frame of the
// main loop, which must go on. Not started: each benchmark starts it as it needs.
template <typename Random = SeededRandom>
struct ScriptedProgram {
  QtPictureFacilities qt;
  ScenePicture picture{qt.Text()};
  ScriptedToolkit toolkit;
  ScriptedKeyboard keyboard;
  RecordingMouse mouse;
  ScriptedPointer pointer{100, 70};  // over cell (3, 2) at cell size 32
  Random random;
  std::unique_ptr<World> world = std::make_unique<World>();
  Platform platform{toolkit, keyboard, mouse, pointer, picture.Surface(), random};
  StatusLine status;

  void Frame() {
    if (RunFrame(*world, platform, status) != FrameOutcome::Continue) std::abort();
  }
};

}  // namespace quillfen
