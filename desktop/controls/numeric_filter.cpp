#include "desktop/controls/numeric_filter.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "desktop/ui/qt_text.h"
#include "forms/typed_numbers.h"
#include "platform/c_numbers.h"
#include "platform/cp1252.h"

namespace controls {
namespace {

enum class CharClass { digit, decimalPoint, sign, exponent, exponentSign, other };

CharClass classify(QChar c, int mode) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return CharClass::digit;
    const bool decimals = mode == kModeSignedReal || mode == kModeUnsignedReal;
    const bool exponent = mode != kModeSignedInteger;
    if ((u == u'.' || u == u',') && decimals)
        return CharClass::decimalPoint;
    if ((u == u'e' || u == u'E') && exponent)
        return CharClass::exponent;
    if (u == u'-') {
        if (mode == kModeSignedReal || mode == kModeSignedInteger)
            return CharClass::sign;
        if (mode == kModeUnsignedReal)
            return CharClass::exponentSign;
    }
    return CharClass::other;
}

// Whether position `pos` holds the only `c` of the text.
bool isLoneChar(const QString& text, qsizetype pos, QChar c) {
    return text.indexOf(c) == pos && text.indexOf(c, pos + 1) < 0;
}

bool directlyAfterFirstE(const QString& text, qsizetype pos) {
    const qsizetype e = text.indexOf(u'E');
    return e >= 0 && pos == e + 1;
}

// Normalises the character at `pos` and says whether it may stay there.
// `typed` adds the rules that judge a character by where it was typed.
bool keepChar(QString& text, qsizetype pos, int mode, bool typed) {
    switch (classify(text[pos], mode)) {
        case CharClass::digit:
            return true;
        case CharClass::sign:
            return pos == 0 || directlyAfterFirstE(text, pos);
        case CharClass::exponentSign:
            return directlyAfterFirstE(text, pos);
        case CharClass::decimalPoint: {
            // A point never stays after the exponent: "1E2.5" would read as 1E2.
            text[pos] = u'.';
            if (!isLoneChar(text, pos, u'.'))
                return false;
            const qsizetype e = text.indexOf(u'E');
            return e < 0 || pos < e;
        }
        case CharClass::exponent:
            // Nor is an exponent typed in front of a point.
            text[pos] = u'E';
            return isLoneChar(text, pos, u'E') && (!typed || (pos > 0 && text.indexOf(u'.', pos) < 0));
        case CharClass::other:
            return false;
    }
    return false;
}

// Free text keeps every character the stored code page can hold.
FilteredText filterFreeText(const QString& text, int caret) {
    FilteredText out;
    out.caret = caret;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            // Above the Basic Multilingual Plane: never in the code page.
            if (i < caret)
                out.caret -= 2;
            ++i;
            continue;
        }
        const bool keep = platform::cp1252ByteFor(c.unicode()) >= 0 && !c.isSurrogate();
        if (keep)
            out.text += c;
        else if (i < caret)
            --out.caret;
    }
    return out;
}

}  // namespace

FilteredText FilterNumericText(const QString& text, int caretStart, int caretEnd, int mode, int maxLength) {
    if (mode == kModeFreeText)
        return filterFreeText(text, caretStart);

    QString result = text;
    int caret = caretStart;
    if (caretStart > 0 && caretStart <= result.size()) {
        const qsizetype pos = caretStart - 1;
        const bool keep = caretEnd <= maxLength && keepChar(result, pos, mode, true);
        if (!keep) {
            result.remove(pos, 1);
            --caret;
        }
    }
    for (qsizetype pos = 0; pos < result.size();) {
        if (pos > maxLength || !keepChar(result, pos, mode, false))
            result.remove(pos, 1);
        else
            ++pos;
    }
    return {result, std::clamp(caret, 0, static_cast<int>(result.size()))};
}

std::optional<QString> FittingNumberText(double value, int mode, int maxLength) {
    if (!std::isfinite(value))
        return std::nullopt;
    for (const std::chars_format format : {std::chars_format::fixed, std::chars_format::scientific}) {
        // The fixed form of the largest double has 309 digits.
        char buffer[400];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format);
        std::string text(buffer, result.ptr);
        // The edit's exponent: "E", no "+", no leading zeros ("1e-05" is "1E-5").
        if (const std::size_t e = text.find('e'); e != std::string::npos) {
            std::string exponent = text.substr(e + 1);
            const bool negative = exponent.front() == '-';
            exponent.erase(0, exponent.find_first_not_of("+-"));
            exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
            text = text.substr(0, e) + (negative ? "E-" : "E") + exponent;
        }
        const QString candidate = QString::fromLatin1(text);
        if (candidate.size() > maxLength)
            continue;
        const int end = int(candidate.size());
        if (FilterNumericText(candidate, end, end, mode, maxLength).text == candidate)
            return candidate;
    }
    return std::nullopt;
}

