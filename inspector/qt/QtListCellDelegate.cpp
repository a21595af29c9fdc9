#include "inspector/qt/QtListCellDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace quillfen {
namespace {

// Enough for every text of several screens of rows; a text costs about as much as its string.
constexpr qsizetype KeptTexts = 20000;

QPalette::ColorGroup GroupOf(const QStyleOptionViewItem& option) {
  if (!(option.state & QStyle::State_Enabled)) return QPalette::Disabled;
  return option.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

// The style's text margin on either side of an item's text.
int TextMargin(const QStyleOptionViewItem& option) {
  const QStyle* style = option.widget != nullptr ? option.widget->style() : QApplication::style();
  return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
}

}  // namespace

ListCellDelegate::ListCellDelegate(QObject* parent)
    : QStyledItemDelegate(parent), texts_(KeptTexts) {}

const QStaticText& ListCellDelegate::LaidOut(const QString& text, const QFont& font) const {
  if (font != font_) {
    texts_.clear();
    font_ = font;
  }
  if (QStaticText* kept = texts_.object(text)) return *kept;
  auto* laidOut = new QStaticText(text);  // the cache owns it
  laidOut->setTextFormat(Qt::PlainText);
  laidOut->setPerformanceHint(QStaticText::AggressiveCaching);
  laidOut->prepare(QTransform(), font);
  texts_.insert(text, laidOut);
  return *texts_.object(text);
}

// The style lays an item's text out in a line as wide as the cell's text rectangle and aligns
// it within that line, so a right-aligned text ends at the rectangle's right edge to a
// fraction of a pixel; the line itself is centred vertically in whole pixels.
QPointF ListCellDelegate::Placed(const QStaticText& text, const QStyleOptionViewItem& option,
                                 const QRect& textRect, Qt::Alignment alignment) {
  const QSize line(textRect.width(), option.fontMetrics.height());
  const QRect placed = QStyle::alignedRect(option.direction, alignment, line, textRect);
  const qreal room = textRect.width() - text.size().width();
  const Qt::Alignment horizontal = QStyle::visualAlignment(option.direction, alignment);
  qreal x = placed.left();
  if (horizontal & Qt::AlignRight) x += room;
  if (horizontal & Qt::AlignHCenter) x += room / 2;
  return {x, static_cast<qreal>(placed.top())};
}

void ListCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  const QString text = index.data(Qt::DisplayRole).toString();
  const int margin = TextMargin(option);
  const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
  const QStaticText& laidOut = LaidOut(text, option.font);
  // Elided texts and the focus frame are the style's.
  if (laidOut.size().width() > textRect.width() || (option.state & QStyle::State_HasFocus)) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  const bool selected = (option.state & QStyle::State_Selected) != 0;
  const QPalette::ColorGroup group = GroupOf(option);
  if (selected) {
    painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
  } else if (const QVariant background = index.data(Qt::BackgroundRole);
             background.canConvert<QBrush>()) {
    painter->fillRect(option.rect, qvariant_cast<QBrush>(background));
  }
  if (text.isEmpty()) return;
  const QVariant alignment = index.data(Qt::TextAlignmentRole);
  const Qt::Alignment align = alignment.isValid() ? Qt::Alignment(alignment.toInt())
                                                  : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
  painter->save();
  painter->setFont(option.font);
  painter->setPen(
      option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
  painter->drawStaticText(Placed(laidOut, option, textRect, align), laidOut);
  painter->restore();
}

}  // namespace quillfen
