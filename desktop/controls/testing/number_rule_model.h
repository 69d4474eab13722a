#pragma once

// A small model of the rule every number field follows, written apart from
// the kit so that tests can hold the kit's edits, lists and cells against it:
// a key that can belong to a number is kept where it is typed (over the
// selection it replaces), one that cannot changes nothing, and nothing is
// judged before the commit; at the commit a text that is still the one the
// field was shown with stands for the exact value it was shown from, any
// other is read whole or refused, and a refused text stores nothing.

#include <QChar>
#include <QString>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

namespace controls::testing {

// What a field takes: a sign, a fraction, and whether a number fits what
// the field stands for (its unit keeps it within a double, a whole number
// within int).
struct FieldRule {
    bool signs = true;
    bool decimals = true;
    std::function<bool(double)> holds = [](double) { return true; };
};

// A key in the form a number field keeps it: "," is the point, U+2212 the
// sign, "e" the exponent (an edit writes "E"; an edit list keeps "e").
// None for a key that no number has.
inline std::optional<QChar> ModelNumberKey(QChar key, bool upperExponent) {
    const char16_t c = key.unicode();
    if ((c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'E')
        return key;
    if (c == u',')
        return QChar(u'.');
    if (c == u'\u2212')
        return QChar(u'-');
    if (c == u'e')
        return QChar(upperExponent ? u'E' : u'e');
    return std::nullopt;
}

// The number a text reads as whole, blanks around it allowed, "," as the
// point, U+2212 as the sign: digits with at most one point, an optional
// exponent with digits, a sign in front of each. None for any other text,
// and for a number beyond a double (overflow, or below the smallest normal
// double and not zero).
inline std::optional<double> ModelReadWhole(QString text) {
    text.replace(QChar(u','), QChar(u'.')).replace(QChar(u'\u2212'), QChar(u'-'));
    text = text.trimmed();
    qsizetype i = 0;
    const auto digits = [&] {
        const qsizetype from = i;
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9')
            ++i;
        return i - from;
    };
    if (i < text.size() && text[i] == u'-')
        ++i;
    qsizetype mantissa = digits();
    if (i < text.size() && text[i] == u'.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
            ++i;
        if (digits() == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    // Read without the locale: "," was made the point above.
    const std::string bytes = text.toStdString();
    double value = 0;
    const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    if (error != std::errc() || end != bytes.data() + bytes.size() || !std::isfinite(value) ||
        (value != 0 && std::fabs(value) < DBL_MIN))
        return std::nullopt;
    return value;
}

// The number a field takes from a text read whole: none when it does not
// read, or when the field cannot take it (a sign where it takes none, a
// fraction in a whole number, a number it cannot hold).
inline std::optional<double> ModelTakes(const QString& text, const FieldRule& rule) {
    const std::optional<double> value = ModelReadWhole(text);
    if (!value || !rule.holds(*value))
        return std::nullopt;
    if ((*value < 0 && !rule.signs) || (!rule.decimals && *value != std::floor(*value)))
        return std::nullopt;
    return value;
}

// What a field shows and what it was shown from, as the model follows it.
struct ModelField {
    QString text;          // on screen
    QString shownText;     // what the program last showed
    double shownFrom = 0;  // the value it showed it from (stored units)
    double stored = 0;     // the value stored
};

// The text after a key typed over the selection [selStart, selEnd): the
// key in its number form replaces the selection; a key no number has, or
// one past the length limit, goes (and the selection with it). `maxLength`
// < 0: no limit.
inline QString ModelTypeKey(const QString& text, int selStart, int selEnd, QChar key, int maxLength,
                            bool upperExponent) {
    QString without = text;
    without.remove(selStart, selEnd - selStart);
    const std::optional<QChar> kept = ModelNumberKey(key, upperExponent);
    if (!kept)
        return without;
    QString after = without;
    after.insert(selStart, *kept);
    if (maxLength >= 0 && after.size() > std::max<qsizetype>(maxLength, text.size()))
        return without;
    return after;
}

// The value stored after a commit: the value shown from while the text is
// the one shown, else the number the text reads as whole in the field's
// stored units (`toStored`), else what was stored before.
inline double ModelCommit(const ModelField& field, const FieldRule& rule,
                          const std::function<double(double)>& toStored) {
    if (field.text == field.shownText)
        return field.shownFrom;
    if (const std::optional<double> value = ModelTakes(field.text, rule))
        return toStored(*value);
    return field.stored;
}

}  // namespace controls::testing
