#pragma once

#include <QCache>
#include <QStaticText>
#include <QString>
#include <QStyledItemDelegate>

namespace quillfen {

// Paints the cells of the inspector's list tables, which change with every state shown while
// the replay plays: the row's background (the selection's colour when it is selected), then
// its text in one line, as the style's own item painting places it. Each text is laid out once
// and kept (QStaticText), so a repaint only draws glyphs; a text wider than its cell goes to
// the style, which elides it.
class ListCellDelegate final : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit ListCellDelegate(QObject* parent = nullptr);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  const QStaticText& LaidOut(const QString& text, const QFont& font) const;
  static QPointF Placed(const QStaticText& text, const QStyleOptionViewItem& option,
                        const QRect& textRect, Qt::Alignment alignment);

  mutable QCache<QString, QStaticText> texts_;
  mutable QFont font_;  // the font the kept texts were laid out in
};

}  // namespace quillfen
