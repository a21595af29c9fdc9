#pragma once

#include <QWidget>

#include "inspector/InspectorSession.h"
#include "inspector/Prediction.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace quillfen {

// The predict mode's controls: "Predict" hides what the search chooses next and makes a click
// in the scene or on an open record a guess; "Also F, G and H" asks the values of the records
// the step inserts before it is shown; the answer, the running score and "Start again".
class QtPredictPanel final : public QWidget {
  Q_OBJECT

 public:
  QtPredictPanel(InspectorSession& session, QWidget* parent);

  void Show(const PredictView& view);

  QCheckBox& PredictBox() { return *predict_; }
  QCheckBox& ValuesBox() { return *values_; }
  QLabel& Answer() { return *answer_; }
  QLabel& Score() { return *score_; }
  QTableWidget& Entries() { return *entries_; }
  QPushButton& CheckButton() { return *check_; }
  QPushButton& StartAgainButton() { return *startAgain_; }

 private:
  void ShowAsked(const PredictView& view);
  void SendEntries();

  InspectorSession& session_;
  QCheckBox* predict_ = nullptr;
  QCheckBox* values_ = nullptr;
  QLabel* prompt_ = nullptr;
  QLabel* answer_ = nullptr;
  QLabel* score_ = nullptr;
  QTableWidget* entries_ = nullptr;
  QPushButton* check_ = nullptr;
  QPushButton* startAgain_ = nullptr;
  bool asking_ = false;  // the entries show the records asked of the learner
};

}  // namespace quillfen
