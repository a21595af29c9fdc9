#include "tests/robustness/driver/SearchObserver.h"

#include <cstdio>
#include <cstdlib>
#include <type_traits>
#include <utility>

#include "core/Search.h"

namespace quillfen {
namespace {

// The wrapped symbol below is the mangled name of exactly this signature.
static_assert(std::is_same_v<decltype(&FindPath), std::int64_t (*)(World&, long, long, long, long)>);

// The one place the seam can report to: a call through the linker's wrap carries no context.
ObservedSearches* activeObserver = nullptr;

}  // namespace

ObservedSearches::ObservedSearches(SearchListener listener) : listener_(std::move(listener)) {
  if (activeObserver != nullptr) {
    std::fputs("search observer: only one may listen at a time\n", stderr);
    std::abort();
  }
  activeObserver = this;
}

ObservedSearches::~ObservedSearches() {
  activeObserver = nullptr;
}

void NotifySearch(const World& world, std::int64_t sx, std::int64_t sy, std::int64_t tx,
                  std::int64_t ty, std::int64_t result) {
  if (activeObserver == nullptr) return;
  ++activeObserver->count_;
  activeObserver->listener_(world, sx, sy, tx, ty, result);
}

}  // namespace quillfen

// The symbols the linker's `--wrap=<FindPath>` binds: callers reach __wrap_, and __real_ is
// the search itself. The names are the mangled name of quillfen::FindPath(World&, long, long,
// long, long).
extern "C" {
std::int64_t __real__ZN8quillfen8FindPathERNS_5WorldEllll(quillfen::World& world, std::int64_t sx,
                                                          std::int64_t sy, std::int64_t tx,
                                                          std::int64_t ty);

std::int64_t __wrap__ZN8quillfen8FindPathERNS_5WorldEllll(quillfen::World& world, std::int64_t sx,
                                                          std::int64_t sy, std::int64_t tx,
                                                          std::int64_t ty) {
  const std::int64_t result = __real__ZN8quillfen8FindPathERNS_5WorldEllll(world, sx, sy, tx, ty);
  quillfen::NotifySearch(world, sx, sy, tx, ty, result);
  return result;
}
}
