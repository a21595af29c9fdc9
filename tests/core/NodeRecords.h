#pragma once

#include <tuple>
#include <vector>

#include "core/NodeList.h"

namespace quillfen {

// One record as the scene sees it: its cell, its F, G and H, and the cell of its parent
// (-1, -1 for the start).
using Record = std::tuple<int, int, int, int, int, int, int>;

// The list's records in its order, to compare two searches record by record.
inline std::vector<Record> Records(const NodeList& list) {
  std::vector<Record> records;
  list.ForEach([&](const PathNode& node) {
    const int parentX = node.Parent != nullptr ? node.Parent->X : -1;
    const int parentY = node.Parent != nullptr ? node.Parent->Y : -1;
    records.emplace_back(node.X, node.Y, node.F, node.G, node.H, parentX, parentY);
  });
  return records;
}

}  // namespace quillfen
