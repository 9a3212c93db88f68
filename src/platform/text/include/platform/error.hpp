#pragma once
// The one failure that reaches a person: an error carrying the text shown to
// the user as it stands (no prefix or full stop is added on the way up), and
// Result<T>, a value or that error, which every parser returns.
//
// How errors flow: a parser returns Result<T> and never throws for bad text;
// a computation that cannot give its value throws Error; whoever talks to the
// person (the command line, the window's error boundary) catches Error and
// shows Text(). Nothing else carries a failure across a layer: no sentinel
// values, no stored exception_ptr, no other exception type of the program's
// own. (Running out of memory still throws std::bad_alloc.)
#include <exception>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace platform {

class Error : public std::exception {
 public:
  explicit Error(std::string text) : text_(std::move(text)) {}
  // The message for the user, complete.
  const std::string& Text() const noexcept { return text_; }
  const char* what() const noexcept override { return text_.c_str(); }

 private:
  std::string text_;
};

// A value of type T, or the Error that says why there is none. T must not be
// Error itself. value() throws the Error, so a caller that cannot go on
// without the value needs no test of its own.
template <class T>
class [[nodiscard]] Result {
  static_assert(!std::is_same_v<T, Error>);

 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: implicit
  Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}  // NOLINT: implicit

  bool has_value() const noexcept { return state_.index() == 0; }
  explicit operator bool() const noexcept { return has_value(); }

  const T& value() const& {
    if (!has_value()) throw std::get<1>(state_);
    return std::get<0>(state_);
  }
  T&& value() && {
    if (!has_value()) throw std::get<1>(state_);
    return std::get<0>(std::move(state_));
  }
  const T& operator*() const& { return value(); }
  const T* operator->() const { return &value(); }

  // The error; only when !has_value().
  const Error& error() const { return std::get<1>(state_); }

 private:
  std::variant<T, Error> state_;
};

}  // namespace platform
