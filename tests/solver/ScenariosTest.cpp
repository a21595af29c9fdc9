#include "solver/Scenarios.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <sstream>

#include "platform/qt/CommandLineParser.h"
#include "solver/ScenarioMaps.h"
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

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// An octile map of two free rows wider than the grid, which the solver searches whole. From
// (0, 0) to (5, 1) on it takes six straight steps, since no diagonal leaves row 0 without
// cutting.
std::string WiderThanTheGrid(std::size_t width = 207) {
  const std::string row(width, '.');
  return "type octile\nheight 2\nwidth " + std::to_string(width) + "\nmap\n" + row + "\n" + row +
         "\n";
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
  EXPECT_TRUE(
      got[0].ends_with(" pathcost 60 optimalcost 60 octilecost 5.41421356 length 3.41421356"))
      << got[0];
  EXPECT_TRUE(got[1].starts_with("scen 2 result 0 ")) << got[1];
  EXPECT_TRUE(got[1].ends_with(" pathcost 0 optimalcost none octilecost none length -1")) << got[1];
  EXPECT_TRUE(got[2].ends_with(" pathcost 30 optimalcost 30 octilecost 3.00000000 length 3"))
      << got[2];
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
  EXPECT_EQ(beside.status, SolveSomeLinesFailed);
  EXPECT_TRUE(beside.out.starts_with("scen 1 skipped cannot find the map 'room.map'"))
      << beside.out;
}

TEST(Scenarios, AMalformedFileRunsNoLine) {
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
      {"bucket not a number", "version 1\n0 room.map 6 4 0 0 3 3 1\nA room.map 6 4 0 0 3 3 1\n",
       "3: the bucket is not a number 0 or more"},
      {"negative", "0 room.map 6 4 0 0 -3 3 1\n", "1: the goal x is not a number 0 or more"},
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

// The scenario file's name, its folder and its map's name are shown as file contents are: an
// escape sequence in any of them would reach the terminal.
TEST(Scenarios, NamesInRefusalsAreShownAsPrintableAscii) {
  const std::string folder = "\x1b]0;owned\x07";
  const std::string shownFolder = (TempFile::Folder() / "\\x1b]0;owned\\x07").string();
  {
    const TempFile map(folder + "/room.map", Room);
    const TempFile scen(folder + "/bad.scen",
                        "0 room.map 6 5 0 0 3 3 1\n0 none.map 6 4 0 0 3 3 1\n");
    EXPECT_EQ(Solve({"--scen", scen.Path()}).out,
              "scen 1 skipped the scenario gives its map as 6 x 5 cells, but " + shownFolder +
                  "/room.map has 6 x 4\nscen 2 skipped cannot find the map 'none.map' in " +
                  shownFolder + "\n");
    const TempFile malformed(folder + "/malformed.scen", "0 room.map 6 4\n");
    EXPECT_EQ(Solve({"--scen", malformed.Path()}).err.rfind(shownFolder + "/malformed.scen:1: ", 0),
              0u);
  }
  std::filesystem::remove(TempFile::Folder() / folder);
}

// A line that cannot run says why in its own place, and the lines after it still run.
TEST(Scenarios, ALineThatCannotRunIsSkippedAndTheRestRun) {
  const TempFile map("room.map", Room);
  const TempFile broken("broken.map", "type octile\nheight 2\nwidth 3\nmap\n...\n");
  const std::string good = "0 room.map 6 4 0 0 3 3 1\n";
  const std::string ran =
      "result 1 nodecount 14 pathcost 60 optimalcost 60 octilecost "
      "5.41421356 length 1\n";
  struct Case {
    const char* what;
    std::string line;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"other size", "0 room.map 6 5 0 0 3 3 1",
       "the scenario gives its map as 6 x 5 cells, but " + map.Path() + " has 6 x 4"},
      {"goal outside", "0 room.map 6 4 0 0 6 3 1",
       "the goal 6 3 lies outside the 6 x 4 cells of the map that fit the grid"},
      {"no map", "1 none.map 6 4 0 0 3 3 1",
       "cannot find the map 'none.map' in " + TempFile::Folder().string()},
      {"escape in the map's name", "0 \x1b[2J.map 6 4 0 0 3 3 1",
       "cannot find the map '\\x1b[2J.map' in " + TempFile::Folder().string()},
      {"unreadable map", "0 broken.map 3 2 0 0 1 1 1",
       broken.Path() + ":6: expected 2 rows of the map, found 1"},
  };
  for (const Case& c : cases) {
    const TempFile scen("some.scen", good + c.line + "\n" + good);
    const SolverRun run = Solve({"--scen", scen.Path()});
    EXPECT_EQ(run.status, SolveSomeLinesFailed) << c.what;
    EXPECT_EQ(run.out, "scen 1 " + ran + "scen 2 skipped " + c.reason + "\nscen 3 " + ran)
        << c.what;
    EXPECT_EQ(run.err, "") << c.what;
  }
}

