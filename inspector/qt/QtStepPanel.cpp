/*
 * Shows a step as a bold heading over a read-only, wrapped list of offers, with a fixed note
 * beneath. The constructor builds the widgets once, and each Show replaces the heading and the
 * whole list, keeping nothing of the step.
 */
#include "inspector/qt/QtStepPanel.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "inspector/InspectorWording.h"
#include "platform/qt/QtText.h"

namespace quillfen {

QtStepPanel::QtStepPanel(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  heading_ = new QLabel(this);
  heading_->setWordWrap(true);
  QFont bold = heading_->font();
  bold.setBold(true);
  heading_->setFont(bold);
  offers_ = new QPlainTextEdit(this);
  offers_->setReadOnly(true);
  offers_->setFocusPolicy(Qt::NoFocus);
  offers_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  offers_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  auto* legend = new QLabel(QStringFromWindows1252(StepNote), this);
  legend->setWordWrap(true);
  layout->addWidget(heading_);
  layout->addWidget(offers_, 1);
  layout->addWidget(legend);
}

void QtStepPanel::Show(const StepDetail& step) {
  // The list is cleared too, or the offers of the step shown before would stay under the new
  // heading.
  if (!step.Shown) {
    heading_->setText(QStringFromWindows1252(NoStepHeading));
    offers_->clear();
    return;
  }
  heading_->setText(QString::fromStdString(StepHeading(step)));
  QString lines;
  for (std::size_t i = 0; i < step.Offers.size(); ++i) {
    // Numbers count from 1, so the offer at index 0 starts with "1. ".
    lines += QStringLiteral("%1. ").arg(i + 1) + QString::fromStdString(OfferLine(step.Offers[i]));
    // Breaks go only between offers: three offers give three lines and no empty fourth.
    if (i + 1 < step.Offers.size()) lines += QLatin1Char('\n');
  }
  offers_->setPlainText(lines);
}

}  // namespace quillfen
