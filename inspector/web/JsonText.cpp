#include "inspector/web/JsonText.h"

#include <array>

#include "platform/Utf8Text.h"

namespace quillfen {

std::string JsonString(std::string_view text) {
  constexpr std::array<char, 16> Hex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                        '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
  std::string json = "\"";
  for (const char byte : text) {
    const auto code = static_cast<unsigned char>(byte);
    if (byte == '"' || byte == '\\') {
      json += '\\';
      json += byte;
    } else if (byte == '\n') {
      json += "\\n";
    } else if (code < 0x20) {
      json += "\\u00";
      json += Hex[code >> 4];
      json += Hex[code & 0xF];
    } else {
      json += byte;
    }
  }
  json += '"';
  return json;
}

std::string JsonStringOfWindows1252(std::string_view text) {
  return JsonString(Utf8FromWindows1252(text));
}

}  // namespace quillfen