// The field's files come with tabs or spaces between the fields, and either version line.
TEST(Scenarios, ReadsTheFieldsFilesAsWritten) {
  const TempFile map("room.map", Room);
  for (const std::string& text : {std::string("version 1\n0\troom.map\t6\t4\t0\t0\t3\t3\t5\n"),
                                  std::string("version 1.0\n0 room.map  6 4 0 0\t3 3 5\n")}) {
    const TempFile scen("field.scen", text);
    const SolverRun run = Solve({"--scen", scen.Path()});
    EXPECT_EQ(run.status, SolveSucceeded) << run.err;
    EXPECT_EQ(run.out,
              "scen 1 result 1 nodecount 14 pathcost 60 optimalcost 60 octilecost 5.41421356 "
              "length 5\n");
  }
}

// --checkopt holds each length to the benchmarks' own cost, which only a broken file misses.
TEST(Scenarios, CheckOptNamesEveryLengthThatIsNotTheOctileCost) {
  const TempFile map("room.map", Room);
  const TempFile scen("check.scen",
                      "version 1\n"
                      "0 room.map 6 4 0 0 3 3 5.41821356\n"  // within 0.005
                      "0 room.map 6 4 0 0 3 3 4.24264069\n"  // as if (2,2) were free
                      "0 room.map 6 4 3 0 0 0 3\n"
                      "0 room.map 6 4 0 0 5 3 -1\n");  // no way leads there
  const SolverRun plain = Solve({"--scen", scen.Path()});
  EXPECT_EQ(plain.status, SolveSucceeded) << plain.err;
  const SolverRun checked = Solve({"--scen", scen.Path(), "--checkopt"});
  EXPECT_EQ(checked.status, SolveSomeLinesFailed);
  EXPECT_EQ(checked.out, plain.out);
  EXPECT_EQ(checked.err, scen.Path() +
                             ":3: the length 4.24264069 is not the octile cost 5.41421356\n" +
                             scen.Path() + ":5: the length -1 is not the octile cost none\n");
}

