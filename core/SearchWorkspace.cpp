#include "core/SearchWorkspace.h"

#include "core/SearchScratch.h"

namespace quillfen {

SearchWorkspace::SearchWorkspace() : scratch_(std::make_unique<SearchScratch>()) {}

SearchWorkspace::~SearchWorkspace() = default;

}  // namespace quillfen
