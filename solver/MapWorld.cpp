#include "solver/MapWorld.h"

#include <new>
#include <variant>

#include "core/SearchExtent.h"
#include "core/StartUp.h"

namespace quillfen {
namespace {

std::string SizeText(std::int64_t width, std::int64_t height) {
  return std::to_string(width) + " x " + std::to_string(height) + " cells";
}

// Why the whole map cannot be searched, or an empty text.
std::string WhyNotWhole(const LoadedMap& loaded, const OctileMap& map,
                        std::optional<std::uint64_t> memoryBytes) {
  if (map.width > LargestWholeMapSide || map.height > LargestWholeMapSide) {
    return loaded.fileName + ": the map of " + SizeText(map.width, map.height) +
           " is larger than the " + SizeText(LargestWholeMapSide, LargestWholeMapSide) +
           " the solver searches";
  }
  const CellArea area = WholeMapAreaOf(map);
  const auto needed = static_cast<std::uint64_t>(area.Columns * area.Rows) * WholeMapBytesPerCell;
  if (memoryBytes && needed > *memoryBytes) {
    return loaded.fileName + ": the map of " + SizeText(map.width, map.height) + " needs " +
           std::to_string(needed >> 20) + " MiB to be searched, more than the " +
           std::to_string(*memoryBytes >> 20) + " MiB of this machine";
  }
  return {};
}

void MakeWorld(std::unique_ptr<World>& world, CellArea area) {
  const bool same = world && world->WallMap.Area().Columns == area.Columns &&
                    world->WallMap.Area().Rows == area.Rows;
  if (same) return;
  world.reset();
  world = std::make_unique<World>(area);
}

}  // namespace

std::string PutMapInWorld(const LoadedMap& map, std::unique_ptr<World>& world,
                          std::optional<std::uint64_t> memoryBytes, std::string& note,
                          bool windowGrid) {
  const auto* octile = std::get_if<OctileMap>(&map.map);
  if (octile == nullptr || windowGrid || FitsTheGrid(*octile)) {
    MakeWorld(world, MapArea);
    InitialiseDefaultState(*world);
    note = ApplyLoadedMap(map, *world);
    return {};
  }
  if (std::string why = WhyNotWhole(map, *octile, memoryBytes); !why.empty()) return why;
  try {
    MakeWorld(world, WholeMapAreaOf(*octile));
  } catch (const std::bad_alloc&) {
    return map.fileName + ": the map of " + SizeText(octile->width, octile->height) +
           " needs more memory than the solver can have";
  }
  InitialiseDefaultState(*world);
  ApplyWholeOctileMap(*octile, *world);
  note.clear();
  return {};
}

bool SearchesAWholeMap(const World& world) {
  return !HasWindowMaps(world);
}

}  // namespace quillfen
