#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <vector>

#include "inspector/qt/QtPaintPacer.h"
#include "inspector/qt/QtSteadyLabel.h"
#include "inspector/qt/QtSteadyScrollBar.h"
#include "inspector/qt/QtSteadyTableView.h"

namespace quillfen {
namespace {

// Counts the paint events a widget receives.
class PaintCounter final : public QObject {
 public:
  explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
  int Paints() const { return paints_; }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints_;
    return false;
  }

 private:
  int paints_ = 0;
};

// The paints a change asks for, once everything posted has been delivered.
int PaintsAfter(const PaintCounter& counter, const std::function<void()>& change) {
  QCoreApplication::processEvents();
  const int before = counter.Paints();
  change();
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  return counter.Paints() - before;
}

// A scroll bar over tens of thousands of rows: a few rows more or less leave its handle where
// it is drawn, while a handle that moves or an arrow that reaches its end must be painted.
TEST(InspectorRepaint, TheTablesScrollBarRepaintsWhenWhatItDrawsChanges) {
  QWidget window;
  window.resize(40, 300);
  SteadyScrollBar bar(Qt::Vertical, &window);
  bar.setGeometry(0, 0, 16, 300);
  bar.setPageStep(20);
  bar.setRange(0, 20000);  // at its top, as a table is until scrolled
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const PaintCounter counter(bar);
  struct Case {
    const char* name;
    std::function<void()> change;
    bool painted;
  };
  const std::vector<Case> cases = {
      {"three rows more", [&] { bar.setRange(0, 20003); }, false},
      {"two rows less", [&] { bar.setRange(0, 20001); }, false},
      {"a few pages in all", [&] { bar.setRange(0, 100); }, true},
      {"a value moving the handle", [&] { bar.setValue(50); }, true},
      {"the value at the end", [&] { bar.setValue(100); }, true},
      {"no range left", [&] { bar.setRange(0, 0); }, true},
      {"the page step", [&] { bar.setPageStep(5); }, true},
  };
  for (const Case& item : cases) {
    EXPECT_EQ(PaintsAfter(counter, item.change) > 0, item.painted) << item.name;
  }
}

// A handle drawn at another size after a resize is painted again when a range change brings
// back the handle of before.
TEST(InspectorRepaint, TheScrollBarComparesWithWhatItLastPainted) {
  QWidget window;
  window.resize(40, 300);
  SteadyScrollBar bar(Qt::Vertical, &window);
  bar.setGeometry(0, 0, 16, 300);
  bar.setRange(0, 100);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const PaintCounter counter(bar);
  EXPECT_GT(PaintsAfter(counter, [&] { bar.resize(16, 150); }), 0);
  EXPECT_GT(PaintsAfter(counter, [&] { bar.resize(16, 300); }), 0);
  EXPECT_GT(PaintsAfter(counter, [&] { bar.setRange(0, 50); }), 0);
}

// Repaints asked for within the interval after a paint wait for its end and are then made
// together, once; the window paints what it shows, only later.
TEST(InspectorRepaint, AWindowRepaintsAtMostOncePerIntervalAndNothingIsLost) {
  QWidget window;
  window.resize(100, 100);
  const PaintPacer pacer(window, 400);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const PaintCounter counter(window);
  QTest::qWait(450);  // past the interval of the paint that showed the window
  ASSERT_EQ(PaintsAfter(counter, [&] { window.update(); }), 1);
  const int held = PaintsAfter(counter, [&] {
    window.update(0, 0, 10, 10);
    QCoreApplication::processEvents();
    window.update(50, 50, 10, 10);
  });
  EXPECT_EQ(held, 0);
  const int before = counter.Paints();
  EXPECT_TRUE(QTest::qWaitFor([&] { return counter.Paints() > before; }, 5000));
  QTest::qWait(50);
  EXPECT_EQ(counter.Paints(), before + 1);
}

// A table of 100 rows with ten of them in view, as the inspector's lists are while it plays.
struct ListInView {
  QStandardItemModel model;
  SteadyTableView table;
  ListInView() {
    AppendRows(100);
    table.setModel(&model);
    table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table.verticalHeader()->setDefaultSectionSize(20);
    table.verticalHeader()->hide();
    table.horizontalHeader()->hide();
    table.horizontalHeader()->setStretchLastSection(true);
    table.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table.resize(200, 200 + 2 * table.frameWidth());
    table.show();
  }
  // Each row comes with its text, as the inspector's rows come with their records.
  void AppendRows(int count) {
    for (int i = 0; i < count; ++i) {
      model.appendRow(new QStandardItem(QStringLiteral("row %1").arg(model.rowCount())));
    }
  }
  QString TextAt(int y) const { return table.indexAt(QPoint(5, y)).data().toString(); }
};

// Rows that come or go below the ten in view paint nothing, yet the scroll bar reaches them;
// rows that come or go in view or above it are painted as a plain table paints them.
TEST(InspectorRepaint, ATableRepaintsOnlyWhenRowsComeOrGoInView) {
  ListInView list;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list.table));
  ASSERT_EQ(list.table.viewport()->height(), 200);
  const PaintCounter counter(*list.table.viewport());
  const QScrollBar& bar = *list.table.verticalScrollBar();
  const int scrollEnd = bar.maximum();  // scrolled by rows
  EXPECT_EQ(PaintsAfter(counter, [&] { list.AppendRows(5); }), 0);
  EXPECT_EQ(bar.maximum(), scrollEnd + 5);
  EXPECT_EQ(PaintsAfter(counter, [&] { list.model.removeRows(50, 30); }), 0);
  EXPECT_EQ(bar.maximum(), scrollEnd - 25);
  EXPECT_GT(PaintsAfter(counter, [&] { list.model.removeRows(3, 1); }), 0);
  EXPECT_EQ(list.TextAt(70), QStringLiteral("row 4"));
  EXPECT_GT(PaintsAfter(counter, [&] { list.model.insertRows(0, 2); }), 0);
  EXPECT_EQ(list.TextAt(70), QStringLiteral("row 1"));
  list.table.scrollToBottom();
  QCoreApplication::processEvents();
  EXPECT_EQ(list.TextAt(190), QStringLiteral("row 104"));
  EXPECT_EQ(PaintsAfter(counter, [&] { list.AppendRows(1); }), 0);  // below the bottom row
  list.table.scrollToBottom();
  QCoreApplication::processEvents();
  EXPECT_EQ(list.TextAt(190), QStringLiteral("row 76"));
}

