/*
 * Builds the short texts of the inspector and the main window's caption from plain values and from
 * the inspector's content. The functions keep no state, so equal input gives equal text, which
 * lets a caller compare a new caption with the last one and skip the update. The dashes are single
 * Windows-1252 bytes, so a text that may hold one must be converted before it is used as UTF-8.
 */
#include "inspector/InspectorWording.h"

namespace quillfen {
namespace {

// The program's texts are Windows-1252: an em dash and an en dash.
constexpr std::string_view EmDash = "\x97";
constexpr std::string_view EnDash = "\x96";
constexpr std::string_view MainCaption = "Quillfen";

}  // namespace

std::string SpeedText(std::int64_t statesPerSecond) {
  return std::to_string(statesPerSecond) + (statesPerSecond == 1 ? " state/s" : " states/s");
}

// "&&" is an ampersand of the words; a single one marks the shortcut's letter.
std::string WithoutShortcutMark(std::string_view label) {
  std::string words;
  for (std::size_t i = 0; i < label.size(); ++i) {
    // Skips the mark and lets the next character through unread, so "Save && E&xit" gives "Save &
    // Exit"; an ampersand at the very end has nothing to mark and is kept.
    if (label[i] == '&' && i + 1 < label.size()) ++i;
    words += label[i];
  }
  return words;
}

std::string ListTitle(bool open, std::size_t records) {
  return (open ? "Open list (" : "Closed list (") + std::to_string(records) + ")";
}

std::vector<std::string> TableColumns(InspectorTable table) {
  if (table == InspectorTable::Comparison) {
    return {"Heuristic", "Directions", "Found",   "Nodes",  "Closed",
            "Path",      "Cost",       "Optimum", "Verdict"};
  }
  return {"#", "Cell", "F", "G", "H", "Parent", table == InspectorTable::Open ? "Next" : "How"};
}

std::string MainWindowTitle(bool replayLoaded, std::int64_t shown, std::int64_t last) {
  // At the end the caption is the bare name; state 3 of 12 adds the dash and "state 3 of 12".
  if (!replayLoaded || shown >= last) return std::string(MainCaption);
  return std::string(MainCaption) + " " + std::string(EmDash) + " state " + std::to_string(shown) +
         " of " + std::to_string(last);
}

std::string NextChoiceSentence(const InspectorContent& content) {
  if (!content.SearchShown) return "";
  // Next is also empty before the end while the user predicts, so the sentence stays blank there
  // and does not claim that the search has ended.
  if (!content.Next) return content.Shown >= content.Last ? "The search has ended." : "";
  // Row indexes Open, so both must come from the same refresh of the content.
  const ListRow& row = content.Open[content.Next->Row];
  return "Next choice: #" + std::to_string(row.Insertion) + " " + CellText(row.Cell) + ", " +
         content.Next->Reason;
}

std::string_view VerdictPlainWords(Verdict verdict) {
  switch (verdict) {
    case Verdict::Optimal:
      return "cheapest";
    case Verdict::Dearer:
      return "dearer than the cheapest";
    case Verdict::SameCell:
      return "the start is the target";
    case Verdict::Outside:
      return "the target is outside the grid";
    case Verdict::TargetWall:
      return "the target is a wall";
    case Verdict::StartOutside:
      return "the start is outside the grid";
    case Verdict::Unreachable:
      return "no way to the target";
    case Verdict::Cutoff:
      return "a cheaper way cut off";
  }
  // Reached only by a value outside the cases above.
  return "no way to the target";
}

std::string_view FoundWord(const ComparisonRow& row) {
  return row.Result != 0 ? "yes" : "no";
}

std::string PathCostText(const ComparisonRow& row) {
  return row.Result != 0 ? std::to_string(row.PathCost) : std::string(EnDash);
}

std::string_view ExportButtonText(InspectorExport what) {
  switch (what) {
    case InspectorExport::Animation:
      return "Save Animation…";
    case InspectorExport::Steps:
      return "Export Steps…";
    case InspectorExport::Trace:
      break;
  }
  return "Save Trace…";
}

}  // namespace quillfen
