#include "exports/SearchAnimation.h"

#include <algorithm>

#include "exports/ExportFile.h"
#include "exports/GifAnimation.h"
#include "exports/ScenePicture.h"

namespace quillfen {
namespace {

int Centiseconds(std::int64_t milliseconds) {
  return static_cast<int>((milliseconds + GifDelayUnitMs / 2) / GifDelayUnitMs);
}

}  // namespace

ExportOutcome WriteSearchAnimation(const World& world, const AnimationRequest& request,
                                   TextRasterizer& text, const ExportProgress& progress,
                                   const std::string& path) {
  const auto failure = [&](const std::string& reason) {
    return ExportOutcome::Failure("cannot write GIF file " + path + ": " + reason);
  };
  std::string error;
  const std::vector<std::int64_t> states = StatesOf(request.States, LastStateOf(world), error);
  if (states.empty()) return failure(error);
  const int frameDelay = Centiseconds(1000 / std::max<std::int64_t>(request.FramesPerSecond, 1));
  const int holdDelay = std::max(frameDelay, Centiseconds(request.HoldMs));
  const PixelSize size = PictureSizeOf(world.State, PictureView{std::nullopt, request.Crop, {}});
  ScenePicture picture(text);
  GifAnimation animation(size.Width, size.Height);
  std::int64_t done = 0;
  const auto total = static_cast<std::int64_t>(states.size());
  bool stopped = false;
  const bool drawn = VisitStates(world, states, false, [&](const VisitedState& state) {
    DrawMarkedScene(state.Search, MarksOf(state.Progress), picture);
    const int delay = done + 1 == total ? holdDelay : frameDelay;
    if (!animation.AddFrame(picture.Surface().Pixels(), picture.Surface().Width(), delay, error)) {
      return false;
    }
    ++done;
    stopped = progress && !progress(done, total);
    return !stopped;
  });
  if (stopped) return {ExportOutcome::Result::Stopped, {}};
  std::string bytes;
  if (!drawn || !animation.Finish(bytes, error)) return failure(error);
  return WriteExportFile("GIF file", path, bytes);
}

}  // namespace quillfen
