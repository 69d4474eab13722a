#pragma once

// The number a field stands for, as its form reads it
// (FormWindow::ReadNumber): one value for the check, the derived values and
// the store, so that none of them reads another number than the others.
// A field is a value edit, an edit list's field, a list's entry, a label or
// a grid cell; texts are Windows-1252.

#include <optional>
#include <string>

namespace forms {

// What the program put into a field: the text and, when it showed a value
// it worked out or a variable's value, that value (in SI for a field of a
// variable, an integer's as a double). A text the program writes itself
// carries no value.
struct ShownText {
    std::string text;
    std::optional<double> value;
};

class FieldNumber {
public:
    // No number, and nothing to refuse: the program wrote the text without a
    // value and the user left it alone (an empty field of an unused option,
    // an empty cell), so it is not judged.
    FieldNumber() = default;
    // A text that reads as no number the field holds ("", "1-2", "1E400"),
    // with the message that refuses it, quoting it; `negative` when it
    // starts as a number below zero (the range check then names the lower
    // limit).
    static FieldNumber Refused(std::string refusal, bool negative);
    // A number read whole from the text of a variable's field: `si` and
    // `display` are the same number in SI and in the units the field shows.
    // `refusal` is not empty when the field takes no sign or no fraction of
    // it. `whole` for a field of whole numbers.
    static FieldNumber Read(double si, double display, bool whole, std::string refusal = {});
    // The variable's field still shows the text the program showed with a
    // value: that value exactly, never the text's rounding of it.
    static FieldNumber AsShownValue(double si, double display, bool whole);
    // The same for a field of no variable, whose number has no unit: the
    // number its text reads as whole, and the value it still shows.
    static FieldNumber ReadWithoutUnit(double number);
    static FieldNumber AsShownWithoutUnit(double number);

    // False only for a field the program left without a number (above).
    bool Judged() const { return m_judged; }
    // The field takes the number: a check passes it, the store stores it.
    bool Taken() const { return m_si.has_value() && m_refusal.empty(); }
    // Why the field does not take its text; empty when taken or not judged.
    const std::string& Refusal() const { return m_refusal; }
    // The number is the value the program showed, the text untouched.
    bool AsShown() const { return m_asShown; }

    // The number of a variable's field in SI, in the units shown and, for a
    // field of whole numbers, as the whole number the store stores (SI);
    // none unless taken. A field of no variable has no unit to give its
    // number in: asking it for SI or display units is a programming error
    // (asserted), its number is Number().
    std::optional<double> Si() const;
    std::optional<double> Display() const;
    std::optional<int> Count() const;
    // The number of a field of no variable, as its text reads or as it was
    // shown, without a unit; none unless taken. A variable's field is asked
    // for Si() or Display() (asserted).
    std::optional<double> Number() const;
    // The number as the field shows it (Display(), or Number() for a field
    // of no variable), or 0 while the field does not take its text: only
    // for a preview that goes on from 0 (an arrow steps from 0), never for
    // a check, a derived value or the store.
    double OrZeroForPreview() const;

    // For the form's own range check, store and count to step from
    // (FormWindow::CountToStep): the number the text reads as, in SI, also
    // when the field refuses its sign or fraction (a limit is named before
    // the sign), and whether it lies below zero.
    std::optional<double> SiAsRead() const { return m_si; }
    bool Negative() const { return m_negative; }

private:
    std::optional<double> m_si;
    double m_display = 0.0;
    std::string m_refusal;
    bool m_judged = false;
    bool m_negative = false;
    bool m_whole = false;
    bool m_asShown = false;
    // The number is a variable's, in its two units (Read, AsShownValue).
    bool m_ofVariable = false;
};

// The number a field of no variable stands for (a list's entry, a label, a
// grid cell): the value it was shown with while its text is the one shown,
// else its text read whole (ReadTypedNumber), with no sign or fraction
// rule and no unit. An empty text the program wrote is not judged.
FieldNumber ReadFieldText(const std::string& text, const ShownText& shown = {});
// A text typed as it stands read whole, or refused quoting it (an empty text
// too).
FieldNumber ReadTypedText(const std::string& text);

}  // namespace forms
