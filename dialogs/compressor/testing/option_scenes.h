#pragma once

// The compressor and accessory dialogs with options that show values of
// their own, as the one table test of such dialogs drives them
// (forms/testing/option_scene.h), each over the in-memory form and a real
// component in the International System: the accessories (the inlet states,
// the liquid-to-suction exchanger's calculations; their pipes dialog with its
// fittings as the sub-dialog), the constant-efficiencies and single-point
// forms, and the two detailed-efficiency pages (points, polynomial, map).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "components/compressor.h"
#include "components/pipe.h"
#include "cycle/real_cycle.h"
#include "dialogs/compressor/accessories_form.h"
#include "dialogs/compressor/accessories_logic.h"
#include "dialogs/compressor/comp_def_cons_eff_form.h"
#include "dialogs/compressor/comp_def_cons_eff_logic.h"
#include "dialogs/compressor/comp_def_sing_point_form.h"
#include "dialogs/compressor/comp_def_sing_point_logic.h"
#include "dialogs/compressor/det_comp_eff_def_logic.h"
#include "dialogs/compressor/detailed_efficiency_form.h"
#include "dialogs/compressor/dialog_test_support.h"
#include "dialogs/compressor/pipe_fittings_form.h"
#include "dialogs/compressor/pipe_fittings_logic.h"
#include "dialogs/compressor/pipes_form.h"
#include "dialogs/compressor/pipes_logic.h"
#include "fluids/refrigerant_database.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "forms/testing/memory_form_window.h"
#include "forms/testing/option_scene.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/recording_presenter.h"
#include "framework/settings_files.h"
#include "testing/scoped_value.h"
#include "testing/temp_folder.h"

namespace compressor::testing {

// A scene's staged units, the program's configuration of the accessories
// (detailed pipes, the exchanger and valve sections), its presenter and the
// last box it showed.
class SceneContext {
public:
    SceneContext()
        : m_context({.unitSystems = const_cast<framework::CUnitSystems*>(&StagedUnits(kInternational)),
                     .configuration = &m_configuration,
                     .presenter = &m_presenter}) {}
    std::string LastBox() const {
        return m_presenter.boxes.empty() ? std::string() : m_presenter.boxes.back().text;
    }

private:
    static framework::CConfiguration Accessories() {
        framework::CConfiguration configuration;
        configuration.SHOWPIPES = 1;
        configuration.SHOWRECUPERATOR = 1;
        return configuration;
    }

    framework::CConfiguration m_configuration = Accessories();
    framework::testing::RecordingPresenter m_presenter{false};
    framework::ScopedContext m_context;
};

// An option of a dialog whose handler shows an edit: the option's id, its
// handler, the edit and the key of its variable.
template <typename Logic>
struct EditOption {
    int option;
    std::function<void(Logic&)> choose;
    int edit;
    const char* key;
};

// A dialog whose options A and B each enable an edit of their own: the
// option clicked as the engineer clicks it (checked, then its handler), the
// edit typed in, the variable read where the dialog's component keeps it.
template <typename Logic>
class EditOptionScene : public forms::testing::OptionScene {
public:
    using Option = EditOption<Logic>;

    EditOptionScene(Option a, Option b) : m_a(std::move(a)), m_b(std::move(b)) {}

    int FieldOfA() const override { return m_a.edit; }
    void TypeUnderA(const std::string& text) override { Form().TypeKeepingShown(m_a.edit, text); }
    void TypeUnderB(const std::string& text) override { Form().TypeKeepingShown(m_b.edit, text); }
    std::string TextOfA() override { return Form().Text(m_a.edit); }
    void ChooseA() override { Choose(m_a); }
    void ChooseB() override { Choose(m_b); }
    double StoredA() const override { return Owner().FindRealVariable(m_a.key)->value; }
    double StoredB() const override { return Owner().FindRealVariable(m_b.key)->value; }
    std::string LastBox() const override { return m_scene.LastBox(); }

protected:
    virtual Logic& DialogLogic() = 0;
    // The component that keeps A's and B's variables.
    virtual const framework::CComponent& Owner() const = 0;

private:
    void Choose(const Option& option) {
        Form().SetChecked(option.option, true);
        option.choose(DialogLogic());
    }

