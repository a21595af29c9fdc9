#pragma once

#include "platform/ProgressDialog.h"

namespace quillfen {

// The browser's page draws nothing while the program works within one frame, so a long
// export's progress cannot be shown there, nor cancelled: the work runs to its end.
class WebProgressDialog final : public ProgressDialog {
 public:
  bool Advance(std::string_view /*title*/, std::int64_t /*done*/, std::int64_t /*total*/) override {
    return true;
  }
  void Finish() override {}
};

}  // namespace quillfen
