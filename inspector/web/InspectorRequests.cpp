#include "inspector/web/InspectorRequests.h"

#include <sstream>
#include <string>

namespace quillfen {

bool ApplyInspectorRequest(std::string_view request, InspectorSession& session) {
  std::istringstream in{std::string(request)};
  std::string verb;
  in >> verb;
  std::int64_t first = 0;
  std::int64_t second = 0;
  if (verb == "first") {
    session.GoToFirst();
  } else if (verb == "back") {
    session.StepBy(-1);
  } else if (verb == "play") {
    session.TogglePlay();
  } else if (verb == "forward") {
    session.StepBy(1);
  } else if (verb == "last") {
    session.GoToLast();
  } else if (verb == "goto" && in >> first) {
    session.GoTo(first);
  } else if (verb == "speed" && in >> first && first > 0) {
    session.SetSpeed(static_cast<double>(first));
  } else if (verb == "select" && in >> first >> second) {
    session.SelectCell({first, second});
  } else if (verb == "choose" && in >> first >> second) {
    session.ChooseCombination(first, second);
  } else {
    return false;
  }
  return true;
}

}  // namespace quillfen
