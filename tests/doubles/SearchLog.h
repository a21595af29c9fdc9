#pragma once

#include <cstdint>
#include <vector>

#include "editing/StoredSearch.h"

namespace quillfen {

// Keeps what the program told of each search it ran, and what the searched world showed then.
class SearchLog final : public SearchListener {
 public:
  struct Notice {
    std::int64_t StartX, StartY, TargetX, TargetY, Result;
    std::int64_t PathFound;  // as stored when the listener was told
    std::int64_t NodeCount;
  };

  void SearchRan(const World& world, std::int64_t sx, std::int64_t sy, std::int64_t tx,
                 std::int64_t ty, std::int64_t result) override {
    Notices.push_back({sx, sy, tx, ty, result, world.State.PathFound, world.State.NodeCount});
  }

  std::vector<Notice> Notices;
};

}  // namespace quillfen
