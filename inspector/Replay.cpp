#include "inspector/Replay.h"

#include <algorithm>

#include "core/WorldCopy.h"

namespace quillfen {

Replay::Replay() : copy_(std::make_unique<World>()) {}
Replay::~Replay() = default;

void Replay::Search(std::int64_t stopAfter, std::uint32_t offersFrom) {
  const AppState& state = copy_->State;
  trace_.RecordOffers = offersFrom != NoOffers;
  trace_.RecordOffersFrom = offersFrom;
  offersFrom_ = offersFrom;
  progress_ = FindPathUntil(*copy_, state.StartX, state.StartY, state.TargetX, state.TargetY,
                            stopAfter, &trace_);
}

void Replay::Load(const World& program) {
  CopySearchInputs(program, *copy_);
  Search(NoStop, NoOffers);
  last_ = progress_.Expansions;
  shown_ = last_;
  finalResult_ = progress_.Result;
  loaded_ = true;
}

void Replay::ShowState(std::int64_t k) {
  const std::int64_t wanted = std::clamp<std::int64_t>(k, 0, last_);
  if (wanted == shown_) return;
  // The offers of the state shown cost next to nothing; the step panel lists them.
  Search(wanted >= last_ ? NoStop : wanted, static_cast<std::uint32_t>(wanted));
  shown_ = wanted;
}

const SearchTrace& Replay::TraceWithOffers(Offers offers) {
  const auto shown = static_cast<std::uint32_t>(shown_);
  const std::uint32_t from = offers == Offers::OfShownState ? shown : 0;
  if (offersFrom_ > from) Search(shown_ >= last_ ? NoStop : shown_, from);
  return trace_;
}

}  // namespace quillfen
