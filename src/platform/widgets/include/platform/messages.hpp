#pragma once
// The window's language for messages that come from the layers below it. The
// evaluation and text layers are Qt-free and speak English (the command line
// prints their texts as they are); the window shows them in the user's
// language by recognising their templates.
#include <QString>

namespace platform {

// Given an English message of the evaluation or platform layer, returns it in
// the language of the installed translators: a known template is translated
// with its quoted parts (texts, file names, the system's error text) kept as
// they are; a message no template matches is returned unchanged. Without a
// translator (or in English) it returns `english` itself. The examples a
// message gives of the forms a zone or a longitude takes are written with
// `decimalSeparator`, as the boxes take them ("13,4; -71,06" under ",").
QString TranslatedMessage(const QString& english, char decimalSeparator = '.');

}  // namespace platform
