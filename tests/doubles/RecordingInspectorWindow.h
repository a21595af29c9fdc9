#pragma once

#include <cstdint>

#include "inspector/InspectorWindow.h"

namespace quillfen {

// An inspector window the test opens, points at and reads back: it keeps the content last
// presented and counts the opens and the presents.
class RecordingInspectorWindow final : public InspectorWindow {
 public:
  void Open() override {
    open = true;
    ++opens;
  }
  bool IsOpen() const override { return open; }
  bool HasPointer() const override { return hasPointer; }
  void Present(const InspectorContent& content, std::uint32_t /*parts*/) override {
    shown = content;
    ++presents;
  }

  bool open = false;
  bool hasPointer = false;
  int opens = 0;
  int presents = 0;
  InspectorContent shown;
};

}  // namespace quillfen
