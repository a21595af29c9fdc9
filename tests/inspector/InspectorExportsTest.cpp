// The inspector's export buttons: each asks for its file, writes what the solver's export of
// the same search writes, shows the progress of the long ones and stops when it is
// cancelled, and says why a write failed.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "exports/SearchTraceJson.h"
#include "exports/Worksheet.h"
#include "inspector/BudgetedProgress.h"
#include "inspector/InspectorExports.h"
#include "tests/doubles/PatternRasterizer.h"
#include "tests/doubles/ScriptedFileDialogs.h"
#include "tests/editing/EditingWorld.h"

namespace quillfen {
namespace {

namespace fs = std::filesystem;

// Counts what it was told and cancels at the given step.
class ScriptedProgress final : public ProgressDialog {
 public:
  // Answers false at one step only, the one equal to CancelAt. Steps is at least 1 by then, so the
  // default of -1 never cancels. An export that went on after the refusal would be told to
  // continue and would push Steps past CancelAt, which the cancelling test would notice.
  bool Advance(std::string_view title, std::int64_t done, std::int64_t total) override {
    Titles.emplace_back(title);
    ++Steps;
    LastDone = done;
    LastTotal = total;
    return Steps != CancelAt;
  }
  void Finish() override { ++Finishes; }

  std::vector<std::string> Titles;
  int Steps = 0;
  int CancelAt = -1;
  int Finishes = 0;
  std::int64_t LastDone = 0;
  std::int64_t LastTotal = 0;
};

// Binary mode keeps line endings as they were written, so the comparisons are byte for byte. A
// file that cannot be opened reads as empty text.
std::string Read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Each test works in a temporary folder named after itself, so tests run side by side do not touch
// each other's files. SetUp also removes the folder before creating it, because a run that broke
// off may have left one behind, and several tests rely on finding it empty.
class InspectorExports : public ::testing::Test {
 protected:
  void SetUp() override {
    StartWorld(world, 12);
    folder = fs::temp_directory_path() /
             ("quillfen-inspector-exports-" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // The answer has to be queued before the export starts, since the question is asked during the
  // call. An empty optional plays the user closing the dialog without choosing a file.
  void Save(InspectorExport what, std::optional<std::string> answer) {
    dialogs.Answer(std::move(answer));
    SaveInspectorExport(what, world, "small.map", {dialogs, progress, text});
  }

  World world;
  ScriptedFileDialogs dialogs;
  ScriptedProgress progress;
  PatternRasterizer text;
  fs::path folder;
};

TEST_F(InspectorExports, EachButtonAsksItsQuestionAndWritesTheSolversFile) {
  const fs::path trace = folder / "search.json";
  Save(InspectorExport::Trace, trace.string());
  EXPECT_EQ(Read(trace), SearchTraceJson(world));

  // The file name alone decides the format, so both endings go through the same button. The
  // expected file is written with the same title and world, under another name in the same folder.
  for (const char* name : {"steps.md", "steps.csv"}) {
    const fs::path steps = folder / name;
    Save(InspectorExport::Steps, steps.string());
    WorksheetRequest request;
    request.Format = *WorksheetFormatOf(name);
    request.Title = "small.map";
    const fs::path expected = folder / (std::string("expected-") + name);
    ASSERT_TRUE(WriteWorksheet(world, request, {}, expected.string()).Written());
    EXPECT_EQ(Read(steps), Read(expected)) << name;
  }

  const fs::path gif = folder / "search.gif";
  Save(InspectorExport::Animation, gif.string());
  // Only the signature at the head of the file is checked here, not the frames.
  EXPECT_TRUE(Read(gif).starts_with("GIF89a"));

  EXPECT_TRUE(dialogs.Problems.empty());
  // Four exports, four questions, in the order they were run; the worksheet's appears twice, once
  // for each format.
  EXPECT_EQ(dialogs.Questions,
            (std::vector<FileQuestion>{FileQuestion::SaveTrace, FileQuestion::SaveWorksheet,
                                       FileQuestion::SaveWorksheet, FileQuestion::SaveAnimation}));
}

// The worksheet and the animation show each state they write, all of them, and the dialog
// goes when they end.
TEST_F(InspectorExports, LongExportsShowTheirProgressToTheEnd) {
  for (InspectorExport what : {InspectorExport::Steps, InspectorExport::Animation}) {
    // Resets the counters in place, so the steps and the single Finish of one export are not added
    // to those of the next.
    progress = ScriptedProgress{};
    Save(what, (folder / (what == InspectorExport::Steps ? "s.md" : "a.gif")).string());
    EXPECT_GT(progress.Steps, 2);
    EXPECT_EQ(progress.LastDone, progress.LastTotal);
    EXPECT_EQ(progress.Finishes, 1);
  }
}

// Advance refuses at its second call. Exactly two steps show that the export stopped at once, and
// one Finish that the dialog is closed on this path too. Cancelling is the user's wish, so it is
// not reported as a problem.
TEST_F(InspectorExports, ACancelledExportLeavesNoFileAndNoProblem) {
  for (InspectorExport what : {InspectorExport::Steps, InspectorExport::Animation}) {
    progress = ScriptedProgress{};
    progress.CancelAt = 2;
    const fs::path path = folder / (what == InspectorExport::Steps ? "s.md" : "a.gif");
    Save(what, path.string());
    EXPECT_EQ(progress.Steps, 2);
    EXPECT_EQ(progress.Finishes, 1);
    EXPECT_FALSE(fs::exists(path));
  }
  EXPECT_TRUE(dialogs.Problems.empty());
  // A default-made directory_iterator is the end iterator, so equality means that the folder holds
  // nothing at all.
  EXPECT_EQ(fs::directory_iterator(folder), fs::directory_iterator()) << "no temporary left";
}

// The page's exports, which nobody can watch: each state costs a second of the fake clock and
// a mebibyte of memory, so a budget of a few of either stops the long ones with a problem that
// says so, and one that outlasts the search lets them write the whole file.
TEST_F(InspectorExports, AnUnwatchedExportStopsOnceItsTimeOrMemoryIsSpent) {
  auto now = std::chrono::steady_clock::time_point{};
  std::size_t memory = 0;
  // Each reading moves the clock on by a second and returns the new time. The lambdas capture
  // their counters by reference, so copies share them, and the counts run on from one case to the
  // next instead of starting again at zero.
  const auto tick = [&now] { return now += std::chrono::seconds(1); };
  const auto grow = [&memory] { return memory += std::size_t{1} << 20; };
  const auto fixed = [] { return std::size_t{0}; };
  const auto still = [] { return std::chrono::steady_clock::time_point{}; };
  struct Case {
    const char* name;
    ExportBudget budget;
    BudgetedProgress::Clock clock;
    BudgetedProgress::MemoryInUse memory;
    bool written;
  };
  // In each of the first two cases one measure stands still, so only the other can run out. In the
  // last both move, but an hour allows 3600 readings of the clock and 2^40 bytes allow 1048576
  // steps of a mebibyte.
  const std::vector<Case> cases = {
      {"out of time", {std::chrono::seconds(3), std::size_t{1} << 30}, tick, fixed, false},
      {"out of memory", {std::chrono::seconds(3), std::size_t{3} << 20}, still, grow, false},
      {"within both", {std::chrono::hours(1), std::size_t{1} << 40}, tick, grow, true},
  };
  for (const Case& c : cases) {
    for (InspectorExport what : {InspectorExport::Steps, InspectorExport::Animation}) {
      const fs::path path = folder / (what == InspectorExport::Steps ? "s.md" : "a.gif");
      // Removed first, so that the check for existence speaks of this export alone.
      fs::remove(path);
      BudgetedProgress budgeted(dialogs, c.budget, c.clock, c.memory);
      dialogs.Answer(path.string());
      SaveInspectorExport(what, world, "small.map", {dialogs, budgeted, text});
      EXPECT_EQ(fs::exists(path), c.written) << c.name;
      if (c.written) {
        EXPECT_TRUE(dialogs.Problems.empty()) << c.name;
        continue;
      }
      ASSERT_EQ(dialogs.Problems.size(), 1U) << c.name;
      // The message names both limits, whichever was spent. Shifting by 20 turns bytes into
      // mebibytes: the first case's 2^30 is shown as 1024 MB, the second's as 3 MB.
      EXPECT_EQ(dialogs.Problems[0],
                std::string(what == InspectorExport::Steps ? "Exporting the steps"
                                                           : "Saving the animation") +
                    " stopped: the page gives an export 3 seconds and " +
                    std::to_string(c.budget.MemoryBytes >> 20) +
                    " MB at most, showing no progress meanwhile; the desktop program or "
                    "quillfen-solve writes the whole file")
          << c.name;
      // Emptied so that the next export can again be checked for exactly one problem.
      dialogs.Problems.clear();
    }
  }
}

TEST_F(InspectorExports, AFailedWriteSaysWhyAndACancelledDialogWritesNothing) {
  // The folder "missing" is never created, so the file cannot be opened for writing. The problem
  // has to name the path.
  const std::string unreachable = (folder / "missing" / "search.json").string();
  Save(InspectorExport::Trace, unreachable);
  ASSERT_EQ(dialogs.Problems.size(), 1u);
  EXPECT_NE(dialogs.Problems[0].find(unreachable), std::string::npos) << dialogs.Problems[0];

  // This local hides the fixture's rasterizer of the same name in the test body; Save is a member
  // and still uses the fixture's. The ending .txt names no worksheet format, so the export is
  // refused with a hint at .md and no file is made.
  const fs::path text = folder / "steps.txt";
  Save(InspectorExport::Steps, text.string());
  ASSERT_EQ(dialogs.Problems.size(), 2u);
  EXPECT_NE(dialogs.Problems[1].find(".md"), std::string::npos) << dialogs.Problems[1];
  EXPECT_FALSE(fs::exists(text));

  for (InspectorExport what :
       {InspectorExport::Animation, InspectorExport::Steps, InspectorExport::Trace}) {
    Save(what, std::nullopt);
  }
  // Still the two problems from above: closing the dialog adds none, for any of the three exports.
  EXPECT_EQ(dialogs.Problems.size(), 2u);
  EXPECT_EQ(fs::directory_iterator(folder), fs::directory_iterator());
}

}  // namespace
}  // namespace quillfen
