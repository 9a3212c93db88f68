#pragma once
// Message boxes, the application's error report, and the event-dispatch error
// boundary. Every box goes through one replaceable hook so that tests record
// what would have been shown instead of opening modal boxes.
#include <QString>
#include <functional>

class QObject;

namespace platform {

void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

// The text an error report shows for `message`: a "." is appended when the
// message's last character has a code above that of ".".
QString ErrorReportText(const QString& message);

enum class ConfirmAnswer { Yes, No, None };  // None: box closed without an answer

struct DialogHooks {
  // Error report: caption = application title, error icon, one OK button.
  std::function<void(const QString& caption, const QString& text)> error;
  // Plain box: caption = application title, no icon, one OK button.
  std::function<void(const QString& caption, const QString& text)> message;
  // Confirmation box: caption "Confirm", question icon, "&Yes" and "&No" (the default, and Esc).
  std::function<ConfirmAnswer(const QString& caption, const QString& text)> confirm;
};

// Replaces the hooks (tests); a hook left empty uses the real modal box.
void SetDialogHooks(DialogHooks hooks);
void ResetDialogHooks();

// The boxes are application-modal, and each call returns as soon as its box
// is shown: no event loop runs inside a handler while the user reads it, so
// that no other handler (a timer's tick, a table's next rows) can run in the
// middle of the one that showed it.

// Shows the error report for `message`. While a report of the same text is
// open, a further report of it is dropped, so that a timer meeting the same
// error every tick cannot stack boxes without bound.
void ReportError(const QString& message);
void ShowMessage(const QString& text);
// Asks `text`; `answered` runs with the answer once the user gives it, as a
// user action of its own (Dispatch), and not at all when `context` is
// destroyed first. Through a hook (tests), it runs before ConfirmYesNo returns.
void ConfirmYesNo(const QString& text, const QObject* context,
                  std::function<void(ConfirmAnswer)> answered);
// Runs `write` at once when `path` names no existing file; when it does, asks
// `question` first (ConfirmYesNo) and runs it on an explicit Yes only: No,
// and a box closed without an answer, keep the file.
void WriteUnlessKept(const QString& path, const QString& question, const QObject* context,
                     std::function<void()> write);

// Runs one event handler as its own error boundary. Handlers report the
// errors they meet themselves and return (no platform::Error is thrown);
// what may still escape one is a failure no handler expects, such as running
// out of memory: it ends the handler and is reported as "Unknown error". The
// caller goes on. An empty handler does
// nothing. Dispatch itself never throws. One user action (an outermost
// Dispatch with everything nested in it) shows at most one error report.
void Dispatch(const std::function<void()>& handler);

}  // namespace platform
