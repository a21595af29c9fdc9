/*
 * Runs the whole solver inside the test process through RunSolve and checks the status, the
 * printed report and the error text, with string streams in place of the terminal. Solve wraps
 * such a run and splits the output into lines, which the tests pick by position: without --summary
 * the report has eight lines, and the answers to --optimal, --compare and --time follow behind it.
 * Drawing is handed in as a function, so the tests pass one that notes what it was given and draws
 * nothing. Maps come from the examples directory or are written to temporary files; the expected
 * counts and costs belong to those maps, and editing an example changes them.
 */
#include "solver/Solve.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <string>
#include <vector>
#include "core/World.h"
#include "platform/qt/CommandLineParser.h"
#include "tests/solver/TempFiles.h"

namespace quillfen {
namespace {

// The macro has to be defined by the build, as nothing here sets it.
const std::string Examples = QUILLFEN_EXAMPLES_DIR;

// What one run left behind. The lines have lost their line breaks; err is kept as written, so that
// tests can check where its break stands.
struct Outcome {
  int status;
  std::vector<std::string> lines;
  std::string err;
};

// Without a second argument the writer is an empty function, which stands for a build that cannot
// draw.
Outcome Solve(const std::vector<std::string>& arguments,
              const ScenePictureWriter& writePicture = {}) {
  std::ostringstream out;
  std::ostringstream err;
  const SolverFacilities facilities{&ParseCommandLine, writePicture};
  // The order inside these braces matters: a braced list is evaluated from left to right, so
  // RunSolve has written its errors before err.str() copies them. With round brackets the order
  // would not be fixed.
  Outcome outcome{RunSolve(arguments, out, err, facilities), {}, err.str()};
  std::istringstream text(out.str());
  for (std::string line; std::getline(text, line);) outcome.lines.push_back(line);
  return outcome;
}

// Splits at white space. The first item is the word that names the line, so a list of 21 entries
// gives 22 items.
std::vector<std::string> Items(const std::string& line) {
  std::vector<std::string> items;
  std::istringstream words(line);
  for (std::string word; words >> word;) items.push_back(word);
  return items;
}

// The path is printed from the target (22, 12) back to the start (2, 12). Its length counts cells
// with both ends: columns 22 down to 2 make 21 cells, hence 20 steps.
TEST(Solve, PrintsTheDefaultSearchInEightLines) {
  const Outcome outcome = Solve({Examples + "/default.map"});
  ASSERT_EQ(outcome.status, SolveSucceeded);
  EXPECT_EQ(outcome.err, "");
  ASSERT_EQ(outcome.lines.size(), 8u);
  EXPECT_EQ(outcome.lines[0], "result 1");
  EXPECT_EQ(outcome.lines[1], "nodecount 68");
  EXPECT_EQ(outcome.lines[2], "pathlength 21");
  const auto path = Items(outcome.lines[3]);
  ASSERT_EQ(path.size(), 22u);
  EXPECT_EQ(path[0], "path");
  EXPECT_EQ(path[1], "22,12");
  EXPECT_EQ(path[21], "2,12");
  // An entry reads cell, F, G, H and parent, with F the sum of the next two: 200 = 10 + 190. The
  // start stands first with zeros throughout.
  const auto closed = Items(outcome.lines[4]);
  ASSERT_EQ(closed.size(), 22u);
  EXPECT_EQ(closed[0], "closed");
  EXPECT_EQ(closed[1], "2,12:0:0:0:-");  // the start has no parent
  // The first step east: G 10, H 10 x 19 + 0, from the start.
  EXPECT_EQ(closed[2], "3,12:200:10:190:2,12");
  // There are 48 open entries beside the 21 closed ones. That is 69 together, one more than the
  // nodecount of 68, which leaves out the start. The entry below has F 205 = 14 + 191.
  const auto open = Items(outcome.lines[5]);
  ASSERT_EQ(open.size(), 49u);
  EXPECT_EQ(open[0], "open");
  // The first record opened: the diagonal (3, 13), G 14, H 10 x 19 + 1.
  EXPECT_EQ(open[1], "3,13:205:14:191:2,12");
}

// The start is closed although no neighbour could be opened, and the nodecount stays 0. A search
// that runs out of nodes has ended by itself, so stopped is 0. The exact comparison also rules out
// a blank after "path" or "open".
TEST(Solve, EmptyListsPrintTheirWordAlone) {
  const Outcome outcome = Solve({Examples + "/walled-in.map"});
  ASSERT_EQ(outcome.status, SolveSucceeded);
  EXPECT_EQ(outcome.lines,
            (std::vector<std::string>{"result 0", "nodecount 0", "pathlength 0", "path",
                                      "closed 5,5:0:0:0:-", "open", "expansions 0", "stopped 0"}));
}

// Seven searches in a row must leave the same report as one, so nothing of an earlier search may
// be carried into the next. The fixed path keeps the two runs from agreeing on a wrong result.
TEST(Solve, RepeatedSearchesPrintTheOutcomeOnce) {
  const Outcome once = Solve({Examples + "/target-moved.map"});
  const Outcome many = Solve({"--repeat", "7", Examples + "/target-moved.map"});
  ASSERT_EQ(many.status, SolveSucceeded);
  EXPECT_EQ(many.lines, once.lines);
  EXPECT_EQ(once.lines[3], "path 2,23 1,22 0,22 0,21 0,20");
}

// A missing file, a refused option, an empty command line and a directory in place of a map end
// the same way: nothing on standard output and one line of error text.
TEST(Solve, BadInputGivesOneLineAndStatusTwo) {
  const std::string missing = Examples + "/missing.map";
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {missing}, {Examples + "/default.map", "--repeat", "0"}, {}, {Examples}}) {
    const Outcome outcome = Solve(arguments);
    EXPECT_EQ(outcome.status, SolveBadInput);
    EXPECT_TRUE(outcome.lines.empty());
    // This has to be an ASSERT. For an empty text size() - 1 wraps round to npos, which is also
    // what find returns when it finds nothing, so the next check would pass without any message.
    ASSERT_FALSE(outcome.err.empty());
    EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
  }
  EXPECT_EQ(Solve({missing}).err, missing + ": cannot read the file: No such file or directory\n");
}

