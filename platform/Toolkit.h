#pragma once

#include <cstdint>
#include <string_view>

namespace quillfen {

inline constexpr std::int64_t EventNone = 0;
inline constexpr std::int64_t EventControl = 13100;
inline constexpr std::int64_t EventCloseWindow = 16;

enum class ControlKind { PushButton, TextLabel, ComboBox, TrackBar, ReadOnlyField, CheckBox };

// Where and how one control of the panel is created.
struct ControlSpec {
  int Id = 0;
  ControlKind Kind = ControlKind::PushButton;
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  std::string_view Text;  // Windows-1252
};

// The window-and-control toolkit: one fixed-size main window with controls addressed by id,
// and a non-blocking event queue.
class Toolkit {
 public:
  virtual ~Toolkit() = default;

  virtual void CreateControl(const ControlSpec& spec) = 0;
  virtual void AppendComboItem(int id, std::string_view text) = 0;
  // Track bar: range 0 to maximum with a tick at every position.
  virtual void SetTrackBarRange(int id, int maximum) = 0;

  // Combo box: selected index; track bar: position; check box: 1 ticked, 0 not.
  virtual std::int64_t GetControlState(int id) const = 0;
  virtual void SetControlState(int id, std::int64_t value) = 0;
  virtual void SetControlText(int id, std::string_view text) = 0;
  // The main window's caption (Windows-1252).
  virtual void SetWindowTitle(std::string_view title) = 0;

  // Never waits: EventNone when nothing is pending, else one event code.
  virtual std::int64_t PollEvent() = 0;
  // The control id of the last EventControl.
  virtual int EventControlId() const = 0;
};

}  // namespace quillfen
