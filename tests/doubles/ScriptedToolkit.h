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
// cause and reads back what the program created, set and wrote. Click, ClickCheckBox, Choose
// and MoveTrackBar change the control's state at once; a change queued with its event is made
// inside PollEvent, as the real toolkit makes it while it processes the user's action. For
// long sessions the texts' history can be dropped, so memory stays the same however many
// frames run.
class ScriptedToolkit final : public Toolkit {
 public:
  enum class TextHistory { Kept, Dropped };
  enum class Change { None, SetState, Toggle };

  explicit ScriptedToolkit(TextHistory history = TextHistory::Kept) : history_(history) {}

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
  void QueueControlEvent(int id, Change change = Change::None, std::int64_t value = 0) {
    events_.push_back({EventControl, id, change, value});
  }
  void QueueCloseRequest() { events_.push_back({EventCloseWindow, 0}); }
  void QueueOtherEvent(std::int64_t code) { events_.push_back({code, 0}); }
  void ForgetPendingEvents() { events_.clear(); }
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
  bool HasPendingEvents() const { return !events_.empty(); }
  // The text a control shows now (empty for an id no control has).
  std::string_view TextOf(int id) const {
    const auto found = controls_.find(id);
    return found != controls_.end() ? std::string_view(found->second.Text) : std::string_view();
  }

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
    control.Text.assign(text);
    if (history_ == TextHistory::Kept) control.TextWrites.push_back(control.Text);
  }

  // The main window's caption as the program last set it, and how often it set one.
  void SetWindowTitle(std::string_view title) override {
    title_.assign(title);
    ++titleWrites_;
  }
  const std::string& Title() const { return title_; }
  int TitleWrites() const { return titleWrites_; }

  std::int64_t PollEvent() override {
    ++polls_;
    if (events_.empty()) return EventNone;
    const Event event = events_.front();
    events_.pop_front();
    if (event.Code == EventControl) {
      MakeChange(event);
      lastId_ = event.Id;
    }
    return event.Code;
  }
  int EventControlId() const override { return lastId_; }

 private:
  struct Event {
    std::int64_t Code;
    int Id;
    Change Kind = Change::None;
    std::int64_t Value = 0;
  };

  // A toolkit reports actions on controls it has; an id it never created only ever arrives
  // as a notification without a state.
  void MakeChange(const Event& event) {
    const auto found = controls_.find(event.Id);
    if (found == controls_.end()) return;
    std::int64_t& state = found->second.State;
    if (event.Kind == Change::SetState) state = event.Value;
    if (event.Kind == Change::Toggle) state = state == 1 ? 0 : 1;
  }

  TextHistory history_;
  std::map<int, Control> controls_;
  std::vector<int> order_;
  std::deque<Event> events_;
  int lastId_ = 0;
  int polls_ = 0;
  std::string title_ = "Quillfen";  // as the main window is created
  int titleWrites_ = 0;
};

}  // namespace quillfen
