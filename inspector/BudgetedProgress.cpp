#include "inspector/BudgetedProgress.h"

namespace quillfen {

bool BudgetedProgress::Advance(std::string_view title, std::int64_t done, std::int64_t total) {
  if (!started_) {
    started_ = true;
    start_ = clock_();
  }
  if (done >= total || !Spent()) return true;
  stopped_ = title;
  return false;
}

bool BudgetedProgress::Spent() const {
  return clock_() - start_ > budget_.Time || memory_() > budget_.MemoryBytes;
}

void BudgetedProgress::Finish() {
  started_ = false;
  if (stopped_.empty()) return;
  dialogs_.ShowProblem(stopped_ + " stopped: the page gives an export " +
                       std::to_string(budget_.Time.count()) + " seconds and " +
                       std::to_string(budget_.MemoryBytes >> 20) +
                       " MB at most, showing no progress meanwhile; the desktop program or "
                       "quillfen-solve writes the whole file");
  stopped_.clear();
}

}  // namespace quillfen
