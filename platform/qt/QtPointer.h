#pragma once

#include <QPoint>
#include <cstdint>

#include "platform/Pointer.h"

class QWidget;

namespace quillfen {

// The system pointer in the window's client coordinates, read afresh at every query; -1
// outside the client area.
class QtPointer final : public Pointer {
 public:
  explicit QtPointer(const QWidget& window) : window_(window) {}

  std::int64_t WindowPointerX() const override;
  std::int64_t WindowPointerY() const override;

 private:
  // The position in client coordinates, or none outside the client area.
  bool ClientPosition(QPoint& position) const;

  const QWidget& window_;
};

}  // namespace quillfen
