#include "inspector/web/JsonText.h"

#include <array>

#include "platform/TextRasterizer.h"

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
  std::string utf8;
  for (const char byte : text) {
    const char16_t point = Windows1252ToUnicode(static_cast<unsigned char>(byte));
    if (point < 0x80) {
      utf8 += static_cast<char>(point);
    } else if (point < 0x800) {
      utf8 += static_cast<char>(0xC0 | (point >> 6));
      utf8 += static_cast<char>(0x80 | (point & 0x3F));
    } else {
      utf8 += static_cast<char>(0xE0 | (point >> 12));
      utf8 += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (point & 0x3F));
    }
  }
  return JsonString(utf8);
}

}  // namespace quillfen