std::vector<std::string> Fields(const std::string& row) {
  std::vector<std::string> fields(1);
  for (const char c : row) {
    if (c == '\t') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// The tab-separated report has a header and a row per line; a skipped line keeps its place
// with its id, its map and the verdict, its reason going to standard error.
TEST(Scenarios, TsvHasTheBenchmarkersColumns) {
  const TempFile map("room.map", Room);
  const TempFile scen("tsv.scen",
                      "0 room.map 6 4 0 0 3 3 5.41421356\n"
                      "0 none.map 6 4 0 0 3 3 1\n"
                      "0 room.map 6 4 0 0 5 3 -1\n");
  const SolverRun run = Solve({"--scen", scen.Path(), "--format", "tsv", "--repeat", "3"});
  EXPECT_EQ(run.status, SolveSomeLinesFailed);
  EXPECT_EQ(run.err, "scen 2 skipped cannot find the map 'none.map' in " +
                         TempFile::Folder().string() + "\n");
  std::istringstream lines(run.out);
  std::vector<std::vector<std::string>> rows;
  for (std::string line; std::getline(lines, line);) rows.push_back(Fields(line));
  ASSERT_EQ(rows.size(), 4u) << run.out;
  EXPECT_EQ(rows[0], (std::vector<std::string>{"id", "expansions", "generated", "pathcells",
                                               "pathcost", "optimalcost", "octilecost", "length",
                                               "nanoseconds", "map", "verdict"}));
  // Six straight steps: seven cells; the search ran, so it took some time.
  ASSERT_EQ(rows[1].size(), 11u);
  EXPECT_EQ(rows[1][0], "1");
  EXPECT_EQ(rows[1][2], "14");
  EXPECT_EQ(rows[1][3], "7");
  EXPECT_EQ(std::vector<std::string>(rows[1].begin() + 4, rows[1].begin() + 8),
            (std::vector<std::string>{"60", "60", "5.41421356", "5.41421356"}));
  EXPECT_GT(std::stoll(rows[1][8]), 0);
  EXPECT_EQ(std::vector<std::string>(rows[1].begin() + 9, rows[1].end()),
            (std::vector<std::string>{"room.map", "optimal"}));
  EXPECT_EQ(rows[2],
            (std::vector<std::string>{"2", "", "", "", "", "", "", "", "", "none.map", "skipped"}));
  EXPECT_EQ(rows[3][0], "3");
  EXPECT_EQ(rows[3][3], "0");
  EXPECT_EQ(rows[3][6], "none");
  EXPECT_EQ(rows[3][10], "unreachable");
}

// The progress shown on a terminal counts the lines and is wiped when the run ends.
TEST(Scenarios, ProgressCountsTheLines) {
  const TempFile map("room.map", Room);
  const TempFile scen("room.scen", "0 room.map 6 4 0 0 3 3 1\n0 room.map 6 4 0 0 5 3 2\n");
  SolveOptions options;
  options.scenPath = scen.Path();
  std::ostringstream out, err, progress;
  EXPECT_EQ(RunScenarios(options, out, err, &progress), SolveSucceeded) << err.str();
  EXPECT_EQ(progress.str(), "\rscen 1 of 2\r\x1b[K");
  EXPECT_EQ(err.str(), "");
}

// Each scenario line is the search the plain solver runs from its start to its goal with the
// same pattern: the same costs, octile cost and verdict, on a generated map.
TEST(Scenarios, EachLineAgreesWithTheSolverOnItsCells) {
  std::mt19937_64 random(11);
  const int width = 37, height = 23;
  std::string text = "type octile\nheight 23\nwidth 37\nmap\n";
  std::vector<std::pair<int, int>> free;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool wall = std::uniform_int_distribution<int>(0, 99)(random) < 30;
      text += wall ? '@' : '.';
      if (!wall) free.emplace_back(x, y);
    }
    text += '\n';
  }
  const TempFile map("generated.map", text);
  std::string lines = "version 1\n";
  std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> ends;
  for (int i = 0; i < 40; ++i) {
    const auto pick = [&] {
      return free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(random)];
    };
    ends.emplace_back(pick(), pick());
    const auto& [start, goal] = ends.back();
    lines += "0\tgenerated.map\t37\t23\t" + std::to_string(start.first) + "\t" +
             std::to_string(start.second) + "\t" + std::to_string(goal.first) + "\t" +
             std::to_string(goal.second) + "\t0\n";
  }
  const TempFile scen("generated.scen", lines);
  const SolverRun run = Solve({"--scen", scen.Path(), "--format", "tsv"});
  ASSERT_EQ(run.status, SolveSucceeded) << run.err;
  std::istringstream rows(run.out);
  std::string row;
  std::getline(rows, row);  // the header
  std::set<std::string> verdicts;
  for (const auto& [start, goal] : ends) {
    ASSERT_TRUE(std::getline(rows, row));
    const std::vector<std::string> fields = Fields(row);
    const SolverRun single =
        Solve({map.Path(), "--start", std::to_string(start.first), std::to_string(start.second),
               "--target", std::to_string(goal.first), std::to_string(goal.second), "--directions",
               "1", "--optimal"});
    ASSERT_EQ(single.status, SolveSucceeded) << single.err;
    const std::string expected = "pathcost " + fields[4] + "\noptimalcost " + fields[5] +
                                 "\noctilecost " + fields[6] + "\nverdict " + fields[10] + "\n";
    EXPECT_TRUE(single.out.ends_with(expected)) << row << "\n" << single.out;
    verdicts.insert(fields[10]);
  }
  // The map is rough enough that the search is not always cheapest.
  EXPECT_TRUE(verdicts.contains("dearer")) << run.out;
}