// A label shown in a SteadyLabel and a plain label, each above a stretching part in a column.
struct TwinColumns {
  QWidget window;
  QLabel* steady = new QLabel;
  QLabel* plain = new QLabel;
  explicit TwinColumns(bool wraps) {
    auto* columns = new QHBoxLayout(&window);
    for (QLabel* label : {steady, plain}) {
      label->setWordWrap(wraps);
      auto* column = new QVBoxLayout;
      QWidget* shown = label;
      if (label == steady) shown = new SteadyLabel(*label, &window);
      column->addWidget(shown);
      column->addWidget(new QWidget(&window), 1);
      columns->addLayout(column);
    }
    window.resize(400, 300);
  }
  void SetText(const QString& text) {
    SetSteadyText(*steady, text);
    plain->setText(text);
    QCoreApplication::processEvents();
  }
};

// Whatever its texts, shown or while its window is hidden, a held label takes the place a
// plain one takes; a text of the same size lays nothing out again.
TEST(InspectorRepaint, AHeldLabelTakesThePlaceOfAPlainOneAndLaysOutOnlyForAnotherSize) {
  const QString longText =
      QStringLiteral("a sentence long enough to wrap in its column ").repeated(4);
  const std::vector<QString> texts = {QStringLiteral("State 1 of 20"), longText,
                                      QStringLiteral("State 2 of 20"), QStringLiteral("x")};
  for (const bool wraps : {false, true}) {
    TwinColumns twins(wraps);
    for (const QString& text : texts) twins.SetText(text);  // while hidden
    twins.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&twins.window));
    EXPECT_EQ(twins.steady->size(), twins.plain->size()) << wraps;
    for (const QString& text : texts) {
      twins.SetText(text);
      EXPECT_EQ(twins.steady->size(), twins.plain->size()) << wraps << text.toStdString();
      EXPECT_EQ(twins.steady->text(), text);
    }
    twins.SetText(QStringLiteral("State 89 of 20"));
    struct LayoutCounter final : QObject {
      int requests = 0;
      bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest) ++requests;
        return false;
      }
    } layouts;
    twins.window.installEventFilter(&layouts);
    SetSteadyText(*twins.steady, QStringLiteral("State 98 of 20"));
    QCoreApplication::processEvents();
    EXPECT_EQ(layouts.requests, 0) << wraps;
    SetSteadyText(*twins.steady, longText);
    QCoreApplication::processEvents();
    EXPECT_GT(layouts.requests, 0) << wraps;
  }
}

}  // namespace
}  // namespace quillfen
