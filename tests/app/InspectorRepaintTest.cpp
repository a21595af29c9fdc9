#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QTest>
#include <QWidget>
#include <functional>
#include <vector>

#include "inspector/qt/QtPaintPacer.h"
#include "inspector/qt/QtSteadyScrollBar.h"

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

}  // namespace
}  // namespace quillfen
