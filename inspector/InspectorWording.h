#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Verdict.h"
#include "inspector/InspectorContent.h"
#include "inspector/InspectorExports.h"

namespace quillfen {

// The inspector's sentences and labels that are not one of its lists, in plain C++ so that
// every edition of the window words them alike.

// The replay's speeds the speed box offers, in states per second, and the place of the one it
// starts at (10 states/s).
inline constexpr std::array<int, 9> ReplaySpeeds = {1, 2, 5, 10, 25, 100, 500, 2000, 10000};
inline constexpr std::size_t DefaultReplaySpeedIndex = 3;

// The replay bar's step buttons in the order the bar shows them (first, back, forward, last),
// each with its words and the sign it keeps where the bar is too narrow for the words; and the
// play button's word while the replay plays or not.
struct ReplayStepWords {
  std::string_view Words;
  std::string_view Sign;
};
inline constexpr std::array<ReplayStepWords, 4> ReplaySteps = {
    {{"|< First", "|<"}, {"< Back", "<"}, {"Forward >", ">"}, {"Last >|", ">|"}}};
constexpr std::string_view PlayButtonWord(bool playing) {
  return playing ? "Pause" : "Play";
}

// The replay's speed as a choice of the speed box: "1 state/s", "10 states/s".
std::string SpeedText(std::int64_t statesPerSecond);

// The titles and notes of the inspector's parts.
inline constexpr std::string_view CellPanelTitle = "Cell under the pointer";
inline constexpr std::string_view ComparisonTitle =
    "All combinations on this map (click a row to search with it)";
inline constexpr std::string_view OverlaysTitle = "Draw on the map:";
inline constexpr std::string_view StepNote =
    "In the lists, bold rows entered at this state; bold italic ones were reached more "
    "cheaply and moved into the closed list.";
inline constexpr std::string_view NoStepHeading = "The step: none before a search.";
// The switches and buttons of the overlays and the predict mode, with the desktop's marks of
// their keyboard shortcuts ("&Ties": Alt+T); WithoutShortcutMark gives the words alone.
inline constexpr std::string_view TiesSwitchLabel = "&Ties";
inline constexpr std::string_view OverestimatesSwitchLabel = "&Overestimates";
inline constexpr std::string_view NoPathSwitchLabel = "&No path: the region reached";
// What each overlay switch draws, shown when the pointer rests on it.
inline constexpr std::string_view TiesSwitchTip =
    "Every open record sharing the lowest F, the one chosen next apart";
inline constexpr std::string_view OverestimatesSwitchTip =
    "Every cell whose H is above its least remaining cost to the target";
inline constexpr std::string_view NoPathSwitchTip =
    "For a search without a path: where it got to, the walls that stopped it and where a "
    "cut-off search fell behind";
inline constexpr std::string_view PredictSwitchLabel = "&Predict";
inline constexpr std::string_view ValuesSwitchLabel = "Also F, G and &H";
inline constexpr std::string_view StartAgainLabel = "Start again";
inline constexpr std::string_view CheckLabel = "Check";
std::string WithoutShortcutMark(std::string_view label);
// The columns of the records the predict mode asks F, G and H of.
inline constexpr std::array<std::string_view, 5> PredictEntryColumns = {"#", "Cell", "F", "G", "H"};
// "Open list (12)", "Closed list (3)".
std::string ListTitle(bool open, std::size_t records);

// The inspector's three tables, and the names of their columns: "#", "Cell", "F", "G", "H",
// "Parent" and "Next" or "How" for the lists; "Heuristic" to "Verdict" for the comparison.
enum class InspectorTable { Open, Closed, Comparison };
std::vector<std::string> TableColumns(InspectorTable table);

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
