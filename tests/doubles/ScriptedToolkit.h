#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Toolkit.h"

namespace quillfen {

// A toolkit without a window. Controls are records; the test queues the events the user would
// cause (changing a control's state as the user would, before its event is taken) and reads
// back what the program created, set and wrote.
class ScriptedToolkit final : public Toolkit {
 public:
  struct Control {
    ControlSpec Spec;  // as created, but without its text: see CreatedText
    ControlKind Kind = ControlKind::PushButton;
    std::string CreatedText;
    std::vector<std::string> Items;
    int TrackBarMaximum = -1;  // none set
    std::int64_t State = 0;
    std::string Text;
    std::vector<std::string> TextWrites;
  };

  // Queueing what the user does.
  void QueueControlEvent(int id) { events_.push_back({EventControl, id}); }
  void QueueCloseRequest() { events_.push_back({EventCloseWindow, 0}); }
  void QueueOtherEvent(std::int64_t code) { events_.push_back({code, 0}); }
  void Click(int id) { QueueControlEvent(id); }
  // A check box ticks or unticks itself when clicked.
  void ClickCheckBox(int id) {
    Control& box = At(id);
    box.State = box.State == 1 ? 0 : 1;
    QueueControlEvent(id);
  }
  void Choose(int comboId, std::int64_t item) {
    At(comboId).State = item;
    QueueControlEvent(comboId);
  }
  void MoveTrackBar(int id, std::int64_t position) {
    At(id).State = position;
    QueueControlEvent(id);
  }

  // What the program did.
  bool Has(int id) const { return controls_.count(id) != 0; }
  const Control& At(int id) const { return controls_.at(id); }
  Control& At(int id) { return controls_.at(id); }
  const std::vector<int>& CreationOrder() const { return order_; }
  int Polls() const { return polls_; }
  std::size_t PendingEvents() const { return events_.size(); }

  void CreateControl(const ControlSpec& spec) override {
    Control control;
    control.Spec = spec;
    control.Spec.Text = {};
    control.Kind = spec.Kind;
    control.CreatedText = std::string(spec.Text);
    control.Text = control.CreatedText;
    controls_[spec.Id] = std::move(control);
    order_.push_back(spec.Id);
  }
  void AppendComboItem(int id, std::string_view text) override { At(id).Items.emplace_back(text); }
  void SetTrackBarRange(int id, int maximum) override { At(id).TrackBarMaximum = maximum; }

  std::int64_t GetControlState(int id) const override {
    const auto found = controls_.find(id);
    return found != controls_.end() ? found->second.State : 0;
  }
  void SetControlState(int id, std::int64_t value) override { At(id).State = value; }
  void SetControlText(int id, std::string_view text) override {
    Control& control = At(id);
    control.Text = std::string(text);
    control.TextWrites.push_back(control.Text);
  }

  std::int64_t PollEvent() override {
    ++polls_;
    if (events_.empty()) return EventNone;
    const Event event = events_.front();
    events_.pop_front();
    if (event.Code == EventControl) lastId_ = event.Id;
    return event.Code;
  }
  int EventControlId() const override { return lastId_; }

 private:
  struct Event {
    std::int64_t Code;
    int Id;
  };

  std::map<int, Control> controls_;
  std::vector<int> order_;
  std::deque<Event> events_;
  int lastId_ = 0;
  int polls_ = 0;
};

}  // namespace quillfen
