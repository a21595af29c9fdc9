#pragma once

#include "core/AppState.h"
#include "core/DraggedEnd.h"
#include "core/Grid.h"
#include "core/NodeList.h"
#include "core/SearchWorkspace.h"

namespace quillfen {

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

  World() = default;
  World(const World&) = delete;
  World& operator=(const World&) = delete;
};

}  // namespace quillfen
