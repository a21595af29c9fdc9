#pragma once

#include <string_view>

#include "inspector/InspectorSession.h"
#include "inspector/InspectorWindow.h"
#include "inspector/InspectorWording.h"
#include "platform/FileDialogs.h"
#include "platform/TextRasterizer.h"
#include "platform/web/WebProgressDialog.h"

namespace quillfen {

// The inspector as a panel of the page beside the scene: the session's content goes to the
// page as a document (InspectorPanelDocument) while the panel is open, and the panel's
// buttons, slider, speeds, keys and clicked rows come back as requests to the session. Its
// export buttons write through the page's file dialogs (downloads) with the scene's glyphs,
// and Ctrl+C in a table puts its chosen rows on the clipboard.
class WebInspector final : public InspectorWindow {
 public:
  WebInspector(InspectorSession& session, FileDialogs& dialogs, TextRasterizer& text)
      : session_(session), dialogs_(dialogs), text_(text) {
    session_.SetSpeed(ReplaySpeeds[DefaultReplaySpeedIndex]);
  }

  void Open() override;
  bool IsOpen() const override { return open_; }
  void Present(const InspectorContent& content, std::uint32_t parts) override;

  // The panel's requests since the last call, before the frame that acts on them.
  void TakeRequests();

 private:
  void Apply(std::string_view request);

  InspectorSession& session_;
  FileDialogs& dialogs_;
  TextRasterizer& text_;
  WebProgressDialog progress_;
  bool open_ = false;
};

}  // namespace quillfen
