#include "core/OpenQueue.h"

namespace quillfen {

OpenQueue::OpenQueue(std::size_t entries, std::size_t values)
    : values_(values),
      buckets_(std::make_unique_for_overwrite<Bucket[]>(values)),
      filled_((values + 63) / 64 + 1, 0),
      next_(std::make_unique_for_overwrite<std::uint32_t[]>(entries)) {
  filled_.back() = 1;
}

}  // namespace quillfen
