#pragma once
// Message boxes replaced by recorders, for the widget and window suites.
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/dialogs.hpp"

namespace test_support {

// Replaces the boxes with recorders for its lifetime: the texts of the error
// reports (and their captions), the messages and the questions. A question
// gets `answer`.
class RecordedBoxes {
 public:
  RecordedBoxes() {
    platform::SetDialogHooks({
        [this](const QString& caption, const QString& text) {
          errorCaptions << caption;
          errors << text;
          if (onError) onError(text);
        },
        [this](const QString&, const QString& text) { messages << text; },
        [this](const QString&, const QString& text) {
          questions << text;
          return answer;
        },
    });
  }
  ~RecordedBoxes() { platform::ResetDialogHooks(); }
  RecordedBoxes(const RecordedBoxes&) = delete;
  RecordedBoxes& operator=(const RecordedBoxes&) = delete;

  QStringList errors;
  QStringList errorCaptions;
  QStringList messages;
  QStringList questions;
  platform::ConfirmAnswer answer = platform::ConfirmAnswer::None;
  // Runs while the recorded error report counts as open.
  std::function<void(const QString& text)> onError;
};

}  // namespace test_support
