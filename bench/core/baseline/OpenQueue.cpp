#include "bench/core/baseline/OpenQueue.h"

namespace quillfen::baseline {

OpenQueue::OpenQueue(std::size_t entries, std::size_t values)
    : buckets_(std::make_unique_for_overwrite<Bucket[]>(values)),
      filled_((values + 63) / 64, 0),
      next_(entries, 0) {}

OpenQueue::Run::~Run() {
  // Only the marks of this run can be left; the buckets need nothing.
  if (lowest_ <= highest_) std::fill(filled_ + lowest_ / 64, filled_ + highest_ / 64 + 1, 0);
}

}  // namespace quillfen::baseline
