#include "solver/Scenarios.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "platform/qt/CommandLineParser.h"
#include "solver/Solve.h"
#include "tests/solver/TempFiles.h"

namespace quillfen {
namespace {

// 6 x 4 cells; the right column is walled off from the rest.
const std::string Room =
    "type octile\nheight 4\nwidth 6\nmap\n"
    "....@.\n"
    "....@.\n"
    "..T.@.\n"
    "....@G\n";

struct SolverRun {
  int status;
  std::string out;
  std::string err;
};

SolverRun Solve(const std::vector<std::string>& arguments) {
  std::ostringstream out, err;
  const int status = RunSolve(arguments, out, err, {&ParseCommandLine, {}});
  return {status, out.str(), err.str()};
}

TEST(Scenarios, EachLineRunsOnItsMapWithItsStartAndGoal) {
  const TempFile map("room.map", Room);
  const TempFile scen("room.map.scen",
                      "version 1\n"
                      "0\troom.map\t6\t4\t0\t0\t3\t3\t3.41421356\n"
                      "\n"
                      "1\tmaps/room.map\t6\t4\t0\t0\t5\t3\t-1\n"  // found by its name alone
                      "2\troom.map\t6\t4\t3\t0\t0\t0\t3\n");
  const SolverRun run = Solve({"--scen", scen.Path()});
  ASSERT_EQ(run.status, SolveSucceeded) << run.err;
  EXPECT_EQ(run.err, "");
  std::istringstream lines(run.out);
  std::vector<std::string> got;
  for (std::string line; std::getline(lines, line);) got.push_back(line);
  ASSERT_EQ(got.size(), 3u) << run.out;
  // (0,0) to (3,3) past the wall 'T' at (2,2), which no diagonal may cut, and with no
  // diagonal out of row or column 0: straight steps only.
  EXPECT_TRUE(got[0].starts_with("scen 1 result 1 nodecount ")) << got[0];
  EXPECT_TRUE(got[0].ends_with(" pathcost 60 optimalcost 60 length 3.41421356")) << got[0];
  EXPECT_TRUE(got[1].starts_with("scen 2 result 0 ")) << got[1];
  EXPECT_TRUE(got[1].ends_with(" pathcost 0 optimalcost none length -1")) << got[1];
  EXPECT_TRUE(got[2].ends_with(" pathcost 30 optimalcost 30 length 3")) << got[2];
}

TEST(Scenarios, MapsComeFromTheNamedFolderAndPatternsFromTheCommandLine) {
  const TempFile map("maps/room.map", Room);
  const TempFile scen("elsewhere/room.scen", "0 room.map 6 4 0 0 3 3 4.24\n");
  const std::string folder = (TempFile::Folder() / "maps").string();
  const SolverRun eight = Solve({"--scen", scen.Path(), "--map-dir", folder, "--directions", "0"});
  ASSERT_EQ(eight.status, SolveSucceeded) << eight.err;
  // With corner cutting the diagonal past the wall at (2,2) is allowed: 14 + 14 + 10 + 10.
  EXPECT_NE(eight.out.find(" optimalcost 48 "), std::string::npos) << eight.out;
  const SolverRun four = Solve({"--scen", scen.Path(), "--map-dir", folder, "--directions", "2"});
  EXPECT_NE(four.out.find(" optimalcost 60 "), std::string::npos) << four.out;
  const SolverRun beside = Solve({"--scen", scen.Path()});
  EXPECT_EQ(beside.status, SolveBadInput);
  EXPECT_EQ(beside.out, "");
}

TEST(Scenarios, BadScenariosNameTheFileAndLine) {
  const TempFile map("room.map", Room);
  struct Case {
    const char* what;
    std::string text;
    std::string error;  // after "SCEN:"
  };
  const std::vector<Case> cases = {
      {"empty", "",
       "1: no scenarios (bucket, map, width, height, start x, start y, goal x, "
       "goal y, optimal length)"},
      {"eight fields", "version 1\n0 room.map 6 4 0 0 3 3\n",
       "2: expected 9 fields (bucket, map, width, height, start x, start y, goal x, goal y, "
       "optimal length), found 8"},
      {"not a number", "0 room.map 6 4 0 x 3 3 1\n", "1: the start y is not a number 0 or more"},
      {"negative", "0 room.map 6 4 0 0 -3 3 1\n", "1: the goal x is not a number 0 or more"},
      {"other size", "0 room.map 6 5 0 0 3 3 1\n",
       "1: the scenario gives its map as 6 x 5 cells, but " + map.Path() + " has 6 x 4"},
      {"goal outside", "0 room.map 6 4 0 0 6 3 1\n",
       "1: the goal 6 3 lies outside the 6 x 4 cells of the map that fit the grid"},
      {"no map", "0 room.map 6 4 0 0 3 3 1\n1 none.map 6 4 0 0 3 3 1\n",
       "2: cannot find the map 'none.map' in " + TempFile::Folder().string()},
      {"escape in the map's name", "0 \x1b[2J.map 6 4 0 0 3 3 1\n",
       "1: cannot find the map '\\x1b[2J.map' in " + TempFile::Folder().string()},
      {"escape in the length", "0 room.map 6 4 0 0 3 3 1\x1b\n",
       "1: the optimal length holds the byte \\x1b"},
  };
  for (const Case& c : cases) {
    const TempFile scen("bad.scen", c.text);
    const SolverRun run = Solve({"--scen", scen.Path()});
    EXPECT_EQ(run.status, SolveBadInput) << c.what;
    EXPECT_EQ(run.out, "") << c.what;
    EXPECT_EQ(run.err, scen.Path() + ":" + c.error + "\n") << c.what;
  }
}

TEST(Scenarios, ABadMapIsNamedByItsOwnLine) {
  const TempFile map("broken.map", "type octile\nheight 2\nwidth 3\nmap\n...\n");
  const TempFile scen("broken.scen", "0 broken.map 3 2 0 0 1 1 1\n");
  const SolverRun run = Solve({"--scen", scen.Path()});
  EXPECT_EQ(run.status, SolveBadInput);
  EXPECT_EQ(run.err, map.Path() + ":6: expected 2 rows of the map, found 1\n");
}

}  // namespace
}  // namespace quillfen
