/*
 * Runs a search to its end, judges its result and compares all combinations on the same map.
 * FrameJudge copies the inputs into a world of its own, does all this within Request and keeps one
 * judgement, tagged with the ticket, until TakeFinished hands it out.
 */
#include "inspector/SearchJudge.h"

#include <utility>

#include "core/SearchState.h"
#include "core/Verdict.h"
#include "core/WorldCopy.h"

namespace quillfen {
namespace {

class FrameJudge final : public SearchJudge {
 public:
  FrameJudge() : world_(std::make_unique<World>()) {}

  void Request(const World& inputs, std::uint64_t ticket) override {
    CopySearchInputs(inputs, *world_);
    // A judgement not yet taken is replaced here.
    finished_ = JudgeSearchOf(*world_, scratch_, ticket);
  }
  // The exchange leaves nothing behind, so each judgement is handed out once.
  std::optional<Judgement> TakeFinished() override { return std::exchange(finished_, {}); }

 private:
  std::unique_ptr<World> world_;
  ComparisonScratch scratch_;
  std::optional<Judgement> finished_;
};

}  // namespace

Judgement JudgeSearchOf(World& world, ComparisonScratch& scratch, std::uint64_t ticket) {
  const AppState& s = world.State;
  const SearchProgress complete =
      FindPathUntil(world, s.StartX, s.StartY, s.TargetX, s.TargetY, NoStop);
  Judgement judgement;
  judgement.Ticket = ticket;
  judgement.Verdict = JudgeSearch(world, complete.Result, s.StartX, s.StartY, s.TargetX, s.TargetY);
  judgement.VerdictText = VerdictSentence(judgement.Verdict);
  judgement.Comparison = CompareAll(world, scratch);
  return judgement;
}

std::unique_ptr<SearchJudge> MakeFrameJudge() {
  return std::make_unique<FrameJudge>();
}

}  // namespace quillfen
