/*
 * Builds three check boxes and a legend of the scene's marks, and passes the boxes' state to the
 * session. A toggle of one box ends in Apply, which reads all three and sends them as one set, so
 * the session never has to merge a single change into what it had. Data flows one way: nothing
 * here reads the session to set a box. The legend is built once, in the constructor.
 */
#include "inspector/qt/QtOverlaySwitches.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "inspector/InspectorWording.h"
#include "inspector/OverlayLegend.h"
#include "platform/qt/QtText.h"

namespace quillfen {
namespace {

constexpr int LegendColumns = 3;

QCheckBox* MakeSwitch(const QString& text, const QString& tip, QWidget* parent) {
  auto* box = new QCheckBox(text, parent);
  box->setFocusPolicy(Qt::NoFocus);
  box->setToolTip(tip);
  return box;
}

// A square of the mark's colour on the scene's black, then its words.
QLabel* MakeLegendLabel(const LegendLine& line, QWidget* parent) {
  // The three numbers fill %1 to %3 one after another, which is sound because a number brings no
  // new place marker into the text.
  const QString swatch = QStringLiteral(
                             "<span style=\"background-color:#000000; color:rgb(%1,%2,%3)\">"
                             "&#9632;</span>")
                             .arg(line.Red)
                             .arg(line.Green)
                             .arg(line.Blue);
  // Both texts are escaped, so a "<" or "&" in them shows as itself in the rich text. The
  // two-argument arg fills both places in one pass, so a "%2" inside the name stays as it is.
  auto* label =
      new QLabel(swatch + QStringLiteral(" <b>%1</b>: %2")
                              .arg(QString::fromStdString(line.ColourName).toHtmlEscaped(),
                                   QString::fromStdString(line.Meaning).toHtmlEscaped()),
                 parent);
  label->setTextFormat(Qt::RichText);
  label->setWordWrap(true);
  return label;
}

}  // namespace

QtOverlaySwitches::QtOverlaySwitches(InspectorSession& session, QWidget* parent)
    : QWidget(parent), session_(session) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Two rows of switches, so that the inspector can be as narrow as the room beside the grid
  // of a small screen.
  auto* row = new QHBoxLayout;
  auto* secondRow = new QHBoxLayout;
  auto* title = new QLabel(QStringFromWindows1252(OverlaysTitle), this);
  row->addWidget(title);
  // Stands in for the title, which only the first row carries.
  secondRow->addSpacing(title->sizeHint().width() + row->spacing());
  ties_ =
      MakeSwitch(QStringFromWindows1252(TiesSwitchLabel), QString::fromLatin1(TiesSwitchTip), this);
  overestimates_ = MakeSwitch(QStringFromWindows1252(OverestimatesSwitchLabel),
                              QString::fromLatin1(OverestimatesSwitchTip), this);
  noPath_ = MakeSwitch(QStringFromWindows1252(NoPathSwitchLabel),
                       QString::fromLatin1(NoPathSwitchTip), this);
  // Connected only once all three boxes exist, since Apply reads every one of them.
  for (QCheckBox* box : {ties_, overestimates_, noPath_}) {
    (box == noPath_ ? secondRow : row)->addWidget(box);
    connect(box, &QCheckBox::toggled, this, [this] { Apply(); });
  }
  row->addStretch(1);
  secondRow->addStretch(1);
  layout->addLayout(row);
  layout->addLayout(secondRow);
  layout->addWidget(BuildLegend());
}

QWidget* QtOverlaySwitches::BuildLegend() {
  auto* legend = new QWidget(this);
  auto* grid = new QGridLayout(legend);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setVerticalSpacing(0);
  const std::vector<LegendLine> lines = MarkLegendLines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int index = static_cast<int>(i);
    grid->addWidget(MakeLegendLabel(lines[i], legend), index / LegendColumns,
                    index % LegendColumns);
  }
  // Equal stretch shares the width evenly, whatever the length of the texts.
  for (int column = 0; column < LegendColumns; ++column) grid->setColumnStretch(column, 1);
  return legend;
}

void QtOverlaySwitches::Apply() {
  session_.SetOverlays({.Ties = ties_->isChecked(),
                        .Overestimates = overestimates_->isChecked(),
                        .NoPath = noPath_->isChecked()});
}

}  // namespace quillfen
