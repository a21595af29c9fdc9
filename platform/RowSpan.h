#pragma once

#include <algorithm>
#include <cstdint>

namespace quillfen {

// A range of pixel rows, both ends included; empty while Last < First.
struct RowSpan {
  int First = 0;
  int Last = -1;

  bool Empty() const { return Last < First; }
  static RowSpan All(int height) { return {0, height - 1}; }

  // Adds rows `from` to `to` (in either order), cut to 0 to height - 1.
  void Include(std::int64_t from, std::int64_t to, int height) {
    const std::int64_t low = std::max<std::int64_t>(std::min(from, to), 0);
    const std::int64_t high = std::min<std::int64_t>(std::max(from, to), height - 1);
    if (high < low) return;
    if (Empty()) {
      First = static_cast<int>(low);
      Last = static_cast<int>(high);
    } else {
      First = std::min(First, static_cast<int>(low));
      Last = std::max(Last, static_cast<int>(high));
    }
  }
};

}  // namespace quillfen
