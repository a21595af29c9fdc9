#pragma once

#include <cstdint>
#include <memory>

#include "core/Grid.h"
#include "core/StartUp.h"
#include "core/World.h"

namespace quillfen {

// A freshly started program's state at the cell size of track-bar position `step`, with the
// default start and target of that size.
inline std::unique_ptr<World> StartedWorld(std::int64_t step = 7) {
  auto world = std::make_unique<World>();
  InitialiseDefaultState(*world);
  ChangeFieldSize(world->State, step);
  PlaceStartAndTarget(world->State);
  return world;
}

// Appends a record to a list the way the search does: at the end, all fields set.
inline PathNode* AppendNode(NodeList& list, std::int32_t x, std::int32_t y, std::int32_t g,
                            std::int32_t h, PathNode* parent) {
  list.SelectLast();
  PathNode* node = list.InsertAfterCursor();
  node->X = x;
  node->Y = y;
  node->G = g;
  node->H = h;
  node->F = g + h;
  node->Parent = parent;
  return node;
}

// A small finished search at the default cell size 32, start (2, 12):
//   closed: start (2, 12) G 0; (3, 12) G 14; (4, 13) G 28 via (3, 12)
//   open:   (3, 11) via the start; (5, 13) via (4, 13); one record without a parent
//   path:   (4, 13) -> (3, 12) -> (2, 12), target side first
// Cell centres at size 32: (2, 12) (80, 400); (3, 12) (112, 400); (4, 13) (144, 432);
// (3, 11) (112, 368); (5, 13) (176, 432).
inline void FillSmallSearch(World& world) {
  NodeList& closed = world.ClosedList;
  PathNode* start = AppendNode(closed, 2, 12, 0, 0, nullptr);
  PathNode* second = AppendNode(closed, 3, 12, 14, 30, start);
  PathNode* third = AppendNode(closed, 4, 13, 28, 20, second);
  AppendNode(world.OpenList, 3, 11, 10, 50, start);
  AppendNode(world.OpenList, 5, 13, 38, 10, third);
  AppendNode(world.OpenList, 6, 6, 0, 0, nullptr);
  PathNode* target = AppendNode(world.PathList, 4, 13, 0, 0, nullptr);
  PathNode* middle = AppendNode(world.PathList, 3, 12, 0, 0, target);
  AppendNode(world.PathList, 2, 12, 0, 0, middle);
  world.State.NodeCount = 7;
  world.State.PathLength = 3;
}

}  // namespace quillfen
