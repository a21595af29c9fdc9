#include "exports/StateSheet.h"

#include <algorithm>

namespace quillfen {
namespace {

// The closed record of the node whose expansion led to `state`: the start's (the first
// record) for state 0, else the state-th chosen one; moved records are never expanded.
ListRow ExpandedRecord(const std::vector<ListRow>& closed, std::int64_t state) {
  std::int64_t chosen = 0;
  for (const ListRow& record : closed) {
    if (record.Origin == ClosedOrigin::MovedIn) continue;
    if (chosen++ == state) return record;
  }
  return {};
}

}  // namespace

StateSheet SheetOf(const VisitedState& state) {
  StateSheet sheet;
  sheet.State = state.Number;
  sheet.Open = OpenRows(state.Search, state.Trace);
  sheet.Closed = ClosedRows(state.Search, state.Trace);
  sheet.Expanded = ExpandedRecord(sheet.Closed, state.Progress.Expansions);
  const auto& offers = state.Trace.Offers;
  const auto first = std::partition_point(offers.begin(), offers.end(), [&](const OfferRecord& o) {
    return o.Expansion < state.Progress.Expansions;
  });
  sheet.Offers.assign(first, offers.end());
  return sheet;
}

}  // namespace quillfen
