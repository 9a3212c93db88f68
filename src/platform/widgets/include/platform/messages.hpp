#pragma once
// The window's wording of the messages the layers below it give as values
// (platform/error.hpp): each message's text in the language of the installed
// translators, its arguments put in as given.
#include <QString>

#include "platform/error.hpp"

namespace platform {

// `message` in the user's language (English without a translator). The
// examples a message gives of the forms a zone or a longitude takes are
// written with `decimalSeparator`, as the boxes take them ("13,4; -71,06"
// under ",").
QString WindowText(const Message& message, char decimalSeparator = '.');
inline QString WindowText(const Error& error, char decimalSeparator = '.') {
  return WindowText(error.What(), decimalSeparator);
}

}  // namespace platform
