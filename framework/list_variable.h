#pragma once

// List variables: a list of reals with one unit kind (polynomial
// coefficients, curve points, the fin thicknesses of a coil pattern). They take
// no part in parametric studies; the case-value operations of the base work on
// the list's entries instead, one text per entry, so that the grids that edit
// lists use the same calls as the grids that edit case values. Components keep
// them outside their variable sets and save, load and copy them themselves.

#include <string>
#include <vector>

#include "framework/named_variable.h"

namespace framework {

class CRealArrayVariable : public CVariable {
public:
    // The entries are the definition's init; lists are never parametric, so
    // only the entry flags (decimals, negative, free text) are taken.
    explicit CRealArrayVariable(const RealListDefinition& definition);

    // Three lines: the quoted label, "0", the SI entries printed with "%E"
    // and separated by commas (an empty list gives an empty line); withCases
    // is not looked at.
    void WriteToInput(std::FILE* out, bool withCases) const override;
    // values = the texts read whole as numbers in display units, as
    // CheckCaseValues reads them, converted to SI; an empty list of texts, or
    // one with a text that reads as no number ("1-2"), changes nothing.
    void SetCaseValuesFromText(const std::vector<std::string>& texts, const CUnitSystems& units) override;
    // Per text: 0 and an empty message when it reads whole as a number,
    // else a hard code and NotANumberMessage.
    void CheckCaseValues(const std::vector<std::string>& texts, const CUnitSystems& units, std::vector<int>& codes,
                         std::vector<std::string>& messages) const override;
    // One text per entry: in display units with the unit kind's decimals.
    void GetCaseValuesText(std::vector<std::string>& texts, const CUnitSystems& units) const override;
    // Does nothing: a list has no cases.
    void SetCaseCount(int count) override;
    // Base part, the entry count, then each entry as a "%.20f" counted text.
    void Store(platform::ArchiveWriter& ar) const override;
    void Load(platform::ArchiveReader& ar) override;
    // values = a copy of the other's list, then the base fields; never the limits.
    virtual void CopyFrom(const CRealArrayVariable& other);

    // out = a copy of the entries.
    void GetValues(std::vector<double>& out) const;
    // values = a copy of v. Returns 0.
    int SetValues(const std::vector<double>& v);
    // values = each shown value converted to SI (an empty input empties the
    // list). Returns 0.
    int SetValuesFromDisplay(const std::vector<double>& shown, const CUnitSystems& units);
    // The entries in display form (as GetCaseValuesText).
    std::vector<std::string> GetValueTexts(const CUnitSystems& units) const;
    // Index of the entry the shown value selects, found by value within the
    // list's tolerance (framework/list_entry_lookup.h); -1 when none is.
    int FindDisplayValue(double shown, const CUnitSystems& units) const;

    std::vector<double> values;
};

class CLimitedRealArrayVariable : public CRealArrayVariable {
public:
    explicit CLimitedRealArrayVariable(const RealListDefinition& definition);

    // Per text: the code and message of CheckValue of the text read whole
    // as a number in display units (an empty message for 0); a hard code and
    // NotANumberMessage when it reads as none.
    void CheckCaseValues(const std::vector<std::string>& texts, const CUnitSystems& units, std::vector<int>& codes,
                         std::vector<std::string>& messages) const override;
    // Range check of one entry given in display units against the limits
    // converted to display units; on 0 *message is left as it was.
    int CheckValue(double shown, const CUnitSystems& units, std::string* message) const;

    double hardMin = 0.0;
    double hardMax = 0.0;
    double softMin = 0.0;
    double softMax = 0.0;
    bool minExclusive = false;
    bool maxExclusive = false;
};

}  // namespace framework
