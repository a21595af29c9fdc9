#pragma once

#include <string_view>

#include "inspector/InspectorSession.h"

namespace quillfen {

// What the page's inspector panel asks for, one line each: "first", "back", "play",
// "forward", "last", "goto K", "speed S", "select X Y", "choose H D", "pick X Y" (an open
// record: a guess while predicting), "predict 0|1", "values 0|1", "start-again", "check" with
// the typed values, "overlay ties|overestimates|no-path 0|1"; handed to the session as the
// desktop's inspector window hands its buttons, slider, speeds, switches and clicked rows.
// False for a line that asks for nothing of the session ("open", "close", or anything else).
bool ApplyInspectorRequest(std::string_view request, InspectorSession& session);

}  // namespace quillfen
