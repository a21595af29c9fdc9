#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/FileDialogs.h"
#include "platform/ProgressDialog.h"

namespace quillfen {

// What an export nobody can watch may spend: time, and the program's memory in use.
struct ExportBudget {
  std::chrono::seconds Time;
  std::size_t MemoryBytes = 0;
};

// The progress of an export that nobody can watch nor cancel (the web page's, which draws
// nothing while the work runs within one frame): the work is stopped, leaving no file, once it
// has run for the budget's time or the program's memory in use has grown past the budget's,
// so that a page is neither held for minutes nor ended by running out of its memory (the
// worksheet of a very long search would be gigabytes); the problem then says so and who
// writes the whole file.
class BudgetedProgress final : public ProgressDialog {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  using MemoryInUse = std::function<std::size_t()>;

  BudgetedProgress(FileDialogs& dialogs, ExportBudget budget, Clock clock, MemoryInUse memory)
      : dialogs_(dialogs), budget_(budget), clock_(std::move(clock)), memory_(std::move(memory)) {}

  bool Advance(std::string_view title, std::int64_t done, std::int64_t total) override;
  void Finish() override;

 private:
  bool Spent() const;

  FileDialogs& dialogs_;
  ExportBudget budget_;
  Clock clock_;
  MemoryInUse memory_;
  bool started_ = false;
  std::chrono::steady_clock::time_point start_;
  std::string stopped_;  // the title of the work stopped, if one was
};

}  // namespace quillfen
