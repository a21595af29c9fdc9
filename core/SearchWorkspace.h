#pragma once

#include <memory>

#include "core/Grid.h"

namespace quillfen {

struct SearchScratch;

// The search's own storage, held by the world it searches but opaque to everything else, so
// that only the search sees its queue and its copy of the cells.
class SearchWorkspace {
 public:
  SearchWorkspace();
  explicit SearchWorkspace(CellArea mapArea);  // for maps of that area; the default `MapArea`
  ~SearchWorkspace();
  SearchWorkspace(const SearchWorkspace&) = delete;
  SearchWorkspace& operator=(const SearchWorkspace&) = delete;

  SearchScratch& Scratch() { return *scratch_; }

 private:
  std::unique_ptr<SearchScratch> scratch_;
};

}  // namespace quillfen
