// The solver's exports through its command line, with the toolkit's real font and encoder:
// each animation frame against the picture of its state, a stopped export, and the options'
// faults.

#include <gtest/gtest.h>

#include <QImage>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "exports/ScenePng.h"
#include "platform/qt/CommandLineParser.h"
#include "platform/qt/QtPictureFacilities.h"
#include "render/SearchOverlayMarks.h"
#include "solver/Solve.h"
#include "tests/exports/GifFrames.h"
#include "tests/solver/TempFiles.h"

namespace quillfen {
namespace {

const std::string Examples = QUILLFEN_EXAMPLES_DIR;

bool WritePicture(const World& world, const PictureView& view, const std::string& path,
                  std::string& error) {
  QtPictureFacilities qt;
  return WriteScenePngView(world, view, {qt.Text(), qt.Png()}, path, error);
}

ExportOutcome WithFont(const FontWork& draw) {
  QtPictureFacilities qt;
  return draw(qt.Text());
}

struct SolverRun {
  int status;
  std::string out;
  std::string err;
};

SolverRun Solve(const std::vector<std::string>& arguments, const FontFacility& font = &WithFont) {
  std::ostringstream out, err;
  const int status = RunSolve(arguments, out, err, {&ParseCommandLine, &WritePicture, font});
  return {status, out.str(), err.str()};
}

std::filesystem::path Folder() {
  const std::filesystem::path folder = TempFile::Folder();
  std::filesystem::create_directories(folder);
  return folder;
}

std::vector<std::uint32_t> PixelsOf(const std::string& png, int& width, int& height) {
  const QImage image = QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_RGB32);
  width = image.width();
  height = image.height();
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
    pixels.insert(pixels.end(), row, row + width);
  }
  return pixels;
}

// Each frame of the animation is, pixel for pixel, the picture `--stop-after K --png` draws
// of its state K with the same scene options.
void ExpectFramesAreThePicturesOf(const std::vector<std::string>& map,
                                  const std::vector<std::string>& options,
                                  const std::vector<std::string>& range,
                                  const std::vector<std::int64_t>& states) {
  const std::string gif = (Folder() / "search.gif").string();
  std::vector<std::string> arguments = map;
  arguments.insert(arguments.end(), options.begin(), options.end());
  arguments.insert(arguments.end(), range.begin(), range.end());
  arguments.insert(arguments.end(), {"--animation", gif});
  const SolverRun animated = Solve(arguments);
  ASSERT_EQ(animated.status, SolveSucceeded) << animated.err;
  EXPECT_EQ(animated.err, "");
  EXPECT_EQ(animated.out, Solve(map).out);  // the report is the plain one
  const DecodedGif decoded = DecodeGif(gif);
  ASSERT_EQ(decoded.Error, "");
  ASSERT_EQ(decoded.Frames.size(), states.size());
  for (std::size_t i = 0; i < states.size(); ++i) {
    SCOPED_TRACE("state " + std::to_string(states[i]));
    const std::string png = (Folder() / "state.png").string();
    std::vector<std::string> picture = map;
    picture.insert(picture.end(), options.begin(), options.end());
    picture.insert(picture.end(), {"--stop-after", std::to_string(states[i]), "--png", png});
    ASSERT_EQ(Solve(picture).status, SolveSucceeded);
    int width = 0, height = 0;
    const std::vector<std::uint32_t> expected = PixelsOf(png, width, height);
    ASSERT_EQ(decoded.Width, width);
    ASSERT_EQ(decoded.Height, height);
    EXPECT_TRUE(decoded.Frames[i].Pixels == expected);
  }
}

