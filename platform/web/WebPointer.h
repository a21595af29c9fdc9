#pragma once

#include "platform/Pointer.h"

namespace quillfen {

// The pointer over the page's client area (the scene's canvas and the panel beside it).
class WebPointer final : public Pointer {
 public:
  std::int64_t WindowPointerX() const override;
  std::int64_t WindowPointerY() const override;
};

}  // namespace quillfen
