#include "platform/qt/QtToolkit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>

#include "platform/qt/QtText.h"

namespace quillfen {
namespace {

std::unique_ptr<QWidget> MakeLabel(const QString& text) {
  auto label = std::make_unique<QLabel>(text);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

std::unique_ptr<QWidget> MakeReadOnlyField(const QString& text) {
  auto field = std::make_unique<QLineEdit>(text);
  field->setReadOnly(true);
  field->setFrame(true);
  return field;
}

}  // namespace

QtToolkit::QtToolkit()
    : window_(std::make_unique<QtMainWindow>([this] {
        queue_.push_back({EventCloseWindow, 0});
      })) {
  window_->ShowCentred();
  destroyWatch_ = std::make_unique<QtWindowDestroyWatch>(*window_, [this] { RequestClose(); });
}

QtToolkit::~QtToolkit() {
  destroyWatch_.reset();
  controls_.clear();
  window_.reset();
  // Qt defers some clean-up of destroyed widgets; without a running event loop nothing
  // else would deliver it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::unique_ptr<QWidget> QtToolkit::MakeControl(const ControlSpec& spec) {
  const QString text = QStringFromWindows1252(spec.Text);
  const int id = spec.Id;
  switch (spec.Kind) {
    case ControlKind::PushButton: {
      auto button = std::make_unique<QPushButton>(text);
      QObject::connect(button.get(), &QPushButton::clicked, [this, id] { ReportControl(id); });
      return button;
    }
    case ControlKind::TextLabel:
      return MakeLabel(text);
    case ControlKind::ComboBox: {
      auto combo = std::make_unique<QComboBox>();
      combo->setEditable(false);
      QObject::connect(combo.get(), &QComboBox::activated, [this, id] { ReportControl(id); });
      return combo;
    }
    case ControlKind::TrackBar: {
      auto slider = std::make_unique<QSlider>(Qt::Horizontal);
      slider->setRange(0, 0);
      slider->setTickPosition(QSlider::TicksBelow);
      slider->setTickInterval(1);
      slider->setSingleStep(1);
      slider->setPageStep(1);
      QObject::connect(slider.get(), &QSlider::valueChanged, [this, id] { ReportControl(id); });
      QObject::connect(slider.get(), &QSlider::sliderReleased, [this, id] { ReportControl(id); });
      return slider;
    }
    case ControlKind::ReadOnlyField:
      return MakeReadOnlyField(text);
    case ControlKind::CheckBox: {
      auto box = std::make_unique<QCheckBox>(text);
      QObject::connect(box.get(), &QCheckBox::clicked, [this, id] { ReportControl(id); });
      return box;
    }
  }
  return MakeLabel(text);
}

void QtToolkit::CreateControl(const ControlSpec& spec) {
  std::unique_ptr<QWidget> widget = MakeControl(spec);
  widget->setParent(window_.get());
  widget->setGeometry(spec.X, spec.Y, spec.Width, spec.Height);
  widget->show();
  controls_[spec.Id] = std::move(widget);
}

QWidget* QtToolkit::Control(int id) const {
  const auto found = controls_.find(id);
  return found != controls_.end() ? found->second.get() : nullptr;
}

void QtToolkit::AppendComboItem(int id, std::string_view text) {
  if (auto* combo = qobject_cast<QComboBox*>(Control(id))) {
    const QSignalBlocker quiet(combo);
    combo->addItem(QStringFromWindows1252(text));
  }
}

void QtToolkit::SetTrackBarRange(int id, int maximum) {
  if (auto* slider = qobject_cast<QSlider*>(Control(id))) {
    const QSignalBlocker quiet(slider);
    slider->setRange(0, maximum);
  }
}

std::int64_t QtToolkit::GetControlState(int id) const {
  QWidget* widget = Control(id);
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentIndex();
  if (auto* slider = qobject_cast<QSlider*>(widget)) return slider->value();
  if (auto* box = qobject_cast<QCheckBox*>(widget)) return box->isChecked() ? 1 : 0;
  return 0;
}

void QtToolkit::SetControlState(int id, std::int64_t value) {
  QWidget* widget = Control(id);
  const QSignalBlocker quiet(widget);
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    if (value >= 0 && value < combo->count()) combo->setCurrentIndex(static_cast<int>(value));
  } else if (auto* slider = qobject_cast<QSlider*>(widget)) {
    slider->setValue(static_cast<int>(value));
  } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
    box->setChecked(value == 1);
  }
}

void QtToolkit::SetControlText(int id, std::string_view text) {
  QWidget* widget = Control(id);
  const QString converted = QStringFromWindows1252(text);
  if (auto* field = qobject_cast<QLineEdit*>(widget)) {
    field->setText(converted);
    field->setCursorPosition(0);
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(converted);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(converted);
  }
}

void QtToolkit::SetWindowTitle(std::string_view title) {
  window_->setWindowTitle(QStringFromWindows1252(title));
}

void QtToolkit::RequestClose() {
  queue_.push_back({EventCloseWindow, 0});
  // Every modal dialog goes, not only the one in front: a file dialog's question whether to
  // replace a file is a dialog of its own over the file dialog, which would stay.
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<QDialog*>(widget);
    if (dialog != nullptr && dialog->isVisible() && dialog->isModal()) dialog->reject();
  }
}

bool QtToolkit::CloseRequestWaiting() const {
  return std::any_of(queue_.begin(), queue_.end(),
                     [](const QueuedEvent& event) { return event.Code == EventCloseWindow; });
}

void QtToolkit::ProcessPendingEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Deferred deletions are delivered only by an event loop of their own level; the program
  // runs none, so they are sent here.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  window_->CentreOnceFramed();
}

std::int64_t QtToolkit::PollEvent() {
  if (queue_.empty()) ProcessPendingEvents();
  if (queue_.empty()) return EventNone;
  const QueuedEvent event = queue_.front();
  queue_.pop_front();
  if (event.Code == EventControl) lastControlId_ = event.ControlId;
  return event.Code;
}

}  // namespace quillfen
