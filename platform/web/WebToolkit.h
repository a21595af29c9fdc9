#pragma once

#include <deque>

#include "platform/Toolkit.h"

namespace quillfen {

// The panel as HTML controls of the page, placed and sized as the desktop's; the person's
// clicks, choices and slides come back as control events in the order they happened.
class WebToolkit final : public Toolkit {
 public:
  void CreateControl(const ControlSpec& spec) override;
  void AppendComboItem(int id, std::string_view text) override;
  void SetTrackBarRange(int id, int maximum) override;
  std::int64_t GetControlState(int id) const override;
  void SetControlState(int id, std::int64_t value) override;
  void SetControlText(int id, std::string_view text) override;
  void SetWindowTitle(std::string_view title) override;
  std::int64_t PollEvent() override;
  int EventControlId() const override { return lastControlId_; }

 private:
  int lastControlId_ = 0;
};

}  // namespace quillfen
