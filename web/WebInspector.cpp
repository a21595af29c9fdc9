#include "web/WebInspector.h"

#include "inspector/web/InspectorPanelDocument.h"
#include "inspector/web/InspectorRequests.h"
#include "platform/web/WebPage.h"

namespace quillfen {

void WebInspector::Open() {
  if (open_) return;
  open_ = true;
  web::PublishInspectorContent("{\"open\":true}");
  // Everything, since the panel showed nothing while it was closed.
  Present(session_.Content(), InspectorPartAll);
}

void WebInspector::Present(const InspectorContent& content, std::uint32_t parts) {
  if (!open_ || parts == 0) return;
  web::PublishInspectorContent(InspectorPanelDocument(content, parts));
}

void WebInspector::TakeRequests() {
  while (std::optional<std::string> request = web::NextInspectorRequest()) Apply(*request);
}

void WebInspector::Apply(std::string_view request) {
  if (request == "close") {
    open_ = false;
  } else if (const std::optional<InspectorExport> what = ExportAsked(request)) {
    ExportReplayedSearch(*what, session_.Replayed(), {dialogs_, progress_, text_});
  } else if (const std::optional<CopyAsk> copy = CopyAsked(request)) {
    web::CopyToPageClipboard(CopiedTableText(session_.Content(), copy->Table, copy->Rows));
  } else {
    ApplyInspectorRequest(request, session_);
  }
}

}  // namespace quillfen
