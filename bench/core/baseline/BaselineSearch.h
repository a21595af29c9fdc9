#pragma once

#include <cstdint>
#include <memory>

#include "core/World.h"

namespace quillfen::baseline {

struct SearchScratch;

// The indexed search as it stood before its per-cell words and queue of cells, kept for the
// benchmarks alone so that old and new are measured side by side in one run.
class BaselineSearch {
 public:
  BaselineSearch();
  ~BaselineSearch();
  BaselineSearch(const BaselineSearch&) = delete;
  BaselineSearch& operator=(const BaselineSearch&) = delete;

  std::int64_t FindPath(World& world, std::int64_t sx, std::int64_t sy, std::int64_t tx,
                        std::int64_t ty);

 private:
  std::unique_ptr<SearchScratch> scratch_;
};

}  // namespace quillfen::baseline