// A row of a scenario run without what differs from run to run: its number and its time.
std::string RowWithoutNumberAndTime(const std::string& row) {
  std::vector<std::string> fields = Fields(row);
  fields.erase(fields.begin() + 8);  // nanoseconds
  fields.erase(fields.begin());      // the line's number
  std::string kept;
  for (const std::string& field : fields) kept += field + "\t";
  return kept;
}

// Lines that name the same map in a row are searched in the world that map was put into once;
// each still runs as it would alone, whatever line of which map came before it: maps of the
// same size in turn, a line refused after its map was put in, and ends that repeat.
TEST(Scenarios, EachLineRunsAsItWouldAloneWhateverLineCameBefore) {
  const TempFile open("open.map",
                      "type octile\nheight 4\nwidth 6\nmap\n"
                      "......\n......\n......\n......\n");
  const TempFile room("room.map", Room);
  const std::vector<std::string> lines = {
      "0\troom.map\t6\t4\t0\t0\t3\t3\t0", "0\troom.map\t6\t4\t3\t3\t0\t0\t0",
      "0\topen.map\t6\t4\t0\t0\t5\t3\t0", "0\troom.map\t7\t4\t0\t0\t3\t3\t0",
      "0\troom.map\t6\t4\t0\t0\t5\t3\t0", "0\troom.map\t6\t4\t0\t3\t3\t0\t0",
      "0\topen.map\t6\t4\t0\t3\t4\t0\t0", "0\topen.map\t6\t4\t0\t3\t4\t0\t0",
      "0\troom.map\t6\t4\t2\t1\t2\t1\t0"};
  const auto rowsOf = [&](const std::vector<std::string>& scenario) {
    std::string text = "version 1\n";
    for (const std::string& line : scenario) text += line + "\n";
    const TempFile scen("turns.scen", text);
    const SolverRun run = Solve({"--scen", scen.Path(), "--format", "tsv", "--heuristic", "2"});
    std::vector<std::string> rows;
    std::istringstream out(run.out);
    std::string row;
    std::getline(out, row);  // the header
    while (std::getline(out, row)) rows.push_back(RowWithoutNumberAndTime(row));
    return rows;
  };
  const std::vector<std::string> together = rowsOf(lines);
  ASSERT_EQ(together.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::vector<std::string> alone = rowsOf({lines[i]});
    ASSERT_EQ(alone.size(), 1U) << lines[i];
    EXPECT_EQ(together[i], alone[0]) << lines[i];
  }
}

