#include "exports/WorksheetText.h"

#include <initializer_list>
#include <string_view>
#include <vector>

#include "core/Search.h"
#include "exports/SearchWords.h"

namespace quillfen {
namespace {

// Where an offer leaves or makes an open record, it has the record's values.
bool HasValues(const OfferRecord& offer) {
  return offer.Outcome == OfferOutcome::NewRecord || offer.Outcome == OfferOutcome::MovedIn ||
         offer.Outcome == OfferOutcome::NotCheaper;
}

bool GivesParent(const OfferRecord& offer) {
  return offer.Outcome == OfferOutcome::NewRecord || offer.Outcome == OfferOutcome::MovedIn;
}

std::int32_t StepCost(const OfferRecord& offer, CellRef from) {
  return offer.Cell.X != from.X && offer.Cell.Y != from.Y ? DiagonalCost : StraightCost;
}

// The columns of one item after its state, section, index and cell; empty texts for none.
struct Values {
  std::string insertion, f, g, h, parentX, parentY, how;
};

Values ValuesOf(const ListRow& record) {
  Values values{std::to_string(record.Insertion),
                std::to_string(record.F),
                std::to_string(record.G),
                std::to_string(record.H),
                "",
                "",
                ""};
  if (record.Parent.Valid()) {
    values.parentX = std::to_string(record.Parent.X);
    values.parentY = std::to_string(record.Parent.Y);
  }
  if (record.Origin) values.how = ClosedOriginWord(*record.Origin);
  return values;
}

Values ValuesOf(const OfferRecord& offer, CellRef parent) {
  Values values;
  if (HasValues(offer)) {
    values.insertion = std::to_string(offer.Insertion);
    values.f = std::to_string(offer.G + offer.H);
    values.g = std::to_string(offer.G);
    values.h = std::to_string(offer.H);
  }
  if (GivesParent(offer)) {
    values.parentX = std::to_string(parent.X);
    values.parentY = std::to_string(parent.Y);
  }
  values.how = OfferOutcomeWords(offer);
  return values;
}

// A field as RFC 4180 has it: quoted, with its quotes doubled, when it holds a comma or quote.
std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

void AppendCsvRow(std::int64_t state, std::string_view section, std::size_t index, CellRef cell,
                  const Values& values, SheetStyle style, std::string& out) {
  out += std::to_string(state) + ',' + std::string(section) + ',' + std::to_string(index) + ',';
  const Values shown = style.Blank ? Values{} : values;
  out += shown.insertion + ',' + std::to_string(cell.X) + ',' + std::to_string(cell.Y) + ',' +
         shown.f + ',' + shown.g + ',' + shown.h + ',' + shown.parentX + ',' + shown.parentY + ',' +
         CsvField(shown.how) + '\n';
}

void AppendTableRow(std::initializer_list<std::string_view> cells, std::string& out) {
  out += '|';
  for (const std::string_view cell : cells) {
    out += ' ';
    out += cell;
    out += " |";
  }
  out += '\n';
}

void AppendTableHead(std::initializer_list<std::string_view> names, std::string& out) {
  AppendTableRow(names, out);
  out += '|';
  for (std::size_t i = 0; i < names.size(); ++i) out += "---|";
  out += '\n';
}

std::string ParentWords(const Values& values) {
  return values.parentX.empty() ? "" : "(" + values.parentX + ", " + values.parentY + ")";
}

std::string ParentCell(const ListRow& record, SheetStyle style) {
  if (style.Blank) return "";
  return record.Parent.Valid() ? CellWords(record.Parent) : "-";
}

void AppendRecordTable(const std::vector<ListRow>& records, bool closed, SheetStyle style,
                       std::string& out) {
  if (records.empty()) {
    out += "(empty)\n\n";
    return;
  }
  if (closed) {
    AppendTableHead({"#", "insertion", "cell", "F", "G", "H", "parent", "how"}, out);
  } else {
    AppendTableHead({"#", "insertion", "cell", "F", "G", "H", "parent"}, out);
  }
  for (std::size_t i = 0; i < records.size(); ++i) {
    const ListRow& record = records[i];
    const Values values = style.Blank ? Values{} : ValuesOf(record);
    const std::string index = std::to_string(i);
    const std::string cell = CellWords(record.Cell);
    const std::string parent = ParentCell(record, style);
    if (closed) {
      AppendTableRow(
          {index, values.insertion, cell, values.f, values.g, values.h, parent, values.how}, out);
    } else {
      AppendTableRow({index, values.insertion, cell, values.f, values.g, values.h, parent}, out);
    }
  }
  out += '\n';
}

}  // namespace

std::string CsvSheetHeader() {
  return "state,section,index,insertion,x,y,f,g,h,parent_x,parent_y,how\n";
}

void AppendCsvSheet(const StateSheet& sheet, SheetStyle style, std::string& out) {
  AppendCsvRow(sheet.State, "expanded", 0, sheet.Expanded.Cell, ValuesOf(sheet.Expanded), style,
               out);
  for (std::size_t i = 0; i < sheet.Offers.size(); ++i) {
    const OfferRecord& offer = sheet.Offers[i];
    AppendCsvRow(sheet.State, "offer", i, offer.Cell, ValuesOf(offer, sheet.Expanded.Cell), style,
                 out);
  }
  for (std::size_t i = 0; i < sheet.Open.size(); ++i) {
    AppendCsvRow(sheet.State, "open", i, sheet.Open[i].Cell, ValuesOf(sheet.Open[i]), style, out);
  }
  for (std::size_t i = 0; i < sheet.Closed.size(); ++i) {
    AppendCsvRow(sheet.State, "closed", i, sheet.Closed[i].Cell, ValuesOf(sheet.Closed[i]), style,
                 out);
  }
}

std::string MarkdownSheetHeading(const std::string& title, const AppState& state,
                                 std::int64_t lastState, SheetStyle style) {
  std::string text = "# A* search: " + title + "\n\n";
  text += "Heuristic " + std::string(HeuristicWord(state.HeuristicMode)) + ", directions " +
          std::string(DirectionsWord(state.DirectionMode)) + ", start " +
          CellWords({state.StartX, state.StartY}) + ", target " +
          CellWords({state.TargetX, state.TargetY}) + ", cell size " +
          std::to_string(state.FieldSize) + " (" + std::to_string(state.Columns) + " x " +
          std::to_string(state.Rows) + " cells). The search has states 0 to " +
          std::to_string(lastState) +
          ": state 0 right after the start was expanded, state k after the k-th node chosen "
          "from the open list was expanded.\n\n";
  text += style.Blank ? "Fill in the values of each state.\n\n"
                      : "Answer key: every value as the search has it.\n\n";
  return text;
}

void AppendMarkdownSheet(const StateSheet& sheet, SheetStyle style, std::string& out) {
  out += "## State " + std::to_string(sheet.State) + "\n\n";
  const ListRow& expanded = sheet.Expanded;
  const Values node = style.Blank ? Values{} : ValuesOf(expanded);
  out += "Node expanded:\n\n";
  AppendTableHead({"insertion", "cell", "F", "G", "H", "parent", "how"}, out);
  AppendTableRow({node.insertion, CellWords(expanded.Cell), node.f, node.g, node.h,
                  ParentCell(expanded, style), node.how},
                 out);
  out += "\nIts offers, in the order made:\n\n";
  if (sheet.Offers.empty()) {
    out += "(none)\n\n";
  } else {
    AppendTableHead({"#", "cell", "step", "outcome", "insertion", "F", "G", "H", "parent"}, out);
    for (std::size_t i = 0; i < sheet.Offers.size(); ++i) {
      const OfferRecord& offer = sheet.Offers[i];
      const Values values = style.Blank ? Values{} : ValuesOf(offer, sheet.Expanded.Cell);
      AppendTableRow(
          {std::to_string(i), CellWords(offer.Cell), std::to_string(StepCost(offer, expanded.Cell)),
           values.how, values.insertion, values.f, values.g, values.h, ParentWords(values)},
          out);
    }
    out += '\n';
  }
  out += "Open list after the step:\n\n";
  AppendRecordTable(sheet.Open, false, style, out);
  out += "Closed list after the step:\n\n";
  AppendRecordTable(sheet.Closed, true, style, out);
}

}  // namespace quillfen
