#pragma once

#include <cstdint>
#include <string>

namespace quillfen {

// "-" before negative values, no sign otherwise, no leading zeros or padding; 0 is "0".
std::string DecimalText(std::int64_t value);

}  // namespace quillfen
