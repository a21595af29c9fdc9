#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/World.h"
#include "maps/MapLoad.h"

namespace quillfen {

// What the solver may hold for one map searched whole, per cell, at most: in each of two worlds
// (the one searched and the verdict's copy) the walls and the closed cells (8 bytes each), the
// search's word, open slot, insertions and queue link (32) and a record of the lists (48);
// the verdict's least cost and record (12) and the benchmarks' own cost (11). The memory a
// map would need is this times its cells, which must stay within the machine's. (A search
// across an 8192 x 8192 map with 10 % walls and its verdict peak at some 150 bytes a cell.)
inline constexpr std::uint64_t WholeMapBytesPerCell = 2 * (8 + 8 + 32 + 48) + 12 + 11;

// Puts a good map into `world` at start-up's state, as the solver searches it: a map of the
// own format, an octile map the window's grid holds, or any map when `windowGrid` asks for
// the window's layout (for its pictures), into the window's maps, as the window would (the
// octile map cut, with a note); a larger octile map whole, into maps of its own size. The world is
// made again when it has maps of another size, the one held given up first. Returns an empty text,
// or one line why the map cannot be searched: a side beyond `LargestWholeMapSide`, or more memory
// than `memoryBytes` (none: no bound known). `note` receives the note of a map that was cut.
std::string PutMapInWorld(const LoadedMap& map, std::unique_ptr<World>& world,
                          std::optional<std::uint64_t> memoryBytes, std::string& note,
                          bool windowGrid = false);

// Whether the world searches an octile map whole, in maps larger than the window's.
bool SearchesAWholeMap(const World& world);

}  // namespace quillfen
