#pragma once

#include "platform/Mouse.h"

namespace quillfen {

// A mouse facility that counts how it is used.
class RecordingMouse final : public Mouse {
 public:
  int OpenMouseInput() override {
    ++opens_;
    return 1;
  }
  int PollMouse() override {
    ++polls_;
    return 1;
  }
  void FreeMouseInput(int release) override {
    ++frees_;
    lastRelease_ = release;
  }

  int Opens() const { return opens_; }
  int Polls() const { return polls_; }
  int Frees() const { return frees_; }
  int LastRelease() const { return lastRelease_; }

 private:
  int opens_ = 0;
  int polls_ = 0;
  int frees_ = 0;
  int lastRelease_ = 0;
};

}  // namespace quillfen
