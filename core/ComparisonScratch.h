#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "core/ThreadTeam.h"
#include "core/World.h"

namespace quillfen {

// What the comparison runs on: a team of threads and a world for each to search in. A world
// is large, so each is made the first time its thread needs it, and the helper threads start
// with the first comparison; all of it is kept, so whoever compares more than once keeps one
// of these and hands it in again. One comparison at a time.
class ComparisonScratch {
 public:
  // `threads` 0 takes one thread for each the machine runs at once; never more threads than
  // the comparison has searches, never fewer than one.
  explicit ComparisonScratch(std::size_t threads = 0);

  std::size_t Threads() const { return team_.Size(); }
  ThreadTeam& Team() { return team_; }

  // The world of one thread, with maps of `mapArea` (made again when the world kept has
  // others). Threads may ask at the same time, each for its own.
  World& WorldOf(std::size_t thread, CellArea mapArea = MapArea);

 private:
  std::vector<std::unique_ptr<World>> worlds_;
  ThreadTeam team_;  // after the worlds, so its threads end before the worlds go
};

}  // namespace quillfen
