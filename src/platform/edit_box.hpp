#pragma once
// A one-line edit box with the behaviour the window's handlers rely on:
//  - SetText changes the text only when it differs, and then runs the change
//    handler at once, nested inside the write, as its own error boundary;
//    typing, deleting and pasting run it as well;
//  - a typed character (and backspace, as char 8) first goes to the key-press
//    handler by reference; setting it to 0 drops the key, changing it types
//    the new character; pasted text never passes the key-press handler.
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

 private:
  std::function<void()> onChange_;
  std::function<void(QChar&)> onKeyPress_;
};

}  // namespace platform
