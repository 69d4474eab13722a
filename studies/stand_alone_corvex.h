#pragma once

// The case object of a stand-alone micro-channel exchanger study: one "MX²"
// exchanger working on its own as a condenser or an evaporator of a
// refrigerant, with air on its other side, the refrigerant-side conditions,
// the refrigerant, the parametric switch and any results stored with its
// document (".shf"). Nothing solves it here: the study writes no engine
// input, and its results only enter through loading.
//
// Document: the study's component record, the exchanger's record, then an
// int32 (1 when results follow, else 0) and the results.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "components/heat_exchanger.h"
#include "framework/study_case.h"

namespace studies {

class CStandAloneCorvex : public framework::CStudyCase {
public:
    static constexpr const char* kDefaultName = "StandAlone";
    // "MX²" in the program's code page.
    static constexpr const char* kExchangerName = "MX\xB2";

    explicit CStandAloneCorvex(const std::string& name = kDefaultName);
    ~CStandAloneCorvex() override;

    // The study's own variables, the exchanger, and the results (copied, or
    // dropped when the other holds none).
    void CopyAll(const CStandAloneCorvex& other);

    // The study's variables that the working mode and choices use, sorted
    // by label (the exchanger's are not included).
    void GetActiveVariables(std::vector<framework::VariableEntry>& out) const override;
    // The study's own variables, then the exchanger's record.
    void SaveInputsToArchive(platform::ArchiveWriter& ar,
                             std::initializer_list<std::string_view> leftOut) const override;
    // Reads a document into a freshly built study; the exchanger is always
    // a Corvex exchanger with air and OutletFlow 1. Results that cannot be
    // read are dropped: CCalyxException code 0. Bytes after a flag without
    // results: CCalyxException code 1, nothing taken.
    void LoadFromArchive(platform::ArchiveReader& ar) override;
    // The exchanger, then the study's own variables.
    void SetCaseCount(int count) override;
    // "Heat Exchanger" (the exchanger's active variables), then "Internal
    // Fluid" (the study's).
    void AppendVariablesToGroup(std::vector<framework::ParameterGroup>& groups) const override;
    void DefineRealVariables() override;
    void DefineIntegerVariables() override;
    void DefineStringVariables() override;
    void DefineTables() override;

    // The varied variables that the current choices no longer use: the
    // study's, then the exchanger's.
    void GetInactiveVariedVariables(std::vector<framework::VariableEntry>& out) const;
    // How many active variables of the exchanger and the study are varied.
    int CountVariedVariables() const;
    // 1 without parametric studies or without a varied variable; otherwise
    // the case count of the study's own variables.
    int GetCaseCount() const;

    // 0 condenser, 1 evaporator (the exchanger's Type; any value but 0 is an
    // evaporator).
    bool IsCondenser() const;

    components::CHeatExchanger* GetExchanger() const { return m_exchanger.get(); }
    // Filled and read by the view.
    std::vector<framework::VariableEntry>& GetInactiveVaried() { return m_inactiveVaried; }

private:
    int Choice(const char* key) const;
    // The exchanger the study always has, whatever a file held.
    void MakeCorvex(components::CHeatExchanger& exchanger) const;

    std::unique_ptr<components::CHeatExchanger> m_exchanger;
    std::vector<framework::VariableEntry> m_inactiveVaried;
};

}  // namespace studies
