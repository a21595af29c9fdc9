#include "inspector/web/InspectorPanelDocument.h"

#include <span>
#include <string_view>
#include <vector>

#include "inspector/InspectorTableCells.h"
#include "inspector/InspectorWindow.h"
#include "inspector/InspectorWording.h"
#include "inspector/OverlayLegend.h"
#include "inspector/web/InspectorRequests.h"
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
  void Cells(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) Cell(text);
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

void FieldOfWindows1252(std::string& json, std::string_view name, std::string_view text) {
  json += JsonString(name);
  json += ':';
  json += JsonStringOfWindows1252(text);
  json += ',';
}

void Columns(std::string& json, std::span<const std::string> names) {
  json += "\"columns\":[";
  for (std::size_t column = 0; column < names.size(); ++column) {
    if (column > 0) json += ',';
    json += JsonString(names[column]);
  }
  json += "],";
}

std::string CellRequest(std::string_view verb, CellRef cell) {
  return std::string(verb) + " " + std::to_string(cell.X) + " " + std::to_string(cell.Y);
}

bool IsNextRow(const InspectorContent& content, std::size_t row) {
  return content.Next && content.Next->Row == row;
}

// The row colours of the desktop's tables: the selected cell's rows, the next choice in the
// open list, the chosen node's record in the closed list.
std::string_view ColourOf(const InspectorContent& content, const ListRow& row, bool open,
                          std::size_t index) {
  if (content.Selected.Valid() && row.Cell == content.Selected) return "selected";
  if (open) return IsNextRow(content, index) ? "next" : "";
  const bool chosen =
      content.Chosen.Valid() && row.Cell == content.Chosen && row.Origin == ClosedOrigin::Chosen;
  return chosen ? "chosen" : "";
}

// The desktop's type faces of the step: a row that entered at the shown state is bold, a
// record the step reached more cheaply and moved in also italic.
std::string_view StepMarkOf(const InspectorContent& content, bool open, std::size_t index) {
  const StepDetail& step = content.Step;
  if (open) return EnteredOpen(step, index) ? "entered" : "";
  if (MovedInAtStep(step, content.Closed, index)) return "entered movedin";
  return EnteredClosed(step, index) ? "entered" : "";
}

std::string LookOf(const InspectorContent& content, const ListRow& row, bool open,
                   std::size_t index) {
  std::string look(ColourOf(content, row, open, index));
  const std::string_view mark = StepMarkOf(content, open, index);
  if (!look.empty() && !mark.empty()) look += ' ';
  look += mark;
  return look;
}

