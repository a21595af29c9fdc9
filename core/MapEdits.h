#pragma once

#include <cstdint>

#include "core/World.h"

namespace quillfen {

// The one way to write the walls, the start and the target of a world, so that
// `Revision.Map` goes up with every change of them and whatever depends on the map (the
// search's memory, the inspector) compares one number instead of a copy.
//
// A write of what the world already holds (a wall set on a wall, the start put where it
// stands) changes nothing and counts nothing: a held key that repeats such an edit every frame
// leaves the last search standing, so that the memory answers the search that follows it.

// Sets cell (x, y) of `WallMap` to `wall`: 1 a wall, 0 free; other values only as tests
// write them.
void SetWall(World& world, std::int64_t x, std::int64_t y, std::int64_t wall);

// Puts the start (or the target) on (x, y), leaving the walls as they are.
void PlaceStart(World& world, std::int64_t x, std::int64_t y);
void PlaceTarget(World& world, std::int64_t x, std::int64_t y);

// Puts both at the cells start-up and "Reset Map" give them (core/Grid.h).
void PlaceStartAndTargetAtHome(World& world);

// Every wall cell as `from` holds it, into maps of the same area. Counted as a change whatever `to`
// held: the copy is a map of another world, put in place with the rest of that world's state
// record.
void CopyWalls(const World& from, World& to);

}  // namespace quillfen
