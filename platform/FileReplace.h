#pragma once

#include <string>
#include <string_view>

namespace quillfen {

// Writes `bytes` as the whole content of the file at `path`. A regular file (or a new one) is
// written to a temporary file beside it, flushed, closed and then renamed over it, so that a
// failure at any step leaves the old file as it was (or no file) and never a partial one;
// the new file keeps the old one's permissions (a new one gets those the umask allows).
// Anything else that exists at `path` (a device, a pipe) is written directly. Every write,
// the flush and the close are checked: on failure returns false and sets `error` to one line
// naming the file and the reason.
bool ReplaceFile(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace quillfen
