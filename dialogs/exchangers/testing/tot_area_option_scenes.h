#pragma once

// The total-area exchanger dialog's options for the one table test of every
// dialog with options (forms/testing/option_scene.h): the U correlation's
// option (heat flux, mass flow, constant) and mode (points, polynomial), each
// showing its own lists in the grids, and the X range of each option. The
// logic runs over the in-memory form with a new exchanger "HE1" of the
// total-area type, three valid points and a polynomial of degree 0 stored
// for each option, in the International system of the staged unit systems
// (heat flux W/m² and U W/(m² K) with two decimals, mass flow kg/s with
// four). The spline library is not loaded: no scene plots.

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "components/heat_exchanger.h"
#include "dialogs/exchangers/exchanger_type_entry.h"
#include "dialogs/exchangers/testing/exchanger_record.h"
#include "dialogs/exchangers/tot_area_exchanger_form.h"
#include "dialogs/exchangers/tot_area_exchanger_logic.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "forms/testing/memory_form_window.h"
#include "forms/testing/option_scene.h"
#include "framework/context.h"
#include "framework/list_variable.h"
#include "framework/named_variable.h"
#include "framework/recording_presenter.h"

namespace exchangers::testing {

// Where an option shows a value: an option's label and mode, and an edit
// bound to a real variable, or a grid whose first value cell in `row` shows
// a list's first entry.
struct TotAreaPlace {
    const char* option;
    bool byPoints;
    int field;
    int row;
    const char* key;
};

class TotAreaScene : public forms::testing::OptionScene {
public:
    TotAreaScene(const TotAreaPlace& a, const TotAreaPlace& b) : m_a(a), m_b(b) {
        m_exchanger.FindStringVariable("ExchangerType")->value = "TotArea";
        const std::string option = OptionKey(a.option);
        m_exchanger.FindStringVariable("TAOptionCorrelation")->value = option;
        m_exchanger.FindIntegerVariable("TACorrelation")->value = a.byPoints ? 0 : 1;
        m_exchanger.FindIntegerVariable("TANPoints")->value = 3;
        m_exchanger.FindIntegerVariable("TANDegree")->value = 0;
        m_exchanger.TAHeatFluxPoints->values = {1000, 2000, 3000};
        m_exchanger.TUAHeatFluxPoints->values = {100, 200, 300};
        m_exchanger.TAMassFlowPoints->values = {0.5, 1, 1.5};
        m_exchanger.TUAMassFlowPoints->values = {100, 200, 300};
        m_entry.Enter(&m_exchanger, 2, nullptr, nullptr, false);
        m_logic.OnInitDialog();
    }

    forms::testing::MemoryFormWindow& Form() override { return m_form; }
    int FieldOfA() const override { return m_a.field; }
    void TypeUnderA(const std::string& text) override { Type(m_a, text); }
    void TypeUnderB(const std::string& text) override { Type(m_b, text); }
    std::string TextOfA() override {
        return IsGrid(m_a) ? m_form.GridText(m_a.field, m_a.row, 1) : m_form.Text(m_a.field);
    }
    void ChooseA() override { Choose(m_a); }
    void ChooseB() override { Choose(m_b); }
    bool Ok() override { return m_logic.OnOk(); }
    void Cancel() override {
        m_logic.OnCancel();
        m_form.Cancel();
    }
    double StoredA() const override { return Stored(m_a); }
    double StoredB() const override { return Stored(m_b); }
    std::string Record() const override { return ExchangerRecord(m_exchanger); }
    std::string LastBox() const override { return LastBoxOf(m_presenter); }

private:
    static bool IsGrid(const TotAreaPlace& place) {
        return place.field == tot_area_exchanger_form::kTotAreaPointsGrid ||
               place.field == tot_area_exchanger_form::kTotAreaCoefficientGrid;
    }
    std::string OptionKey(const char* label) const {
        for (const framework::KeyLabelPair& entry : m_exchanger.uCorrelations)
            if (entry.second == label)
                return entry.first;
        return {};
    }
    void Type(const TotAreaPlace& place, const std::string& text) {
        if (IsGrid(place))
            m_form.SetGridText(place.field, place.row, 1, text);
        else
            m_form.TypeKeepingShown(place.field, text);
    }
    // The option list, then the mode's radio, as the engineer clicks them.
    void Choose(const TotAreaPlace& place) {
        using namespace tot_area_exchanger_form;
        if (m_form.Text(kTotAreaOptionList) != place.option) {
            const std::vector<std::string>& labels = m_form.Entries(kTotAreaOptionList);
            for (std::size_t i = 0; i < labels.size(); ++i)
                if (labels[i] == place.option)
                    m_form.Choose({kTotAreaOptionList, static_cast<int>(i)});
        }
        if (OptionKey(place.option) == kConstantU || m_form.IsChecked(kTotAreaByPointsOption) == place.byPoints)
            return;
        m_form.Choose({place.byPoints ? kTotAreaByPointsOption : kTotAreaByPolynomialOption});
    }
    double Stored(const TotAreaPlace& place) const {
        if (!IsGrid(place))
            return m_exchanger.FindRealVariable(place.key)->value;
        for (const framework::CRealArrayVariable* list : m_exchanger.ListsInArchiveOrder())
            if (list->GetKey() == place.key && !list->values.empty())
                return list->values.front();
        return std::numeric_limits<double>::quiet_NaN();
    }

