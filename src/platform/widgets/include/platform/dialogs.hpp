#pragma once
// Message boxes, the application's error report, and the event-dispatch error
// boundary. Every box belongs to a window: it is that window's child, modal to
// it alone (QDialog::open: no event loop of its own), worded in its language
// and closed with it; what the boxes remember (the reports on the screen, the
// user action running) is the window's too.
#include <QString>
#include <functional>

class QWidget;

namespace platform {

// The caption of every box but the question: the application's display name
// (QGuiApplication::applicationDisplayName, "Kestrovalunde" in the program).
QString ApplicationTitle();

// The text an error report shows for `message`: a "." is appended when the
// message's last character has a code above that of ".".
QString ErrorReportText(const QString& message);

enum class ConfirmAnswer { Yes, No, None };  // None: box closed without an answer

// The boxes below take `window`, any widget of the window they belong to (its
// top-level window owns the box). Each call returns as soon as its box is
// shown: no event loop runs inside a handler while the user reads it, so that
// no other handler (a timer's tick, a table's next rows) can run in the middle
// of the one that showed it. Without a window (or without a QApplication) the
// text goes to standard error instead.
//
// Error report: caption = application title, error icon, one OK button. While
// a report of the same text is open over the same window, a further report of
// it is dropped, so that a timer meeting the same error every tick cannot
// stack boxes without bound.
void ReportError(QWidget* window, const QString& message);
// Plain box: caption = application title, no icon, one OK button.
void ShowMessage(QWidget* window, const QString& text);
// Confirmation box: caption "Confirm", question icon, "&Yes" and "&No" (the
// default, and Esc). `answered` runs with the answer once the user gives it,
// as a user action of the window's own (Dispatch), and not at all when the
// window is destroyed first.
void ConfirmYesNo(QWidget* window, const QString& text,
                  std::function<void(ConfirmAnswer)> answered);
// Runs `write` at once when `path` names no existing file; when it does, asks
// `question` first (ConfirmYesNo) and runs it on an explicit Yes only: No,
// and a box closed without an answer, keep the file.
void WriteUnlessKept(QWidget* window, const QString& path, const QString& question,
                     std::function<void()> write);

// Runs one event handler of `window` as its own error boundary. Handlers
// report the errors they meet themselves and return (no platform::Error is
// thrown); what may still escape one is a failure no handler expects, such
// as running out of memory: it ends the handler and is reported over
// `window` as "Unknown error" (ReportError); the caller goes on. An empty
// handler does nothing. Dispatch itself never throws. One user action of a
// window (an outermost Dispatch with everything nested in it for the same
// window) shows at most one error report.
void Dispatch(QWidget* window, const std::function<void()>& handler);

}  // namespace platform
