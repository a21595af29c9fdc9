#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/Comparison.h"
#include "core/ComparisonScratch.h"
#include "core/Verdict.h"
#include "core/World.h"

namespace quillfen {

// The verdict on one search and the comparison of all sixteen combinations on its map: the
// inspector's dearest work, many times the search itself, so the session asks for it under a
// ticket and takes the answer when it is there.
struct Judgement {
  std::uint64_t Ticket = 0;
  SearchVerdict Verdict;
  std::string VerdictText;  // the sentence alone, without a note about the map
  std::array<ComparisonRow, CombinationCount> Comparison{};
};

// Runs the complete search of the map and settings `world` holds (its lists and counters are
// overwritten), judges it and compares all combinations on `scratch`.
Judgement JudgeSearchOf(World& world, ComparisonScratch& scratch, std::uint64_t ticket);

// Who does that work for the session: on the frame's own thread or on one of its own. A
// request copies what it needs of `inputs` (the state record and the walls) before it returns.
class SearchJudge {
 public:
  virtual ~SearchJudge() = default;
  // Asks for the judgement of the search `inputs` would run; a request not yet begun gives way
  // to this one.
  virtual void Request(const World& inputs, std::uint64_t ticket) = 0;
  // The newest judgement finished since the last call, if any. Whether it still answers the
  // search shown is the caller's to decide, by its ticket.
  virtual std::optional<Judgement> TakeFinished() = 0;
};

// Judges within `Request`, so the judgement is there when it returns.
std::unique_ptr<SearchJudge> MakeFrameJudge();
// Judges on a thread of its own (the comparison's team beside it), so a frame only hands the
// inputs over and a later frame takes the answer.
std::unique_ptr<SearchJudge> MakeWorkerJudge();

}  // namespace quillfen
