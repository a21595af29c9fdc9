#pragma once

#include <optional>
#include <string>

#include "core/SearchOverlays.h"
#include "core/Verdict.h"
#include "inspector/Replay.h"

namespace quillfen {

// The overlays the inspector's switches ask for over the replay's shown state. What belongs
// to the whole search (the overestimates of its map, the region of its complete run) is
// worked out once per search and only while its switch is on; the ties, once per state.
class ShownOverlays {
 public:
  // False when the switches are those already set.
  bool SetSwitches(const OverlaySwitches& switches);
  const OverlaySwitches& Switches() const { return switches_; }

  // Another search is replayed: what was worked out for the last one goes.
  void Forget();

  // Brings the overlays up to the replay's shown state, given the verdict on its complete
  // search, or none while it is being worked out (the region and the verdict's addition wait
  // for it). The replay stands where it stood when done.
  void Update(Replay& replay, const SearchVerdict* verdict);

  const SearchOverlays& Current() const { return current_; }

  // What the verdict adds: the overestimates' count and largest excess while their switch is
  // on; else nothing.
  std::string VerdictAddition() const { return addition_; }

 private:
  OverlaySwitches switches_;
  std::optional<OverestimateMarks> overestimates_;    // of the replayed search's map
  std::optional<std::optional<NoPathMarks>> noPath_;  // of its complete run, once judged
  std::optional<std::int64_t> tiesOfState_;           // the state `current_.Ties` belongs to
  SearchOverlays current_;
  std::string addition_;
};

}  // namespace quillfen
