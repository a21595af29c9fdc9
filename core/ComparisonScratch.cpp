#include "core/ComparisonScratch.h"

#include <algorithm>
#include <thread>

#include "core/Comparison.h"

namespace quillfen {
namespace {

std::size_t TeamSize(std::size_t threads) {
  if (threads == 0) threads = std::thread::hardware_concurrency();
  return std::clamp<std::size_t>(threads, 1, CombinationCount);
}

}  // namespace

ComparisonScratch::ComparisonScratch(std::size_t threads)
    : worlds_(TeamSize(threads)), team_(worlds_.size()) {}

World& ComparisonScratch::WorldOf(std::size_t thread, CellArea mapArea) {
  std::unique_ptr<World>& world = worlds_.at(thread);
  if (!world || world->WallMap.Area().Columns != mapArea.Columns ||
      world->WallMap.Area().Rows != mapArea.Rows) {
    world.reset();  // the one kept goes first: a large map's world is large
    world = std::make_unique<World>(mapArea);
  }
  return *world;
}

}  // namespace quillfen
