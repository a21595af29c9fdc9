#pragma once

#include <cstdint>

#include "platform/Presenter.h"
#include "platform/RefreshPacer.h"
#include "platform/qt/QtSurfaceView.h"

namespace quillfen {

// Shows the back buffer in the window at (0, 0), 1:1, then waits for the next refresh of the
// window's screen. Must go before the window, whose child its view is.
class QtPresenter final : public Presenter {
 public:
  QtPresenter(QWidget& window, int width, int height);

  void Present(const std::uint32_t* pixels, int width, int height, RowSpan changedRows) override;
  const QtSurfaceView& View() const { return view_; }

 private:
  QtSurfaceView view_;
  RefreshPacer pacer_;
};

}  // namespace quillfen
