#include "platform/web/WebPointer.h"

#include "platform/web/WebPage.h"

namespace quillfen {

std::int64_t WebPointer::WindowPointerX() const {
  return web::PagePointerX();
}

std::int64_t WebPointer::WindowPointerY() const {
  return web::PagePointerY();
}

}  // namespace quillfen
