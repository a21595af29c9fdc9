#pragma once

#include <string>
#include <string_view>

namespace quillfen {

// `text` as a JSON string, quotes included; the bytes are UTF-8 and pass as they are.
std::string JsonString(std::string_view text);

}  // namespace quillfen
