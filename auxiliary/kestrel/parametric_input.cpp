/*
 * Reads labelled input items that carry either one value or a column with one value per case, and
 * later switches the caller's variables from case to case. An item is a label, a flag and then its
 * values. A flagged item keeps its column together with a pointer to the caller's variable, which
 * takes the value of case 1 at once. ApplyCase writes through those pointers, so the variables
 * must outlive the last call to it and stay at the same address. Items must be read in file order,
 * because reading only moves forward through the shared reader.
 */
#include "auxiliary/kestrel/parametric_input.h"

#include <algorithm>
#include <utility>

namespace auxiliary {

// A text ends at its first zero byte, as the property library reads it: what
// follows is never stored or written to the results.
std::string padText(std::string text, std::size_t length) {
    // Without a zero byte find returns npos, the largest size_t, so min picks the full size and
    // nothing is cut.
    text.resize(std::min(text.find('\0'), text.size()));
    // Pads or cuts to exactly length: "AB" with length 4 becomes "AB" and two blanks, while
    // "ABCDE" becomes "ABCD".
    text.resize(length, ' ');
    return text;
}

// The reader is borrowed, not owned. The counts are not checked here but in nextParameter, so a
// case count of 0 is accepted as long as no item is flagged.
ParametricInput::ParametricInput(RecordReader& reader, int caseCount, int parameterCount)
    : m_reader(&reader), m_caseCount(caseCount), m_parameterCount(parameterCount) {}

RecordReader& ParametricInput::reader() {
    if (m_reader == nullptr)
        throw KestrelInputError("the input file has already been read");
    return *m_reader;
}

std::string ParametricInput::ReadLine(std::size_t length) {
    std::string line(length, ' ');
    reader().readTexts(std::span<std::string>(&line, 1), length, "header line");
    return line;
}

std::int32_t ParametricInput::ReadInteger() {
    std::int32_t value = 0;
    reader().readIntegers(std::span<std::int32_t>(&value, 1), "count");
    return value;
}

std::string ParametricInput::itemName(const char* what) const {
    return std::string(what) + " of input item " + std::to_string(m_itemsRead);
}

bool ParametricInput::readFlag() {
    // Counted before the first read, so that an error in the label already names this item through
    // itemName.
    ++m_itemsRead;
    std::string label(kLabelLength, ' ');
    reader().readTexts(std::span<std::string>(&label, 1), kLabelLength, itemName("label"));
    std::int32_t flag = 0;
    reader().readIntegers(std::span<std::int32_t>(&flag, 1), itemName("parametric flag"));
    // Only the lowest bit decides: 1 and 3 mark a parametric item, 0 and 2 a single value.
    return (flag & 1) != 0;
}

// Checks the limits before the caller sizes its column by the case count. At least one case is
// required because the callers take front() of that column.
void ParametricInput::nextParameter(const char* kind) {
    if (m_caseCount < 1)
        throw KestrelInputError(itemName("per-case values") + ": a parametric " + kind +
                                " item needs at least one case (case count " + std::to_string(m_caseCount) + ")");
    if (m_caseCount > kMaxParametricCases)
        throw KestrelInputError(itemName("per-case values") + ": case count " + std::to_string(m_caseCount) +
                                " exceeds " + std::to_string(kMaxParametricCases));
    // With a declared count of 2, the third flagged item stops here and is reported as item 3.
    if (m_itemCount >= m_parameterCount)
        throw KestrelInputError(itemName("per-case values") + ": parametric item " +
                                std::to_string(m_itemCount + 1) + " exceeds the declared parameter count " +
                                std::to_string(m_parameterCount));
    ++m_itemCount;
    m_parameters.emplace_back();
}

void ParametricInput::ReadRealInput(double& variable) {
    if (!readFlag()) {
        reader().readReals(std::span<double>(&variable, 1), itemName("value"));
        return;
    }
    nextParameter("real");
    Parameter& parameter = m_parameters.back();
    parameter.reals.assign(static_cast<std::size_t>(m_caseCount), 0.0);
    reader().readReals(parameter.reals, itemName("per-case values"));
    variable = parameter.reals.front();
    parameter.type = kReal;
    parameter.real = &variable;
}

// Without the flag, count values are read whatever the array's size: with count 5 and three
// elements, five are read and the last two dropped. With the flag, count is not used and the
// column holds one value per case.
void ParametricInput::ReadRealArrayInput(std::vector<double>& array, std::size_t count) {
    if (!readFlag()) {
        std::vector<double> values(array.begin(),
                                   array.begin() + static_cast<std::ptrdiff_t>(std::min(count, array.size())));
        // Fills up with zeros when the array is shorter than count, so the reader gets a buffer of
        // full length.
        values.resize(count, 0.0);
        reader().readReals(values, itemName("values"));
        for (std::size_t i = 0; i < count && i < array.size(); ++i)
            array[i] = values[i];
        return;
    }
    nextParameter("real array");
    Parameter& parameter = m_parameters.back();
    parameter.reals.assign(static_cast<std::size_t>(m_caseCount), 0.0);
    reader().readReals(parameter.reals, itemName("per-case values"));
    for (double& element : array)
        element = parameter.reals.front();
    // Later cases set the first element only.
    parameter.type = kReal;
    // Points into the vector's storage, so the array must not be reallocated while cases are still
    // applied. With three elements and the column 5, 7, case 1 gives 5 5 5 and case 2 then gives 7
    // 5 5.
    parameter.real = array.data();
}

void ParametricInput::ReadIntegerInput(std::int32_t& variable) {
    if (!readFlag()) {
        reader().readIntegers(std::span<std::int32_t>(&variable, 1), itemName("value"));
        return;
    }
    nextParameter("integer");
    Parameter& parameter = m_parameters.back();
    parameter.integers.assign(static_cast<std::size_t>(m_caseCount), 0);
    reader().readIntegers(parameter.integers, itemName("per-case values"));
    variable = parameter.integers.front();
    parameter.type = kInteger;
    parameter.integer = &variable;
}

void ParametricInput::ReadTextInput(std::string& variable) {
    if (!readFlag()) {
        variable = padText(std::move(variable), kTextLength);
        reader().readTexts(std::span<std::string>(&variable, 1), kTextLength, itemName("value"));
        // Padded again because the text just read may hold a zero byte, and the tail behind it
        // must become blanks.
        variable = padText(std::move(variable), kTextLength);
        return;
    }
    nextParameter("text");
    Parameter& parameter = m_parameters.back();
    parameter.texts.assign(static_cast<std::size_t>(m_caseCount), std::string(kTextLength, ' '));
    reader().readTexts(parameter.texts, kTextLength, itemName("per-case values"));
    for (std::string& text : parameter.texts)
        text = padText(std::move(text), kTextLength);
    variable = parameter.texts.front();
    parameter.type = kText;
    parameter.text = &variable;
}

void ParametricInput::ReadLogicalInput(std::int32_t& variable) {
    if (!readFlag()) {
        reader().readLogicals(std::span<std::int32_t>(&variable, 1), itemName("value"));
        return;
    }
    nextParameter("logical");
    Parameter& parameter = m_parameters.back();
    // Logicals share the integer column and pointer, which is why ApplyCase handles both types in
    // one branch.
    parameter.integers.assign(static_cast<std::size_t>(m_caseCount), 0);
    reader().readLogicals(parameter.integers, itemName("per-case values"));
    variable = parameter.integers.front();
    parameter.type = kLogical;
    parameter.integer = &variable;
}

void ParametricInput::ApplyCase(int caseNumber) {
    // Case numbers start at 1, so case 3 uses row 2. A number out of range leaves the variables as
    // they are, and unflagged items keep their single value in every case.
    if (caseNumber < 1 || caseNumber > m_caseCount)
        return;
    const auto row = static_cast<std::size_t>(caseNumber - 1);
    for (const Parameter& parameter : m_parameters) {
        switch (parameter.type) {
            case kReal:
                *parameter.real = parameter.reals[row];
                break;
            case kInteger:
            case kLogical:
                *parameter.integer = parameter.integers[row];
                break;
            case kText:
                *parameter.text = parameter.texts[row];
                break;
            default:
                break;
        }
    }
}

}  // namespace auxiliary
