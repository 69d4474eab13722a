/*
 * Cleans the text of a numeric edit after each change and tidies it when the edit is left.
 * FilterNumericText judges the character before the caret by the stricter typing rules, then walks
 * the whole text by looser ones. Both passes use keepChar, which may rewrite a character in place.
 * Free text takes a path of its own, and nothing is kept between calls.
 */
#include "app/controls/numeric_filter.h"

#include <algorithm>

#include "platform/cp1252.h"

namespace controls {
namespace {

enum class CharClass { digit, decimalPoint, sign, exponent, exponentSign, other };

CharClass classify(QChar c, int mode) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return CharClass::digit;
    const bool decimals = mode == kModeSignedReal || mode == kModeUnsignedReal;
    // Mode 3 has an exponent but no decimal point, so "." and "," end as `other` there. Free text
    // never gets here.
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
    // Only the capital counts. In the pass over the whole text an earlier "e" has already become
    // "E" when a sign is judged.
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
            // Rewritten before the count, so a "," typed into "1.5" is a second "." and goes.
            text[pos] = u'.';
            if (!isLoneChar(text, pos, u'.'))
                return false;
            if (!typed)
                return true;
            const qsizetype e = text.indexOf(u'E');
            return e < 0 || pos < e;
        }
        case CharClass::exponent:
            text[pos] = u'E';
            return isLoneChar(text, pos, u'E') && (!typed || pos > 0);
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
            // Skips the low half, which would otherwise be taken off the caret a second time.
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
        // With maxLength 5, a sixth character typed at the end gives caretEnd 6 and goes. Typed
        // after the second it gives 3 and stays, as the loop below keeps positions 0 to 5.
        const bool keep = caretEnd <= maxLength && keepChar(result, pos, mode, true);
        if (!keep) {
            result.remove(pos, 1);
            --caret;
        }
    }
    // After a removal the next character stands at `pos`, so there is no step forward. A pasted
    // "1.2.3" becomes "12.3": the first "." is not alone, the second then is.
    for (qsizetype pos = 0; pos < result.size();) {
        if (pos > maxLength || !keepChar(result, pos, mode, false))
            result.remove(pos, 1);
        else
            ++pos;
    }
    return {result, std::clamp(caret, 0, static_cast<int>(result.size()))};
}

QString TidyNumericText(const QString& text, int mode, bool restoreDefault, const QString& defaultText) {
    if (text.isEmpty())
        return restoreDefault ? defaultText : text;
    // Holds in free text too, since the mode is looked at only below.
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
