#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Grid.h"
#include "core/NodeList.h"

namespace quillfen {

// The open record of each cell, so that the search finds a cell's record without walking the
// open list. Sized once for the whole map; `Clear` is constant time because a slot counts only
// when it was written since the last `Clear`.
class OpenIndex {
 public:
  OpenIndex() : slots_(static_cast<std::size_t>(MapColumns * MapRows)) {}

  void Clear() {
    if (++generation_ == 0) {  // wrapped: old slots could look current again
      for (Slot& slot : slots_) slot = Slot{};
      generation_ = 1;
    }
  }
  PathNode* Find(std::size_t cell) const {
    const Slot& slot = slots_[cell];
    return slot.generation == generation_ ? slot.record : nullptr;
  }
  void Insert(std::size_t cell, PathNode* record) { slots_[cell] = Slot{record, generation_}; }
  void Erase(std::size_t cell) { slots_[cell].record = nullptr; }

 private:
  struct Slot {
    PathNode* record = nullptr;
    std::uint32_t generation = 0;
  };
  std::vector<Slot> slots_;
  std::uint32_t generation_ = 1;
};

}  // namespace quillfen
