#include "tests/robustness/driver/HeadlessToolkit.h"

namespace quillfen {

void HeadlessToolkit::QueueControlEvent(int id, Change change, std::int64_t value) {
  pending_.push_back({EventControl, id, change, value});
}

void HeadlessToolkit::QueueOtherEvent(std::int64_t code) {
  pending_.push_back({code, 0, Change::None, 0});
}

void HeadlessToolkit::QueueCloseRequest() {
  pending_.push_back({EventCloseWindow, 0, Change::None, 0});
}

std::string_view HeadlessToolkit::TextOf(int id) const {
  const auto found = controls_.find(id);
  return found != controls_.end() ? std::string_view(found->second.Text) : std::string_view();
}

void HeadlessToolkit::CreateControl(const ControlSpec& spec) {
  controls_[spec.Id] = Control{spec.Kind, 0, std::string(spec.Text)};
}

void HeadlessToolkit::AppendComboItem(int, std::string_view) {}

void HeadlessToolkit::SetTrackBarRange(int, int) {}

std::int64_t HeadlessToolkit::GetControlState(int id) const {
  const auto found = controls_.find(id);
  return found != controls_.end() ? found->second.State : 0;
}

void HeadlessToolkit::SetControlState(int id, std::int64_t value) {
  const auto found = controls_.find(id);
  if (found != controls_.end()) found->second.State = value;
}

void HeadlessToolkit::SetControlText(int id, std::string_view text) {
  const auto found = controls_.find(id);
  if (found != controls_.end()) found->second.Text.assign(text);
}

// A toolkit reports actions on controls it has; a control id it never created only ever
// arrives as a notification without a state.
void HeadlessToolkit::Process(const Pending& event) {
  const auto found = controls_.find(event.Id);
  if (found == controls_.end()) return;
  if (event.Kind == Change::SetState) found->second.State = event.Value;
  if (event.Kind == Change::Toggle) found->second.State = found->second.State == 1 ? 0 : 1;
}

std::int64_t HeadlessToolkit::PollEvent() {
  if (pending_.empty()) return EventNone;
  const Pending event = pending_.front();
  pending_.pop_front();
  if (event.Code == EventControl) {
    Process(event);
    lastControlId_ = event.Id;
  }
  return event.Code;
}

}  // namespace quillfen
