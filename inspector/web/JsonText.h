#pragma once

#include <string>
#include <string_view>

namespace quillfen {

// `text` as a JSON string, quotes included; the bytes are UTF-8 and pass as they are.
std::string JsonString(std::string_view text);

// `text`, in the program's Windows-1252 bytes, as a JSON string of UTF-8.
std::string JsonStringOfWindows1252(std::string_view text);

}  // namespace quillfen
