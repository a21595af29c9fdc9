#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/Grid.h"

namespace quillfen {

// The cells of the open records in the order in which the search takes them: lowest F first,
// and among equal F the one inserted first. Each entry is one 64-bit key, F above the
// insertion number above the cell, so that a plain integer comparison gives that order.
// An entry stays behind when its record leaves the open list some other way; the search
// skips such cells when it takes them.
class OpenQueue {
 public:
  static constexpr std::uint64_t FieldBits = 16;
  // A cell enters the open list at most once per search, so insertion numbers stay below
  // the number of cells as well.
  static_assert(MapColumns * MapRows <= (std::int64_t{1} << FieldBits));

  void Clear() { heap_.clear(); }
  bool Empty() const { return heap_.empty(); }

  void Push(std::int32_t f, std::uint64_t insertion, std::size_t cell) {
    heap_.push_back(static_cast<std::uint64_t>(f) << (2 * FieldBits) | insertion << FieldBits |
                    cell);
    std::push_heap(heap_.begin(), heap_.end(), std::greater<>{});
  }
  // Removes the first entry and returns its cell.
  std::size_t PopFirst() {
    std::pop_heap(heap_.begin(), heap_.end(), std::greater<>{});
    const std::size_t cell = heap_.back() & ((std::uint64_t{1} << FieldBits) - 1);
    heap_.pop_back();
    return cell;
  }

 private:
  std::vector<std::uint64_t> heap_;
};

}  // namespace quillfen
