#include "inspector/Replay.h"

#include <algorithm>

#include "core/WorldCopy.h"

namespace quillfen {
namespace {

// How far ahead of what is learned a state may lie for its search to record the offers in
// between: a frame of the top speed moves some 170 states, whose offers cost next to nothing,
// while a jump across thousands of states would pay for offers it may never need.
constexpr std::int64_t LearningReach = 1000;

}  // namespace

Replay::Replay() : copy_(std::make_unique<World>()) {}
Replay::~Replay() = default;

void Replay::Search(std::int64_t stopAfter, std::uint32_t offersFrom) {
  const AppState& state = copy_->State;
  trace_.RecordOffers = offersFrom != NoOffers;
  trace_.RecordOffersFrom = offersFrom;
  offersFrom_ = offersFrom;
  progress_ = FindPathUntil(*copy_, state.StartX, state.StartY, state.TargetX, state.TargetY,
                            stopAfter, &trace_);
  LearnMadeRecords();
}

// Offers recorded from an expansion not after the last one learned continue what is known;
// their new records are numbered on from the last one learned.
void Replay::LearnMadeRecords() {
  if (offersFrom_ == NoOffers || offersFrom_ > learnedUpTo_) return;
  for (const OfferRecord& offer : trace_.Offers) {
    if (offer.Outcome == OfferOutcome::NewRecord && offer.Insertion == made_.size() + 1) {
      made_.push_back({offer.G, offer.Expansion});
    }
  }
  learnedUpTo_ = std::max(learnedUpTo_, progress_.Expansions + 1);
}

const Replay::MadeRecord* Replay::Made(std::uint32_t insertion) const {
  return insertion >= 1 && insertion <= made_.size() ? &made_[insertion - 1] : nullptr;
}

// The offers of the state shown cost next to nothing; the step panel lists them. Those since
// the last state learned come with them when that lies close behind.
std::uint32_t Replay::OffersFromForState(std::int64_t wanted) const {
  const bool closeAhead = learnedUpTo_ <= wanted && wanted - learnedUpTo_ <= LearningReach;
  return static_cast<std::uint32_t>(closeAhead ? learnedUpTo_ : wanted);
}

void Replay::Load(const World& program) {
  CopySearchInputs(program, *copy_);
  made_.clear();
  learnedUpTo_ = 0;
  Search(NoStop, NoOffers);
  last_ = progress_.Expansions;
  shown_ = last_;
  finalResult_ = progress_.Result;
  loaded_ = true;
}

void Replay::ShowState(std::int64_t k) {
  const std::int64_t wanted = std::clamp<std::int64_t>(k, 0, last_);
  if (wanted == shown_) return;
  Search(wanted >= last_ ? NoStop : wanted, OffersFromForState(wanted));
  shown_ = wanted;
}

const SearchTrace& Replay::TraceWithOffers(Offers offers) {
  const auto shown = static_cast<std::uint32_t>(shown_);
  const std::uint32_t from = offers == Offers::OfShownState ? shown : 0;
  if (offersFrom_ > from) Search(shown_ >= last_ ? NoStop : shown_, from);
  return trace_;
}

}  // namespace quillfen
