#pragma once
// Pieces the main window's source files share; no part of the window's
// surface for its callers.
#include <string>
#include <vector>

namespace platform {
class EditBox;
struct LocaleSettings;
}  // namespace platform

// Puts `lines` on the clipboard as plain text, each followed by CR LF as Save
// writes them; no lines leave the clipboard untouched.
void CopyLinesToClipboard(const std::vector<std::string>& lines);

// The text filter of the days box: rewrites `edit` with the kept
// characters of its text (see ui::DigitsOnly), the
// locale's own digits kept as ASCII digits; the write runs the box's change
// handler when the text changes.
void KeepDigits(platform::EditBox* edit, const platform::LocaleSettings& locale);
