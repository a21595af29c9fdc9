#include "platform/web/WebToolkit.h"

#include "platform/Utf8Text.h"
#include "platform/web/WebPage.h"

namespace quillfen {

void WebToolkit::CreateControl(const ControlSpec& spec) {
  web::CreatePageControl(spec.Id, static_cast<int>(spec.Kind), spec.X, spec.Y, spec.Width,
                         spec.Height, Utf8FromWindows1252(spec.Text));
}

void WebToolkit::AppendComboItem(int id, std::string_view text) {
  web::AppendPageComboItem(id, Utf8FromWindows1252(text));
}

void WebToolkit::SetTrackBarRange(int id, int maximum) {
  web::SetPageTrackBarRange(id, maximum);
}

std::int64_t WebToolkit::GetControlState(int id) const {
  return web::PageControlState(id);
}

void WebToolkit::SetControlState(int id, std::int64_t value) {
  web::SetPageControlState(id, value);
}

void WebToolkit::SetControlText(int id, std::string_view text) {
  web::SetPageControlText(id, Utf8FromWindows1252(text));
}

void WebToolkit::SetWindowTitle(std::string_view title) {
  web::SetPageTitle(Utf8FromWindows1252(title));
}

std::int64_t WebToolkit::PollEvent() {
  const int id = web::NextPageControlEvent();
  if (id == 0) return EventNone;
  lastControlId_ = id;
  return EventControl;
}

}  // namespace quillfen
