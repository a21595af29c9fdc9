#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "platform/Toolkit.h"

namespace quillfen {

// A windowless toolkit for long sessions. Like the real one it changes a control's state
// while it processes the user's action, inside PollEvent, and then reports the control event;
// it keeps only each control's current state and text, so its memory stays the same however
// many frames run.
class HeadlessToolkit final : public Toolkit {
 public:
  enum class Change { None, SetState, Toggle };

  // The user's actions, taken one per PollEvent in the order queued.
  void QueueControlEvent(int id, Change change = Change::None, std::int64_t value = 0);
  void QueueOtherEvent(std::int64_t code);
  void QueueCloseRequest();
  void ForgetPendingEvents() { pending_.clear(); }
  bool HasPendingEvents() const { return !pending_.empty(); }

  bool Has(int id) const { return controls_.count(id) != 0; }
  // The text a control shows now: as created, or as last set.
  std::string_view TextOf(int id) const;

  void CreateControl(const ControlSpec& spec) override;
  void AppendComboItem(int id, std::string_view text) override;
  void SetTrackBarRange(int id, int maximum) override;
  std::int64_t GetControlState(int id) const override;
  void SetControlState(int id, std::int64_t value) override;
  void SetControlText(int id, std::string_view text) override;
  std::int64_t PollEvent() override;
  int EventControlId() const override { return lastControlId_; }

 private:
  struct Control {
    ControlKind Kind = ControlKind::PushButton;
    std::int64_t State = 0;
    std::string Text;
  };
  struct Pending {
    std::int64_t Code = EventNone;
    int Id = 0;
    Change Kind = Change::None;
    std::int64_t Value = 0;
  };

  void Process(const Pending& event);

  std::map<int, Control> controls_;
  std::deque<Pending> pending_;
  int lastControlId_ = 0;
};

}  // namespace quillfen
