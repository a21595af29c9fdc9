#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/SearchState.h"
#include "core/World.h"

namespace quillfen {

// One record of the open or the closed list as the inspector lists it and the worksheets and
// traces write it: the record with the insertion number and, when closed, the origin its
// search's trace gives it.
struct ListRow {
  std::uint32_t Insertion = 0;  // insertion number into the open list; 0 for the start record
  CellRef Cell;
  std::int32_t F = 0;
  std::int32_t G = 0;
  std::int32_t H = 0;
  CellRef Parent;                      // none for the start record
  std::optional<ClosedOrigin> Origin;  // closed records only

  friend bool operator==(const ListRow&, const ListRow&) = default;
};

// The open list in list order, each record with its insertion number from the trace (0 where
// the trace holds none).
std::vector<ListRow> OpenRows(const World& world, const SearchTrace& trace);
// The closed list in list order, with insertion numbers and how each record got there.
std::vector<ListRow> ClosedRows(const World& world, const SearchTrace& trace);
// `rows`, the closed rows of another state of the same search, made those of the world's state:
// a search only ever appends to its closed list, so the rows of a state are the first rows of
// every later state's, and only those beyond the shorter list need to be made.
void FollowClosedRows(const World& world, const SearchTrace& trace, std::vector<ListRow>& rows);

}  // namespace quillfen
