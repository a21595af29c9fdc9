#include "solver/Solve.h"

#include "core/World.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace quillfen {
namespace {

const std::string Examples = QUILLFEN_EXAMPLES_DIR;

struct Outcome {
  int status;
  std::vector<std::string> lines;
  std::string err;
};

Outcome Solve(const std::vector<std::string>& arguments,
              const ScenePictureWriter& writePicture = {}) {
  std::ostringstream out;
  std::ostringstream err;
  Outcome outcome{RunSolve(arguments, out, err, writePicture), {}, err.str()};
  std::istringstream text(out.str());
  for (std::string line; std::getline(text, line);) outcome.lines.push_back(line);
  return outcome;
}

std::vector<std::string> Items(const std::string& line) {
  std::vector<std::string> items;
  std::istringstream words(line);
  for (std::string word; words >> word;) items.push_back(word);
  return items;
}

TEST(Solve, PrintsTheDefaultSearchInSixLines) {
  const Outcome outcome = Solve({Examples + "/default.map"});
  ASSERT_EQ(outcome.status, SolveSucceeded);
  EXPECT_EQ(outcome.err, "");
  ASSERT_EQ(outcome.lines.size(), 6u);
  EXPECT_EQ(outcome.lines[0], "result 1");
  EXPECT_EQ(outcome.lines[1], "nodecount 68");
  EXPECT_EQ(outcome.lines[2], "pathlength 21");
  const auto path = Items(outcome.lines[3]);
  ASSERT_EQ(path.size(), 22u);
  EXPECT_EQ(path[0], "path");
  EXPECT_EQ(path[1], "22,12");
  EXPECT_EQ(path[21], "2,12");
  const auto closed = Items(outcome.lines[4]);
  ASSERT_EQ(closed.size(), 22u);
  EXPECT_EQ(closed[0], "closed");
  EXPECT_EQ(closed[1], "2,12:0:0:0:-");  // the start has no parent
  // The first step east: G 10, H 10 x 19 + 0, from the start.
  EXPECT_EQ(closed[2], "3,12:200:10:190:2,12");
  const auto open = Items(outcome.lines[5]);
  ASSERT_EQ(open.size(), 49u);
  EXPECT_EQ(open[0], "open");
  // The first record opened: the diagonal (3, 13), G 14, H 10 x 19 + 1.
  EXPECT_EQ(open[1], "3,13:205:14:191:2,12");
}

TEST(Solve, EmptyListsPrintTheirWordAlone) {
  const Outcome outcome = Solve({Examples + "/walled-in.map"});
  ASSERT_EQ(outcome.status, SolveSucceeded);
  EXPECT_EQ(outcome.lines, (std::vector<std::string>{"result 0", "nodecount 0", "pathlength 0",
                                                     "path", "closed 5,5:0:0:0:-", "open"}));
}

TEST(Solve, RepeatedSearchesPrintTheOutcomeOnce) {
  const Outcome once = Solve({Examples + "/target-moved.map"});
  const Outcome many = Solve({"--repeat", "7", Examples + "/target-moved.map"});
  ASSERT_EQ(many.status, SolveSucceeded);
  EXPECT_EQ(many.lines, once.lines);
  EXPECT_EQ(once.lines[3], "path 2,23 1,22 0,22 0,21 0,20");
}

TEST(Solve, BadInputGivesOneLineAndStatusTwo) {
  const std::string missing = Examples + "/missing.map";
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {missing}, {Examples + "/default.map", "--repeat", "0"}, {}, {Examples}}) {
    const Outcome outcome = Solve(arguments);
    EXPECT_EQ(outcome.status, SolveBadInput);
    EXPECT_TRUE(outcome.lines.empty());
    ASSERT_FALSE(outcome.err.empty());
    EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
  }
  EXPECT_EQ(Solve({missing}).err, missing + ": cannot read the file\n");
}

// What the picture writer saw of the world when the solver asked for the picture.
struct PictureRequest {
  int calls = 0;
  std::string path;
  std::int64_t showGrid = -1, showLines = -1, showValues = -1, nodeCount = -1;
};

ScenePictureWriter Recording(PictureRequest& request, bool succeed) {
  return [&request, succeed](World& world, const std::string& path, std::string& error) {
    ++request.calls;
    request.path = path;
    request.showGrid = world.State.ShowGrid;
    request.showLines = world.State.ShowLines;
    request.showValues = world.State.ShowValues;
    request.nodeCount = world.State.NodeCount;
    if (!succeed) error = "cannot write PNG file " + path + ": denied";
    return succeed;
  };
}

TEST(Solve, DrawsThePictureOfTheSearchWithTheChosenOptions) {
  const std::string map = Examples + "/default.map";
  PictureRequest plain;
  EXPECT_EQ(Solve({map, "--png", "a.png"}, Recording(plain, true)).status, SolveSucceeded);
  EXPECT_EQ(plain.calls, 1);
  EXPECT_EQ(plain.path, "a.png");
  EXPECT_EQ(plain.nodeCount, 68);  // drawn after the search
  EXPECT_EQ(plain.showGrid + plain.showLines + plain.showValues, 0);

  PictureRequest options;
  const Outcome outcome =
      Solve({map, "--png", "b.png", "--grid", "--values"}, Recording(options, true));
  EXPECT_EQ(outcome.lines.front(), "result 1");
  EXPECT_EQ(options.showGrid, 1);
  EXPECT_EQ(options.showLines, 0);
  EXPECT_EQ(options.showValues, 1);

  PictureRequest unasked;
  Solve({map}, Recording(unasked, true));
  EXPECT_EQ(unasked.calls, 0);
}

TEST(Solve, UnwritablePictureGivesOneLineAndStatusTwo) {
  PictureRequest request;
  const Outcome failed =
      Solve({Examples + "/default.map", "--png", "/no/such/dir/a.png"}, Recording(request, false));
  EXPECT_EQ(failed.status, SolveBadInput);
  EXPECT_TRUE(failed.lines.empty());
  EXPECT_EQ(failed.err, "quillfen-solve: cannot write PNG file /no/such/dir/a.png: denied\n");

  const Outcome noWriter = Solve({Examples + "/default.map", "--png", "a.png"});
  EXPECT_EQ(noWriter.status, SolveBadInput);
  EXPECT_EQ(noWriter.err, "quillfen-solve: this build cannot draw pictures (--png)\n");
}

}  // namespace
}  // namespace quillfen
