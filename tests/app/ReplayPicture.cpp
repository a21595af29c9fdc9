// A test tool for the replay's window test: one state of a map's search drawn as the window
// draws it, through the same scene code and marks, with the solver's command-line shape:
//   quillfen_replay_picture MAP [--lines] [--stop-after K] [--png FILE]
// Prints "expansions E" (the states of the complete search after state 0).
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "core/SearchState.h"
#include "core/StartUp.h"
#include "editing/MapLoad.h"
#include "platform/qt/ScenePicture.h"
#include "render/ReplayMarks.h"
#include "render/Scene.h"

namespace {

int Usage() {
  std::cerr << "usage: quillfen_replay_picture MAP [--lines] [--stop-after K] [--png FILE]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace quillfen;
  std::string mapPath;
  std::string pngPath;
  std::int64_t stopAfter = NoStop;
  bool lines = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--lines") {
      lines = true;
    } else if (argument == "--stop-after" && i + 1 < argc) {
      stopAfter = std::stoll(argv[++i]);
    } else if (argument == "--png" && i + 1 < argc) {
      pngPath = argv[++i];
    } else if (mapPath.empty()) {
      mapPath = argument;
    } else {
      return Usage();
    }
  }
  if (mapPath.empty()) return Usage();
  const LoadedMap map = LoadMapFile(mapPath);
  if (!map.error.empty()) {
    std::cerr << map.error << "\n";
    return 2;
  }
  auto world = std::make_unique<World>();
  InitialiseDefaultState(*world);
  ApplyLoadedMap(map, *world);
  AppState& state = world->State;
  const SearchProgress complete =
      FindPathUntil(*world, state.StartX, state.StartY, state.TargetX, state.TargetY);
  const SearchProgress shown =
      FindPathUntil(*world, state.StartX, state.StartY, state.TargetX, state.TargetY, stopAfter);
  std::cout << "expansions " << complete.Expansions << "\n";
  if (pngPath.empty()) return 0;
  state.ShowLines = lines ? 1 : 0;
  state.ShowGrid = 0;
  state.ShowValues = 0;
  ScenePicture picture;
  Surface& surface = picture.Surface();
  surface.ClearSurface(RgbColour(0, 0, 0));
  surface.BeginDrawing();
  DrawScene(*world, surface);
  if (shown.Stopped) DrawReplayMarks(surface, state, shown.LastChosen, shown.NextChosen);
  surface.EndDrawing();
  std::string error;
  if (!picture.SavePng(pngPath, error)) {
    std::cerr << error << "\n";
    return 2;
  }
  return 0;
}
