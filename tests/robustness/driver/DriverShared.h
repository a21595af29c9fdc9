#pragma once

#include "platform/SoftwareSurface.h"
#include "tests/doubles/CountingPresenter.h"
#include "tests/doubles/PatternRasterizer.h"
#include "tests/robustness/driver/WorldInvariants.h"

namespace quillfen {

// What outlives the programs a driver starts, and may serve driver after driver: the checker
// and its buffers, and the user's screen, whose back buffer each new program starts on as on
// a new one (see SoftwareSurface::Restart). Making them afresh costs more than many a short
// session.
struct DriverShared {
  InvariantChecker Checker;
  PatternRasterizer Font;
  CountingPresenter Presenter;
  SoftwareSurface Surface{Font, Presenter};
};

}  // namespace quillfen
