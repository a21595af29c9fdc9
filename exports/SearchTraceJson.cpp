#include "exports/SearchTraceJson.h"

#include <cstdio>
#include <memory>
#include <string_view>

#include "core/WorldCopy.h"
#include "exports/ExportFile.h"
#include "exports/SearchWords.h"
#include "exports/StateSheet.h"
#include "render/ReplayMarks.h"
#include "render/SceneColours.h"

namespace quillfen {
namespace {

std::string Hex(Colour colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.Red(), colour.Green(), colour.Blue());
  return text;
}

// One view element per event type: the cell as a rectangle of one unit, in the colour the
// window gives it; `clear` says how long it stays.
std::string Views() {
  struct Look {
    std::string_view type;
    Colour fill;
    std::string_view clear;
  };
  const Look looks[] = {
      {"source", StartColour, "false"},
      {"destination", TargetColour, "false"},
      {"generating", OpenLinkColour, "\"closing\""},
      {"expanding", ChosenMarkColour, "true"},
      {"closing", ClosedLinkColour, "false"},
      {"end", PathColour, "false"},
  };
  std::string text =
      "{\"cell\": [{\"$\": \"rect\", \"width\": 1, \"height\": 1, \"x\": \"${{ $.x }}\", "
      "\"y\": \"${{ $.y }}\", \"fill\": \"${{ $.fill }}\", \"clear\": \"${{ $.clear }}\"}],\n"
      "  \"main\": [";
  for (std::size_t i = 0; i < std::size(looks); ++i) {
    if (i > 0) text += ",";
    text += "\n    {\"$\": \"cell\", \"$if\": \"${{ $.type == '" + std::string(looks[i].type) +
            "' }}\", \"fill\": \"" + Hex(looks[i].fill) +
            "\", \"clear\": " + std::string(looks[i].clear) + "}";
  }
  return text + "]}";
}

std::string CellId(CellRef cell) {
  return cell.Valid() ? std::to_string(cell.Y * MapColumns + cell.X) : "null";
}

class TraceEvents {
 public:
  void Add(std::string_view type, CellRef cell, CellRef parent, std::int32_t f, std::int32_t g,
           std::int32_t h, std::string_view extra = {}) {
    text_ += count_++ == 0 ? "\n    " : ",\n    ";
    text_ += "{\"type\": \"" + std::string(type) + "\", \"id\": " + CellId(cell) +
             ", \"pId\": " + CellId(parent) + ", \"x\": " + std::to_string(cell.X) +
             ", \"y\": " + std::to_string(cell.Y) + ", \"f\": " + std::to_string(f) +
             ", \"g\": " + std::to_string(g) + ", \"h\": " + std::to_string(h);
    text_ += extra;
    text_ += "}";
  }

  void AddRecord(std::string_view type, const ListRow& record, std::string_view extra = {}) {
    Add(type, record.Cell, record.Parent, record.F, record.G, record.H, extra);
  }

  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
  std::size_t count_ = 0;
};

std::string How(std::string_view word) {
  return ", \"how\": \"" + std::string(word) + "\"";
}

}  // namespace

std::string SearchTraceJson(const World& world) {
  auto copy = std::make_unique<World>();
  CopySearchInputs(world, *copy);
  const AppState& s = copy->State;
  SearchTrace trace;
  trace.RecordOffers = true;
  const SearchProgress outcome =
      FindPathUntil(*copy, s.StartX, s.StartY, s.TargetX, s.TargetY, NoStop, &trace);
  const StateSheet sheet = SheetOf(VisitedState{outcome.Expansions, *copy, outcome, trace});
  TraceEvents events;
  events.AddRecord("source", sheet.Closed.front());
  events.Add("destination", {s.TargetX, s.TargetY}, {}, 0, 0, 0);
  const ListRow* target = nullptr;
  std::size_t offer = 0;
  std::int64_t expansion = 0;
  for (const ListRow& record : sheet.Closed) {
    if (record.Cell == CellRef{s.TargetX, s.TargetY} && record.Origin != ClosedOrigin::Start) {
      target = &record;
    }
    if (record.Origin == ClosedOrigin::MovedIn) continue;
    events.AddRecord("expanding", record, ", \"state\": " + std::to_string(expansion));
    for (; offer < trace.Offers.size() && trace.Offers[offer].Expansion == expansion; ++offer) {
      const OfferRecord& o = trace.Offers[offer];
      if (o.Outcome == OfferOutcome::NewRecord) {
        events.Add("generating", o.Cell, record.Cell, o.G + o.H, o.G, o.H);
      } else if (o.Outcome == OfferOutcome::MovedIn) {
        events.Add("closing", o.Cell, record.Cell, o.G + o.H, o.G, o.H,
                   How(ClosedOriginWord(ClosedOrigin::MovedIn)));
      }
    }
    events.AddRecord("closing", record, How(ClosedOriginWord(*record.Origin)));
    ++expansion;
  }
  if (outcome.Result == 1 && target != nullptr) events.AddRecord("end", *target);
  return "{\"version\": \"1.4.0\",\n  \"views\": " + Views() + ",\n  \"events\": [" +
         events.Take() + "\n  ]\n}\n";
}

ExportOutcome WriteSearchTrace(const World& world, const std::string& path) {
  return WriteExportFile("trace", path, SearchTraceJson(world));
}

}  // namespace quillfen
