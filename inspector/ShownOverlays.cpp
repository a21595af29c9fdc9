/*
 * Works out the overlays whose switches are on and caches them: overestimates and the no-path
 * region until Forget, ties until the state or the switches change. Update fills in what is
 * missing, then builds current_ and the verdict's addition from the switches.
 */
#include "inspector/ShownOverlays.h"

namespace quillfen {

bool ShownOverlays::SetSwitches(const OverlaySwitches& switches) {
  if (switches == switches_) return false;
  switches_ = switches;
  tiesOfState_.reset();
  return true;
}

void ShownOverlays::Forget() {
  overestimates_.reset();
  noPath_.reset();
  tiesOfState_.reset();
  current_ = {};
  addition_.clear();
}

void ShownOverlays::Update(Replay& replay, const SearchVerdict* verdict) {
  if (switches_.Overestimates && !overestimates_) {
    overestimates_ = FindOverestimates(replay.Copy());
  }
  if (switches_.NoPath && !noPath_ && verdict != nullptr) {
    // The region is the complete search's: the copy goes to the end for it and comes back.
    const std::int64_t shown = replay.Shown();
    replay.ShowState(replay.Last());
    noPath_ = FindNoPathRegion(replay.Copy(), *verdict);
    replay.ShowState(shown);
  }
  if (!tiesOfState_ || *tiesOfState_ != replay.Shown()) {
    current_.Ties.reset();
    if (switches_.Ties && replay.Progress().NextChosen.Valid()) {
      current_.Ties = FindTies(replay.Copy());
    }
    tiesOfState_ = replay.Shown();
  }
  current_.Overestimates.reset();
  current_.NoPath.reset();
  if (switches_.Overestimates) current_.Overestimates = overestimates_;
  // The outer optional says whether the region was worked out, the inner one whether there is one
  // to show.
  if (switches_.NoPath && noPath_) current_.NoPath = *noPath_;
  addition_.clear();
  if (switches_.Overestimates && verdict != nullptr) {
    // The first block has filled overestimates_ whenever this switch is on, so it holds a value.
    addition_ = OverestimateSentence(*overestimates_, verdict->Kind);
  }
}

}  // namespace quillfen
