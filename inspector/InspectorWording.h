#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Verdict.h"
#include "inspector/InspectorContent.h"
#include "inspector/InspectorExports.h"

namespace quillfen {

// The inspector's sentences and labels that are not one of its lists, in plain C++ so that
// every edition of the window words them alike.

// The replay's speed as a choice of the speed box: "1 state/s", "10 states/s".
std::string SpeedText(std::int64_t statesPerSecond);

// The main window's caption: "Quillfen" while it shows the program's own search, and
// "Quillfen — state k of E" (in the program's Windows-1252 bytes) while the replay shows an
// earlier state of it, whether stepped in the inspector or with comma and full stop.
std::string MainWindowTitle(bool replayLoaded, std::int64_t shown, std::int64_t last);

// The sentence over the open list: the next choice and why it wins, that the search has
// ended, or nothing before any search (the verdict then says that none has run).
std::string NextChoiceSentence(const InspectorContent& content);

// A verdict of the comparison in a few plain words: "the target is a wall".
std::string_view VerdictPlainWords(Verdict verdict);

// Whether a row's search found a path: "yes" or "no".
std::string_view FoundWord(const ComparisonRow& row);

// A row's path cost, or "–" (in Windows-1252) where the search found no path.
std::string PathCostText(const ComparisonRow& row);

// The inspector's export buttons in the order its windows show them, and each one's text
// (UTF-8): "Save Animation…", "Export Steps…", "Save Trace…".
inline constexpr std::array<InspectorExport, 3> InspectorExports = {
    InspectorExport::Animation, InspectorExport::Steps, InspectorExport::Trace};
std::string_view ExportButtonText(InspectorExport what);

}  // namespace quillfen
