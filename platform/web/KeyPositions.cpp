#include "platform/web/KeyPositions.h"

#include <array>
#include <utility>

#include "platform/Keyboard.h"

namespace quillfen::web {
namespace {

constexpr int KeypadEnter = 96;  // as the desktop's window system numbers it

// The main block of a PC keyboard in set-1 order, and the two extended keys the program
// reads.
constexpr std::array<std::pair<std::string_view, int>, 74> Positions = {{
    {"Escape", KeyEscape},
    {"Digit1", 2},
    {"Digit2", 3},
    {"Digit3", 4},
    {"Digit4", 5},
    {"Digit5", 6},
    {"Digit6", 7},
    {"Digit7", 8},
    {"Digit8", 9},
    {"Digit9", 10},
    {"Digit0", 11},
    {"Minus", 12},
    {"Equal", 13},
    {"Backspace", KeyBackspace},
    {"Tab", 15},
    {"KeyQ", 16},
    {"KeyW", KeyW},
    {"KeyE", 18},
    {"KeyR", 19},
    {"KeyT", KeyT},
    {"KeyY", KeyY},
    {"KeyU", 22},
    {"KeyI", 23},
    {"KeyO", 24},
    {"KeyP", KeyP},
    {"BracketLeft", 26},
    {"BracketRight", 27},
    {"Enter", KeyEnter},
    {"ControlLeft", KeyLeftControl},
    {"KeyA", 30},
    {"KeyS", KeyS},
    {"KeyD", 32},
    {"KeyF", 33},
    {"KeyG", 34},
    {"KeyH", 35},
    {"KeyJ", 36},
    {"KeyK", 37},
    {"KeyL", 38},
    {"Semicolon", 39},
    {"Quote", 40},
    {"Backquote", 41},
    {"ShiftLeft", KeyLeftShift},
    {"Backslash", 43},
    {"KeyZ", KeyZ},
    {"KeyX", 45},
    {"KeyC", 46},
    {"KeyV", 47},
    {"KeyB", 48},
    {"KeyN", 49},
    {"KeyM", 50},
    {"Comma", 51},
    {"Period", 52},
    {"Slash", 53},
    {"ShiftRight", KeyRightShift},
    {"NumpadMultiply", 55},
    {"AltLeft", 56},
    {"Space", 57},
    {"CapsLock", 58},
    {"F1", 59},
    {"F2", 60},
    {"F3", 61},
    {"F4", 62},
    {"F5", 63},
    {"F6", 64},
    {"F7", 65},
    {"F8", 66},
    {"F9", 67},
    {"F10", 68},
    {"IntlBackslash", 86},
    {"F11", 87},
    {"F12", 88},
    {"NumpadEnter", KeypadEnter},
    {"ControlRight", KeyRightControl},
}};

}  // namespace

int ScanCodeOfPosition(std::string_view code) {
  for (const auto& [name, scanCode] : Positions) {
    if (name == code) return scanCode;
  }
  return -1;
}

}  // namespace quillfen::web
