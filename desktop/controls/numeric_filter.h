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
#include <functional>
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
// "E" stay, and a "." never after the "E" (nor is an "E" typed in front of a
// "."). Typing at the end therefore stops at `maxLength` characters, while
// an insertion before the end may leave one more.
FilteredText FilterNumericText(const QString& text, int caretStart, int caretEnd, int mode, int maxLength);

// A change of the text judged whole, after the keystroke filter, so that
// no number the user types or pastes becomes another number (modes 0-3;
// free text is only filtered). `before` is the text before the change,
// `after` the text with the change; the caret as FilterNumericText takes
// it. `holds` says whether the edit can take a number it reads (a value
// that its unit keeps within a double; none: any finite number).
// - A key (a change of at most one character) that the filter drops
//   although it belongs in a number (".", ",", "-", "E"), so that the text
//   would read as another number ("1," in a whole number, "1E2." , "E" in
//   front of a point), is refused with NotTakenMessage; one that the
//   length limit would drop, or make drop another character, from a number
//   with an exponent is refused with DoesNotFitMessage. Each quotes the
//   text with the key. Other keys the mode refuses go silently, digits of a
//   plain number stop at the length limit, and a key that makes the number
//   out of range stays: the edit refuses that text whole when it is left
//   and at OK. So the edit shows what it stores, or what it refuses.
// - A paste or a drop (more than one character) is taken only when the
//   text with it reads whole as one number (forms::ReadTypedNumber, a ","
//   read as ".") that the edit holds and that the filter leaves the same
//   number: else it is refused as not a number this box takes or as out
//   of range. One that the length limit would cut shows its number in a
//   form that fits (FittingNumberText), or is refused when none does.
//   Its messages quote `pasted` when given (the text pasted or dropped),
//   else what the change inserted.
// A refused change shows `before` again with the caret where the change
// began, and carries its message.
struct JudgedText {
    QString text;
    int caret = 0;
    std::string refusal;  // Windows-1252; empty unless refused
};
JudgedText JudgeNumericChange(const QString& before, const QString& after, int caretStart, int caretEnd, int mode,
                              int maxLength, const std::function<bool(double)>& holds = {},
                              const QString& pasted = {});

// Whether `after` is `before` with one stretch of it (perhaps empty)
// replaced by `piece`: how an edit knows that what changed was exactly a
// paste or a drop of that text.
bool ReplacesWith(const QString& before, const QString& after, const QString& piece);

// A change of a free text that the program reads as a number (the field of
// an edit list of sizes), judged by the range rule alone: refused as
// JudgeNumericChange refuses it, quoting `after`, when `after` would read as
// a number out of range, else `after` with the caret where it is.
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
