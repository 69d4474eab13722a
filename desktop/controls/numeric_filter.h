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
#include <optional>
#include <string>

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

// A change of the text judged whole, after the keystroke filter, so that
// no number the user pastes becomes another number (modes 0-3; free text
// is only filtered). `before` is the text before the change, `after` the
// text with the change; the caret as FilterNumericText takes it.
// - A change that inserts more than one character (a paste or a drop) is
//   refused when the filter would change the number it reads as (the
//   longest-prefix reading of `after`, a "," read as "."): a sign where
//   the mode takes none, a point in a whole number, a letter inside it.
//   One that the length limit would cut shows its number in a form that
//   fits (FittingNumberText), or is refused when none does.
// - Any change, a typed character too, is refused when the text would read
//   as a number out of range (platform::readsOutOfRange).
// A refused change shows `before` again with the caret where the change
// began; a refused paste or drop carries its message, a refused keystroke
// goes silently, as a filtered character does.
struct JudgedText {
    QString text;
    int caret = 0;
    std::string refusal;  // Windows-1252; empty unless a paste was refused
};
JudgedText JudgeNumericChange(const QString& before, const QString& after, int caretStart, int caretEnd, int mode,
                              int maxLength);

// A change of a free text that the program reads as a number (the field of
// an edit list of sizes), judged by the range rule alone: refused as
// JudgeNumericChange refuses it when `after` would read as a number out of
// range, else `after` with the caret where it is.
JudgedText JudgeNumberRange(const QString& before, const QString& after, int caret);

// The shortest text that shows exactly `value` in an edit of this mode
// within `maxLength` characters: fixed notation ("0.12345") when it fits,
// else scientific with the edit's exponent ("1.5E-20"); nothing when
// neither fits or the mode cannot show it (a sign in mode 2 or 3, a point
// in a whole-number mode).
std::optional<QString> FittingNumberText(double value, int mode, int maxLength);

// The text shown when the edit loses the focus: an empty text becomes
// `defaultText` when `restoreDefault` is set (and stays empty otherwise); "-"
// becomes "0"; in modes 0-3 a leading "." gets a "0" before it and a trailing
// "." a "0" after it ("." -> "0.0", ".5" -> "0.5", "5." -> "5.0").
QString TidyNumericText(const QString& text, int mode, bool restoreDefault, const QString& defaultText);

}  // namespace controls
