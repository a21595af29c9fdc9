#pragma once

#include <QString>
#include <string_view>

#include "platform/TextRasterizer.h"

namespace quillfen {

// The program's texts are Windows-1252 bytes.
inline QString QStringFromWindows1252(std::string_view text) {
  QString result;
  result.reserve(static_cast<qsizetype>(text.size()));
  for (char byte : text)
    result.append(QChar(Windows1252ToUnicode(static_cast<unsigned char>(byte))));
  return result;
}

}  // namespace quillfen