namespace {

// What a change inserted: the part of `after` between what it shares with
// `before` at either end, and where that part starts.
struct Insertion {
    qsizetype start = 0;
    QString text;
};

Insertion inserted(const QString& before, const QString& after) {
    qsizetype prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    return {prefix, after.mid(prefix, after.size() - prefix - suffix)};
}

// A character that belongs in some number, though perhaps not in this
// box's or at this place.
bool isNumberChar(QChar c) {
    switch (c.unicode()) {
        case u'.':
        case u',':
        case u'-':
        case u'e':
        case u'E':
            return true;
        default:
            return false;
    }
}

// A change undone: `before` again, the caret where the change began, and
// the message that says why.
JudgedText refusal(const QString& before, const Insertion& insertion, const std::string& message) {
    return {before, int(insertion.start), message};
}

}  // namespace

bool ReplacesWith(const QString& before, const QString& after, const QString& piece) {
    if (piece.isEmpty())
        return false;
    for (qsizetype start = 0; start + piece.size() <= after.size(); ++start) {
        const qsizetype rest = after.size() - start - piece.size();
        if (start + rest > before.size())
            continue;
        if (QStringView(after).mid(start, piece.size()) == piece &&
            QStringView(after).left(start) == QStringView(before).left(start) &&
            QStringView(after).right(rest) == QStringView(before).right(rest))
            return true;
    }
    return false;
}

JudgedText JudgeNumberRange(const QString& before, const QString& after, int caret) {
    if (platform::readsOutOfRange(after.toStdString())) {
        const Insertion insertion = inserted(before, after);
        return refusal(before, insertion, forms::OutOfRangeMessage(ui::toCp1252(after)));
    }
    return {after, caret, {}};
}

JudgedText JudgeNumericChange(const QString& before, const QString& after, int caretStart, int caretEnd, int mode,
                              int maxLength, const std::function<bool(double)>& holds, const QString& pasted) {
    const FilteredText kept = FilterNumericText(after, caretStart, caretEnd, mode, maxLength);
    if (mode == kModeFreeText)
        return {kept.text, kept.caret, {}};
    const Insertion insertion = inserted(before, after);
    const auto refused = [&](const std::string& message) { return refusal(before, insertion, message); };
    const auto heldValue = [&](double value) { return !holds || holds(value); };
    // The text as the filter would leave it without the length limit.
    const FilteredText whole = FilterNumericText(after, caretStart, caretEnd, mode, INT_MAX);
    const std::string wholeText = whole.text.toStdString();
    if (insertion.text.size() <= 1) {
        // A key (or a deletion). One that the filter drops although it
        // belongs in a number ("1,5" in a whole number, "1E2.5") would leave
        // another number: refused with a message. So is one that the
        // length limit would drop from a number with an exponent. Digits of
        // a plain number simply stop at the limit, and a key that makes the
        // number out of range stays, for leaving and OK to refuse the text
        // whole: the edit shows what it stores, or what it refuses.
        if (insertion.text.size() == 1 && whole.text.size() < after.size() && isNumberChar(insertion.text[0]))
            return refused(forms::NotTakenMessage(ui::toCp1252(after)));
        if (whole.text != kept.text && whole.text.contains(u'E'))
            return refused(forms::DoesNotFitMessage(wholeText));
        return {kept.text, kept.caret, {}};
    }
    // A paste or a drop: the text must read whole as a number this box
    // takes, its message quoting what was pasted.
    const std::string quoted = ui::toCp1252(pasted.isEmpty() ? insertion.text : pasted);
    const forms::TypedNumber typed = forms::ReadTypedNumber(ui::toCp1252(after));
    if (!typed.value)
        return refused(typed.outOfRange ? forms::OutOfRangeMessage(quoted) : forms::NotTakenMessage(quoted));
    const double value = *typed.value;
    if (!heldValue(value))
        return refused(forms::OutOfRangeMessage(quoted));
    const std::optional<double> filtered = platform::parseDoubleStrict(wholeText);
    if (!filtered || !(*filtered == value))
        return refused(forms::NotTakenMessage(quoted));
    if (whole.text == kept.text)
        return {kept.text, kept.caret, {}};
    if (const std::optional<QString> fitting = FittingNumberText(value, mode, maxLength))
        return {*fitting, int(fitting->size()), {}};
    return refused(forms::DoesNotFitMessage(quoted));
}

QString TidyNumericText(const QString& text, int mode, bool restoreDefault, const QString& defaultText) {
    if (text.isEmpty())
        return restoreDefault ? defaultText : text;
    if (text == QStringLiteral("-"))
        return QStringLiteral("0");
    QString tidy = text;
    if (mode != kModeFreeText) {
        if (tidy.startsWith(u'.'))
            tidy.prepend(u'0');
        if (tidy.endsWith(u'.'))
            tidy.append(u'0');
    }
    return tidy;
}

}  // namespace controls
