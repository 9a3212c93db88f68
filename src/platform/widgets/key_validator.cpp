#include "platform/key_validator.hpp"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <utility>

#include "platform/dialogs.hpp"

namespace platform {
namespace {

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

TypedKeyValidator::TypedKeyValidator(QLineEdit* box) : QValidator(box), box_(box) {
  box->setValidator(this);
  box->installEventFilter(this);
}

void TypedKeyValidator::Arm(const QString& typed) {
  const bool selected = box_->hasSelectedText();
  const int start = selected ? box_->selectionStart() : box_->cursorPosition();
  typing_ = Typing{box_->text(), start, start + (selected ? box_->selectionLength() : 0), typed};
}

bool TypedKeyValidator::eventFilter(QObject* watched, QEvent* event) {
  // Seen before the box acts on it: the box's text and selection as the key
  // finds them. The edit the key makes comes to validate next.
  if (watched == box_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!IsCommandChord(key->modifiers()) && key->key() != Qt::Key_Backspace &&
        IsTypedText(key->text())) {
      Arm(key->text());
    }
  } else if (watched == box_ && event->type() == QEvent::InputMethod) {
    const QString committed = static_cast<QInputMethodEvent*>(event)->commitString();
    if (!committed.isEmpty()) Arm(committed);
  }
  return QValidator::eventFilter(watched, event);
}

QString TypedKeyValidator::Kept(const Typing& typing) const {
  const QString beside =
      typing.before.left(typing.selectionStart) + typing.before.mid(typing.selectionEnd);
  const QString& typed = typing.typed;
  QString kept;
  for (qsizetype i = 0; i < typed.size(); ++i) {
    // A character outside the 16-bit range (a surrogate pair) reaches the
    // rule as U+FFFD; left alone, it is typed as it was.
    const bool pair =
        typed[i].isHighSurrogate() && i + 1 < typed.size() && typed[i + 1].isLowSurrogate();
    const QString original = typed.mid(i, pair ? 2 : 1);
    if (pair) ++i;
    const QChar key = pair ? QChar(QChar::ReplacementCharacter) : original[0];
    QChar out;  // null unless the rule ends well: a failed rule drops its key
    Dispatch(box_, [&] { out = Filter(key, beside, typing.selectionStart == 0); });
    if (out.isNull()) continue;
    kept += out == key ? original : QString(out);
  }
  return kept;
}

QValidator::State TypedKeyValidator::validate(QString& input, int& pos) const {
  if (!typing_) return Acceptable;
  const Typing typing = *std::exchange(typing_, std::nullopt);
  const QString head = typing.before.left(typing.selectionStart);
  const QString tail = typing.before.mid(typing.selectionEnd);
  // Any other edit (a paste, an undo, the program's own write) passes.
  if (input != head + typing.typed + tail) return Acceptable;
  const QString kept = Kept(typing);
  if (kept == typing.typed) return Acceptable;
  if (kept.isEmpty()) return Invalid;  // the box undoes the key's edit
  input = head + kept + tail;
  pos = static_cast<int>(head.size() + kept.size());
  return Acceptable;
}

}  // namespace platform
