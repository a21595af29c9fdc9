#include "inspector/web/InspectorPanelDocument.h"

#include <gtest/gtest.h>

#include "inspector/InspectorWindow.h"
#include "inspector/web/JsonText.h"

namespace quillfen {
namespace {

TEST(JsonString, EscapesWhatJsonMustAndPassesUtf8) {
  const struct {
    std::string_view text;
    std::string_view json;
  } cases[] = {
      {"", R"("")"},
      {"plain (2, 12)", R"("plain (2, 12)")"},
      {"say \"next\"\\", R"("say \"next\"\\")"},
      {"two\nlines\t\x01", R"("two\nlines\u0009\u0001")"},
      {"Open Map\xE2\x80\xA6", "\"Open Map\xE2\x80\xA6\""},
  };
  for (const auto& [text, json] : cases) EXPECT_EQ(JsonString(text), json) << text;
}

InspectorContent TwoOpenRecords() {
  InspectorContent content;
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
  EXPECT_NE(document.find(R"("title":"Open list (2)")"), std::string::npos);
  EXPECT_NE(document.find(R"("note":"Next choice: #2 (3, 13), lowest F (24)")"), std::string::npos);
  EXPECT_NE(document.find(R"("scrollTo":1)"), std::string::npos);
  EXPECT_NE(document.find(R"(["","select 3 12","1","(3, 12)","30","10","20","(2, 12)",""])"),
            std::string::npos);
  EXPECT_NE(document.find(R"(["next","select 3 13","2","(3, 13)","24","14","10","(2, 12)","lowest F (24)"])"),
            std::string::npos);
  EXPECT_NE(document.find(R"(["selected","select 2 12","0","(2, 12)","20","0","20","-","start"])"),
            std::string::npos);
  EXPECT_NE(document.find(R"("state":"State 1 of 4")"), std::string::npos);
  EXPECT_NE(document.find(R"("text":"Cell (3, 13): free")"), std::string::npos);
}

TEST(InspectorPanelDocument, CarriesOnlyThePartsThatChanged) {
  const InspectorContent content = TwoOpenRecords();
  const std::string replay = InspectorPanelDocument(content, InspectorPartReplay);
  EXPECT_NE(replay.find("\"replay\""), std::string::npos);
  EXPECT_EQ(replay.find("Open list"), std::string::npos);
  const std::string search = InspectorPanelDocument(content, InspectorPartSearch);
  EXPECT_EQ(search.find("\"replay\""), std::string::npos);
  EXPECT_NE(search.find("All combinations on this map"), std::string::npos);
  EXPECT_EQ(InspectorPanelDocument(content, 0), R"({"sections":[]})");
}

}  // namespace
}  // namespace quillfen
