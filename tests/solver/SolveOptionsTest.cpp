/*
 * Checks how the words of a solver command line become a ParsedOptions: a set of typed fields with
 * an empty error, or one exact line of refusal. Parse chains the three steps: it joins the words
 * of two-value options, lets the toolkit's parser sort them by the solver's specification, and has
 * ReadSolveOptions apply the solver's own rules. A refusal can come from the parser or from those
 * rules; both end up in the same error field, so the tables of bad lines need not say which step
 * spoke. File names are compared as text here. A few checks call a single step directly, to pin
 * down what it does without the others.
 */
#include "solver/SolveOptions.h"

#include <gtest/gtest.h>

#include "platform/qt/CommandLineParser.h"

namespace quillfen {
namespace {

// The command line as the program reads it: the toolkit's parser, then the solver's rules.
ParsedOptions Parse(const std::vector<std::string>& arguments) {
  // The join has to come first. It turns the three words --start 1 2 into the one word "--start=1
  // 2", so that the parser meets an option with a single value and the second number is not left
  // over as a word of its own.
  const CommandLine line = ParseCommandLine(SolveCommandLineSpec(), JoinTwoValueOptions(arguments));
  // A refusal by the parser comes with default options, so a test has to look at the error before
  // it reads a field.
  if (line.What == CommandLine::Action::Refuse) return {{}, line.Text};
  // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so need a void
  // function. After a failure here the line still goes on to ReadSolveOptions.
  EXPECT_EQ(line.What, CommandLine::Action::Run);
  return ReadSolveOptions(line);
}

// The map may stand before or after the option, and a line without --repeat gives 1. The limit
// itself is accepted: 1000000 must equal LargestRepeat, while the table of refusals takes 1000001
// as the first number too large. A lone "-" is a map path, not an option.
TEST(SolveOptions, ReadsTheMapAndTheRepeatCountInAnyOrder) {
  struct GoodLine {
    std::vector<std::string> arguments;
    std::string mapPath;
    std::int64_t repeat;
  };
  for (const GoodLine& line : {
           GoodLine{{"a.map"}, "a.map", 1},
           GoodLine{{"a.map", "--repeat", "250"}, "a.map", 250},
           GoodLine{{"--repeat", "1", "b.map"}, "b.map", 1},
           GoodLine{{"a.map", "--repeat", "1000000"}, "a.map", LargestRepeat},
           GoodLine{{"-"}, "-", 1},
       }) {
    const ParsedOptions parsed = Parse(line.arguments);
    // A failure prints the number of words in the line, which narrows the search for the row; the
    // three rows with --repeat share the count 3.
    EXPECT_EQ(parsed.error, "") << line.arguments.size();
    EXPECT_EQ(parsed.options.mapPath, line.mapPath);
    EXPECT_EQ(parsed.options.repeat, line.repeat);
  }
}

// Without scene switches a picture has lines, but no grid, no values and no overlays. The switches
// are then tried alone and together, with the map at different places among them.
TEST(SolveOptions, ReadsThePictureAndItsSceneOptions) {
  const ParsedOptions none = Parse({"a.map", "--png", "a.png"});
  EXPECT_EQ(none.error, "");
  EXPECT_EQ(none.options.pngPath, "a.png");
  EXPECT_FALSE(none.options.showGrid || none.options.showValues || none.options.crop);
  EXPECT_TRUE(none.options.showLines);  // as the window starts
  EXPECT_FALSE(Parse({"a.map", "--png", "a.png", "--no-lines"}).options.showLines);

  EXPECT_FALSE(none.options.overlays.Any());
  const ParsedOptions overlays =
      Parse({"a.map", "--png", "a.png", "--ties", "--overestimates", "--reached"});
  // The switch --reached lands in the field NoPath, a name to keep in mind when searching for it.
  // Given alone it must leave Ties and Overestimates off.
  EXPECT_EQ(overlays.error, "");
  EXPECT_EQ(overlays.options.overlays,
            (OverlaySwitches{.Ties = true, .Overestimates = true, .NoPath = true}));
  EXPECT_EQ(Parse({"a.map", "--png", "a.png", "--reached"}).options.overlays,
            (OverlaySwitches{.Ties = false, .Overestimates = false, .NoPath = true}));

  // Here --lines merely states the default; that is accepted, and --lines is refused only together
  // with --no-lines.
  const ParsedOptions all = Parse({"--values", "a.map", "--grid", "--png", "b.png", "--lines"});
  EXPECT_EQ(all.error, "");
  EXPECT_EQ(all.options.pngPath, "b.png");
  EXPECT_TRUE(all.options.showGrid);
  EXPECT_TRUE(all.options.showLines);
  EXPECT_TRUE(all.options.showValues);
}

// Several values here are 0, which has to arrive as a given number and not as "not given": --start
// 0 191, --directions 0 and --stop-after 0.
TEST(SolveOptions, ReadsTheSettingsTheStateAndTheJudgements) {
  // The map stands right after the two numbers of --start, so the join must take exactly two
  // words: with one more, a.map would vanish into the value. The line also touches the ends of
  // some ranges: heuristic 3, directions 0 and cell size 64.
  const ParsedOptions parsed = Parse({"--start", "0", "191", "a.map", "--target", "205", "0",
                                      "--heuristic", "3", "--directions", "0", "--fieldsize", "64",
                                      "--stop-after", "0", "--optimal", "--compare"});
  // ASSERT, since after a refusal the fields below would say nothing about how the line was read.
  ASSERT_EQ(parsed.error, "");
  const SolveOptions& o = parsed.options;
  EXPECT_EQ(o.mapPath, "a.map");
  EXPECT_EQ(o.start, (CellRef{0, 191}));
  EXPECT_EQ(o.target, (CellRef{205, 0}));
  EXPECT_EQ(o.heuristic, 3);
  EXPECT_EQ(o.directions, 0);
  EXPECT_EQ(o.fieldSize, 64);
  EXPECT_EQ(o.stopAfter, 0);
  EXPECT_TRUE(o.optimal && o.compare);

  // Settings the line does not name stay empty, which leaves those of the map file in force. A
  // search without --stop-after gets NoStop as its limit.
  const ParsedOptions plain = Parse({"a.map"});
  EXPECT_FALSE(plain.options.start || plain.options.heuristic || plain.options.fieldSize);
  EXPECT_EQ(plain.options.stopAfter, NoStop);

  // With --scen the scenario file takes the place of the map, so an empty mapPath is no fault
  // here, though the same gap without --scen is refused with "no map file given".
  const ParsedOptions scen = Parse({"--scen", "s.scen", "--map-dir", "maps", "--heuristic", "2"});
  ASSERT_EQ(scen.error, "");
  EXPECT_EQ(scen.options.scenPath, "s.scen");
  EXPECT_EQ(scen.options.mapDir, "maps");
  EXPECT_EQ(scen.options.mapPath, "");
}

// Animation, worksheet, trace and octile export can be asked for in one line. They keep separate
// paths, and one range of states is read for the line.
TEST(SolveOptions, ReadsTheExportsAndTheirStates) {
  const ParsedOptions parsed = Parse({"a.map",
                                      "--animation",
                                      "a.gif",
                                      "--worksheet",
                                      "w.csv",
                                      "--blank",
                                      "--trace",
                                      "t.trace.json",
                                      "--export-octile",
                                      "o.map",
                                      "--from",
                                      "3",
                                      "--to",
                                      "9",
                                      "--step",
                                      "2",
                                      "--fps",
                                      "25",
                                      "--hold",
                                      "0",
                                      "--crop",
                                      "--summary",
                                      "--time"});
  ASSERT_EQ(parsed.error, "");
  const SolveOptions& o = parsed.options;
  EXPECT_EQ(o.animationPath, "a.gif");
  EXPECT_EQ(o.worksheetPath, "w.csv");
  EXPECT_TRUE(o.worksheetBlank && o.crop && o.summary && o.time);
  EXPECT_EQ(o.tracePath, "t.trace.json");
  EXPECT_EQ(o.octilePath, "o.map");
  // Comparing the three numbers as vectors makes a failure print the whole range at once.
  EXPECT_EQ(std::vector<std::int64_t>({o.states.From, o.states.To, o.states.Step}),
            std::vector<std::int64_t>({3, 9, 2}));
  EXPECT_EQ(o.framesPerSecond, 25);
  // Zero is a valid hold and must not fall back to the default of 2000 checked below.
  EXPECT_EQ(o.holdMilliseconds, 0);

  // The defaults when only the file is named: states from 0 on in steps of 1, 10 frames per second
  // and a hold of 2000 milliseconds.
  const SolveOptions plain = Parse({"a.map", "--animation", "a.gif"}).options;
  EXPECT_EQ(plain.states.From, 0);
  EXPECT_EQ(plain.states.To, NoStop);  // the last state, whichever it is
  EXPECT_EQ(plain.states.Step, 1);
  EXPECT_EQ(plain.framesPerSecond, 10);
  EXPECT_EQ(plain.holdMilliseconds, 2000);
  EXPECT_EQ(Parse({"--scen", "s.scen", "--repeat", "1"}).error, "");
}

// The rows cover missing values, malformed or out-of-range numbers, options without the one they
// depend on, and options that exclude one another. The text is compared whole, so a reworded
// message needs its rows changed too.
TEST(SolveOptions, RefusesBadCommandLinesWithOneLineNamingTheFault) {
  struct BadLine {
    // The words as typed, then the bare message. The program's name in front and the hint at
    // --help behind are not part of it; they appear in what RunSolve prints.
    std::vector<std::string> arguments;
    std::string error;
  };
  // Many rows take the first value past a limit: heuristic 4, cell size 68, 101 frames, a hold of
  // 655351. The two huge repeat counts differ: 9223372036854775807 still fits a signed 64-bit
  // number and meets the limit of 1000000, while twenty nines do not fit and are refused as no
  // number. "--start 3" at the end of a line has too few words to join, so the message shows '3';
  // in "--start 3 a.map" the join takes the map along, and it shows '3 a.map'.
  for (const BadLine& line : {
           BadLine{{}, "no map file given"},
           BadLine{{"a.map", "b.map"}, "only one map file, not also 'b.map'"},
           BadLine{{"a.map", "--picture"}, "unknown option '--picture'"},
           BadLine{{"a.map", "-x"}, "unknown option '-x'"},
           BadLine{{"a.map", "--png"}, "missing value after '--png'"},
           BadLine{{"a.map", "--png", ""}, "--png needs a file name"},
           BadLine{{"a.map", "--grid"}, "--grid, --lines and --values need --png FILE"},
           BadLine{{"a.map", "--ties", "--animation", "a.gif"},
                   "--ties, --overestimates and --reached need --png FILE"},
           BadLine{{"a.map", "--overestimates"},
                   "--ties, --overestimates and --reached need --png FILE"},
           BadLine{{"a.map", "--repeat", "0"}, "--repeat needs a positive number, not '0'"},
           BadLine{{"a.map", "--repeat", "3x"}, "--repeat needs a positive number, not '3x'"},
           BadLine{{"a.map", "--repeat", "99999999999999999999"},
                   "--repeat needs a positive number, not '99999999999999999999'"},
           BadLine{{"a.map", "--repeat", "1000001"},
                   "--repeat runs at most 1000000 searches, not '1000001'"},
           BadLine{{"a.map", "--repeat", "9223372036854775807"},
                   "--repeat runs at most 1000000 searches, not '9223372036854775807'"},
           BadLine{{"a.map", "--stop-after", "-1"},
                   "--stop-after needs a state number 0 or more, not '-1'"},
           BadLine{{"a.map", "--stop-after", "ten"},
                   "--stop-after needs a state number 0 or more, not 'ten'"},
           BadLine{{"a.map", "--stop-after", ""},
                   "--stop-after needs a state number 0 or more, not ''"},
           BadLine{{"a.map", "--stop-after"}, "missing value after '--stop-after'"},
           BadLine{{"a.map", "--start", "3"}, "--start needs two numbers X Y, not '3'"},
           BadLine{{"--start", "3", "a.map"}, "--start needs two numbers X Y, not '3 a.map'"},
           BadLine{{"a.map", "--start"}, "missing value after '--start'"},
           BadLine{{"a.map", "--heuristic", "4"},
                   "--heuristic needs a number from 0 to 3, not '4'"},
           BadLine{{"a.map", "--directions", "x"},
                   "--directions needs a number from 0 to 3, not 'x'"},
           BadLine{{"a.map", "--fieldsize", "30"},
                   "--fieldsize needs one of 4, 8, ..., 64, not '30'"},
           BadLine{{"a.map", "--fieldsize", "0"},
                   "--fieldsize needs one of 4, 8, ..., 64, not '0'"},
           BadLine{{"a.map", "--fieldsize", "68"},
                   "--fieldsize needs one of 4, 8, ..., 64, not '68'"},
           BadLine{{"a.map", "--scen", "s.scen"}, "give a map file or --scen FILE, not both"},
           BadLine{{"--scen", "s.scen", "--start", "1", "1"},
                   "--start and --target do not go with --scen"},
           BadLine{{"--scen", "s.scen", "--optimal"},
                   "--scen goes only with --map-dir, --checkopt, --format, --repeat, --heuristic, "
                   "--directions and --fieldsize"},
           BadLine{{"--scen", "s.scen", "--grid"},
                   "--scen goes only with --map-dir, --checkopt, --format, --repeat, --heuristic, "
                   "--directions and --fieldsize"},
           BadLine{{"a.map", "--map-dir", "maps"}, "--map-dir needs --scen FILE"},
           BadLine{{"a.map", "--no-lines"},
                   "--no-lines and --crop need --png FILE or --animation FILE"},
           BadLine{{"a.map", "--crop", "--worksheet", "w.md"},
                   "--no-lines and --crop need --png FILE or --animation FILE"},
           BadLine{{"a.map", "--png", "a.png", "--lines", "--no-lines"},
                   "give --lines or --no-lines, not both"},
           BadLine{{"a.map", "--worksheet", "w.txt"},
                   "--worksheet needs a file name ending in .md or .csv, not 'w.txt'"},
           BadLine{{"a.map", "--animation", ""}, "--animation needs a file name"},
           BadLine{{"a.map", "--trace", ""}, "--trace needs a file name"},
           BadLine{{"a.map", "--export-octile", ""}, "--export-octile needs a file name"},
           BadLine{{"a.map", "--blank"}, "--blank needs --worksheet FILE"},
           BadLine{{"a.map", "--fps", "5", "--worksheet", "w.md"},
                   "--fps and --hold need --animation FILE"},
           BadLine{{"a.map", "--to", "5", "--png", "a.png"},
                   "--from, --to and --step need --animation FILE or --worksheet FILE"},
           BadLine{{"a.map", "--animation", "a.gif", "--from", "6", "--to", "5"},
                   "--from 6 is after --to 5"},
           BadLine{{"a.map", "--animation", "a.gif", "--from", "-1"},
                   "--from needs a state number 0 or more, not '-1'"},
           BadLine{{"a.map", "--animation", "a.gif", "--step", "0"},
                   "--step needs a positive number, not '0'"},
           BadLine{{"a.map", "--animation", "a.gif", "--fps", "101"},
                   "--fps needs a number from 1 to 100, not '101'"},
           BadLine{{"a.map", "--animation", "a.gif", "--hold", "655351"},
                   "--hold needs milliseconds from 0 to 655350, not '655351'"},
           BadLine{{"--scen", "s.scen", "--trace", "t.json"},
                   "--scen goes only with --map-dir, --checkopt, --format, --repeat, --heuristic, "
                   "--directions and --fieldsize"},
           BadLine{{"--scen", "s.scen", "--summary"},
                   "--scen goes only with --map-dir, --checkopt, --format, --repeat, --heuristic, "
                   "--directions and --fieldsize"},
           BadLine{{"a.map", "--checkopt"}, "--checkopt needs --scen FILE"},
           BadLine{{"a.map", "--format", "tsv"}, "--format needs --scen FILE"},
           BadLine{{"--scen", "s.scen", "--format", "csv"},
                   "--format needs tsv or text, not 'csv'"},
       }) {
    EXPECT_EQ(Parse(line.arguments).error, line.error) << line.arguments.size();
  }
}

// A value in a refusal is shown as file contents are, whichever option it came with: an escape
// sequence would reach the terminal, a line break would split the one line.
TEST(SolveOptions, RefusalsShowTheValueAsPrintableAscii) {
  // An escape, a bell, a line feed and a byte above ASCII, with printable text between them. A hex
  // escape in a C++ literal runs on over every hex digit behind it, so whoever edits this must
  // keep a character such as ']' or '\' after each one.
  const std::string typed = "\x1b]0;owned\x07\n\xe9";
  // Unprintable bytes become a backslash, an x and two lower-case hex digits. The line feed has no
  // short form: it is shown as \x0a. The printable part stays as typed.
  const std::string shown = "\\x1b]0;owned\\x07\\x0a\\xe9";
  struct BadLine {
    std::vector<std::string> arguments;
    std::string error;
  };
  // For --start and --target the odd value stands once second and once first, with the joining
  // blank kept between the two. Without dashes in front, the typed text counts as a second map
  // file.
  for (const BadLine& line : {
           BadLine{{"a.map", "--heuristic", typed},
                   "--heuristic needs a number from 0 to 3, not '" + shown + "'"},
           BadLine{{"a.map", "--directions", typed},
                   "--directions needs a number from 0 to 3, not '" + shown + "'"},
           BadLine{{"a.map", "--fieldsize", typed},
                   "--fieldsize needs one of 4, 8, ..., 64, not '" + shown + "'"},
           BadLine{{"a.map", "--repeat", typed},
                   "--repeat needs a positive number, not '" + shown + "'"},
           BadLine{{"a.map", "--stop-after", typed},
                   "--stop-after needs a state number 0 or more, not '" + shown + "'"},
           BadLine{{"a.map", "--start", "1", typed},
                   "--start needs two numbers X Y, not '1 " + shown + "'"},
           BadLine{{"a.map", "--target", typed, "1"},
                   "--target needs two numbers X Y, not '" + shown + " 1'"},
           BadLine{{"a.map", typed}, "only one map file, not also '" + shown + "'"},
           BadLine{{"a.map", "--" + typed}, "unknown option '--" + shown + "'"},
       }) {
    EXPECT_EQ(Parse(line.arguments).error, line.error) << line.arguments.size();
  }
  // Fills in the parser's result by hand with a name the solver does not know, to reach the
  // refusal in ReadSolveOptions itself. Values pairs the name, without its dashes, with the value,
  // and the text must match that of the last row above.
  CommandLine unknown;
  unknown.Values = {{typed, ""}};
  EXPECT_EQ(ReadSolveOptions(unknown).error, "unknown option '--" + shown + "'");
}

// The two values become one word behind "=", separated by a blank; an option with one value, such
// as --png, passes through untouched.
TEST(SolveOptions, OnlyStartAndTargetTakeTwoWords) {
  EXPECT_EQ(JoinTwoValueOptions({"m", "--start", "1", "2", "--target", "3", "4", "--png", "p"}),
            (std::vector<std::string>{"m", "--start=1 2", "--target=3 4", "--png", "p"}));
  // With fewer than two words left, nothing is joined and the words stay as typed, so that the
  // later steps can name what is missing.
  EXPECT_EQ(JoinTwoValueOptions({"--start", "1"}), (std::vector<std::string>{"--start", "1"}));
}

}  // namespace
}  // namespace quillfen
