#pragma once

#include <string>
#include <string_view>

namespace quillfen::web {

// The page's texts are UTF-8; the panel's and the scene's are Windows-1252.
std::string Utf8FromWindows1252(std::string_view text);

}  // namespace quillfen::web
