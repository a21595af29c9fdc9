#include "render/DecimalText.h"

namespace quillfen {

std::string DecimalText(std::int64_t value) {
  return std::to_string(value);
}

}  // namespace quillfen
