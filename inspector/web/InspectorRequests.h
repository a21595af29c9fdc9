#pragma once

#include <string_view>

#include "inspector/InspectorSession.h"

namespace quillfen {

// What the page's inspector panel asks for, one line each: "first", "back", "play",
// "forward", "last", "goto K", "speed S", "select X Y", "choose H D"; handed to the session as
// the desktop's inspector window hands its buttons, slider, speeds and clicked rows. False for
// a line that asks for nothing of the session ("open", "close", or anything else).
bool ApplyInspectorRequest(std::string_view request, InspectorSession& session);

}  // namespace quillfen
