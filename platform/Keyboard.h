#pragma once

#include <cstdint>

namespace quillfen {

// Set-1 PC scan codes of the keys the program reads; they name key positions, not characters.
inline constexpr int KeyEscape = 1;
inline constexpr int KeyBackspace = 14;
inline constexpr int KeyW = 17;
inline constexpr int KeyT = 20;
inline constexpr int KeyP = 25;
inline constexpr int KeyEnter = 28;
inline constexpr int KeyS = 31;

// Held state of all 256 key codes, snapshotted once per frame. Keys read as released while
// the program's window is not in the foreground.
class Keyboard {
 public:
  virtual ~Keyboard() = default;
  virtual int OpenKeyboardInput() = 0;
  // Takes the snapshot; 1 on success, 0 when the keyboard cannot be read (all keys released).
  virtual int PollKeyboard() = 0;
  // 128 when the key was down in the last successful snapshot, 0 otherwise.
  virtual int IsKeyDown(int keyCode) const = 0;
  virtual void CloseKeyboardInput() = 0;
};

}  // namespace quillfen
