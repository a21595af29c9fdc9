#pragma once

#include <string_view>

#include "inspector/BudgetedProgress.h"
#include "inspector/InspectorSession.h"
#include "inspector/InspectorWindow.h"
#include "inspector/InspectorWording.h"
#include "platform/FileDialogs.h"
#include "platform/TextRasterizer.h"
#include "platform/web/WebPage.h"

namespace quillfen {

// The inspector as a panel of the page beside the scene: the session's content goes to the
// page as a document (InspectorPanelDocument) while the panel is open, and the panel's
// buttons, slider, speeds, keys and clicked rows come back as requests to the session. Its
// export buttons write through the page's file dialogs (downloads) with the scene's glyphs,
// within one frame and a budget of time, and Ctrl+C in a table puts its chosen rows on the
// clipboard.
class WebInspector final : public InspectorWindow {
 public:
  WebInspector(InspectorSession& session, FileDialogs& dialogs, TextRasterizer& text)
      : session_(session),
        dialogs_(dialogs),
        text_(text),
        progress_(dialogs, WebExportBudget, &std::chrono::steady_clock::now,
                  &web::ProgramMemoryInUse) {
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
  // Enough for the animation and the worksheet of a search of a few thousand states (a
  // worksheet of 2,300 states is 175 MB, made in about 5 seconds); a page held longer seems to
  // have hung, and the program's memory, of 32-bit addresses, holds 2 GB at most while the
  // worksheet's text doubles its room as it grows.
  static constexpr ExportBudget WebExportBudget{std::chrono::seconds(20), std::size_t{384} << 20};
  BudgetedProgress progress_;
  bool open_ = false;
};

}  // namespace quillfen