    // First: the components are made in its units.
    SceneContext m_scene;
    Option m_a, m_b;
};

// The accessories dialog over a new working cycle, with its liquid-to-suction
// exchanger and its valve in their default states. "Define" runs the pipes
// dialog's logic, which sets the suction line's length to 12 m and runs the
// fittings dialog's on the liquid line (an angle valve ticked, 4 of them; a
// short-radius elbow left unticked with 7), then ends as the scene says.
class AccessoriesOpened : public forms::testing::OpenedForm, private AccessoriesDialogs {
public:
    AccessoriesOpened() {
        m_folder.Enter();
        m_logic.OnInitDialog(m_cycle, 0);
    }

    forms::testing::MemoryFormWindow& Form() override { return m_form; }
    bool Ok() override { return m_logic.OnOk(); }
    std::string Record() const override { return testing::Record(m_cycle); }
    std::string LastBox() const override { return m_scene.LastBox(); }
    bool RunSubDialog(bool ok) override {
        m_pipesOk = ok;
        m_logic.OnDefinePipes();
        return true;
    }

private:
    // The fittings dialog of the pipes dialog.
    class PipesHost : public PipesDialogs {
    public:
        int Fittings(components::CPipe& pipe) override {
            forms::testing::MemoryFormWindow form(pipe_fittings_form::kPipeFittingsForm);
            AccesoriesPDLogic logic(form);
            logic.OnInitDialog(pipe);
            const pipe_fittings_form::FittingRow& angle = pipe_fittings_form::kFittingRows[1];
            form.SetChecked(angle.check, true);
            logic.OnFittingCheck(angle.check);
            form.TypeKeepingShown(angle.count, "4");
            form.TypeKeepingShown(pipe_fittings_form::kFittingRows[2].count, "7");
            return logic.OnOk() ? forms::kIdOk : forms::kIdCancel;
        }
        int Materials(int, const std::vector<std::string>&) override { return forms::kIdCancel; }
        int Insulations(int, const std::vector<std::string>&) override { return forms::kIdCancel; }
    };

    int Pipes(components::CPipe& suction, components::CPipe& discharge, components::CPipe& liquid, bool parametric,
              const std::vector<framework::DiameterEntry>& sizes) override {
        using namespace pipes_form;
        forms::testing::MemoryFormWindow form(kPipesForm);
        PipesHost host;
        PipesLogic logic(form, host);
        logic.OnInitDialog(suction, discharge, liquid, parametric, sizes);
        form.TypeKeepingShown(PipeControl(kSuctionLine, kLengthRow), "12");
        logic.OnFittings(kLiquidLine);
        if (m_pipesOk && logic.OnOk())
            return forms::kIdOk;
        logic.OnCancel();
        return forms::kIdCancel;
    }

