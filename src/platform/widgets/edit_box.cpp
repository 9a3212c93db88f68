#include "platform/edit_box.hpp"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include "platform/dialogs.hpp"
#include "platform/error.hpp"

namespace platform {
namespace {

// Backspace as the key-press handler sees it.
constexpr char16_t kBackspace = 8;

// Keys that are commands rather than typed characters: Ctrl or Alt (or Meta)
// held. Ctrl+Alt together is AltGr on some systems and does type a character.
bool IsCommandChord(Qt::KeyboardModifiers modifiers) {
  const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
  const bool alt = modifiers.testFlag(Qt::AltModifier);
  if (ctrl && alt) return false;
  return ctrl || alt || modifiers.testFlag(Qt::MetaModifier);
}

bool IsTypedText(const QString& text) {
  if (text.isEmpty()) return false;
  for (const QChar c : text)
    if (!c.isPrint() && !c.isSurrogate()) return false;
  return true;
}

}  // namespace

EditBox::EditBox(QWidget* parent) : QLineEdit(parent) {
  // Every real change of the text, by SetText, typing, deleting, cutting,
  // pasting or undo, is reported here synchronously, inside the change itself.
  connect(this, &QLineEdit::textChanged, this, &EditBox::RunChangeHandler);
}

void EditBox::SetOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

void EditBox::SetOnKeyPress(std::function<void(QChar& key)> handler) {
  onKeyPress_ = std::move(handler);
}

void EditBox::SetText(const QString& text) {
  if (text == this->text()) return;
  setText(text);  // textChanged runs the change handler before this returns
}

void EditBox::RunChangeHandler() {
  if (!onChange_) return;
  // Copied, so that a handler replacing the box's handler does not destroy
  // the function that is running.
  const std::function<void()> handler = onChange_;
  ++changeDepth_;
  Dispatch([&] {
    // A handler that keeps rewriting its own box with new texts would recurse
    // until the stack runs out; stop it with a reported error instead.
    if (changeDepth_ > kMaxChangeNesting) throw Error("Stack overflow");
    handler();
  });
  --changeDepth_;
}

QString EditBox::FilterTyped(const QString& typed) {
  const std::function<void(QChar&)> handler = onKeyPress_;
  QString result;
  for (qsizetype i = 0; i < typed.size(); ++i) {
    // A character outside the 16-bit range (a surrogate pair) reaches the
    // handler as U+FFFD; left alone, it is typed as it was.
    const bool pair =
        typed[i].isHighSurrogate() && i + 1 < typed.size() && typed[i + 1].isLowSurrogate();
    const QString original = typed.mid(i, pair ? 2 : 1);
    if (pair) ++i;
    QChar key = pair ? QChar(QChar::ReplacementCharacter) : original[0];
    const QChar before = key;
    bool handled = false;  // an error in the handler ends it, and the key with it
    Dispatch([&] {
      handler(key);
      handled = true;
    });
    if (!handled || key.isNull()) continue;
    result += key == before ? original : QString(key);
  }
  return result;
}

void EditBox::TypeText(const QString& text) {
  // Typed in pieces so that a backspace produced by the handler acts as the
  // key would; the rest goes in as ordinary typing (replacing a selection).
  QString pending;
  auto flush = [&] {
    if (pending.isEmpty()) return;
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, pending);
    QLineEdit::keyPressEvent(&typed);
    pending.clear();
  };
  for (const QChar c : text) {
    if (c.unicode() == kBackspace) {
      flush();
      QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
      QLineEdit::keyPressEvent(&backspace);
    } else {
      pending += c;
    }
  }
  flush();
}

void EditBox::keyPressEvent(QKeyEvent* event) {
  if (!onKeyPress_ || IsCommandChord(event->modifiers())) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  QString typed;
  if (event->key() == Qt::Key_Backspace)
    typed = QString(QChar(kBackspace));
  else if (IsTypedText(event->text()))
    typed = event->text();
  if (typed.isEmpty()) {  // arrows, Delete, Home, End, Enter, Esc, F-keys...
    QLineEdit::keyPressEvent(event);
    return;
  }
  const QString kept = FilterTyped(typed);
  if (kept == typed) {
    QLineEdit::keyPressEvent(event);  // unchanged: the key acts as usual
    return;
  }
  event->accept();  // dropped or replaced: the original key is used up
  TypeText(kept);
}

void EditBox::inputMethodEvent(QInputMethodEvent* event) {
  // Text composed by an input method is typed text too.
  if (!onKeyPress_ || event->commitString().isEmpty()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  const QString committed = event->commitString();
  QString kept = FilterTyped(committed);
  kept.remove(QChar(kBackspace));  // a commit cannot carry a backspace
  if (kept == committed) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent filtered(event->preeditString(), event->attributes());
  filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&filtered);
}

}  // namespace platform
