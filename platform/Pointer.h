#pragma once

#include <cstdint>

namespace quillfen {

// The system pointer in the main window's client coordinates (the whole 1024 x 768 client
// area), read at the moment of the call; -1 when the pointer is outside the client area.
class Pointer {
 public:
  virtual ~Pointer() = default;
  virtual std::int64_t WindowPointerX() const = 0;
  virtual std::int64_t WindowPointerY() const = 0;
};

}  // namespace quillfen
