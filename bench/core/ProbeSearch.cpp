#include "bench/core/ProbeSearch.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace quillfen {
namespace {

constexpr std::int32_t Unseen = INT32_MAX;
constexpr std::int32_t Refused = -1;
constexpr std::int32_t Closed = -2;
constexpr std::uint32_t NoCell = UINT32_MAX;

}  // namespace

ProbeScratch::ProbeScratch(CellArea mapArea)
    : stride_(mapArea.Rows + 2),
      words_(static_cast<std::size_t>((mapArea.Columns + 2) * stride_), Refused),
      slots_(std::make_unique<Slot[]>(words_.size())),
      closed_(std::make_unique<ProbeRecord[]>(words_.size() + 1)),
      heads_(static_cast<std::size_t>(14 * words_.size() + 14 * stride_), NoCell),
      tails_(std::make_unique<std::uint32_t[]>(heads_.size())),
      next_(std::make_unique<std::uint32_t[]>(words_.size())) {}

ProbeOutcome ProbeSearch(const World& world, ProbeScratch& scratch) {
  const AppState& s = world.State;
  const std::int64_t columns = s.Columns;
  const std::int64_t rows = s.Rows;
  const std::ptrdiff_t east = scratch.stride_;
  std::int32_t* const words = scratch.words_.data();
  ProbeScratch::Slot* const slots = scratch.slots_.get();
  std::uint32_t* const heads = scratch.heads_.data();
  std::uint32_t* const tails = scratch.tails_.get();
  std::uint32_t* const next = scratch.next_.get();
  ProbeRecord* const closedBlock = scratch.closed_.get();
  ProbeRecord* closedEnd = closedBlock;
  const std::int64_t* const walls = world.WallMap.Data();
  const std::int64_t wallStride = world.WallMap.Stride();
  // The grid's cells from the walls; the column and row beyond it by their walls too.
  for (std::int64_t x = 0; x <= columns; ++x) {
    std::int32_t* column = words + (x + 1) * east + 1;
    const std::int64_t* wallColumn = walls + x * wallStride;
    for (std::int64_t y = 0; y <= rows; ++y) {
      const bool inside = x < columns && y < rows;
      column[y] = wallColumn[y] != 0 ? Refused : inside ? Unseen : -3;
    }
  }
  const std::int64_t tx = s.TargetX;
  const std::int64_t ty = s.TargetY;
  const std::size_t target = static_cast<std::size_t>((tx + 1) * east + ty + 1);
  std::size_t lowest = SIZE_MAX;
  std::size_t highest = 0;
  std::int64_t inserted = 0;
  const ProbeRecord* found = nullptr;
  const auto offer = [&](const ProbeRecord* parent, std::size_t cell, std::ptrdiff_t step,
                         std::int32_t cost, bool guarded, int dx, int dy) {
    const std::size_t to = cell + static_cast<std::size_t>(step);
    const std::int32_t word = words[to];
    const std::int32_t g = parent->G + cost;
    if (g >= word) return;
    if (guarded && (words[cell + static_cast<std::size_t>(dx * east)] == Refused ||
                    words[cell + static_cast<std::size_t>(dy)] == Refused)) {
      return;
    }
    const std::int32_t x = parent->X + dx;
    const std::int32_t y = parent->Y + dy;
    if (word != Unseen) {
      const std::int32_t h = slots[to].h;
      *closedEnd = ProbeRecord{parent, x, y, g + h, g, h, 0};
      words[to] = Closed;
      if (to == target) found = closedEnd;
      ++closedEnd;
      return;
    }
    const std::int32_t h = static_cast<std::int32_t>(10 * std::abs(x - tx) + std::abs(y - ty));
    words[to] = g;
    slots[to] =
        ProbeScratch::Slot{parent, h, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    const auto f = static_cast<std::size_t>(g + h);
    const auto entry = static_cast<std::uint32_t>(to);
    if (heads[f] == NoCell) {
      heads[f] = entry;
    } else {
      next[tails[f]] = entry;
    }
    tails[f] = entry;
    next[entry] = NoCell;
    lowest = std::min(lowest, f);
    highest = std::max(highest, f);
    ++inserted;
  };
  const auto expand = [&](const ProbeRecord* record, std::size_t cell) {
    if (record->X >= 1 && record->Y >= 1) {
      offer(record, cell, east + 1, 14, true, 1, 1);
      offer(record, cell, -east - 1, 14, true, -1, -1);
      offer(record, cell, -east + 1, 14, true, -1, 1);
      offer(record, cell, east - 1, 14, true, 1, -1);
    }
    offer(record, cell, east, 10, false, 1, 0);
    offer(record, cell, -east, 10, false, -1, 0);
    offer(record, cell, 1, 10, false, 0, 1);
    offer(record, cell, -1, 10, false, 0, -1);
  };
  const std::size_t start = static_cast<std::size_t>((s.StartX + 1) * east + s.StartY + 1);
  *closedEnd = ProbeRecord{
      nullptr, static_cast<std::int32_t>(s.StartX), static_cast<std::int32_t>(s.StartY), 0, 0, 0,
      0};
  words[start] = Closed;
  expand(closedEnd++, start);
  while (found == nullptr && lowest <= highest) {
    const std::uint32_t cell = heads[lowest];
    if (cell == NoCell) {
      ++lowest;
      continue;
    }
    heads[lowest] = next[cell];
    const std::int32_t g = words[cell];
    if (g <= 0) continue;
    const ProbeScratch::Slot& slot = slots[cell];
    *closedEnd = ProbeRecord{slot.parent, slot.x, slot.y, g + slot.h, g, slot.h, 0};
    words[cell] = Closed;
    const ProbeRecord* record = closedEnd++;
    if (cell == target) {
      found = record;
      break;
    }
    expand(record, cell);
  }
  if (lowest <= highest) std::fill(heads + lowest, heads + highest + 1, NoCell);
  ProbeOutcome outcome;
  outcome.Found = found != nullptr;
  outcome.Closed = closedEnd - closedBlock;
  outcome.Inserted = inserted;
  outcome.TargetG = found != nullptr ? found->G : 0;
  return outcome;
}

}  // namespace quillfen
