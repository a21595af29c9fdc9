#pragma once

#include "inspector/InspectorSession.h"
#include "inspector/InspectorWindow.h"

namespace quillfen {

// The inspector as a panel of the page beside the scene: the session's content goes to the
// page as a document (InspectorPanelDocument) while the panel is open, and the panel's
// buttons, slider, speeds, keys and clicked rows come back as requests to the session.
class WebInspector final : public InspectorWindow {
 public:
  explicit WebInspector(InspectorSession& session) : session_(session) {}

  void Open() override;
  bool IsOpen() const override { return open_; }
  void Present(const InspectorContent& content, std::uint32_t parts) override;

  // The panel's requests since the last call, before the frame that acts on them.
  void TakeRequests();

 private:
  InspectorSession& session_;
  bool open_ = false;
};

}  // namespace quillfen
