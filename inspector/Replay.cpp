#include "inspector/Replay.h"

#include <algorithm>

#include "core/WorldCopy.h"

namespace quillfen {

// The offers tell the step into the shown state: the inspector lists them.
Replay::Replay() : copy_(std::make_unique<World>()) {
  trace_.RecordOffers = true;
}
Replay::~Replay() = default;

void Replay::Search(std::int64_t stopAfter) {
  const AppState& state = copy_->State;
  progress_ = FindPathUntil(*copy_, state.StartX, state.StartY, state.TargetX, state.TargetY,
                            stopAfter, &trace_);
}

void Replay::Load(const World& program) {
  CopySearchInputs(program, *copy_);
  Search(NoStop);
  last_ = progress_.Expansions;
  shown_ = last_;
  finalResult_ = progress_.Result;
  loaded_ = true;
}

void Replay::ShowState(std::int64_t k) {
  const std::int64_t wanted = std::clamp<std::int64_t>(k, 0, last_);
  if (wanted == shown_) return;
  Search(wanted >= last_ ? NoStop : wanted);
  shown_ = wanted;
}

}  // namespace quillfen
