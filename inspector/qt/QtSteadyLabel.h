#pragma once

#include <QSize>
#include <QSizePolicy>
#include <QWidget>

class QLabel;

namespace quillfen {

// A label whose new text lays the window out again only when the label needs another size. A
// plain label asks its layout to lay out the whole window anew with every text it is given, and
// the inspector's titles, its state and its sentences change with every state shown while the
// replay plays, mostly without changing their height. The label fills this box, which the layout
// holds in its place and tells only when what the layout reads of the label changes.
class SteadyLabel final : public QWidget {
  Q_OBJECT

 public:
  // Whether the label's preferred and least sizes can move its neighbours once the window is
  // shown, or only set the window's: a label that wraps in a column takes the column's width
  // whatever it prefers (its longest word fits the column), and the height that width needs.
  // Only its height is then measured for a new text, which spares laying the text out at the
  // widths it would prefer.
  enum class PreferredSize { LaysOut, OnlyOfTheWindow };

  // Takes the label, made and configured, into the box.
  SteadyLabel(QLabel& label, QWidget* parent, PreferredSize preferred = PreferredSize::LaysOut);

  void SetText(const QString& text);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // What the layout reads of the label at the box's width.
  struct Fit {
    QSize Hint;
    QSize Minimum;
    QSize Maximum;
    QSizePolicy Policy;
    int Height = -1;  // for the box's width, when the height follows the width
    bool operator==(const Fit&) const = default;
  };
  Fit FitNow(bool sizesMatter) const;
  bool SizesMatter() const;
  void Refit(bool sizesMatter);

  QLabel& label_;
  PreferredSize preferred_;
  Fit laidOut_;  // as the layout last read it
};

// Gives a label its text through the SteadyLabel that holds it, if one does.
void SetSteadyText(QLabel& label, const QString& text);

}  // namespace quillfen
