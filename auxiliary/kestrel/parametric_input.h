#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "auxiliary/shared/cycle_inputs_section.h"

namespace auxiliary {

// An input item the reader cannot accept (a parametric item beyond the
// declared parameter count, or one when there are no cases). The program
// ends with the run-time error stop, as for an unreadable value.
class KestrelInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One list-directed read operation per call: each starts at the beginning of
// the next line and takes its values from that line and, when they do not
// suffice, from the following lines; the rest of the last line is skipped.
// Targets are filled in place; a null value leaves its target as it was.
// `item` names what is read in error messages. Implementations throw on an
// unreadable value or the end of the file.
class RecordReader {
public:
    virtual ~RecordReader() = default;
    // Texts are cut or blank-padded to `length`.
    virtual void readTexts(std::span<std::string> values, std::size_t length, std::string_view item) = 0;
    virtual void readIntegers(std::span<std::int32_t> values, std::string_view item) = 0;
    virtual void readReals(std::span<double> values, std::string_view item) = 0;
    // 4-byte logicals: 1 true, 0 false.
    virtual void readLogicals(std::span<std::int32_t> values, std::string_view item) = 0;
};

// Labelled input items that carry one value, or one value per case when the
// item is varied over a parametric study: the label line (never compared),
// the flag line (odd = one value per case), the value line.
class ParametricInput {
public:
    enum TypeCode : int { kReal = 1, kInteger = 2, kText = 3, kLogical = 4 };
    static constexpr std::size_t kTextLength = kSolverTextLength;
    static constexpr std::size_t kLabelLength = 1000;
    // Per-case columns are allocated before their values are read; a case
    // count beyond this is refused for parametric items rather than
    // allocated.
    static constexpr int kMaxParametricCases = kMostSolverCases;

    // `caseCount` N and `parameterCount` K from the file head. Each
    // parametric item keeps its own column of N values; columns exist only
    // for items actually read, so a large declared K or N costs nothing
    // until the file really holds that many values.
    ParametricInput(RecordReader& reader, int caseCount, int parameterCount);

    // Low-level reads, each one read operation.
    std::string ReadLine(std::size_t length);
    std::int32_t ReadInteger();

    void ReadRealInput(double& variable);
    // Reads `count` values into the first elements of `array` (one value
    // per case when parametric, stored into every element for case 1).
    void ReadRealArrayInput(std::vector<double>& array, std::size_t count);
    void ReadIntegerInput(std::int32_t& variable);
    // Texts are kept blank-padded to 80 characters.
    void ReadTextInput(std::string& variable);
    void ReadLogicalInput(std::int32_t& variable);

    // Stores the values of case `caseNumber` (1-based) into the parametric
    // variables.
    void ApplyCase(int caseNumber);

    // Forgets the reader once the file is read; ApplyCase needs only the
    // per-case values. Reading afterwards throws.
    void DetachReader() { m_reader = nullptr; }

    int caseCount() const { return m_caseCount; }
    int parameterCount() const { return m_parameterCount; }
    int parametricItemCount() const { return m_itemCount; }

private:
    struct Parameter {
        int type = 0;
        double* real = nullptr;
        std::int32_t* integer = nullptr;
        std::string* text = nullptr;
        std::vector<double> reals;
        std::vector<std::int32_t> integers;
        std::vector<std::string> texts;
    };

    bool readFlag();
    void nextParameter(const char* kind);
    std::string itemName(const char* what) const;

    RecordReader& reader();

    RecordReader* m_reader;
    int m_caseCount;
    int m_parameterCount;
    int m_itemCount = 0;
    int m_itemsRead = 0;
    std::vector<Parameter> m_parameters;
};

// Blank-pads or cuts a text to `length` characters.
std::string padText(std::string text, std::size_t length);

}  // namespace auxiliary
