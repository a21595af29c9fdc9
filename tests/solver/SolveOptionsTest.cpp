#include "solver/SolveOptions.h"

#include <gtest/gtest.h>

namespace quillfen {
namespace {

struct GoodLine {
  std::vector<std::string> arguments;
  std::string mapPath;
  std::int64_t repeat;
};

TEST(SolveOptions, ReadsTheMapAndTheRepeatCountInAnyOrder) {
  for (const GoodLine& line : {
           GoodLine{{"a.map"}, "a.map", 1},
           GoodLine{{"a.map", "--repeat", "250"}, "a.map", 250},
           GoodLine{{"--repeat", "1", "b.map"}, "b.map", 1},
       }) {
    const ParsedOptions parsed = ParseOptions(line.arguments);
    EXPECT_EQ(parsed.error, "") << line.arguments.size();
    EXPECT_EQ(parsed.options.mapPath, line.mapPath);
    EXPECT_EQ(parsed.options.repeat, line.repeat);
  }
}

TEST(SolveOptions, ReadsThePictureAndItsSceneOptions) {
  const ParsedOptions none = ParseOptions({"a.map", "--png", "a.png"});
  EXPECT_EQ(none.error, "");
  EXPECT_EQ(none.options.pngPath, "a.png");
  EXPECT_FALSE(none.options.showGrid || none.options.showLines || none.options.showValues);

  const ParsedOptions all =
      ParseOptions({"--values", "a.map", "--grid", "--png", "b.png", "--lines"});
  EXPECT_EQ(all.error, "");
  EXPECT_EQ(all.options.pngPath, "b.png");
  EXPECT_TRUE(all.options.showGrid);
  EXPECT_TRUE(all.options.showLines);
  EXPECT_TRUE(all.options.showValues);
}

struct BadLine {
  std::vector<std::string> arguments;
  std::string complaint;
};

TEST(SolveOptions, RefusesBadCommandLines) {
  for (const BadLine& line : {
           BadLine{{}, "no map file"},
           BadLine{{"a.map", "b.map"}, "only one map file"},
           BadLine{{"a.map", "--picture"}, "unknown option '--picture'"},
           BadLine{{"a.map", "--png"}, "--png needs a value FILE"},
           BadLine{{"a.map", "--png", ""}, "--png needs a file name"},
           BadLine{{"a.map", "--grid"}, "need --png FILE"},
           BadLine{{"a.map", "--values", "--lines"}, "need --png FILE"},
           BadLine{{"a.map", "--repeat"}, "--repeat needs a value"},
           BadLine{{"a.map", "--repeat", "0"}, "positive number, not '0'"},
           BadLine{{"a.map", "--repeat", "-4"}, "positive number, not '-4'"},
           BadLine{{"a.map", "--repeat", "3x"}, "positive number, not '3x'"},
           BadLine{{"a.map", "--repeat", ""}, "positive number, not ''"},
           BadLine{{"a.map", "--repeat", "99999999999999999999"}, "positive number"},
       }) {
    const ParsedOptions parsed = ParseOptions(line.arguments);
    EXPECT_NE(parsed.error.find(line.complaint), std::string::npos)
        << "'" << parsed.error << "' lacks '" << line.complaint << "'";
  }
}

}  // namespace
}  // namespace quillfen
