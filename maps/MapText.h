#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ShownText.h"

namespace quillfen {

// No map, scenario or octile file of any sensible size comes near this; anything larger is
// refused before it can fill the memory (standard input may never end). The largest octile
// map the solver searches, 8192 rows of 8192 cells with two bytes at each line's end, and its
// header, stay below it.
inline constexpr std::size_t LargestMapText = std::size_t{80} << 20;
static_assert(LargestMapText > 8192 * (8192 + 2) + 64);

// The name messages give to the text read from "-".
inline constexpr std::string_view StandardInputName = "standard input";

// Which file a path leads to, whatever its spelling and whichever of its hard links: the
// device and the inode.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  auto operator<=>(const FileIdentity&) const = default;
};
std::optional<FileIdentity> IdentityOfFile(const std::string& path);

struct FileText {
  std::string text;
  std::string error;                     // one line naming the file, empty when it was read
  std::optional<FileIdentity> identity;  // of the file read; none for standard input
};

// Reads the whole file at `path` ("-" for standard input) in pieces, refusing it once it
// grows beyond `limit` bytes. Anything but a regular file (a folder, a named pipe, a device)
// is refused before a byte is read, and never waits for a writer; standard input is read as
// it comes. A refusal gives the reason, the system's own where it has one:
//   FILE: cannot read the file: No such file or directory
FileText ReadFileText(const std::string& path, std::size_t limit = LargestMapText);

// How messages name the file at `path`: its bytes as ShownText shows them.
std::string FileNameInMessages(const std::string& path);

// The file's lines without their line breaks (a carriage return before a break goes too),
// numbered from 1. A final line break ends the last line rather than opening another.
struct TextLine {
  std::size_t number;
  std::string_view text;
};
template <typename Visit>
void ForEachLine(std::string_view text, Visit&& visit) {
  std::size_t number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!visit(TextLine{++number, line})) return;
  }
}

// The number of the line after the text's last one.
std::size_t LineAfterTheLast(std::string_view text);

// What is wrong with a character that is not allowed in a row, for the message: the tab is
// named, other bytes are quoted as ShownByte shows them.
std::string CharacterInColumn(char byte, std::size_t columnFromOne);

// "FILE:LINE: message".
std::string MessageAt(const std::string& fileName, std::size_t line, const std::string& message);

// True when the text opens with the UTF-8 byte-order mark, which no map format allows.
bool StartsWithByteOrderMark(std::string_view text);
inline constexpr std::string_view ByteOrderMarkMessage =
    "the file starts with a UTF-8 byte-order mark; save it as plain text without one";

}  // namespace quillfen