void ListSection(std::string& json, const InspectorContent& content, bool open) {
  const InspectorTable table = open ? InspectorTable::Open : InspectorTable::Closed;
  const std::vector<ListRow>& rows = open ? content.Open : content.Closed;
  json += '{';
  Field(json, "id", open ? "open" : "closed");
  Field(json, "title", ListTitle(open, rows.size()));
  FieldOfWindows1252(json, "note", open ? NextChoiceSentence(content) : "");
  if (open && content.Next) json += "\"scrollTo\":" + std::to_string(content.Next->Row) + ",";
  Columns(json, TableColumns(table));
  json += "\"rows\":[";
  Table rowsOut(json);
  for (std::size_t index = 0; index < rows.size(); ++index) {
    const ListRow& row = rows[index];
    // A click on an open record is a guess while predicting, as on the desktop.
    rowsOut.BeginRow(LookOf(content, row, open, index),
                     CellRequest(open ? "pick" : "select", row.Cell));
    rowsOut.Cells(TableRowCells(content, table, index));
    rowsOut.EndRow();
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

void ComparisonSection(std::string& json, const InspectorContent& content) {
  json += '{';
  Field(json, "id", "comparison");
  Field(json, "title", ComparisonTitle);
  Columns(json, TableColumns(InspectorTable::Comparison));
  json += "\"rows\":[";
  Table rowsOut(json);
  const std::size_t count = TableRowCount(content, InspectorTable::Comparison);
  for (std::size_t index = 0; index < count; ++index) {
    const ComparisonRow& row = content.Comparison[index];
    const bool current =
        row.Heuristic == content.HeuristicMode && row.Directions == content.DirectionMode;
    rowsOut.BeginRow(current ? "current" : "", "choose " + std::to_string(row.Heuristic) + " " +
                                                   std::to_string(row.Directions));
    rowsOut.Cells(TableRowCells(content, InspectorTable::Comparison, index));
    rowsOut.EndRow();
  }
  json += "]},";
}

// The buttons that save the search as the desktop's inspector does, under its words.
void ExportSection(std::string& json) {
  json += '{';
  Field(json, "id", "exports");
  json += "\"buttons\":[";
  for (std::size_t i = 0; i < InspectorExports.size(); ++i) {
    if (i > 0) json += ',';
    json += "[" + JsonString(ExportButtonText(InspectorExports[i])) + "," +
            JsonString(ExportRequest(InspectorExports[i])) + ",true]";
  }
  json += "]},";
}

// The offers of the step into the shown state, numbered as the desktop's step panel lists
// them, under its heading.
void StepSection(std::string& json, const StepDetail& step) {
  json += '{';
  Field(json, "id", "step");
  FieldOfWindows1252(json, "title", step.Shown ? StepHeading(step) : std::string(NoStepHeading));
  Field(json, "note", StepNote);
  std::string lines;
  for (std::size_t i = 0; step.Shown && i < step.Offers.size(); ++i) {
    if (i > 0) lines += '\n';
    lines += std::to_string(i + 1) + ". " + OfferLine(step.Offers[i]);
  }
  json += "\"text\":" + JsonStringOfWindows1252(lines) + "},";
}

// A check box of a section: its label (the desktop's, without the shortcut's mark), the
// request it sends with " 1" or " 0" appended, whether it is ticked (left as the page has it
// when none) and whether it may be used.
void Switch(std::string& json, std::string_view label, std::string_view request,
            std::optional<bool> on, bool enabled, std::string_view tip = {}) {
  json +=
      "[" + JsonStringOfWindows1252(WithoutShortcutMark(label)) + "," + JsonString(request) + ",";
  json += on ? (*on ? "true" : "false") : "null";
  json += enabled ? ",true," : ",false,";
  json += JsonStringOfWindows1252(tip) + "]";
}

// The records the step inserts, each with its F, G and H to be typed; "key" changes when
// other records are asked, so the page keeps what is being typed until then.
void AskedEntries(std::string& json, const PredictView& view) {
  std::string key;
  json += R"j("entries":{"columns":[)j";
  for (std::size_t i = 0; i < PredictEntryColumns.size(); ++i) {
    if (i > 0) json += ',';
    json += JsonStringOfWindows1252(PredictEntryColumns[i]);
  }
  json += R"j(],"rows":[)j";
  for (std::size_t i = 0; i < view.Asked.size(); ++i) {
    const AskedRecord& record = view.Asked[i];
    if (i > 0) json += ',';
    json += "[" + JsonString("#" + std::to_string(record.Insertion)) + "," +
            JsonString(CellText(record.Cell)) + "]";
    key += std::to_string(record.Insertion) + " ";
  }
  json += R"j(],"key":)j" + JsonString(key) + R"j(,"button":)j" +
          JsonStringOfWindows1252(CheckLabel) + R"j(,"request":"check"},)j";
}

void PredictSection(std::string& json, const PredictView& view) {
  json += '{';
  Field(json, "id", "predict");
  json += "\"switches\":[";
  Switch(json, PredictSwitchLabel, "predict", view.On, true);
  json += ',';
  Switch(json, ValuesSwitchLabel, "values", view.AsksValues, view.On);
  json += R"j(],"buttons":[[)j" + JsonStringOfWindows1252(StartAgainLabel) +
          R"j(,"start-again",)j" + std::string(view.On ? "true" : "false") + "]],";
  Field(json, "score", view.On ? view.Score : "");
  if (view.On && view.AwaitingValues) AskedEntries(json, view);
  FieldOfWindows1252(json, "note", view.On ? view.Prompt : "");
  json += "\"text\":" + JsonStringOfWindows1252(view.On ? view.Answer : "") + "},";
}

// The switches of the reasons drawn over the scene, and the legend of every mark it carries.
// The page keeps the boxes as they were clicked, as the desktop's do.
void OverlaySection(std::string& json) {
  json += '{';
  Field(json, "id", "overlays");
  Field(json, "title", OverlaysTitle);
  json += "\"switches\":[";
  Switch(json, TiesSwitchLabel, "overlay ties", std::nullopt, true, TiesSwitchTip);
  json += ',';
  Switch(json, OverestimatesSwitchLabel, "overlay overestimates", std::nullopt, true,
         OverestimatesSwitchTip);
  json += ',';
  Switch(json, NoPathSwitchLabel, "overlay no-path", std::nullopt, true, NoPathSwitchTip);
  json += R"j(],"legend":[)j";
  const std::vector<LegendLine> lines = MarkLegendLines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const LegendLine& line = lines[i];
    if (i > 0) json += ',';
    json += "[" + std::to_string(line.Red) + "," + std::to_string(line.Green) + "," +
            std::to_string(line.Blue) + "," + JsonStringOfWindows1252(line.ColourName) + "," +
            JsonStringOfWindows1252(line.Meaning) + "]";
  }
  json += "]},";
}

// The step buttons' words in the bar's order, as the desktop's buttons show them.
void StepWords(std::string& json) {
  json += "\"steps\":[";
  for (std::size_t i = 0; i < ReplaySteps.size(); ++i) {
    if (i > 0) json += ',';
    json += JsonStringOfWindows1252(ReplaySteps[i].Words);
  }
  json += "],";
}

// The speed box's choices, each its words and its states per second, and the one it starts
// at: the desktop's.
void SpeedChoices(std::string& json) {
  json += "\"speeds\":[";
  for (std::size_t i = 0; i < ReplaySpeeds.size(); ++i) {
    if (i > 0) json += ',';
    json += "[" + JsonStringOfWindows1252(SpeedText(ReplaySpeeds[i])) + "," +
            std::to_string(ReplaySpeeds[i]) + "]";
  }
  json += "],\"speed\":" + std::to_string(DefaultReplaySpeedIndex) + ",";
}

}  // namespace