// The own format's map is as large as the grid of its cell size, 25 x 24 cells at 32: the
// file's extra column and row hold no cell a scenario may name.
TEST(Scenarios, AnOwnFormatMapIsAsLargeAsTheGridOfItsCellSize) {
  std::string own = "fieldsize 32 heuristic 0 directions 0 start 2 12 target 22 12\n";
  for (int row = 0; row <= 24; ++row) own += std::string(26, '.') + "\n";
  const TempFile map("own.map", own);
  const TempFile good("good.scen", "0 own.map 25 24 0 0 24 23 1\n");
  const SolverRun run = Solve({"--scen", good.Path()});
  EXPECT_EQ(run.status, SolveSucceeded) << run.err;
  EXPECT_TRUE(run.out.starts_with("scen 1 result 1 ")) << run.out;
  struct Case {
    std::string line;
    std::string error;  // after "scen 1 skipped "
  };
  const Case cases[] = {
      {"0 own.map 206 192 0 0 3 3 1",
       "the scenario gives its map as 206 x 192 cells, but " + map.Path() + " has 25 x 24"},
      {"0 own.map 26 25 0 0 3 3 1",
       "the scenario gives its map as 26 x 25 cells, but " + map.Path() + " has 25 x 24"},
      {"0 own.map 25 24 0 0 25 3 1",
       "the goal 25 3 lies outside the 25 x 24 cells of the map that fit the grid"},
  };
  for (const Case& c : cases) {
    const TempFile scen("bad.scen", c.line + "\n");
    const SolverRun bad = Solve({"--scen", scen.Path()});
    EXPECT_EQ(bad.status, SolveSomeLinesFailed) << c.line;
    EXPECT_EQ(bad.out, "scen 1 skipped " + c.error + "\n");
  }
}

// However a line spells the map's path, and through whichever hard link, the file is read
// once, and each line runs on it.
TEST(Scenarios, EachMapFileIsReadOnceWhateverItsName) {
  const TempFile map("maps/wide.map", WiderThanTheGrid());
  const std::filesystem::path link = TempFile::Folder() / "maps" / "linked.map";
  std::filesystem::create_hard_link(map.Path(), link);
  const std::filesystem::path folder = TempFile::Folder() / "maps";
  const std::vector<std::string> names = {"wide.map", "./wide.map", ".//./wide.map",
                                          "../maps/wide.map", "linked.map"};
  std::string lines;
  ScenarioMaps maps;
  std::size_t reads = 0;
  for (const std::string& name : names) {
    lines += "0 " + name + " 207 2 0 0 5 1 5\n";
    const ScenarioMaps::Use use = maps.MapAt((folder / name).string());
    ASSERT_NE(use.map, nullptr) << name;
    reads += use.firstRead ? 1 : 0;
  }
  EXPECT_EQ(reads, 1u);
  const TempFile scen("maps/wide.scen", lines);
  const SolverRun run = Solve({"--scen", scen.Path()});
  std::filesystem::remove(link);
  ASSERT_EQ(run.status, SolveSucceeded) << run.err;
  EXPECT_EQ(Count(run.out, " pathcost 60 optimalcost 60 "), 5u) << run.out;
  EXPECT_EQ(run.err, "");
}

// No more than ScenarioMaps::Capacity maps are kept: a run over one more map than that reads
// again the one used longest ago. Each map has a width of its own, so that a line given
// another map than its own would be refused.
TEST(Scenarios, KeepsABoundedNumberOfMaps) {
  const std::size_t maps = ScenarioMaps::Capacity + 1;
  std::vector<std::unique_ptr<TempFile>> files;
  std::string lines;
  const auto lineOf = [](std::size_t i) {
    return "0 wide" + std::to_string(i) + ".map " + std::to_string(207 + i) + " 2 0 0 5 1 5\n";
  };
  for (std::size_t i = 0; i < maps; ++i) {
    files.push_back(
        std::make_unique<TempFile>("wide" + std::to_string(i) + ".map", WiderThanTheGrid(207 + i)));
    lines += lineOf(i);
  }
  lines += lineOf(0);         // given way to the last one: read again
  lines += lineOf(maps - 1);  // still kept
  const TempFile scen("wide.scen", lines);
  const SolverRun run = Solve({"--scen", scen.Path()});
  ASSERT_EQ(run.status, SolveSucceeded) << run.err;
  EXPECT_EQ(Count(run.out, " pathcost 60 optimalcost 60 "), maps + 2) << run.out;
  // The same uses of the maps as the run's.
  ScenarioMaps kept;
  std::vector<bool> read;
  for (std::size_t i = 0; i < maps; ++i) read.push_back(kept.MapAt(files[i]->Path()).firstRead);
  EXPECT_EQ(std::count(read.begin(), read.end(), true), static_cast<std::ptrdiff_t>(maps));
  EXPECT_TRUE(kept.MapAt(files[0]->Path()).firstRead);
  EXPECT_FALSE(kept.MapAt(files[maps - 1]->Path()).firstRead);
}

