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

// The full-width forms of the printable ASCII characters.
constexpr char16_t kFirstFullWidth = u'\uFF01';
constexpr char16_t kLastFullWidth = u'\uFF5E';
constexpr char16_t kFullWidthOffset = kFirstFullWidth - u'!';

char16_t asciiForm(char16_t u) {
    if (u == u'\u2212')
        return u'-';
    if (u >= kFirstFullWidth && u <= kLastFullWidth)
        return char16_t(u - kFullWidthOffset);
    return u;
}

// A character that can belong to a number, in the form the edit keeps it:
// "," is the decimal point ".", "e" the exponent "E", U+2212 the sign "-",
// a full-width form its ASCII character. None for a character no number has
// (a letter, a blank).
std::optional<QChar> numberChar(QChar c) {
    const char16_t u = asciiForm(c.unicode());
    if ((u >= u'0' && u <= u'9') || u == u'.' || u == u'-' || u == u'E')
        return QChar(u);
    if (u == u',')
        return QChar(u'.');
    if (u == u'e')
        return QChar(u'E');
    return std::nullopt;
}

// Whether the mode can show the number text: no sign where it takes none
// (mode 2 takes one only after the "E"), no point in a whole number.
bool showsInMode(const QString& text, int mode) {
    const bool decimals = mode == kModeSignedReal || mode == kModeUnsignedReal;
    const bool signs = mode == kModeSignedReal || mode == kModeSignedInteger;
    if (!decimals && text.contains(u'.'))
        return false;
    if (!signs && text.startsWith(u'-'))
        return false;
    return true;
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

QString AsciiForms(const QString& text) {
    QString ascii = text;
    for (QChar& c : ascii)
        c = QChar(asciiForm(c.unicode()));
    return ascii;
}

forms::TypedNumber ReadNumberAsTyped(const QString& text) {
    const std::string typed = text.toStdString();
    const QString readable = AsciiForms(text);
    const std::string bytes = ui::toCp1252(readable);
    if (ui::toQString(bytes) != readable)
        return {std::nullopt, forms::NotTakenMessage(typed, forms::TextCoding::utf8), false};
    const forms::TypedNumber read = forms::ReadTypedNumber(bytes);
    if (read.value)
        return read;
    return {std::nullopt,
            read.outOfRange ? forms::OutOfRangeMessage(typed, forms::TextCoding::utf8)
                            : forms::NotTakenMessage(typed, forms::TextCoding::utf8),
            read.outOfRange};
}

std::string OutOfRangeAsTyped(const QString& text) {
    return forms::OutOfRangeMessage(text.toStdString(), forms::TextCoding::utf8);
}

FilteredText FilterNumericText(const QString& text, int caretStart, int caretEnd, int mode, int maxLength) {
    if (mode == kModeFreeText)
        return filterFreeText(text, caretStart);
    QString result;
    int caret = caretStart;
    for (qsizetype pos = 0; pos < text.size(); ++pos) {
        const std::optional<QChar> c = numberChar(text[pos]);
        // The key at the caret goes when the text would pass the limit.
        const bool typedKey = pos == caretStart - 1 && caretStart == caretEnd;
        if (c && !(typedKey && text.size() > maxLength))
            result += *c;
        else if (pos < caretStart)
            --caret;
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
        if (showsInMode(candidate, mode))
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

// A change undone: `before` again, the caret where the change began, and
// the message that says why.
JudgedText refusal(const QString& before, const Insertion& insertion, const std::string& message) {
    return {before, int(insertion.start), message};
}

}  // namespace

JudgedText JudgeNumericChange(const QString& before, const QString& after, int caretStart, int caretEnd, int mode,
                              int maxLength, const std::function<bool(double)>& holds, const QString& pasted) {
    if (mode == kModeFreeText) {
        const FilteredText kept = FilterNumericText(after, caretStart, caretEnd, mode, maxLength);
        return {kept.text, kept.caret, {}};
    }
    const Insertion insertion = inserted(before, after);
    if (pasted.isEmpty() && insertion.text.size() <= 1) {
        // A key (or a deletion): kept as typed when it can belong to a
        // number and the text stays within the limit; else it goes,
        // silently. Nothing is judged before the commit.
        if (insertion.text.isEmpty())
            return {after, caretStart, {}};
        const std::optional<QChar> c = numberChar(insertion.text[0]);
        QString kept = after;
        if (!c || after.size() > qsizetype(std::max(maxLength, int(before.size())))) {
            // As if not typed: a selection it replaced is gone all the same.
            kept.remove(insertion.start, 1);
            return {kept, int(insertion.start), {}};
        }
        kept[insertion.start] = *c;
        return {kept, caretStart, {}};
    }
    // A paste or a drop: the text with it must read whole as a number this
    // box holds, its message quoting the text the edit would hold, as typed.
    // No character is dropped before reading: one that no number has
    // refuses the paste; the minus sign U+2212 and the full-width forms,
    // which the code page lacks, read as their ASCII forms.
    const auto refused = [&](const std::string& message) { return refusal(before, insertion, message); };
    const forms::TypedNumber typed = ReadNumberAsTyped(after);
    if (!typed.value)
        return refused(typed.refusal);
    const double value = *typed.value;
    if (holds && !holds(value))
        return refused(OutOfRangeAsTyped(after));
    const QString readable = AsciiForms(after);
    // Shown in the edit's form, without the blanks around it.
    const FilteredText whole = FilterNumericText(readable.trimmed(), 0, 0, mode, INT_MAX);
    if (whole.text.size() <= maxLength) {
        // The caret after the paste: before what followed it.
        const qsizetype following = after.size() - insertion.start - insertion.text.size();
        return {whole.text, int(std::max<qsizetype>(whole.text.size() - following, 0)), {}};
    }
    if (const std::optional<QString> fitting = FittingNumberText(value, mode, maxLength))
        return {*fitting, int(fitting->size()), {}};
    return refused(forms::DoesNotFitMessage(after.toStdString(), forms::TextCoding::utf8));
}

QString TidyNumericText(const QString& text, int mode, bool restoreDefault, const QString& defaultText) {
    if (text.isEmpty())
        return restoreDefault ? defaultText : text;
    // Only a text that reads as a number is tidied, to show the same
    // number: "-" or "." stays, for the leaving to refuse, never a "0"
    // nobody typed.
    if (mode == kModeFreeText || !forms::ReadTypedNumber(ui::toCp1252(text)).value)
        return text;
    QString tidy = text;
    if (tidy.startsWith(u'.'))
        tidy.prepend(u'0');
    if (tidy.endsWith(u'.'))
        tidy.append(u'0');
    return tidy;
}

}  // namespace controls
