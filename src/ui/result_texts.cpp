#include "ui/result_texts.hpp"

namespace ui {

QString DigitsOnly(QStringView text) {
  QString kept;
  kept.reserve(text.size());
  for (QChar c : text) {
    if (c >= u'0' && c <= u'9') kept.append(c);
  }
  return kept;
}

namespace {

QString NumberChars(QStringView text, bool colon) {
  QString kept;
  kept.reserve(text.size());
  for (QChar c : text) {
    // '+' (43), ',' (44), '-' (45), '.' (46); the slash (47) is not among them.
    if ((c >= u'+' && c <= u'.') || (c >= u'0' && c <= u'9') || (colon && c == u':')) {
      kept.append(c);
    }
  }
  // The rule is applied until it changes nothing more, here, in one loop: the
  // change handler that writes the result back then finds nothing left to do,
  // however many signs a long paste holds, instead of nesting once per sign.
  for (bool removed = true; removed;) {
    removed = false;
    for (QChar sign : {QChar(u'-'), QChar(u'+')}) {
      const qsizetype at = kept.indexOf(sign);
      if (at > 0) {
        kept.remove(at, 1);
        removed = true;
      }
    }
  }
  return kept;
}

}  // namespace

QString SignedNumberChars(QStringView text) { return NumberChars(text, false); }
QString ZoneChars(QStringView text) {
  const auto isLetter = [](QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
  };
  if (text.isEmpty() || !isLetter(text.front())) return NumberChars(text, true);
  // A zone's name or UTC with an offset: "Europe/Berlin", "America/Port-au-Prince",
  // "Etc/GMT-3", "UTC+5:30", "UTC+5,5".
  QString kept;
  kept.reserve(text.size());
  for (QChar c : text) {
    if (isLetter(c) || (c >= u'0' && c <= u'9') || (c >= u'+' && c <= u'/') || c == u':' ||
        c == u'_') {
      kept.append(c);
    }
  }
  return kept;
}

QString CollapseSeparators(QString text, QChar separator) {
  const QString pair(2, separator);
  for (qsizetype at = text.indexOf(pair); at >= 0; at = text.indexOf(pair)) {
    text.remove(at, 1);
  }
  return text;
}

}  // namespace ui
