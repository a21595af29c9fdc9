#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Comparison.h"
#include "core/ListRows.h"
#include "core/SearchState.h"
#include "core/World.h"
#include "inspector/Prediction.h"
#include "inspector/StepDetail.h"

namespace quillfen {

// The open record the search chooses next, and why it wins.
struct NextChoice {
  std::size_t Row = 0;
  std::string Reason;
};

// Everything the inspector window shows, built from the replay's world without Qt.
struct InspectorContent {
  bool SearchShown = false;  // a search is loaded; before the first, everything is empty
  std::int64_t Shown = 0;
  std::int64_t Last = 0;
  bool Playing = false;
  std::vector<ListRow> Open;
  std::vector<ListRow> Closed;
  std::optional<NextChoice> Next;  // none while the predict mode hides it
  StepDetail Step;                 // what the step into the shown state did
  PredictView Predict;
  CellRef Chosen;  // the node chosen at the shown state
  CellRef Selected;
  CellRef Inspected;  // the cell last under the pointer over the scene
  std::string CellText;
  std::string VerdictText;
  std::string OverlayText;  // what the overlays add to the verdict
  std::array<ComparisonRow, 16> Comparison{};
  bool HasComparison = false;
  std::int64_t HeuristicMode = 0;  // the combination the program searches with
  std::int64_t DirectionMode = 0;
};

// "State k of E".
std::string StateText(std::int64_t shown, std::int64_t last);

// The row of `open` on `next`, with why the search takes it: the lowest F, and among the
// records sharing it the one inserted first. None when `next` is none.
std::optional<NextChoice> ExplainNextChoice(const std::vector<ListRow>& open, CellRef next);

// Several lines about one cell of the shown search: free, wall or outside the grid; its
// records in the open, closed and path lists; and the moves the neighbour pattern offers
// from it, each refused diagonal with the wall cell that vetoes it.
std::string DescribeCell(const World& world, const std::vector<ListRow>& open,
                         const std::vector<ListRow>& closed, CellRef cell);

// Words for the table: "start", "chosen", "moved in".
std::string_view OriginWord(ClosedOrigin origin);
// The combo boxes' item texts.
std::string_view HeuristicName(std::int64_t heuristic);
std::string_view DirectionsName(std::int64_t directions);
// "(x, y)", or "-" for none.
std::string CellText(CellRef cell);

}  // namespace quillfen