// The pixels of `options` drawn over the picture of `map` against those of the same picture
// without the overlays: exactly the pixels `marked` names differ, each in the colour it names.
using MarkedPixel = std::function<std::optional<Colour>(int x, int y)>;
void ExpectOverlayPixels(const std::string& map, const std::vector<std::string>& state,
                         const std::vector<std::string>& overlays, const MarkedPixel& marked) {
  const std::string plainPng = (Folder() / "plain.png").string();
  const std::string overlaidPng = (Folder() / "overlaid.png").string();
  std::vector<std::string> plain = {map, "--png", plainPng};
  plain.insert(plain.end(), state.begin(), state.end());
  std::vector<std::string> overlaid = {map, "--png", overlaidPng};
  overlaid.insert(overlaid.end(), state.begin(), state.end());
  overlaid.insert(overlaid.end(), overlays.begin(), overlays.end());
  const SolverRun run = Solve(overlaid);
  ASSERT_EQ(run.status, SolveSucceeded) << run.err;
  EXPECT_EQ(run.out, Solve(plain).out);  // the report is the plain one
  int width = 0, height = 0;
  const std::vector<std::uint32_t> before = PixelsOf(plainPng, width, height);
  const std::vector<std::uint32_t> after = PixelsOf(overlaidPng, width, height);
  ASSERT_EQ(before.size(), after.size());
  int wrong = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * width + x;
      const std::optional<Colour> colour = marked(x, y);
      const std::uint32_t want =
          colour ? 0xFF000000u | colour->Red() << 16 | colour->Green() << 8 | colour->Blue()
                 : before[i];
      if (after[i] != want && ++wrong <= 5) ADD_FAILURE() << "pixel " << x << ", " << y;
    }
  }
  EXPECT_EQ(wrong, 0);
}

bool OnCellFrame(int x, int y, int cellX, int cellY, int size, int inset) {
  const int left = cellX * size + inset;
  const int top = cellY * size + inset;
  const int last = size - 2 * inset - 1;
  const bool inside = x >= left && x <= left + last && y >= top && y <= top + last;
  return inside && (x == left || x == left + last || y == top || y == top + last);
}

// The start walled in on all eight sides at cell size 32: the region is the start's cell, and
// each of the eight walls is boxed.
TEST(SolveExports, TheReachedRegionOfAWalledInStart) {
  ExpectOverlayPixels(Examples + "/walled-in.map", {}, {"--reached"},
                      [](int x, int y) -> std::optional<Colour> {
                        if (OnCellFrame(x, y, 5, 5, 32, 0)) return ReachedRegionColour;
                        for (int wx = 4; wx <= 6; ++wx) {
                          for (int wy = 4; wy <= 6; ++wy) {
                            if ((wx != 5 || wy != 5) && OnCellFrame(x, y, wx, wy, 32, 1)) {
                              return ReachedRegionColour;
                            }
                          }
                        }
                        return std::nullopt;
                      });
  std::filesystem::remove_all(TempFile::Folder());
}

// At state 0 of the default search one open record has the lowest F, (3, 12): the chosen
// tie. The map's heuristic overestimates nowhere, so that switch adds nothing, and the region
// belongs only to searches without a path.
TEST(SolveExports, TheTiesOfAStoppedStateAndNothingWhereNothingIsToTell) {
  ExpectOverlayPixels(Examples + "/default.map", {"--stop-after", "0"},
                      {"--ties", "--overestimates", "--reached"},
                      [](int x, int y) -> std::optional<Colour> {
                        if (OnCellFrame(x, y, 3, 12, 32, 0)) return ChosenTieMarkColour;
                        return std::nullopt;
                      });
  // The complete search has no next choice, and so no ties.
  ExpectOverlayPixels(Examples + "/lake.map", {}, {"--ties", "--overestimates"},
                      [](int, int) { return std::optional<Colour>(); });
  std::filesystem::remove_all(TempFile::Folder());
}

