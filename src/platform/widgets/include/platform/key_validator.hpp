#pragma once
// A validator for a one-line box that passes each character the user types
// through a rule of its own, as a filter of the keyboard would: a rule may
// drop the character or type another in its place.
//  - Typed text is what a key press without Ctrl, Alt or Meta (Ctrl+Alt is
//    AltGr, which types) or an input method's commit puts into the box; each
//    of its characters goes through Filter, a character beyond U+FFFF as
//    U+FFFD (left alone, it is typed as it was).
//  - Backspace, Delete, arrows, Ctrl+V, Ctrl+Z and the like, pasted text and
//    text the program writes (setText) pass unfiltered.
// When every typed character is dropped, the box is left as it was, its
// selection included.
#include <QLineEdit>
#include <QString>
#include <QValidator>
#include <optional>

namespace platform {

class TypedKeyValidator : public QValidator {
  Q_OBJECT
 public:
  // Becomes `box`'s validator, owned by it.
  explicit TypedKeyValidator(QLineEdit* box);

  // Given the box's text after an edit (and the cursor after it), returns
  // Invalid to undo a typed key that its rule dropped, else Acceptable, with
  // `input` and `pos` rewritten where the rule typed other characters.
  State validate(QString& input, int& pos) const override;

 protected:
  // Given the typed character `key`, the box's text less the selection the
  // key replaces (`beside`), and whether the key goes to the start of the
  // box (`atStart`), returns the character to type in its place, or a null
  // QChar to drop it. An exception ends the rule and drops its key, and is
  // reported (Dispatch).
  virtual QChar Filter(QChar key, const QString& beside, bool atStart) const = 0;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A typed text on its way into the box, as the box stood before it.
  struct Typing {
    QString before;
    int selectionStart;  // the selection the text replaces, or the cursor
    int selectionEnd;
    QString typed;
  };
  void Arm(const QString& typed);
  QString Kept(const Typing& typing) const;

  QLineEdit* box_;
  mutable std::optional<Typing> typing_;
};

}  // namespace platform
