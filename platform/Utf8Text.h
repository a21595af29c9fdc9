#pragma once

#include <string>
#include <string_view>

namespace quillfen {

// The program's texts are Windows-1252 bytes; a browser page and JSON want UTF-8.
std::string Utf8FromWindows1252(std::string_view text);

}  // namespace quillfen