TEST(SolveExports, EveryFrameIsThePictureOfItsState) {
  const std::vector<std::string> map = {Examples + "/default.map"};
  const SolverRun whole = Solve({map[0], "--summary"});
  ASSERT_NE(whole.out.find("expansions 20\n"), std::string::npos) << whole.out;
  std::vector<std::int64_t> states;
  for (std::int64_t k = 0; k <= 20; ++k) states.push_back(k);
  ExpectFramesAreThePicturesOf(map, {"--grid", "--values"}, {}, states);
  std::filesystem::remove_all(TempFile::Folder());
}

// A range, a step (the range's last state always shown), a state past the end (the outcome)
// and a cropped octile map.
TEST(SolveExports, FramesOfARangeStepAndCrop) {
  ExpectFramesAreThePicturesOf({Examples + "/lake.map"}, {"--crop", "--no-lines"},
                               {"--from", "50", "--to", "99", "--step", "4"}, {50, 54, 58});
  // The map's 12 x 8 cells at cell size 64.
  const std::string png = (Folder() / "cropped.png").string();
  ASSERT_EQ(Solve({Examples + "/lake.map", "--crop", "--png", png}).status, SolveSucceeded);
  EXPECT_EQ(QImage(QString::fromStdString(png)).size(), QSize(12 * 64, 8 * 64));
  std::filesystem::remove_all(TempFile::Folder());
}

TEST(SolveExports, FramesKeepTheirPaceAndTheLastOneIsHeld) {
  const std::string gif = (Folder() / "paced.gif").string();
  ASSERT_EQ(
      Solve({Examples + "/corner-cut.map", "--animation", gif, "--fps", "4", "--hold", "1500"})
          .status,
      SolveSucceeded);
  const DecodedGif decoded = DecodeGif(gif);
  ASSERT_GE(decoded.Frames.size(), 2u);
  EXPECT_TRUE(decoded.Loops);
  for (std::size_t i = 0; i + 1 < decoded.Frames.size(); ++i)
    EXPECT_EQ(decoded.Frames[i].Delay, 25);
  EXPECT_EQ(decoded.Frames.back().Delay, 150);
  std::filesystem::remove_all(TempFile::Folder());
}

// SIGINT while the frames are drawn: the export stops at the next frame, no file and no part
// of one is left, nothing is reported, and the status tells of the signal.
TEST(SolveExports, ASignalStopsTheAnimationAndLeavesNoFile) {
  const std::filesystem::path folder = Folder();
  const std::string gif = (folder / "stopped.gif").string();
  const FontFacility interrupted = [](const FontWork& draw) {
    std::raise(SIGINT);
    return WithFont(draw);
  };
  const SolverRun run = Solve({Examples + "/default.map", "--animation", gif}, interrupted);
  EXPECT_EQ(run.status, 128 + SIGINT);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "quillfen-solve: stopped by a signal: " + gif + " was not written\n");
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  std::filesystem::remove_all(folder);
}

TEST(SolveExports, FaultsGiveOneLineAndStatusTwo) {
  const std::string map = Examples + "/default.map";
  const std::string gif = (Folder() / "a.gif").string();
  struct Case {
    std::vector<std::string> arguments;
    std::string err;
  };
  for (const Case& c : std::vector<Case>{
           {{map, "--animation", gif, "--from", "21"},
            "quillfen-solve: cannot write GIF file " + gif +
                ": the search has states 0 to 20, none from 21\n"},
           {{map, "--worksheet", "/no/such/dir/w.csv"},
            "quillfen-solve: cannot write worksheet /no/such/dir/w.csv: cannot create a file in "
            "its folder (No such file or directory)\n"},
       }) {
    const SolverRun run = Solve(c.arguments);
    EXPECT_EQ(run.status, SolveBadInput);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
  const SolverRun noFont = Solve({map, "--animation", gif}, {});
  EXPECT_EQ(noFont.err, "quillfen-solve: this build cannot draw pictures (--animation)\n");
  EXPECT_FALSE(std::filesystem::exists(gif));
  std::filesystem::remove_all(TempFile::Folder());
}

}  // namespace
}  // namespace quillfen
