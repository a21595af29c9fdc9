#include "core/OpenQueue.h"

namespace quillfen {
namespace {

// Values come in whole words of marks, so that the mark beyond them has a word of its own.
std::size_t WholeWords(std::size_t values) {
  return (values + 63) / 64 * 64;
}

}  // namespace

OpenQueue::OpenQueue(std::size_t entries, std::size_t values)
    : values_(WholeWords(values)),
      buckets_(std::make_unique_for_overwrite<Bucket[]>(values_)),
      filled_(values_ / 64 + 1, 0),
      next_(std::make_unique_for_overwrite<std::uint32_t[]>(entries)) {
  filled_.back() = 1;
}

void OpenQueue::Grow(std::size_t values, std::size_t lowest, std::size_t highest) {
  const std::size_t grown = WholeWords(std::max(values, 2 * values_));
  auto buckets = std::make_unique_for_overwrite<Bucket[]>(grown);
  if (lowest <= highest) std::copy(&buckets_[lowest], &buckets_[highest] + 1, &buckets[lowest]);
  buckets_ = std::move(buckets);
  filled_.back() = 0;
  filled_.resize(grown / 64 + 1, 0);
  filled_.back() = 1;
  values_ = grown;
}

}  // namespace quillfen