    SceneContext m_scene;
    bool m_pipesOk = false;
    calyx::testing::TempFolder m_folder{"accessories-scene"};
    calyx::testing::ScopedValue<std::unique_ptr<components::CMaterialList>> m_materials{components::theMaterialList,
                                                                                        DefaultMaterials()};
    calyx::testing::ScopedValue<std::unique_ptr<components::CInsulationList>> m_insulations{
        components::theInsulationList, DefaultInsulations()};
    cycle::CRealCycle m_cycle;
    fluids::CRefrigerantDatabase m_refrigerants;
    forms::testing::MemoryFormWindow m_form{accessories_form::kAccessoriesForm};
    AccesoriesDefLogic m_logic{m_form, m_refrigerants, *this};
};

// The accessories' options, each a pair A and B of the form's option rows
// (accessories_form.h) with what they take and refuse.
inline std::vector<forms::testing::OptionSceneRow> AccessoriesOptionScenes() {
    using forms::testing::ChoicePath;
    using forms::testing::ChoiceRow;
    using forms::testing::OptionSceneRow;
    using namespace accessories_form;
    const auto open = [] { return std::make_unique<AccessoriesOpened>(); };
    const forms::Form& form = kAccessoriesForm;
    const forms::Choice simplified{kPipesSimplifiedOption}, exchanger{kLiquidSuctionCheck, 1},
        valve{kValveCheck, 1}, detailedValve{kValveDetailedOption}, detailedExchanger{kLsDetailedOption};
    return {
        ChoiceRow("AccessoriesFixedTemperatureVsAdditionalSubcooling", form, open,
                  {{simplified, {kFixedTemperatureOption}}, kFixedTemperatureEdit},
                  {{{kAdditionalSubcoolingOption}}, kAdditionalSubcoolingEdit},
                  {.typedA = "12", .storedA = 285.15, .typedB = "3", .storedB = 3.0, .beyondA = "-500",
                   .refusalA = "Fixed Temperature must be greater than -96.35 \xB0"
                               "C.",
                   .subDialog = true}),
        ChoiceRow("AccessoriesSuctionTemperatureVsAdditionalSuperheat", form, open,
                  {{simplified, {kSuctionTemperatureOption}}, kSuctionTemperatureEdit},
                  {{{kAdditionalSuperheatOption}}, kAdditionalSuperheatEdit},
                  {.typedA = "5", .storedA = 278.15, .typedB = "4", .storedB = 4.0, .beyondA = "900",
                   .refusalA = "Suction Temperature must be lower than 104.35 \xB0"
                               "C.",
                   .subDialog = true}),
        ChoiceRow("AccessoriesSimplifiedVsDetailedPipes", form, open,
                  {{simplified, {kFixedTemperatureOption}}, kFixedTemperatureEdit}, {{{kPipesDetailedOption}}, 0},
                  {.typedA = "12", .storedA = 285.15, .typedB = "", .storedB = 0, .beyondA = "-500",
                   .refusalA = "Fixed Temperature must be greater than -96.35 \xB0"
                               "C."}),
        ChoiceRow("AccessoriesGivenUaVsConstantExtraSubcooling", form, open,
                  {{exchanger, {kGivenUaOption}}, kUaEdit}, {{{kLsSimplifiedOption}}, kConstantExtraScEdit},
                  {.typedA = "50", .storedA = 50.0, .typedB = "2", .storedB = 2.0, .beyondA = "400",
                   .refusalA = "UA must be lower than 300.000 W/K.", .subDialog = true}),
        ChoiceRow("AccessoriesGivenUaVsDetailedCalculation", form, open, {{exchanger, {kGivenUaOption}}, kUaEdit},
                  {{{kLsDetailedOption}}, kLsCapacityEdit},
                  {.typedA = "50", .storedA = 50.0, .typedB = "3", .storedB = 3000.0, .beyondA = "400",
                   .refusalA = "UA must be lower than 300.000 W/K."}),
        ChoiceRow("AccessoriesExchangerInTheCycleOrNot", form, open, {{exchanger, {kGivenUaOption}}, kUaEdit},
                  {{{kLiquidSuctionCheck, 0}}, 0},
                  {.typedA = "50", .storedA = 50.0, .typedB = "", .storedB = 0, .beyondA = "400",
                   .refusalA = "UA must be lower than 300.000 W/K."}),
        ChoiceRow("AccessoriesLiquidVolumeOrNot", form, open,
                  {{exchanger, detailedExchanger, {kLiquidVolumeCheck, 1}}, kLiquidVolumeEdit},
                  {{{kLiquidVolumeCheck, 0}}, 0},
                  {.typedA = "7", .storedA = 7e-6, .typedB = "", .storedB = 0, .beyondA = "0",
                   .refusalA = "Liquid Volume must be greater than 2.225074E-302 cm\xB3."}),
        ChoiceRow("AccessoriesExchangerUserDefinedVsNamedCondition", form, open,
                  {{exchanger, detailedExchanger, {kLsConditionsList, 0}}, kLsSuperheatEdit},
                  {{{kLsConditionsList, 1}}, 0},
                  {.typedA = "9", .storedA = 9.0, .typedB = "", .storedB = 0, .beyondA = "-1",
                   .refusalA = "Superheat must be greater than 0.00 K.", .chosenOnly = true}),
        ChoiceRow("AccessoriesValveSimplifiedVsDetailed", form, open, {{valve, {kValveSimplifiedOption}}, kConstantShEdit},
                  {{detailedValve}, kApNominalEdit},
                  {.typedA = "5", .storedA = 5.0, .typedB = "20", .storedB = 20000.0, .beyondA = "25",
                   .refusalA = "Constant SH must be lower than 20.00 K.", .subDialog = true}),
        ChoiceRow("AccessoriesValveInTheCycleOrNot", form, open,
                  {{valve, detailedValve, {kNominalShCheck, 1}}, kNominalShEdit}, {{{kValveCheck, 0}}, 0},
                  {.typedA = "5", .storedA = 5.0, .typedB = "", .storedB = 0, .beyondA = "-1",
                   .refusalA = "Nominal SH must be greater than 0.00 K.", .softA = "25",
                   .questionA = "Nominal SH should be lower than 20.00 K. Do you want to continue anyway?"}),
        ChoiceRow("AccessoriesLeakageOrNot", form, open, {{valve, detailedValve, {kLeakageCheck, 1}}, kLeakageEdit},
                  {{{kLeakageCheck, 0}}, 0},
                  {.typedA = "3", .storedA = 5e-8, .typedB = "", .storedB = 0, .beyondA = "-1",
                   .refusalA = "Internal Leakage must be greater than 1.335044E-300 cm\xB3/min."}),
        ChoiceRow("AccessoriesValveUserDefinedVsNamedCondition", form, open,
                  {{valve, detailedValve, {kValveConditionsList, 0}}, kValveSuperheatEdit},
                  {{{kValveConditionsList, 2}}, 0},
                  {.typedA = "9", .storedA = 9.0, .typedB = "", .storedB = 0, .beyondA = "-1",
                   .refusalA = "SuperHeat must be greater than 0.00 K.", .chosenOnly = true}),
    };
}

// A model dialog of two forms over a new compressor (the constant
// efficiencies or the single point): no sub-dialog, Cancel stores nothing.
template <typename Logic>
class CompressorModelScene : public EditOptionScene<Logic> {
public:
    using Option = EditOption<Logic>;

