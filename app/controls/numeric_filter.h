#pragma once

// The keystroke filter and the leave rules of the numeric edits, as pure
// functions of the text, so that every rule is testable without a widget.
//
// Number modes:
//   0 signed number with decimals    (digits, one ".", "-" as sign, one "E")
//   1 signed whole number            (digits, "-" as sign)
//   2 unsigned number with decimals  (digits, one ".", one "E", "-" only right after "E")
//   3 unsigned whole number          (digits, one "E")
//   4 free text                      (anything Windows-1252 can hold, no length limit)
// A "," typed as decimal point becomes ".", an "e" becomes "E".

#include <QString>

namespace controls {

inline constexpr int kModeSignedReal = 0;
inline constexpr int kModeSignedInteger = 1;
inline constexpr int kModeUnsignedReal = 2;
inline constexpr int kModeUnsignedInteger = 3;
inline constexpr int kModeFreeText = 4;

struct FilteredText {
    QString text;
    int caret = 0;  // where the caret goes (an empty selection)
};

// Filters a text the user has just changed. `caretStart`/`caretEnd` is the
// selection after the change (the caret stands after the typed or pasted
// character). The character before the caret is judged by where it was
// typed; then the whole text is passed from the first character: in modes
// 0-3 a character at a zero-based position above `maxLength` goes, a sign
// stays only first or right after the first "E", only the last lone "." and
// "E" stay. Typing at the end therefore stops at `maxLength` characters,
// while an insertion before the end may leave one more.
FilteredText FilterNumericText(const QString& text, int caretStart, int caretEnd, int mode, int maxLength);

// The text shown when the edit loses the focus: an empty text becomes
// `defaultText` when `restoreDefault` is set (and stays empty otherwise); "-"
// becomes "0"; in modes 0-3 a leading "." gets a "0" before it and a trailing
// "." a "0" after it ("." -> "0.0", ".5" -> "0.5", "5." -> "5.0").
QString TidyNumericText(const QString& text, int mode, bool restoreDefault, const QString& defaultText);

}  // namespace controls
