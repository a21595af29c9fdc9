#include "inspector/web/InspectorRequests.h"

#include <algorithm>
#include <array>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace quillfen {
namespace {

// "check" then, tab after tab, the F, G and H typed for each asked record (an entry may be
// empty, and holds no tab: the page takes them out).
std::vector<TypedValues> TypedEntries(std::string_view request) {
  std::vector<std::string> entries;
  std::size_t start = request.find('\t');
  while (start != std::string_view::npos) {
    const std::size_t end = request.find('\t', start + 1);
    entries.emplace_back(request.substr(
        start + 1, end == std::string_view::npos ? std::string_view::npos : end - start - 1));
    start = end;
  }
  std::vector<TypedValues> typed;
  for (std::size_t i = 0; i + 2 < entries.size(); i += 3) {
    typed.push_back({entries[i], entries[i + 1], entries[i + 2]});
  }
  return typed;
}

// "overlay ties 1": one of the three switches, the others as they are.
bool ApplyOverlaySwitch(std::string_view which, bool on, InspectorSession& session) {
  OverlaySwitches switches = session.Overlays().Switches();
  if (which == "ties") {
    switches.Ties = on;
  } else if (which == "overestimates") {
    switches.Overestimates = on;
  } else if (which == "no-path") {
    switches.NoPath = on;
  } else {
    return false;
  }
  session.SetOverlays(switches);
  return true;
}

}  // namespace

bool ApplyInspectorRequest(std::string_view request, InspectorSession& session) {
  std::istringstream in{std::string(request)};
  std::string verb;
  in >> verb;
  if (verb == "check") {
    session.CheckValues(TypedEntries(request));
    return true;
  }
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
  } else if (verb == "pick" && in >> first >> second) {
    // An open record: a guess while predicting, else a selection, as the desktop's list.
    if (session.Predicting()) {
      session.Guess({first, second});
    } else {
      session.SelectCell({first, second});
    }
  } else if (verb == "predict" && in >> first) {
    session.SetPredicting(first != 0);
  } else if (verb == "values" && in >> first) {
    session.SetAskingValues(first != 0);
  } else if (verb == "start-again") {
    session.StartPredictingAgain();
  } else if (std::string which; verb == "overlay" && in >> which >> first) {
    return ApplyOverlaySwitch(which, first != 0, session);
  } else {
    return false;
  }
  return true;
}

namespace {

constexpr std::array<std::string_view, 3> ExportWords = {"animation", "steps", "trace"};
constexpr std::array<std::string_view, 3> TableWords = {"open", "closed", "comparison"};

std::optional<std::size_t> PlaceOf(std::span<const std::string_view> words, std::string_view word) {
  const auto at = std::find(words.begin(), words.end(), word);
  if (at == words.end()) return std::nullopt;
  return static_cast<std::size_t>(at - words.begin());
}

}  // namespace

std::string ExportRequest(InspectorExport what) {
  return "export " + std::string(ExportWords[static_cast<std::size_t>(what)]);
}

std::optional<InspectorExport> ExportAsked(std::string_view request) {
  std::istringstream in{std::string(request)};
  std::string verb;
  std::string which;
  std::string more;
  if (!(in >> verb >> which) || verb != "export" || in >> more) return std::nullopt;
  const std::optional<std::size_t> place = PlaceOf(ExportWords, which);
  if (!place) return std::nullopt;
  return static_cast<InspectorExport>(*place);
}

std::optional<CopyAsk> CopyAsked(std::string_view request) {
  std::istringstream in{std::string(request)};
  std::string verb;
  std::string which;
  if (!(in >> verb >> which) || verb != "copy") return std::nullopt;
  const std::optional<std::size_t> place = PlaceOf(TableWords, which);
  if (!place) return std::nullopt;
  CopyAsk ask{static_cast<InspectorTable>(*place), {}};
  std::int64_t row = 0;
  while (in >> row) {
    if (row < 0) return std::nullopt;
    ask.Rows.push_back(static_cast<std::size_t>(row));
  }
  if (!in.eof()) return std::nullopt;
  return ask;
}

}  // namespace quillfen