    TotAreaPlace m_a, m_b;
    framework::testing::RecordingPresenter m_presenter{false};
    framework::ScopedContext m_context{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits()),
         .presenter = &m_presenter}};
    forms::testing::MemoryFormWindow m_form{tot_area_exchanger_form::kTotAreaExchangerForm};
    components::CHeatExchanger m_exchanger{"HE1"};
    ExchangerTypeEntry m_entry;
    TotAreaExchangerLogic m_logic{m_form, m_entry, [](const charts::GraphPlot&) {}};
};

inline std::vector<forms::testing::OptionSceneRow> TotAreaOptionScenes() {
    using namespace tot_area_exchanger_form;
    const TotAreaPlace heatFluxX = {"U. vs. Heat Flux", true, kTotAreaPointsGrid, 0, "TAHeatFluxPoints"};
    const TotAreaPlace massFlowX = {"U. vs. Sec. Fluid Mass Flow", true, kTotAreaPointsGrid, 0, "TAMassFlowPoints"};
    const TotAreaPlace heatFluxA0 = {"U. vs. Heat Flux", false, kTotAreaCoefficientGrid, 1, "TAHeatFluxDegree"};
    const TotAreaPlace massFlowA0 = {"U. vs. Sec. Fluid Mass Flow", false, kTotAreaCoefficientGrid, 1,
                                     "TAMassFlowDegree"};
    const TotAreaPlace constantA0 = {"Constant", false, kTotAreaCoefficientGrid, 1, "TAConstantDegree"};
    const TotAreaPlace heatFluxXMax = {"U. vs. Heat Flux", false, kTotAreaXMaxEdit, 0, "TAHeatFluxXmax"};
    const TotAreaPlace massFlowXMax = {"U. vs. Sec. Fluid Mass Flow", false, kTotAreaXMaxEdit, 0, "TAMassFlowXmax"};
    auto scene = [](TotAreaPlace a, TotAreaPlace b) {
        return
            [a, b] { return std::unique_ptr<forms::testing::OptionScene>(std::make_unique<TotAreaScene>(a, b)); };
    };
    // Limits of the lists and variables (heat flux 0 to 100000 W/m², X max
    // values likewise); the coefficient lists take any number, and an
    // emptied coefficient is refused with 5700.
    const char* const beyondHeatFlux = "Heat Flux must be lower than 100000.00 W/m\xB2.";
    const char* const beyondXMax = "X max values must be lower than 100000.00 W/m\xB2.";
    const char* const emptyCoefficient = "You have to set values for all polynomial coefficients.";
    std::vector<forms::testing::OptionSceneRow> rows = {
        {"TotAreaPointsOfHeatFluxOrMassFlow", scene(heatFluxX, massFlowX), "1500", 1500, "0.25", 0.25, "250000",
         beyondHeatFlux},
        {"TotAreaPolynomialOfHeatFluxOrMassFlow", scene(heatFluxA0, massFlowA0), "2000", 2000, "1500", 1500, "",
         emptyCoefficient},
        {"TotAreaPointsOrPolynomial", scene(heatFluxX, heatFluxA0), "1500", 1500, "2500", 2500, "250000",
         beyondHeatFlux},
        {"TotAreaConstantOrPolynomial", scene(constantA0, massFlowA0), "2500", 2500, "1500", 1500, "",
         emptyCoefficient},
        {"TotAreaXRangeOfHeatFluxOrMassFlow", scene(heatFluxXMax, massFlowXMax), "50000", 50000, "2.5", 2.5,
         "250000", beyondXMax},
        {"TotAreaXRangeOrPoints", scene(heatFluxXMax, heatFluxX), "50000", 50000, "1500", 1500, "250000",
         beyondXMax},
        {"TotAreaXRangeOrConstant", scene(heatFluxXMax, constantA0), "50000", 50000, "2500", 2500, "250000",
         beyondXMax},
    };
    // The option list and the mode's radios are the form's option rows; each
    // scene chooses both as the engineer would.
    for (forms::testing::OptionSceneRow& row : rows) {
        row.form = &kTotAreaExchangerForm;
        row.chooses = {kTotAreaOptionList, kTotAreaByPointsOption};
    }
    return rows;
}

}  // namespace exchangers::testing
