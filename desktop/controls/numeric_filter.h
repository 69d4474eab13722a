#pragma once

// The keystroke filter and the leave rules of the numeric edits, as pure
// functions of the text, so that every rule is testable without a widget.
//
// Number modes:
//   0 signed number with decimals
//   1 signed whole number
//   2 unsigned number with decimals ("-" only in the exponent)
//   3 unsigned whole number
//   4 free text (anything Windows-1252 can hold, no length limit)
// In modes 0-3 typing keeps every character that can belong to a number, in
// any order: the mode is judged with the number, when the edit is left and
// at OK, never at the key. A "," becomes the decimal point ".", an "e" the
// exponent "E", the minus sign U+2212 the sign "-", and a full-width form
// ("０７", "１．５Ｅ３", as East Asian input methods type them) the ASCII
// character it stands for (AsciiForms).

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "forms/typed_numbers.h"

namespace controls {

inline constexpr int kModeSignedReal = 0;
inline constexpr int kModeSignedInteger = 1;
inline constexpr int kModeUnsignedReal = 2;
inline constexpr int kModeUnsignedInteger = 3;
inline constexpr int kModeFreeText = 4;

// The text with the characters a number may be written with that the code
// page of the program's texts lacks in their ASCII form: the minus sign
// U+2212 as "-", and the full-width forms U+FF01 to U+FF5E as the ASCII
// characters U+0021 to U+007E they stand for ("０７" is "07"). Typed or
// pasted, such a number reads as the number it shows; a refusal quotes it
// as typed (ReadNumberAsTyped), never dropping it.
QString AsciiForms(const QString& text);

// A text typed, pasted or dropped into a number field, read whole as the
// field reads it: forms::ReadTypedNumber of its ASCII forms (AsciiForms),
// no character dropped first, so that one the code page lacks ("٧", a thin
// space) makes it no number. A refusal quotes the text as typed, in UTF-8
// (forms::TextCoding::utf8): the full-width forms and the minus sign as
// they were typed, no character dropped.
forms::TypedNumber ReadNumberAsTyped(const QString& text);
// The message of a number the field cannot hold, quoting `text` as
// ReadNumberAsTyped quotes it.
std::string OutOfRangeAsTyped(const QString& text);

struct FilteredText {
    QString text;
    int caret = 0;  // where the caret goes (an empty selection)
};

// Filters a text the user has just changed. `caretStart`/`caretEnd` is the
// selection after the change (the caret stands after the typed or pasted
// character). In modes 0-3 the characters that no number has (letters but
// "E", blanks) go, the others stay in the edit's form, and the character
// just typed (an empty selection at `caretStart`) goes when the text passes
// `maxLength`. The caret moves back over what went.
FilteredText FilterNumericText(const QString& text, int caretStart, int caretEnd, int mode, int maxLength);

// A change the user made, judged as a whole (modes 0-3; free text is only
// filtered). `before` is the text before the change, `after` the text with
// it; the caret as FilterNumericText takes it. `holds` says whether the edit
// can take a number it reads (a value its unit keeps within a double; none:
// any finite number).
// - A key (a change of at most one character, no paste) is never refused
//   with a message and never spliced: one that can belong to a number is
//   kept as typed (over the selection it replaces), one that cannot, or
//   that would pass the length limit, goes (a selection typed over goes
//   too). What is shown is what the edit's commit will judge.
// - A paste or a drop (`pasted` the text pasted or dropped, or a change of
//   more than one character) is taken only when the text with it reads whole
//   as one number (ReadNumberAsTyped, no character dropped first: the
//   minus sign U+2212 is a sign, a character the code page lacks refuses
//   it) that the edit holds; it then shows without the blanks around it, in
//   a shorter form that shows the same number when it passes the length
//   limit (FittingNumberText), or is refused when none fits. Its messages
//   quote the text the edit would hold with it, whole and as typed ("2.5.5"
//   for ".5" pasted after "2.5", "1１２E" for "１２" pasted inside "1E").
// A refused change shows `before` again with the caret where the change
// began, and carries its message.
struct JudgedText {
    QString text;
    int caret = 0;
    std::string refusal;  // UTF-8; empty unless refused
};
JudgedText JudgeNumericChange(const QString& before, const QString& after, int caretStart, int caretEnd, int mode,
                              int maxLength, const std::function<bool(double)>& holds = {},
                              const QString& pasted = {});

// The shortest text that shows exactly `value` in an edit of this mode
// within `maxLength` characters: fixed notation ("0.12345") when it fits,
// else scientific with the edit's exponent ("1.5E-20"); nothing when
// neither fits or the mode cannot show it (a sign in mode 2 or 3, a point
// in a whole-number mode).
std::optional<QString> FittingNumberText(double value, int mode, int maxLength);

// The text shown when the edit loses the focus: an empty text becomes
// `defaultText` when `restoreDefault` is set (and stays empty otherwise); in
// modes 0-3 a text that reads as a number (forms::ReadTypedNumber) gets a
// "0" before a leading "." and after a trailing "." (".5" -> "0.5", "5." ->
// "5.0"); any other text stays as it is ("-" and "." are no number).
QString TidyNumericText(const QString& text, int mode, bool restoreDefault, const QString& defaultText);

}  // namespace controls
