#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/World.h"

namespace quillfen {

// A minimal search to measure ours against: the worst search's rules (eight moves without
// cutting, Manhattan), written as one function over raw pointers held in locals, with closed
// records of 32 bytes appended to one block in the order the literal search closes them. It
// does only what a search must: no lists for the window, no closed map, no trace. What it
// gives back is checked against our search's counts.
struct ProbeRecord {
  const ProbeRecord* Parent;
  std::int32_t X, Y, F, G, H;
  std::int32_t Unused;
};
static_assert(sizeof(ProbeRecord) == 32);

struct ProbeOutcome {
  bool Found = false;
  std::int64_t Closed = 0;    // records in the closed list, the start's among them
  std::int64_t Inserted = 0;  // insertions into the open list
  std::int32_t TargetG = 0;
};

class ProbeScratch {
 public:
  explicit ProbeScratch(CellArea mapArea);

 private:
  friend ProbeOutcome ProbeSearch(const World& world, ProbeScratch& scratch);
  struct Slot {
    const ProbeRecord* parent;
    std::int32_t h;
    std::int16_t x, y;
  };
  std::int64_t stride_;
  std::vector<std::int32_t> words_;
  std::unique_ptr<Slot[]> slots_;
  std::unique_ptr<ProbeRecord[]> closed_;
  std::vector<std::uint32_t> heads_;  // per F: the first cell, or none
  std::unique_ptr<std::uint32_t[]> tails_;
  std::unique_ptr<std::uint32_t[]> next_;
};

// The search of the world's start to its target on its grid; the world's maps must have only
// 0 and 1 in them.
ProbeOutcome ProbeSearch(const World& world, ProbeScratch& scratch);

}  // namespace quillfen
