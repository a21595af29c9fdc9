#pragma once

#include <cstdint>
#include <vector>

#include "core/ListRows.h"
#include "core/SearchState.h"
#include "exports/SearchStates.h"

namespace quillfen {

// What the exams that teach A* ask about state k: the node expanded to reach it (the start
// at state 0), each of its offers with what became of it, and the open and the closed list
// after the step, in list order.
struct StateSheet {
  std::int64_t State = 0;
  ListRow Expanded;  // with its origin
  std::vector<OfferRecord> Offers;
  std::vector<ListRow> Open;
  std::vector<ListRow> Closed;
};

// The sheet of a state visited with its trace.
StateSheet SheetOf(const VisitedState& state);

}  // namespace quillfen
