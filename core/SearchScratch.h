#pragma once

#include "core/OpenIndex.h"
#include "core/OpenQueue.h"

namespace quillfen {

// Working storage of the search, kept between searches so that a search allocates nothing
// once the first searches have grown it.
struct SearchScratch {
  OpenIndex OpenByCell;  // cell to its open record
  OpenQueue OpenOrder;   // which open record is taken next
};

}  // namespace quillfen
