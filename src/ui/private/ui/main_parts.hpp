#pragma once
// Pieces the main window's source files share; no part of the window's
// surface for its callers.
#include <string>
#include <vector>

namespace platform {
class EditBox;
}  // namespace platform

// Puts `lines` on the clipboard as plain text, each followed by CR LF as Save
// writes them; no lines leave the clipboard untouched.
void CopyLinesToClipboard(const std::vector<std::string>& lines);

// The text filters of the entry boxes: each rewrites `edit` with the kept
// characters of its text (see ui::DigitsOnly and ui::SignedNumberChars); the
// write runs the box's change handler when the text changes.
void KeepDigits(platform::EditBox* edit);
void KeepSignedNumber(platform::EditBox* edit);
void KeepZoneChars(platform::EditBox* edit);  // ui::ZoneChars