// Large maps give way by the bytes they hold as well: with room for one 207 x 2 map, a second
// one sends the first away, and it is read again when next used.
TEST(Scenarios, KeepsABoundedSizeOfMaps) {
  const TempFile first("first.map", WiderThanTheGrid());
  const TempFile second("second.map", WiderThanTheGrid());
  for (const auto& [room, readAgain] : {std::pair{std::size_t{2 * 207 + 100}, true},
                                        std::pair{ScenarioMaps::DefaultKeptBytes, false}}) {
    ScenarioMaps maps(room);
    EXPECT_TRUE(maps.MapAt(first.Path()).firstRead);
    EXPECT_TRUE(maps.MapAt(second.Path()).firstRead);
    EXPECT_FALSE(maps.MapAt(second.Path()).firstRead);
    EXPECT_EQ(maps.MapAt(first.Path()).firstRead, readAgain) << room;
  }
}

// Keeps the report and what of it had arrived at each flush; with `flushesTaken` set, takes
// nothing more once that many flushes came, as a pipe closed by its reader.
class WatchedReport : public std::stringbuf {
 public:
  std::vector<std::string> atFlush;
  std::size_t flushesTaken = SIZE_MAX;

 protected:
  int sync() override {
    atFlush.push_back(str());
    return 0;
  }
  std::streamsize xsputn(const char* text, std::streamsize size) override {
    return atFlush.size() < flushesTaken ? std::stringbuf::xsputn(text, size) : 0;
  }
  int_type overflow(int_type byte) override {
    return atFlush.size() < flushesTaken ? std::stringbuf::overflow(byte) : traits_type::eof();
  }
};

const std::string ThreeLines =
    "0 room.map 6 4 0 0 3 3 1\n0 room.map 6 4 0 0 5 3 2\n0 room.map 6 4 3 0 0 0 3\n";

TEST(Scenarios, EachLineIsWrittenAsItsSearchIsDone) {
  const TempFile map("room.map", Room);
  const TempFile scen("room.scen", ThreeLines);
  WatchedReport report;
  std::ostream out(&report);
  std::ostringstream err;
  ASSERT_EQ(RunSolve({"--scen", scen.Path()}, out, err, {&ParseCommandLine, {}}), SolveSucceeded)
      << err.str();
  const std::string all = report.str();
  ASSERT_EQ(Count(all, "\n"), 3u) << all;
  const std::size_t first = all.find('\n') + 1;
  const std::size_t second = all.find('\n', first) + 1;
  ASSERT_GE(report.atFlush.size(), 3u);
  EXPECT_EQ(report.atFlush[0], all.substr(0, first));
  EXPECT_EQ(report.atFlush[1], all.substr(0, second));
  EXPECT_EQ(report.atFlush[2], all);
}

// A report that stops taking lines stops the run at once: no more searches, no other message.
TEST(Scenarios, StopsAtTheFirstLineThatCannotBeWritten) {
  const TempFile map("room.map", Room);
  const TempFile scen("room.scen", ThreeLines + "0 none.map 6 4 0 0 3 3 1\n");
  WatchedReport report;
  report.flushesTaken = 1;
  std::ostream out(&report);
  std::ostringstream err;
  EXPECT_EQ(RunSolve({"--scen", scen.Path()}, out, err, {&ParseCommandLine, {}}), SolveBadInput);
  EXPECT_EQ(err.str(), "quillfen-solve: cannot write the report to standard output\n");
  EXPECT_EQ(Count(report.str(), "\n"), 1u) << report.str();
}

}  // namespace
}  // namespace quillfen
