#pragma once
// A one-line edit box with the behaviour the window's handlers rely on:
//  - SetText changes the text only when it differs, and then runs the change
//    handler at once, nested inside the write, as its own error boundary;
//    typing, deleting and pasting run it as well;
//  - a typed character (and backspace, as char 8) first goes to the key-press
//    handler by reference; setting it to 0 drops the key, changing it types
//    the new character; pasted text never passes the key-press handler.
//    Keys with Ctrl, Alt or Meta held (Ctrl+V, Ctrl+Z, ...), arrows, Delete,
//    Home, End and the like bypass the key-press handler and act as usual.
// Both handlers run inside Dispatch: an error in one is reported, and the
// write or key press that started it goes on (a failed key-press handler
// drops its key). Either handler may be empty.
#include <QChar>
#include <QLineEdit>
#include <functional>

namespace platform {

class EditBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit EditBox(QWidget* parent = nullptr);

  void SetOnChange(std::function<void()> handler);
  void SetOnKeyPress(std::function<void(QChar& key)> handler);

  QString Text() const { return text(); }
  void SetText(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  // Change handlers nested deeper than this (a handler that rewrites its own
  // box with a new text every time) end with a reported "Stack overflow".
  static constexpr int kMaxChangeNesting = 64;

  void RunChangeHandler();
  // Passes each typed character through the key-press handler; returns what
  // is left to type (backspaces included).
  QString FilterTyped(const QString& typed);
  void TypeText(const QString& text);

  std::function<void()> onChange_;
  std::function<void(QChar&)> onKeyPress_;
  int changeDepth_ = 0;
};

}  // namespace platform
