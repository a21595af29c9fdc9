#include "inspector/web/InspectorPanelDocument.h"

#include <array>
#include <span>
#include <string_view>

#include "core/Verdict.h"
#include "inspector/InspectorWindow.h"
#include "inspector/web/JsonText.h"

namespace quillfen {
namespace {

// A table's rows are written one after another into the document: tens of thousands of them
// must not cost more than their text.
class Table {
 public:
  explicit Table(std::string& json) : json_(json) {}

  void BeginRow(std::string_view look, const std::string& request) {
    json_ += rows_ == 0 ? "[" : ",[";
    json_ += JsonString(look);
    json_ += ',';
    json_ += JsonString(request);
    ++rows_;
  }
  void Cell(std::string_view text) {
    json_ += ',';
    json_ += JsonString(text);
  }
  void Cell(std::int64_t number) {
    json_ += ',';
    json_ += JsonString(std::to_string(number));
  }
  void EndRow() { json_ += ']'; }

 private:
  std::string& json_;
  std::size_t rows_ = 0;
};

void Field(std::string& json, std::string_view name, std::string_view text) {
  json += JsonString(name);
  json += ':';
  json += JsonString(text);
  json += ',';
}

void Columns(std::string& json, std::span<const std::string_view> names) {
  json += "\"columns\":[";
  for (std::size_t column = 0; column < names.size(); ++column) {
    if (column > 0) json += ',';
    json += JsonString(names[column]);
  }
  json += "],";
}

std::string SelectRequest(CellRef cell) {
  return "select " + std::to_string(cell.X) + " " + std::to_string(cell.Y);
}

bool IsNextRow(const InspectorContent& content, std::size_t row) {
  return content.Next && content.Next->Row == row;
}

// The row colours of the desktop's tables: the selected cell's rows, the next choice in the
// open list, the chosen node's record in the closed list.
std::string_view LookOf(const InspectorContent& content, const ListRow& row, bool open,
                        std::size_t index) {
  if (content.Selected.Valid() && row.Cell == content.Selected) return "selected";
  if (open) return IsNextRow(content, index) ? "next" : "";
  const bool chosen =
      content.Chosen.Valid() && row.Cell == content.Chosen && row.Origin == ClosedOrigin::Chosen;
  return chosen ? "chosen" : "";
}

std::string NextText(const InspectorContent& content) {
  if (content.Next) {
    const ListRow& row = content.Open[content.Next->Row];
    return "Next choice: #" + std::to_string(row.Insertion) + " " + CellText(row.Cell) + ", " +
           content.Next->Reason;
  }
  return content.Shown >= content.Last ? "The search has ended." : "";
}

void ListSection(std::string& json, const InspectorContent& content, bool open) {
  const std::vector<ListRow>& rows = open ? content.Open : content.Closed;
  const std::array<std::string_view, 7> names = {
      "#", "Cell", "F", "G", "H", "Parent", open ? "Next" : "How"};
  json += '{';
  Field(json, "id", open ? "open" : "closed");
  Field(json, "title",
        (open ? "Open list (" : "Closed list (") + std::to_string(rows.size()) + ")");
  Field(json, "note", open ? NextText(content) : "");
  if (open && content.Next) json += "\"scrollTo\":" + std::to_string(content.Next->Row) + ",";
  Columns(json, names);
  json += "\"rows\":[";
  Table table(json);
  for (std::size_t index = 0; index < rows.size(); ++index) {
    const ListRow& row = rows[index];
    table.BeginRow(LookOf(content, row, open, index), SelectRequest(row.Cell));
    table.Cell(row.Insertion);
    table.Cell(CellText(row.Cell));
    table.Cell(row.F);
    table.Cell(row.G);
    table.Cell(row.H);
    table.Cell(CellText(row.Parent));
    if (open) {
      table.Cell(IsNextRow(content, index) ? std::string_view(content.Next->Reason) : "");
    } else {
      table.Cell(row.Origin ? OriginWord(*row.Origin) : "");
    }
    table.EndRow();
  }
  json += "]},";
}

void TextSection(std::string& json, std::string_view id, std::string_view title,
                 std::string_view text) {
  json += '{';
  Field(json, "id", id);
  Field(json, "title", title);
  json += "\"text\":" + JsonString(text) + "},";
}

std::string OptionalCost(const std::optional<std::int32_t>& cost) {
  return cost ? std::to_string(*cost) : "none";
}

void ComparisonSection(std::string& json, const InspectorContent& content) {
  constexpr std::array<std::string_view, 9> names = {"Heuristic", "Directions", "Result",
                                                     "NodeCount", "Closed",     "PathLength",
                                                     "Cost",      "Optimum",    "Verdict"};
  json += '{';
  Field(json, "id", "comparison");
  Field(json, "title", "All combinations on this map (click a row to search with it)");
  Columns(json, names);
  json += "\"rows\":[";
  Table table(json);
  if (content.HasComparison) {
    for (const ComparisonRow& row : content.Comparison) {
      const bool current =
          row.Heuristic == content.HeuristicMode && row.Directions == content.DirectionMode;
      table.BeginRow(current ? "current" : "", "choose " + std::to_string(row.Heuristic) + " " +
                                                   std::to_string(row.Directions));
      table.Cell(HeuristicName(row.Heuristic));
      table.Cell(DirectionsName(row.Directions));
      table.Cell(row.Result);
      table.Cell(row.NodeCount);
      table.Cell(row.ClosedCount);
      table.Cell(row.PathLength);
      table.Cell(row.PathCost);
      table.Cell(OptionalCost(row.Optimum));
      table.Cell(VerdictWord(row.Kind));
      table.EndRow();
    }
  }
  json += "]},";
}

}  // namespace

std::string InspectorPanelDocument(const InspectorContent& content, std::uint32_t parts) {
  std::string json = "{";
  if ((parts & InspectorPartReplay) != 0) {
    json += "\"replay\":{";
    Field(json, "state", StateText(content.Shown, content.Last));
    Field(json, "play", content.Playing ? "Pause" : "Play");
    json += "\"shown\":" + std::to_string(content.Shown) +
            ",\"last\":" + std::to_string(content.Last) + "},";
  }
  json += "\"sections\":[";
  if ((parts & InspectorPartSearch) != 0) TextSection(json, "verdict", "", content.VerdictText);
  if ((parts & InspectorPartLists) != 0 || (parts & InspectorPartCell) != 0) {
    // The rows' looks follow the selected cell, so a new selection redraws the lists.
    ListSection(json, content, true);
    ListSection(json, content, false);
  }
  if ((parts & InspectorPartCell) != 0) {
    TextSection(json, "cell", "Cell under the pointer", content.CellText);
  }
  if ((parts & InspectorPartSearch) != 0) ComparisonSection(json, content);
  if (json.back() == ',') json.pop_back();
  json += "]}";
  return json;
}

}  // namespace quillfen
