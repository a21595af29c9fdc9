/*
 * Checks both directions of the web panel's traffic: the JSON document made from the inspector's
 * content, and the short text requests that come back from it. Most document tests build the same
 * small content, choose the parts to write with a mask, and look for fragments of the result, so
 * sections they do not mention can change freely. The request tests cover what is accepted and,
 * just as closely, what is refused.
 */
#include "inspector/web/InspectorPanelDocument.h"

#include <gtest/gtest.h>

#include "inspector/InspectorWindow.h"
#include "inspector/web/InspectorRequests.h"
#include "inspector/web/JsonText.h"

namespace quillfen {
namespace {

TEST(JsonString, EscapesWhatJsonMustAndPassesUtf8) {
  const struct {
    std::string_view text;
    std::string_view json;
  } cases[] = {
      {"", R"j("")j"},
      {"plain (2, 12)", R"j("plain (2, 12)")j"},
      {"say \"next\"\\", R"j("say \"next\"\\")j"},
      {"two\nlines\t\x01", R"j("two\nlines\u0009\u0001")j"},
      {"Open Map\xE2\x80\xA6", "\"Open Map\xE2\x80\xA6\""},
  };
  for (const auto& [text, json] : cases) EXPECT_EQ(JsonString(text), json) << text;
}

// The next choice is given as a row index: 1 is the second open row, whose insertion number is 2
// and whose F 24 is the lower. The start record has no parent. The cell text is about another cell
// than the selected one, which shows that the document passes the text on as it stands.
InspectorContent TwoOpenRecords() {
  InspectorContent content;
  content.SearchShown = true;
  content.Shown = 1;
  content.Last = 4;
  content.Open = {{1, {3, 12}, 30, 10, 20, {2, 12}, std::nullopt},
                  {2, {3, 13}, 24, 14, 10, {2, 12}, std::nullopt}};
  content.Closed = {{0, {2, 12}, 20, 0, 20, {}, ClosedOrigin::Start}};
  content.Next = NextChoice{1, "lowest F (24)"};
  content.Selected = {2, 12};
  content.CellText = "Cell (3, 13): free";
  return content;
}

// Each row: its look, the request a click sends, then the desktop's columns.
TEST(InspectorPanelDocument, ListsEveryRecordWithItsLookAndItsClick) {
  const std::string document = InspectorPanelDocument(TwoOpenRecords(), InspectorPartAll);
  EXPECT_NE(document.find(R"j("title":"Open list (2)")j"), std::string::npos);
  // The note counts by insertion number (#2), whereas scrollTo below is the row's index from 0,
  // hence 1 for the same record.
  EXPECT_NE(document.find(R"j("note":"Next choice: #2 (3, 13), lowest F (24)")j"),
            std::string::npos);
  EXPECT_NE(document.find(R"j("scrollTo":1)j"), std::string::npos);
  // The first entry is the look, empty for a plain row, and the second is the request. Open rows
  // send "pick" with their cell and closed rows "select", so the receiver can tell a prediction or
  // choice from a mere look at a cell.
  EXPECT_NE(document.find(R"j(["","pick 3 12","1","(3, 12)","30","10","20","(2, 12)",""])j"),
            std::string::npos);
  EXPECT_NE(document.find(
                R"j(["next","pick 3 13","2","(3, 13)","24","14","10","(2, 12)","lowest F (24)"])j"),
            std::string::npos);
  EXPECT_NE(
      document.find(R"j(["selected","select 2 12","0","(2, 12)","20","0","20","-","start"])j"),
      std::string::npos);
  EXPECT_NE(document.find(R"j("state":"State 1 of 4")j"), std::string::npos);
  EXPECT_NE(document.find(R"j("text":"Cell (3, 13): free")j"), std::string::npos);
}

// A part left out of the mask must leave no trace in the text. With no part at all the document is
// still valid JSON, with an empty list of sections.
TEST(InspectorPanelDocument, CarriesOnlyThePartsThatChanged) {
  const InspectorContent content = TwoOpenRecords();
  const std::string replay = InspectorPanelDocument(content, InspectorPartReplay);
  EXPECT_NE(replay.find("\"replay\""), std::string::npos);
  EXPECT_EQ(replay.find("Open list"), std::string::npos);
  const std::string search = InspectorPanelDocument(content, InspectorPartSearch);
  EXPECT_EQ(search.find("\"replay\""), std::string::npos);
  EXPECT_NE(search.find("All combinations on this map"), std::string::npos);
  EXPECT_EQ(InspectorPanelDocument(content, 0), R"j({"sections":[]})j");
}

// The export buttons in the desktop's words, each sending a request that names its export;
// the speed box's choices come once, with the whole document.
TEST(InspectorPanelDocument, OffersTheDesktopsExportsAndSpeeds) {
  const std::string document = InspectorPanelDocument(TwoOpenRecords(), InspectorPartAll);
  EXPECT_NE(
      document.find(
          R"j({"id":"exports","buttons":[["Save Animation…","export animation",true],["Export Steps…","export steps",true],["Save Trace…","export trace",true]]})j"),
      std::string::npos)
      << document;
  // A round trip through the writer and the reader of requests: a name changed in only one of them
  // would make its button do nothing.
  for (const InspectorExport what : InspectorExports) {
    EXPECT_EQ(ExportAsked(ExportRequest(what)), what) << ExportRequest(what);
  }
  // Pins the two ends of the list of speeds and leaves those between them open.
  EXPECT_NE(document.find(R"j("speeds":[["1 state/s",1],["2 states/s",2],)j"), std::string::npos);
  EXPECT_NE(document.find(R"j(["10000 states/s",10000]],"speed":3)j"), std::string::npos);
  EXPECT_EQ(InspectorPanelDocument(TwoOpenRecords(), InspectorPartReplay).find("speeds"),
            std::string::npos);
}

// In each case a missing table means that the request must be refused.
TEST(InspectorRequests, ReadsExportsAndCopiesAndRefusesAnythingElse) {
  struct Case {
    const char* request;
    std::optional<InspectorTable> table;
    std::vector<std::size_t> rows;
  };
  // No numbers after the table give an empty list of rows, and given numbers keep their order, as
  // in 4 1 7. One bad word refuses the whole request: "copy open 2 x" does not fall back to row 2.
  const std::vector<Case> copies = {
      {"copy open", InspectorTable::Open, {}},
      {"copy closed 4 1 7", InspectorTable::Closed, {4, 1, 7}},
      {"copy comparison 15", InspectorTable::Comparison, {15}},
      {"copy open -1", std::nullopt, {}},
      {"copy open 2 x", std::nullopt, {}},
      {"copy step 1", std::nullopt, {}},
      {"copy", std::nullopt, {}},
      {"export open", std::nullopt, {}},
  };
  for (const Case& c : copies) {
    const std::optional<CopyAsk> ask = CopyAsked(c.request);
    ASSERT_EQ(ask.has_value(), c.table.has_value()) << c.request;
    if (!ask) continue;
    EXPECT_EQ(ask->Table, *c.table) << c.request;
    EXPECT_EQ(ask->Rows, c.rows) << c.request;
  }
  // The export's name must be known and must end the request, so a further word is refused, as are
  // a request for copying and a name without its verb.
  for (const char* refused : {"export", "export gif", "export steps now", "copy open", "steps"}) {
    EXPECT_EQ(ExportAsked(refused), std::nullopt) << refused;
  }
}

}  // namespace
}  // namespace quillfen