    CompressorModelScene(const forms::Form& table, Option a, Option b)
        : EditOptionScene<Logic>(std::move(a), std::move(b)), m_form(table) {
        m_logic.OnInitDialog(m_compressor, false);
        this->ChooseA();
    }

    forms::testing::MemoryFormWindow& Form() override { return m_form; }
    bool Ok() override { return m_logic.OnOk(); }
    void Cancel() override {}
    std::string Record() const override { return testing::Record(m_compressor); }

private:
    Logic& DialogLogic() override { return m_logic; }
    const framework::CComponent& Owner() const override { return m_compressor; }

    components::CCompressor m_compressor{"C1"};
    fluids::CRefrigerantDatabase m_refrigerants;
    forms::testing::MemoryFormWindow m_form;
    Logic m_logic{m_form, m_refrigerants};
};

// A representation of a detailed-efficiency page: the options that show it,
// the grid's cell its first value is typed in and the list it goes to.
struct DetailedGrid {
    std::vector<int> options;
    int grid;
    int row;
    // The list of the compressor, by page.
    std::function<const framework::CRealArrayVariable&(const components::CCompressor&)> list;
};

// A detailed-efficiency page over a new compressor whose efficiencies are
// given by points: the volumetric page, whose Ok ends it, or the isentropic
// page, whose "->>" runs the volumetric page (to its Ok; the sub-dialog
// types a ratio there and cancels it) and whose Cancel puts the compressor
// back.
class DetailedEfficiencyScene : public forms::testing::OptionScene, private DetailedEfficiencyHost {
public:
    DetailedEfficiencyScene(DetailedPage page, DetailedGrid a, DetailedGrid b)
        : m_page(page),
          m_form(page == DetailedPage::isentropic ? detailed_efficiency_form::kIsentropicPageForm
                                                  : detailed_efficiency_form::kVolumetricPageForm),
          m_a(std::move(a)),
          m_b(std::move(b)) {
        for (const char* key : {"DEPointsCorr1", "DEPointsCorr2"})
            m_compressor.FindIntegerVariable(key)->value = 0;
        for (auto* ratios : {m_compressor.CompPressureRatio1.get(), m_compressor.VolPressureRatio1.get()})
            ratios->values = {2, 4, 6};
        for (auto* efficiencies : {m_compressor.CompPressureRatio2.get(), m_compressor.VolPressureRatio2.get()})
            efficiencies->values = {0.6, 0.7, 0.65};
        if (page == DetailedPage::isentropic)
            m_first.OnInitDialog(m_compressor, 0.0001, 50, "R22", 0);
        else
            m_second.OnInitDialog(m_compressor, "R22");
        ChooseA();
    }

