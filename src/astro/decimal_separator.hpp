#pragma once
// The one locale setting the core reads: the decimal separator that its
// table loaders substitute for "." before converting a number (so that the
// loaded values do not depend on the locale). The platform layer sets it once at
// start-up from the user's locale; it defaults to ".".
namespace astro {

void SetDecimalSeparator(char separator) noexcept;
char DecimalSeparator() noexcept;

}  // namespace astro