std::string InspectorPanelDocument(const InspectorContent& content, std::uint32_t parts) {
  std::string json = "{";
  if ((parts & InspectorPartReplay) != 0) {
    json += "\"replay\":{";
    if (parts == InspectorPartAll) {
      StepWords(json);
      SpeedChoices(json);
    }
    Field(json, "state", StateText(content.Shown, content.Last));
    Field(json, "play", PlayButtonWord(content.Playing));
    json += "\"shown\":" + std::to_string(content.Shown) +
            ",\"last\":" + std::to_string(content.Last) + "},";
  }
  json += "\"sections\":[";
  if ((parts & (InspectorPartSearch | InspectorPartOverlays)) != 0) {
    json += '{';
    Field(json, "id", "verdict");
    Field(json, "title", "");
    json += "\"text\":" + JsonStringOfWindows1252(ShownVerdict(content)) + "},";
  }
  if ((parts & InspectorPartOverlays) != 0) OverlaySection(json);
  if ((parts & InspectorPartLists) != 0 || (parts & InspectorPartCell) != 0) {
    // The rows' looks follow the selected cell, so a new selection redraws the lists.
    ListSection(json, content, true);
    ListSection(json, content, false);
  }
  if ((parts & InspectorPartLists) != 0) StepSection(json, content.Step);
  if ((parts & InspectorPartPredict) != 0) PredictSection(json, content.Predict);
  if ((parts & InspectorPartCell) != 0) {
    TextSection(json, "cell", CellPanelTitle, content.CellText);
  }
  if ((parts & InspectorPartSearch) != 0) {
    ComparisonSection(json, content);
    ExportSection(json);
  }
  if (json.back() == ',') json.pop_back();
  json += "]}";
  return json;
}

}  // namespace quillfen
