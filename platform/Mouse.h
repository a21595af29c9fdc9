#pragma once

namespace quillfen {

enum class MouseButton { Left, Right };

// The mouse facility: opened at start-up, polled and released every frame. It must leave the
// system pointer free and visible. Its buttons count only where a press lands on the drawing
// surface: a click on the panel is the control's alone.
class Mouse {
 public:
  virtual ~Mouse() = default;
  virtual int OpenMouseInput() = 0;
  virtual int PollMouse() = 0;
  virtual void FreeMouseInput(int release) = 0;

  // Whether the button was down at the last poll or went down since the poll before, so a
  // click between two polls is seen once. A facility that reports no buttons leaves every
  // frame as it was without a mouse.
  virtual bool IsButtonDown(MouseButton) const { return false; }
  // Whether the button went down since the poll before the last: the first frame of a press.
  virtual bool WasButtonPressed(MouseButton) const { return false; }
};

}  // namespace quillfen
