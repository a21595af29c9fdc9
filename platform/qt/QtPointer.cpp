#include "platform/qt/QtPointer.h"

#include <QCursor>
#include <QWidget>

namespace quillfen {
namespace {

constexpr std::int64_t Outside = -1;

}  // namespace

bool QtPointer::ClientPosition(QPoint& position) const {
  position = window_.mapFromGlobal(QCursor::pos());
  return window_.rect().contains(position);
}

std::int64_t QtPointer::WindowPointerX() const {
  QPoint position;
  return ClientPosition(position) ? position.x() : Outside;
}

std::int64_t QtPointer::WindowPointerY() const {
  QPoint position;
  return ClientPosition(position) ? position.y() : Outside;
}

}  // namespace quillfen