    forms::testing::MemoryFormWindow& Form() override { return m_form; }
    int FieldOfA() const override { return m_a.grid; }
    void TypeUnderA(const std::string& text) override { m_form.SetGridText(m_a.grid, m_a.row, 1, text); }
    void TypeUnderB(const std::string& text) override { m_form.SetGridText(m_b.grid, m_b.row, 1, text); }
    std::string TextOfA() override { return m_form.GridText(m_a.grid, m_a.row, 1); }
    void ChooseA() override { Choose(m_a); }
    void ChooseB() override { Choose(m_b); }
    bool Ok() override {
        m_volumetricOk = true;
        return m_page == DetailedPage::isentropic ? m_first.OnNext() : m_second.OnOk();
    }
    void Cancel() override {
        if (m_page == DetailedPage::isentropic)
            m_first.OnCancel();
    }
    double StoredA() const override { return m_a.list(m_compressor).values.at(0); }
    double StoredB() const override { return m_b.list(m_compressor).values.at(0); }
    std::string Record() const override { return testing::Record(m_compressor); }
    std::string LastBox() const override { return m_scene.LastBox(); }
    bool RunSubDialog(bool ok) override {
        // The volumetric page's Ok ends the isentropic page too.
        if (m_page != DetailedPage::isentropic || ok)
            return false;
        m_volumetricOk = false;
        m_first.OnNext();
        return true;
    }

private:
    void Choose(const DetailedGrid& grid) {
        DetailedEfficiencyPage& page = m_page == DetailedPage::isentropic ? m_first.Page() : m_second.Page();
        for (const int option : grid.options) {
            m_form.SetChecked(option, true);
            page.OnOption(option);
        }
    }
    void PrepareChart(const charts::GraphPlot&) override {}
    void ShowChart(const charts::GraphPlot&) override {}
    int RunVolumetricPage(components::CCompressor& compressor, double, double,
                          const std::string& refrigerant) override {
        forms::testing::MemoryFormWindow form(detailed_efficiency_form::kVolumetricPageForm);
        DetCompEffDefLogic2 second(form, fluids::testing::StagedRefrigerants(), *this);
        second.OnInitDialog(compressor, refrigerant);
        if (m_volumetricOk)
            return second.OnOk() ? forms::kIdOk : forms::kIdCancel;
        form.SetGridText(detailed_efficiency_form::kDetPointsGrid, 0, 1, "3.5");
        return forms::kIdCancel;
    }

