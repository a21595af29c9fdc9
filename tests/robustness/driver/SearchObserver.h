#pragma once

#include <cstdint>
#include <functional>

#include "core/World.h"

namespace quillfen {

// Sees every search the program runs, right after it returned, with its arguments and result.
//
// The program calls the search directly, so the robustness programs reach it by a link-time
// seam: they link with `--wrap` on the search's symbol (see the driver's CMakeLists.txt),
// which sends every call into this module first. A call arriving with no observer in scope
// just runs the search.
using SearchListener = std::function<void(const World& world, std::int64_t sx, std::int64_t sy,
                                          std::int64_t tx, std::int64_t ty,
                                          std::int64_t result)>;

// Listens to the searches while it exists; one at a time.
class ObservedSearches {
 public:
  explicit ObservedSearches(SearchListener listener);
  ~ObservedSearches();
  ObservedSearches(const ObservedSearches&) = delete;
  ObservedSearches& operator=(const ObservedSearches&) = delete;

  // Every search since this observer began, to tell whether the seam is in place.
  std::int64_t Count() const { return count_; }

 private:
  friend void NotifySearch(const World&, std::int64_t, std::int64_t, std::int64_t,
                           std::int64_t, std::int64_t);
  SearchListener listener_;
  std::int64_t count_ = 0;
};

void NotifySearch(const World& world, std::int64_t sx, std::int64_t sy, std::int64_t tx,
                  std::int64_t ty, std::int64_t result);

}  // namespace quillfen
