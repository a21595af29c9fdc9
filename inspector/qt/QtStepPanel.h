#pragma once

#include <QWidget>

#include "inspector/StepDetail.h"

class QLabel;
class QPlainTextEdit;

namespace quillfen {

// The step into the shown state: the node chosen and expanded, then one line per offer in
// the order made with its outcome, and what the marks of the two lists mean.
class QtStepPanel final : public QWidget {
  Q_OBJECT

 public:
  explicit QtStepPanel(QWidget* parent);

  void Show(const StepDetail& step);

  QLabel& Heading() { return *heading_; }
  QPlainTextEdit& Offers() { return *offers_; }

 private:
  QLabel* heading_ = nullptr;
  QPlainTextEdit* offers_ = nullptr;
};

}  // namespace quillfen
