#pragma once

namespace quillfen {

// The mouse facility: opened at start-up, polled and released every frame. No data of it is
// used; it must leave the system pointer free and visible.
class Mouse {
 public:
  virtual ~Mouse() = default;
  virtual int OpenMouseInput() = 0;
  virtual int PollMouse() = 0;
  virtual void FreeMouseInput(int release) = 0;
};

}  // namespace quillfen
