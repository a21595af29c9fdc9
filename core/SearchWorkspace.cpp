#include "core/SearchWorkspace.h"

#include "core/SearchScratch.h"

namespace quillfen {

SearchWorkspace::SearchWorkspace() : SearchWorkspace(MapArea) {}

SearchWorkspace::SearchWorkspace(CellArea mapArea)
    : scratch_(std::make_unique<SearchScratch>(mapArea)) {}

SearchWorkspace::~SearchWorkspace() = default;

}  // namespace quillfen
