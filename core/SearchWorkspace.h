#pragma once

#include <memory>

namespace quillfen {

struct SearchScratch;

// The search's own storage, held by the world it searches but opaque to everything else, so
// that only the search sees its queue and its copy of the cells.
class SearchWorkspace {
 public:
  SearchWorkspace();
  ~SearchWorkspace();
  SearchWorkspace(const SearchWorkspace&) = delete;
  SearchWorkspace& operator=(const SearchWorkspace&) = delete;

  SearchScratch& Scratch() { return *scratch_; }

 private:
  std::unique_ptr<SearchScratch> scratch_;
};

}  // namespace quillfen