// What the picture writer saw of the world when the solver asked for the picture.
struct PictureRequest {
  int calls = 0;
  std::string path;
  // The counters start at -1, a value that no switch or count takes, so a field the writer did not
  // fill cannot be mistaken for a switch that is off.
  std::int64_t showGrid = -1, showLines = -1, showValues = -1, nodeCount = -1;
  // Empty both before a call and when the view came without marks; calls tells the two apart.
  std::optional<StateMarks> marks;
};

// Makes a writer that copies what it is shown into request and then reports success or failure as
// told. It keeps a reference, so request must outlive the run. A writer that fails sets error and
// returns false.
ScenePictureWriter Recording(PictureRequest& request, bool succeed) {
  return [&request, succeed](const World& world, const PictureView& view, const std::string& path,
                             std::string& error) {
    request.marks = view.marks;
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

// Four runs on one map: the plain picture, all three switches changed, --lines given outright, and
// no --png at all.
TEST(Solve, DrawsThePictureOfTheSearchWithTheChosenOptions) {
  const std::string map = Examples + "/default.map";
  PictureRequest plain;
  EXPECT_EQ(Solve({map, "--png", "a.png"}, Recording(plain, true)).status, SolveSucceeded);
  EXPECT_EQ(plain.calls, 1);
  EXPECT_EQ(plain.path, "a.png");
  EXPECT_EQ(plain.nodeCount, 68);  // drawn after the search
  // As the window starts: the links drawn, no grid, no values.
  EXPECT_EQ(plain.showLines, 1);
  EXPECT_EQ(plain.showGrid + plain.showValues, 0);

  PictureRequest options;
  const Outcome outcome =
      Solve({map, "--png", "b.png", "--grid", "--values", "--no-lines"}, Recording(options, true));
  EXPECT_EQ(outcome.lines.front(), "result 1");
  EXPECT_EQ(options.showGrid, 1);
  EXPECT_EQ(options.showLines, 0);
  EXPECT_EQ(options.showValues, 1);

  PictureRequest lines;
  Solve({map, "--png", "c.png", "--lines"}, Recording(lines, true));
  EXPECT_EQ(lines.showLines, 1);

  // A writer is at hand, but without --png it must not be called.
  PictureRequest unasked;
  Solve({map}, Recording(unasked, true));
  EXPECT_EQ(unasked.calls, 0);
}

// When the picture fails, the report is withheld as well, so a caller does not get results along
// with status 2. The directory is not touched: the recording writer makes up the failure, and the
// solver puts its name in front of the text.
TEST(Solve, UnwritablePictureGivesOneLineAndStatusTwo) {
  PictureRequest request;
  const Outcome failed =
      Solve({Examples + "/default.map", "--png", "/no/such/dir/a.png"}, Recording(request, false));
  EXPECT_EQ(failed.status, SolveBadInput);
  EXPECT_TRUE(failed.lines.empty());
  EXPECT_EQ(failed.err, "quillfen-solve: cannot write PNG file /no/such/dir/a.png: denied\n");

  // Asking for a picture without a writer is refused with a message of its own, not by calling the
  // empty function.
  const Outcome noWriter = Solve({Examples + "/default.map", "--png", "a.png"});
  EXPECT_EQ(noWriter.status, SolveBadInput);
  EXPECT_EQ(noWriter.err, "quillfen-solve: this build cannot draw pictures (--png)\n");
}

// Takes the number after "expansions ", which is 11 characters long. ADD_FAILURE is used because
// an ASSERT cannot leave a function that returns a value; the -1 then trips the caller's own
// check.
std::int64_t Expansions(const Outcome& outcome) {
  for (const std::string& line : outcome.lines) {
    if (line.starts_with("expansions ")) return std::stoll(line.substr(11));
  }
  ADD_FAILURE() << "no expansions line";
  return -1;
}

// The number of expansions in the complete search is the border. Below it --stop-after shows an
// unfinished state with marks; from it on the report is that of the complete search.
TEST(Solve, StoppedSearchShowsItsStateAndTheMarksUntilTheEnd) {
  const std::string map = Examples + "/default.map";
  const Outcome whole = Solve({map});
  const std::int64_t end = Expansions(whole);
  // More than 2 keeps the three stops below apart: an end of 3 gives 0, 1 and 2, whereas 2 would
  // give 0, 1 and 1.
  ASSERT_GT(end, 2);
  EXPECT_EQ(whole.lines.back(), "stopped 0");
  // The first state, one in the middle and the last one before the end. None has a path yet, and
  // in each there is still a node to choose next.
  for (const std::int64_t k : {std::int64_t{0}, end / 2, end - 1}) {
    PictureRequest picture;
    const Outcome stopped =
        Solve({map, "--stop-after", std::to_string(k), "--png", "k.png"}, Recording(picture, true));
    ASSERT_EQ(stopped.status, SolveSucceeded) << stopped.err;
    EXPECT_EQ(stopped.lines[0], "result 0") << k;
    EXPECT_EQ(stopped.lines[2], "pathlength 0") << k;
    EXPECT_EQ(stopped.lines[3], "path") << k;
    EXPECT_EQ(stopped.lines[6], "expansions " + std::to_string(k));
    EXPECT_EQ(stopped.lines[7], "stopped 1");
    ASSERT_TRUE(picture.marks.has_value()) << k;
    EXPECT_EQ(picture.marks->chosen.Valid(), k > 0) << k;  // nothing is chosen at state 0
    EXPECT_TRUE(picture.marks->next.Valid()) << k;
    EXPECT_EQ(picture.path, "k.png");
  }
  // Stopping exactly at the last expansion already counts as the complete search, with "stopped
  // 0". The largest 64-bit number checks that a huge limit does no harm.
  for (const std::int64_t k : {end, end + 1, std::int64_t{INT64_MAX}}) {
    PictureRequest picture;
    const Outcome ended =
        Solve({map, "--stop-after", std::to_string(k), "--png", "k.png"}, Recording(picture, true));
    EXPECT_EQ(ended.lines, whole.lines) << k;
    EXPECT_FALSE(picture.marks.has_value()) << k;  // the outcome is drawn as the window shows it
  }
}

// Stopped at state 3 of the default search: the start's eight records and three more for
// each of the three nodes chosen along the row.
TEST(Solve, SummaryPrintsTheCountersAndTimeTheMedian) {
  const std::string map = Examples + "/default.map";
  const Outcome summary = Solve({map, "--summary", "--stop-after", "3"});
  ASSERT_EQ(summary.status, SolveSucceeded) << summary.err;
  // The start opens 8 records and the three chosen nodes 3 more each: 8 + 9 = 17. Closed are the
  // start and those three, 4 in all, which leaves 17 - 3 = 14 open.
  EXPECT_EQ(summary.lines,
            (std::vector<std::string>{"result 0", "nodecount 17", "pathlength 0", "closedcount 4",
                                      "opencount 14", "expansions 3", "stopped 1"}));
  const Outcome full = Solve({map, "--stop-after", "3"});
  EXPECT_EQ(Items(full.lines[4]).size(), 1u + 4u);  // the lists the counters count
  EXPECT_EQ(Items(full.lines[5]).size(), 1u + 14u);

  // --time adds one line at the very end. The lines before it must equal those of the same run
  // without --time.
  const Outcome timed = Solve({map, "--time", "--repeat", "5", "--optimal"});
  ASSERT_EQ(timed.status, SolveSucceeded) << timed.err;
  ASSERT_EQ(timed.lines.size(), 8u + 4u + 1u);  // the report, the four lines of --optimal, the time
  EXPECT_EQ(std::vector<std::string>(timed.lines.begin(), timed.lines.end() - 1),
            Solve({map, "--repeat", "5", "--optimal"}).lines);
  const std::vector<std::string> time = Items(timed.lines.back());
  ASSERT_EQ(time.size(), 3u) << timed.lines.back();
  EXPECT_EQ(time[0], "mediantime");
  // A measured time has no fixed value, so it is merely required to be above 0.
  EXPECT_GT(std::stoll(time[1]), 0);
  EXPECT_EQ(time[2], "ns");
}

// Works without a map file and prints the same single line as the long form.
TEST(Solve, ShortVersionOptionPrintsTheVersion) {
  const Outcome version = Solve({"-v"});
  EXPECT_EQ(version.status, SolveSucceeded);
  EXPECT_EQ(version.lines, Solve({"--version"}).lines);
  ASSERT_EQ(version.lines.size(), 1u);
  EXPECT_TRUE(version.lines[0].starts_with("quillfen-solve ")) << version.lines[0];
}

// --crop keeps an octile map's own cells, the grid's for a map of the own format.
TEST(Solve, CropHandsThePictureTheMapsCells) {
  // Shared by the three runs below. The writer assigns the view's crop whole, so a run without a
  // crop empties it again.
  std::optional<CellArea> crop;
  const ScenePictureWriter look = [&crop](const World&, const PictureView& view, const std::string&,
                                          std::string&) {
    crop = view.crop;
    return true;
  };
  // The runs share these streams, whose text piles up; the test looks at the crop and the status
  // alone.
  std::ostringstream out, err;
  ASSERT_EQ(RunSolve({Examples + "/lake.map", "--png", "a.png", "--crop"}, out, err,
                     {&ParseCommandLine, look}),
            0);
  ASSERT_TRUE(crop.has_value());
  EXPECT_EQ(crop->Columns, 12);
  EXPECT_EQ(crop->Rows, 8);
  ASSERT_EQ(RunSolve({Examples + "/default.map", "--png", "a.png", "--crop"}, out, err,
                     {&ParseCommandLine, look}),
            0);
  ASSERT_TRUE(crop.has_value());
  EXPECT_EQ(crop->Columns, 25);
  EXPECT_EQ(crop->Rows, 24);
  ASSERT_EQ(
      RunSolve({Examples + "/lake.map", "--png", "a.png"}, out, err, {&ParseCommandLine, look}), 0);
  // The run before left a value here, so this also shows that the writer was called and given no
  // crop.
  EXPECT_FALSE(crop.has_value());
}

// A copy of the default map whose header says what the command line would override.
std::string DefaultMapWithHeader(const std::string& header) {
  // Lines that begin with "fieldsize" are replaced by the given header and the others copied. The
  // header must therefore spell out the whole line, including the settings a case leaves alone.
  std::ifstream file(Examples + "/default.map");
  std::string text;
  for (std::string line; std::getline(file, line);) {
    text += (line.starts_with("fieldsize") ? header : line) + "\n";
  }
  return text;
}

// The report with an option on the command line must equal that of a file holding the same setting
// in its header.
TEST(Solve, CommandLineSettingsReplaceThoseOfTheFile) {
  struct Case {
    std::vector<std::string> options;
    std::string header;
  };
  // What a case does not override repeats the map's own header: cell size 32, heuristic 1,
  // directions 1, start 2 12 and target 22 12. The start at 205 191 lies outside the 25 x 24 cells
  // of size 32, yet it is accepted, since ends are checked against the grid of the smallest cells.
  const std::vector<Case> cases = {
      {{"--start", "5", "7"}, "fieldsize 32 heuristic 1 directions 1 start 5 7 target 22 12"},
      {{"--target", "0", "0", "--heuristic", "3"},
       "fieldsize 32 heuristic 3 directions 1 start 2 12 target 0 0"},
      {{"--directions", "3", "--heuristic", "0"},
       "fieldsize 32 heuristic 0 directions 3 start 2 12 target 22 12"},
      {{"--start", "205", "191", "--directions", "0"},
       "fieldsize 32 heuristic 1 directions 0 start 205 191 target 22 12"},
  };
  for (const Case& c : cases) {
    // Declared inside the loop so that the file lasts until the second Solve of this round has
    // read it.
    const TempFile expected("expected.map", DefaultMapWithHeader(c.header));
    std::vector<std::string> arguments = {Examples + "/default.map"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const Outcome overridden = Solve(arguments);
    ASSERT_EQ(overridden.status, SolveSucceeded) << overridden.err;
    EXPECT_EQ(overridden.lines, Solve({expected.Path()}).lines) << c.header;
  }
  // Shows that an override has an effect at all: with the map's own heuristic 1 the count is 68.
  EXPECT_NE(Solve({Examples + "/default.map", "--heuristic", "0"}).lines[1], "nodecount 68");
}

TEST(Solve, CellSizeOfTheCommandLineActsAsTheTrackBarDoes) {
  // Start values that no run is expected to give, so that a writer left uncalled shows up in the
  // checks.
  struct Request {
    std::int64_t fieldSize = 0, columns = 0, wallAt = -1;
  } seen;
  const ScenePictureWriter look = [&seen](const World& world, const PictureView&,
                                          const std::string&, std::string&) {
    seen = {world.State.FieldSize, world.State.Columns, world.WallMap(1, 0)};
    return true;
  };
  const TempFile octile(
      "small.map", "type octile\nheight 3\nwidth 10\nmap\n..........\n.@........\n..........\n");
  std::ostringstream out, err;
  ASSERT_EQ(RunSolve({octile.Path(), "--png", "a.png"}, out, err, {&ParseCommandLine, look}), 0);
  // Without the option this small map gets 64, the largest cell size.
  EXPECT_EQ(seen.fieldSize, 64);
  ASSERT_EQ(RunSolve({octile.Path(), "--png", "a.png", "--fieldsize", "8"}, out, err,
                     {&ParseCommandLine, look}),
            0);
  EXPECT_EQ(seen.fieldSize, 8);
  // At 8 there are 103 columns, which cover the same width as 206 columns of size 4: 824 either
  // way.
  EXPECT_EQ(seen.columns, 103);
  EXPECT_EQ(seen.wallAt, 0);  // the map's cells keep their places
  EXPECT_EQ(err.str(), "");
}

// First a small map with obstacles, then one wider than the window's grid, which has to be
// searched to its full width.
TEST(Solve, OctileMapIsSearchedWholeHoweverWide) {
  // S, G and T are kinds of ground in the octile format, not marks for the ends. That start and
  // target fall on the S and the G comes from their being the first and the last free cell.
  const TempFile small("room.map",
                       "type octile\nheight 4\nwidth 5\nmap\nS....\n.@@@.\n.@T@.\n...@G\n");
  const Outcome found = Solve({small.Path()});
  ASSERT_EQ(found.status, SolveSucceeded) << found.err;
  EXPECT_EQ(found.err, "");
  EXPECT_EQ(found.lines[0], "result 1");
  // Start (2, 12) lies beyond the map: the first free cell; target (22, 12) the last one.
  EXPECT_TRUE(found.lines[3].starts_with("path 4,3 ")) << found.lines[3];
  EXPECT_TRUE(found.lines[3].ends_with(" 0,0")) << found.lines[3];

  // Wider than the window's grid: searched whole, nothing cut. The ends are those the window
  // gives the map within its top left 206 x 192 cells, (0, 0) and (205, 2), and the one way
  // between them leads past column 206, through the gap at (299, 1).
  const std::string open(300, '.');
  // The middle row is 299 walls and one free cell in the last column, so cutting the map at column
  // 206 would close the way.
  const TempFile whole("wide.map", "type octile\nheight 3\nwidth 300\nmap\n" + open + "\n" +
                                       std::string(299, '@') + ".\n" + open + "\n");
  const Outcome outcome = Solve({whole.Path(), "--summary", "--optimal"});
  ASSERT_EQ(outcome.status, SolveSucceeded) << outcome.err;
  EXPECT_EQ(outcome.err, "");
  EXPECT_EQ(outcome.lines[0], "result 1");
  // --optimal puts four lines at the end: pathcost, optimalcost, octilecost and verdict. The path
  // has 299 steps east, 2 down and 94 back from column 299 to 205, so 395 steps of 10 make the
  // 3950 below.
  const std::vector<std::string> judged(outcome.lines.end() - 4, outcome.lines.end());
  // 299 + 2 + 94 straight steps: no diagonal leaves row 0, and the guard vetoes those round
  // the gap.
  EXPECT_EQ(judged[0], "pathcost 3950");
  EXPECT_EQ(judged[3], "verdict optimal");
}

// Which cells --start and --target may take is the map's: on the window's grid those of the
// smallest cell size, on a whole map its own grid; beyond them one line and status 2.
TEST(Solve, EndsAreCheckedAgainstTheMapsOwnGrid) {
  // Three open rows of 300 cells: wider than the window's 206 columns, so column 299 can be an end
  // only if the map's own size counts.
  const std::string open(300, '.');
  const TempFile wide("wide.map", "type octile\nheight 3\nwidth 300\nmap\n" + open + "\n" + open +
                                      "\n" + open + "\n");
  struct Case {
    std::vector<std::string> arguments;
    std::string error;  // empty: the search runs
  };
  const std::string own = Examples + "/default.map";
  // The bad rows go one past the edge: column 206 after 205, column 300 after 299 and row -1. A
  // negative number is still a number, so it passes the reading of the options and is refused once
  // the map is known.
  for (const Case& c : std::vector<Case>{
           {{own, "--target", "206", "0"},
            "--target 206 0 is not within columns 0 to 205 and rows 0 to 191"},
           {{own, "--start", "0", "-1"},
            "--start 0 -1 is not within columns 0 to 205 and rows 0 to 191"},
           {{own, "--start", "205", "191"}, ""},
           {{wide.Path(), "--target", "300", "0"},
            "--target 300 0 is not within columns 0 to 299 and rows 0 to 2"},
           {{wide.Path(), "--start", "299", "2", "--target", "0", "0"}, ""},
       }) {
    std::vector<std::string> arguments = c.arguments;
    arguments.push_back("--summary");
    const Outcome outcome = Solve(arguments);
    if (c.error.empty()) {
      EXPECT_EQ(outcome.status, SolveSucceeded) << outcome.err;
      EXPECT_EQ(outcome.err, "");
    } else {
      EXPECT_EQ(outcome.status, SolveBadInput);
      // Faults of the command line get the program's name in front and a hint at the help behind.
      EXPECT_EQ(outcome.err, "quillfen-solve: " + c.error + " (see --help)\n");
      EXPECT_TRUE(outcome.lines.empty());
    }
  }
  const Outcome across =
      Solve({wide.Path(), "--start", "299", "2", "--target", "0", "0", "--summary", "--optimal"});
  EXPECT_EQ(across.lines[0], "result 1");
  // Counted from the end, the fourth line is pathcost. From (299, 2) to (0, 0) it is 297 x 10 + 2
  // x 14 = 2998.
  EXPECT_EQ(across.lines.end()[-4], "pathcost 2998");  // 297 straight steps and two diagonals
}

// A map beyond the largest the solver searches whole: one line and status 2. Pictures,
// exports and a cell size are of the window's grid: with them a large map is cut as the
// window cuts it, with the window's note.
TEST(Solve, MapsBeyondTheLimitAreRefusedAndPicturesShowTheWindowsCut) {
  // One column more than the limit of 8192. Such a map is refused outright, not cut.
  const TempFile huge("huge.map",
                      "type octile\nheight 1\nwidth 8193\nmap\n" + std::string(8193, '.') + "\n");
  const Outcome beyond = Solve({huge.Path()});
  EXPECT_EQ(beyond.status, SolveBadInput);
  EXPECT_EQ(beyond.err, "quillfen-solve: " + huge.Path() +
                            ": the map of 8193 x 1 cells is larger than the 8192 x 8192 cells the "
                            "solver searches\n");
  const TempFile wide("wide.map",
                      "type octile\nheight 1\nwidth 300\nmap\n" + std::string(300, '.') + "\n");
  // The note goes to the error stream although the run succeeds with status 0, so text there does
  // not by itself mean failure.
  const std::string cutNote = wide.Path() +
                              ": the map of 300 x 1 cells is larger than the grid; only its top "
                              "left 206 x 1 cells are used\n";
  // The same map without a picture or a cell size is searched whole, hence no note.
  EXPECT_EQ(Solve({wide.Path(), "--summary"}).err, "");
  // A cell size alone is enough to bring in the window's grid and with it the cut.
  const Outcome sized = Solve({wide.Path(), "--fieldsize", "8", "--summary"});
  EXPECT_EQ(sized.status, SolveSucceeded);
  EXPECT_EQ(sized.err, cutNote);
  PictureRequest request;
  const Outcome drawn = Solve({wide.Path(), "--png", "scene.png"}, Recording(request, true));
  EXPECT_EQ(drawn.status, SolveSucceeded);
  EXPECT_EQ(drawn.err, cutNote);
  EXPECT_EQ(request.calls, 1);
}

// The judgement is about the complete search, even where the report in front of it shows a stopped
// one: the row with --stop-after 0 expects the same four lines as the row without it.
TEST(Solve, OptimalJudgesTheCompleteSearch) {
  struct Case {
    std::vector<std::string> arguments;
    std::vector<std::string> lines;
  };
  const std::string corner = Examples + "/corner-cut.map";
  // One diagonal step costs 14. The octile cost forbids cutting the corner and needs two straight
  // steps, hence 2.00000000. With --directions 1 the path takes those two steps as well, for 20. A
  // pathcost of 0 occurs for three different verdicts, so it cannot be read alone. Column 30
  // passes the check of the ends but lies outside the grid at the map's own cell size.
  const std::vector<Case> cases = {
      // The octile cost follows the benchmarks' rules, whatever the pattern: no corner cut.
      {{corner, "--optimal"},
       {"pathcost 14", "optimalcost 14", "octilecost 2.00000000", "verdict optimal"}},
      {{corner, "--optimal", "--stop-after", "0"},
       {"pathcost 14", "optimalcost 14", "octilecost 2.00000000", "verdict optimal"}},
      {{corner, "--optimal", "--directions", "1"},
       {"pathcost 20", "optimalcost 20", "octilecost 2.00000000", "verdict optimal"}},
      {{Examples + "/walled-in.map", "--optimal"},
       {"pathcost 0", "optimalcost none", "octilecost none", "verdict unreachable"}},
      {{corner, "--optimal", "--target", "2", "12"},
       {"pathcost 0", "optimalcost 0", "octilecost 0.00000000", "verdict samecell"}},
      {{corner, "--optimal", "--target", "30", "12"},
       {"pathcost 0", "optimalcost none", "octilecost none", "verdict outside"}},
      {{corner, "--optimal", "--start", "30", "12"},
       {"pathcost 0", "optimalcost none", "octilecost none", "verdict outside"}},
  };
  for (const Case& c : cases) {
    const Outcome outcome = Solve(c.arguments);
    ASSERT_EQ(outcome.status, SolveSucceeded) << outcome.err;
    // Eight lines of report and four of judgement. This also keeps end() - 4 from reaching in
    // front of the first line.
    ASSERT_GE(outcome.lines.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(outcome.lines.end() - 4, outcome.lines.end()), c.lines)
        << c.arguments.size();
  }
}

TEST(Solve, CompareRunsEveryHeuristicAndPatternInOrder) {
  const std::string map = Examples + "/default.map";
  const Outcome outcome = Solve({map, "--compare"});
  ASSERT_EQ(outcome.status, SolveSucceeded) << outcome.err;
  ASSERT_EQ(outcome.lines.size(), 8u + 16u);
  for (int h = 0; h < 4; ++h) {
    for (int d = 0; d < 4; ++d) {
      const std::vector<std::string> items = Items(outcome.lines[8 + 4 * h + d]);
      // The word "compare", the two settings and seven pairs of name and value: 1 + 2 + 14 = 17.
      // The values therefore stand at even places, such as 4 for result, 6 for nodecount and 10
      // for pathlength.
      ASSERT_EQ(items.size(), 17u);
      EXPECT_EQ(items[0], "compare");
      EXPECT_EQ(items[1], std::to_string(h));
      EXPECT_EQ(items[2], std::to_string(d));
      // Each row is the search the plain solver runs with those settings.
      const Outcome single =
          Solve({map, "--heuristic", std::to_string(h), "--directions", std::to_string(d)});
      EXPECT_EQ("result " + items[4], single.lines[0]);
      EXPECT_EQ("nodecount " + items[6], single.lines[1]);
      EXPECT_EQ("pathlength " + items[10], single.lines[2]);
    }
  }
  // The default settings, with the same 68 and 21 as the plain report. The 21 cells are joined by
  // 20 straight steps of 10, which gives 200.
  EXPECT_EQ(outcome.lines[8 + 4 * 1 + 1],
            "compare 1 1 result 1 nodecount 68 closedcount 21 pathlength 21 pathcost 200 "
            "optimalcost 200 verdict optimal");
}

// A stream whose every write fails, as a full disk or a closed descriptor makes it.
class FailingBuffer : public std::streambuf {
 protected:
  // Both ways into the buffer have to fail: single characters come through overflow, as there is
  // no room set aside for them, and longer runs through xsputn. Returning 0 characters written
  // makes the stream go bad.
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// The search itself succeeds here, but a report that did not get out must still end in a failing
// status, or a script would take the missing output for a result.
TEST(Solve, FailedReportIsAFailure) {
  // Declared before the stream, which keeps a pointer to it and is destroyed first.
  FailingBuffer buffer;
  std::ostream out(&buffer);
  std::ostringstream err;
  EXPECT_EQ(RunSolve({Examples + "/default.map"}, out, err, {&ParseCommandLine, {}}),
            SolveBadInput);
  EXPECT_EQ(err.str(), "quillfen-solve: cannot write the report to standard output\n");
}

// Help that was asked for is a result and not an error: status 0, text on standard output and
// nothing on the error stream.
TEST(Solve, HelpAndVersionGoToStandardOutput) {
  const Outcome help = Solve({"--help"});
  EXPECT_EQ(help.status, SolveSucceeded);
  EXPECT_EQ(help.err, "");
  ASSERT_FALSE(help.lines.empty());
  EXPECT_EQ(help.lines[0], "Usage: quillfen-solve [options] MAPFILE");
  // The two numbers of --start are shown as one value, <X Y>, matching the way they are joined
  // before parsing.
  for (const char* option : {"--start <X Y>", "--stop-after <K>", "--optimal", "--compare",
                             "--scen <FILE>", "--map-dir <DIR>", "--fieldsize <FS>", "--version"}) {
    bool listed = false;
    for (const std::string& line : help.lines)
      listed = listed || line.find(option) != std::string::npos;
    EXPECT_TRUE(listed) << option;
  }
  // --version wins over a map on the same line: no report is printed, and the file a.map need not
  // exist.
  const Outcome version = Solve({"a.map", "--version"});
  EXPECT_EQ(version.status, SolveSucceeded);
  ASSERT_EQ(version.lines.size(), 1u);
  EXPECT_TRUE(version.lines[0].starts_with("quillfen-solve ")) << version.lines[0];
}

}  // namespace
}  // namespace quillfen
