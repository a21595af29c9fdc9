#pragma once

#include <cstdint>

#include "core/AppState.h"
#include "core/DraggedEnd.h"
#include "core/Grid.h"
#include "core/NodeList.h"
#include "core/SearchWorkspace.h"

namespace quillfen {

// What changed in a world, counted instead of kept as copies: equal counts mean unchanged.
struct WorldRevision {
  // Every change of a wall, the start or the target; core/MapEdits.h is their only writer.
  std::uint64_t Map = 0;
  // Every search asked of the world since start-up, those answered from memory included. The
  // lists, the closed map, `NodeCount` and `PathLength` are the search's own: nothing else
  // writes them but start-up, whose `ResetSearches` (core/Search.h) sets this count back to 0.
  std::uint64_t Searches = 0;
  friend bool operator==(const WorldRevision&, const WorldRevision&) = default;
};

// Everything the program knows: the state record, the two cell maps and the three node
// lists. One instance is owned by the program's entry point and passed by reference; every
// test builds its own.
struct World {
  AppState State;
  CellMap WallMap;    // 1 wall, 0 free
  CellMap ClosedMap;  // 1 where the last search has a closed record
  NodeList OpenList;
  NodeList ClosedList;
  NodeList PathList;
  SearchWorkspace Search;  // the search's own storage, kept to avoid allocating per search
  DraggedEnd Dragging = DraggedEnd::None;  // from the press of the left button to its release
  WorldRevision Revision;

  World() = default;
  // A world whose maps cover `mapArea`, the grid and the column and row beyond it, for a map
  // larger than the window's; its grid is set by the caller (`Columns`, `Rows`).
  explicit World(CellArea mapArea) : WallMap(mapArea), ClosedMap(mapArea), Search(mapArea) {}
  World(const World&) = delete;
  World& operator=(const World&) = delete;
};

// Until the first search after start-up the lists are empty and there is nothing to show of
// a search: the status field stays empty and the inspector has nothing to replay.
inline bool NoSearchHasRun(const World& world) {
  return world.Revision.Searches == 0;
}

}  // namespace quillfen