    SceneContext m_scene;
    DetailedPage m_page;
    components::CCompressor m_compressor{"C1"};
    forms::testing::MemoryFormWindow m_form;
    DetCompEffDefLogic1 m_first{m_form, fluids::testing::StagedRefrigerants(), *this};
    DetCompEffDefLogic2 m_second{m_form, fluids::testing::StagedRefrigerants(), *this};
    DetailedGrid m_a, m_b;
    bool m_volumetricOk = true;
};

inline std::vector<forms::testing::OptionSceneRow> CompressorOptionScenes() {
    using forms::testing::OptionSceneRow;
    namespace det = detailed_efficiency_form;
    using Constant = CompressorModelScene<CompDefConsEffLogic>;
    using Single = CompressorModelScene<CompDefSingPointLogic>;
    namespace cons = comp_def_cons_eff_form;
    namespace sing = comp_def_sing_point_form;
    const auto constant = [] {
        return std::make_unique<Constant>(
            cons::kConsEffForm,
            Constant::Option{cons::kConstantOption, &CompDefConsEffLogic::OnConstant, cons::kConsCompEffEdit,
                             "CECompEff"},
            Constant::Option{cons::kConsCatalogueOption, &CompDefConsEffLogic::OnCatalogue, cons::kConsCapacityEdit,
                             "CECatCompRefCapacity"});
    };
    const auto single = [] {
        return std::make_unique<Single>(
            sing::kSingPointForm,
            Single::Option{sing::kPressureRatioOption, &CompDefSingPointLogic::OnPressureRatio,
                           sing::kSpCompEffEdit, "SPPresCompEff"},
            Single::Option{sing::kSpCatalogueOption, &CompDefSingPointLogic::OnCatalogue, sing::kSpCapacityEdit,
                           "SPCatRefCapacity"});
    };

    const auto list = [](auto member) {
        return [member](const components::CCompressor& compressor) -> const framework::CRealArrayVariable& {
            return *(compressor.*member);
        };
    };
    const DetailedGrid isentropicPoints{{det::kDetCorrelationOption, det::kDetPointsOption},
                                        det::kDetPointsGrid,
                                        0,
                                        list(&components::CCompressor::CompPressureRatio1)};
    const DetailedGrid isentropicPolynomial{{det::kDetCorrelationOption, det::kDetPolynomialOption},
                                            det::kDetPolynomialGrid,
                                            1,
                                            list(&components::CCompressor::CompressorPoly)};
    const DetailedGrid isentropicMap{
        {det::kDetMapOption}, det::kDetMapGrid, 1, list(&components::CCompressor::CompressorARI)};
    const DetailedGrid volumetricPoints{
        {det::kDetPointsOption}, det::kDetPointsGrid, 0, list(&components::CCompressor::VolPressureRatio1)};
    const DetailedGrid volumetricPolynomial{
        {det::kDetPolynomialOption}, det::kDetPolynomialGrid, 1, list(&components::CCompressor::VolumetricPoly)};
    const auto detailed = [](DetailedPage page, DetailedGrid a, DetailedGrid b) {
        return [=] { return std::make_unique<DetailedEfficiencyScene>(page, a, b); };
    };

    // The limits' messages as the variables word them in the staged
    // International System (framework/data/unit_systems.txt): temperatures
    // in °C with two decimals, fractions in per cent with one, capacities in
    // kW, a conductance in W/K and a ratio without a unit with three.
    std::vector<OptionSceneRow> rows = AccessoriesOptionScenes();
    const std::vector<OptionSceneRow> models = {
        {"ConstantEfficienciesConstantVsCatalogue", constant, "70", 0.7, "3", 3000.0, "0",
         "Compressor Efficiency must be greater than 0.0 %."},
        {"SinglePointPressureRatioVsCatalogue", single, "70", 0.7, "3", 3000.0, "0",
         "Compressor Efficiency must be greater than 0.0 %."},
        {"DetailedVolumetricPointsVsPolynomial",
         detailed(DetailedPage::volumetric, volumetricPoints, volumetricPolynomial), "2.5", 2.5, "85", 0.85, "25",
         "Pressure Ratio must be lower than 20.000."},
        {"DetailedIsentropicPointsVsPolynomial",
         detailed(DetailedPage::isentropic, isentropicPoints, isentropicPolynomial), "2.5", 2.5, "85", 0.85, "25",
         "Pressure Ratio must be lower than 20.000."},
        {"DetailedIsentropicPointsVsMap", detailed(DetailedPage::isentropic, isentropicPoints, isentropicMap),
         "2.5", 2.5, "400", 400.0, "25", "Pressure Ratio must be lower than 20.000."},
    };
    for (OptionSceneRow row : models) {
        // The isentropic page's "->>" runs the volumetric page.
        row.subDialog = std::string(row.name).starts_with("DetailedIsentropic");
        rows.push_back(row);
    }
    return rows;
}

}  // namespace compressor::testing
