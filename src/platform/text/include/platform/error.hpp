#pragma once
// What the program tells a person, as values: a Message is a code and its
// arguments (which input, which rule, which range), never a sentence. Each
// edge words it in its own place: the command line in English with
// EnglishText(), the window in the user's language with tr() (the widgets
// library's WindowText()). Nothing parses a text back into a message.
//
// How errors flow: a function that can fail returns Result<T>, the value or
// the Error saying why; nothing throws for bad input. A caller that takes
// value() has checked has_value() first: value() on an error is a
// programming fault, caught by an assertion. A step that returns nothing
// returns std::optional<Error>. (Running out of memory still throws
// std::bad_alloc.)
#include <cassert>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// Every message the program gives. The comment shows the English text, with
// %1, %2, ... its arguments in order; 'text' is what the user typed, given
// as QuotedText made it (quoted, and cut when long).
enum class MessageId : std::uint8_t {
  kNotAnInteger,       // 'text' is not a valid integer value
  kNotANumber,         // 'text' is not a valid floating point value
  kZoneBeyondADay,     // 'text' is not a valid time zone: the offset ... -24 and 24 hours.
  kNotAZone,           // 'text' is not a valid time zone: <the zone forms>.
  kUnknownZone,        // 'text' is not a known time zone: <the zone forms>.
  kNotALongitude,      // 'text' is not a valid longitude: <the longitude forms>.
  kNotAJulianDay,      // 'text' is not a Julian Day: use a number such as %2.
  kNotAnMjd,           // 'text' is not a Modified Julian Day: use a number such as %2.
  kTextBeyondTheYears, // 'text' lies outside the years -32768 to 32767 that a date can hold.
  kJdNotANumber,       // The Julian Day is not a number.
  kMjdNotANumber,      // The Modified Julian Day is not a number.
  kJdBeyondTheYears,   // The Julian Day lies outside the years ... that a date can hold.
  kMjdBeyondTheYears,  // The Modified Julian Day lies outside the years ...
  kLocalDateBeyondTheYears,  // The local date lies outside the years ...
  kNotTheValueInUse,   // 'text' is not the value in use (%2).
  kDateEncode,         // Invalid argument to date encode
  kTimeEncode,         // Invalid argument to time encode
  kDateDecode,         // Invalid argument to date decode
  kCannotCreateFile,   // Cannot create file %1: %2 (the path, the system's reason)
  kWriteFailed,        // Stream write error: %1 (the system's reason)
  kTableFull,          // Unable to insert a line
  kTableTooEarly,      // The date must be higher then  30/12/1899
  kNoSystemOffset,     // The system's time zone gives no offset for the instant %1 s from 1970.
  kSkippedTime,        // %1 on %2 does not exist in %3 (the clocks moved from %4 to %5):
                       //   read with the offset before the change, %6.
  kRepeatedFirst,      // %1 on %2 happens twice in %3 (the clocks moved from %4 to %5):
                       //   read as the first time, %6; the second is %7.
  kRepeatedSecond,     // %1 on %2 happens twice in %3 (the clocks moved from %4 to %5):
                       //   the clock is at the second time, %6.
  kReformGap,          // the days 1582-10-05 to 1582-10-14 never existed, ...
  kUnknown,            // Unknown error
  kWorded,             // %1: a text the command line words itself, in English only
};

struct Message {
  MessageId id = MessageId::kUnknown;
  std::vector<std::string> args;

  friend bool operator==(const Message& a, const Message& b) {
    return a.id == b.id && a.args == b.args;
  }
};

// `message` in English, complete (no prefix or full stop is added on the way up).
std::string EnglishText(const Message& message);

// The one failure type: the Message saying why there is no value.
class Error {
 public:
  explicit Error(MessageId id, std::vector<std::string> args = {})
      : message_{id, std::move(args)} {}
  explicit Error(Message message) : message_(std::move(message)) {}
  // A text the command line words itself; it is never shown by the window.
  explicit Error(std::string worded) : message_{MessageId::kWorded, {std::move(worded)}} {}

  MessageId Id() const noexcept { return message_.id; }
  const Message& What() const noexcept { return message_; }
  // The English text (the command line's wording).
  std::string Text() const { return EnglishText(message_); }

 private:
  Message message_;
};

// A value of type T, or the Error that says why there is none. T must not be
// Error itself.
template <class T>
class [[nodiscard]] Result {
  static_assert(!std::is_same_v<T, Error>);

 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: implicit
  Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}  // NOLINT: implicit

  bool has_value() const noexcept { return state_.index() == 0; }
  explicit operator bool() const noexcept { return has_value(); }

  // The value; only when has_value().
  const T& value() const& {
    assert(has_value());
    return std::get<0>(state_);
  }
  T&& value() && {
    assert(has_value());
    return std::get<0>(std::move(state_));
  }
  const T& operator*() const& { return value(); }
  T&& operator*() && { return std::move(*this).value(); }
  const T* operator->() const { return &value(); }

  // The error; only when !has_value().
  const Error& error() const {
    assert(!has_value());
    return std::get<1>(state_);
  }

 private:
  std::variant<T, Error> state_;
};

}  // namespace platform
