#pragma once

#include <QWidget>

#include "inspector/InspectorSession.h"

class QCheckBox;

namespace quillfen {

// The inspector's switches of the reasons drawn over the shown state in the main window's
// scene (ties, overestimates, the region of a search without a path) and the legend of every
// mark there. The switches take no keyboard focus, so the replay's keys stay with the
// window; each click goes to the session.
class QtOverlaySwitches final : public QWidget {
  Q_OBJECT

 public:
  QtOverlaySwitches(InspectorSession& session, QWidget* parent);

  // For tests: the switches by their job.
  QCheckBox& TiesSwitch() { return *ties_; }
  QCheckBox& OverestimatesSwitch() { return *overestimates_; }
  QCheckBox& NoPathSwitch() { return *noPath_; }

 private:
  QWidget* BuildLegend();
  void Apply();

  InspectorSession& session_;
  QCheckBox* ties_ = nullptr;
  QCheckBox* overestimates_ = nullptr;
  QCheckBox* noPath_ = nullptr;
};

}  // namespace quillfen
