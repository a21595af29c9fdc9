#pragma once

#include <string_view>

namespace quillfen::web {

// The set-1 scan code of a key position as the browser names it (KeyboardEvent.code: "KeyW",
// "Enter", "ControlRight"), so a key means the same place on every layout, as on the desktop;
// -1 for a position the program has no code for.
int ScanCodeOfPosition(std::string_view code);

}  // namespace quillfen::web
