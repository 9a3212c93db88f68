#pragma once
// The one locale setting the core reads: the decimal separator that its two
// text parsers (ParseSeriesText, ParseNutationText) substitute for "." before
// converting a number, so that the values they give do not depend on the
// locale. The built-in tables are parsed under "." and never read it. The
// platform layer sets it once at start-up from the user's locale; it defaults
// to ".". Safe to read and write from any thread.
namespace astro {

void SetDecimalSeparator(char separator) noexcept;
char DecimalSeparator() noexcept;

}  // namespace astro
