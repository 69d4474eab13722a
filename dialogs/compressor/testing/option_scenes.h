#pragma once

// The compressor and accessory dialogs with options that show values of
// their own, as the one table test of such dialogs drives them
// (forms/testing/option_scene.h), each over the in-memory form and a real
// component in the International System: the accessories (the inlet states,
// the liquid-to-suction exchanger's calculations; their pipes dialog with its
// fittings as the sub-dialog), the constant-efficiencies and single-point
// forms with their rating conditions, the capillary tube's roughness and
// heat exchange, the pipes' insulations and heat-transfer modes (the
// fittings as the sub-dialog), the fittings' boxes, and the two
// detailed-efficiency pages (points, polynomial, map).

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "components/capillary_tube.h"
#include "components/compressor.h"
#include "components/pipe.h"
#include "cycle/real_cycle.h"
#include "dialogs/compressor/accessories_form.h"
#include "dialogs/compressor/accessories_logic.h"
#include "dialogs/compressor/capillary_form.h"
#include "dialogs/compressor/capillary_logic.h"
#include "dialogs/compressor/catalogue_area.h"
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

// A new working cycle, with the default catalogues made the program's (and
// put back) in a folder of its own for their files.
class SceneCycle {
public:
    explicit SceneCycle(const char* folder) : m_folder(folder) { m_folder.Enter(); }
    cycle::CRealCycle& Cycle() { return m_cycle; }
    const cycle::CRealCycle& Cycle() const { return m_cycle; }

private:
    calyx::testing::TempFolder m_folder;
    calyx::testing::ScopedValue<std::unique_ptr<components::CMaterialList>> m_materials{components::theMaterialList,
                                                                                        DefaultMaterials()};
    calyx::testing::ScopedValue<std::unique_ptr<components::CInsulationList>> m_insulations{
        components::theInsulationList, DefaultInsulations()};
    cycle::CRealCycle m_cycle;
};

// The fittings dialog's logic on a line's pipe as the scenes run it: the
// angle valve ticked with 4 of them, 7 typed for the short-radius elbow
// left unticked, then Ok (its result) or Cancel.
inline int RunFittings(components::CPipe& pipe, bool ok) {
    forms::testing::MemoryFormWindow form(pipe_fittings_form::kPipeFittingsForm);
    AccesoriesPDLogic logic(form);
    logic.OnInitDialog(pipe);
    const pipe_fittings_form::FittingRow& angle = pipe_fittings_form::kFittingRows[1];
    form.Choose({angle.check, 1});
    form.TypeKeepingShown(angle.count, "4");
    form.TypeKeepingShown(pipe_fittings_form::kFittingRows[2].count, "7");
    if (ok && logic.OnOk())
        return forms::kIdOk;
    form.Cancel();
    return forms::kIdCancel;
}

// The accessories dialog over a new working cycle, with its liquid-to-suction
// exchanger and its valve in their default states. "Define" runs the pipes
// dialog's logic, which sets the suction line's length to 12 m and runs the
// fittings dialog's on the liquid line (an angle valve ticked, 4 of them; a
// short-radius elbow left unticked with 7), then ends as the scene says.
class AccessoriesOpened : public forms::testing::OpenedForm, private AccessoriesDialogs {
public:
    AccessoriesOpened() { m_logic.OnInitDialog(m_cycle.Cycle(), 0); }

    forms::testing::MemoryFormWindow& Form() override { return m_form; }
    bool Ok() override { return m_logic.OnOk(); }
    std::string Record() const override { return testing::Record(m_cycle.Cycle()); }
    std::string LastBox() const override { return m_scene.LastBox(); }
    bool RunSubDialog(bool ok) override {
        m_pipesOk = ok;
        m_logic.OnDefinePipes();
        return true;
    }

private:
    // The fittings dialog of the pipes dialog, to its Ok.
    class PipesHost : public PipesDialogs {
    public:
        int Fittings(components::CPipe& pipe) override { return RunFittings(pipe, true); }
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
        form.Cancel();
        return forms::kIdCancel;
    }

    SceneContext m_scene;
    bool m_pipesOk = false;
    SceneCycle m_cycle{"accessories-scene"};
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

// A dialog over one new component of its own, which opens on it alone: its
// form, the component as its file holds it and the last box.
template <typename Component>
class ComponentOpened : public forms::testing::OpenedForm {
public:
    ComponentOpened(const forms::Form& table, const char* name) : m_form(table), m_component(name) {}

    forms::testing::MemoryFormWindow& Form() override { return m_form; }
    std::string Record() const override { return testing::Record(m_component); }
    std::string LastBox() const override { return m_scene.LastBox(); }

protected:
    // First: the component is made in its units.
    SceneContext m_scene;
    forms::testing::MemoryFormWindow m_form;
    Component m_component;
};

// A model dialog of two forms over a new compressor (the constant
// efficiencies or the single point).
template <typename Logic>
class CompressorModelOpened : public ComponentOpened<components::CCompressor> {
public:
    explicit CompressorModelOpened(const forms::Form& table) : ComponentOpened(table, "C1") {
        m_logic.OnInitDialog(m_component, false);
    }
    bool Ok() override { return m_logic.OnOk(); }

private:
    fluids::CRefrigerantDatabase m_refrigerants;
    Logic m_logic{m_form, m_refrigerants};
};

// The capillary tube dialog over a new tube, diabatic (which only its
// opening shows).
class CapillaryOpened : public ComponentOpened<components::CCapillaryTube> {
public:
    CapillaryOpened() : ComponentOpened(capillary_form::kCapillaryForm, "CT1") {
        m_component.FindIntegerVariable("Type")->value = 1;
        m_logic.OnInitDialog(m_component, false);
    }
    bool Ok() override { return m_logic.OnOk(); }

private:
    CapillaryLogic m_logic{m_form};
};

// The pipe fittings dialog over a new pipe.
class FittingsOpened : public ComponentOpened<components::CPipe> {
public:
    FittingsOpened() : ComponentOpened(pipe_fittings_form::kPipeFittingsForm, "Suction") {
        m_logic.OnInitDialog(m_component);
    }
    bool Ok() override { return m_logic.OnOk(); }

private:
    AccesoriesPDLogic m_logic{m_form};
};

// The pipes dialog over the three pipes of a new working cycle, forced
// convection on every line. Its sub-dialog is the fittings dialog of the
// suction line (RunFittings).
class PipesOpened : public forms::testing::OpenedForm, private PipesDialogs {
public:
    PipesOpened() {
        cycle::CRealCycle& cycle = m_cycle.Cycle();
        for (components::CPipe* pipe : {cycle.GetSuctionPipe(), cycle.GetDischargePipe(), cycle.GetLiquidPipe()})
            pipe->FindStringVariable("ExtHeatTransf")->value = pipes_form::kHeatTransferModes[0];
        m_logic.OnInitDialog(*cycle.GetSuctionPipe(), *cycle.GetDischargePipe(), *cycle.GetLiquidPipe(), false,
                             cycle.GetTubeSizes());
    }

    forms::testing::MemoryFormWindow& Form() override { return m_form; }
    bool Ok() override { return m_logic.OnOk(); }
    void Cancel() override {
        m_logic.OnCancel();
        m_form.Cancel();
    }
    std::string Record() const override {
        const cycle::CRealCycle& cycle = m_cycle.Cycle();
        return testing::Record(*cycle.GetSuctionPipe()) + testing::Record(*cycle.GetDischargePipe()) +
               testing::Record(*cycle.GetLiquidPipe());
    }
    std::string LastBox() const override { return m_scene.LastBox(); }
    bool RunSubDialog(bool ok) override {
        m_fittingsOk = ok;
        m_logic.OnFittings(pipes_form::kSuctionLine);
        return true;
    }

private:
    int Fittings(components::CPipe& pipe) override { return RunFittings(pipe, m_fittingsOk); }
    int Materials(int, const std::vector<std::string>&) override { return forms::kIdCancel; }
    int Insulations(int, const std::vector<std::string>&) override { return forms::kIdCancel; }

    SceneContext m_scene;
    bool m_fittingsOk = false;
    SceneCycle m_cycle{"pipes-scene"};
    forms::testing::MemoryFormWindow m_form{pipes_form::kPipesForm};
    PipesLogic m_logic{m_form, *this};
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
// types a ratio there and cancels it). The options are chosen through the
// form, as its widget chooses them.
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
        DetailedEfficiencyHost& host = *this;
        if (page == DetailedPage::isentropic) {
            m_first = std::make_unique<DetCompEffDefLogic1>(m_form, fluids::testing::StagedRefrigerants(), host);
            m_first->OnInitDialog(m_compressor, 0.0001, 50, "R22", 0);
        } else {
            m_second = std::make_unique<DetCompEffDefLogic2>(m_form, fluids::testing::StagedRefrigerants(), host);
            m_second->OnInitDialog(m_compressor, "R22");
        }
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
        return m_first ? m_first->OnNext() : m_second->OnOk();
    }
    void Cancel() override { m_form.Cancel(); }
    double StoredA() const override { return m_a.list(m_compressor).values.at(0); }
    double StoredB() const override { return m_b.list(m_compressor).values.at(0); }
    std::string Record() const override { return testing::Record(m_compressor); }
    std::string LastBox() const override { return m_scene.LastBox(); }
    bool RunSubDialog(bool ok) override {
        // The volumetric page's Ok ends the isentropic page too.
        if (!m_first || ok)
            return false;
        m_volumetricOk = false;
        m_first->OnNext();
        return true;
    }

private:
    void Choose(const DetailedGrid& grid) {
        for (const int option : grid.options)
            m_form.Choose({option});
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
        form.Cancel();
        return forms::kIdCancel;
    }

    SceneContext m_scene;
    DetailedPage m_page;
    components::CCompressor m_compressor{"C1"};
    forms::testing::MemoryFormWindow m_form;
    std::unique_ptr<DetCompEffDefLogic1> m_first;
    std::unique_ptr<DetCompEffDefLogic2> m_second;
    DetailedGrid m_a, m_b;
    bool m_volumetricOk = true;
};

// The model dialogs' forms and rating conditions, each dialog's alike: its
// own form against the catalogue, "User Defined" against a named condition
// (which shows its own values: A chosen again before Ok).
template <typename Logic>
std::vector<forms::testing::OptionSceneRow> ModelDialogScenes(const char* own, const char* conditions,
                                                              const forms::Form& form, int ownOption, int ownEdit,
                                                              int catalogueOption, const CatalogueArea& area) {
    using forms::testing::ChoiceRow;
    const auto open = [&form] { return std::make_unique<CompressorModelOpened<Logic>>(form); };
    return {
        ChoiceRow(own, form, open, {{{ownOption}}, ownEdit}, {{{catalogueOption}}, area.capacityEdit},
                  {.typedA = "70", .storedA = 0.7, .typedB = "3", .storedB = 3000.0, .beyondA = "0",
                   .refusalA = "Compressor Efficiency must be greater than 0.0 %."}),
        ChoiceRow(conditions, form, open, {{{catalogueOption}, {area.conditionList, 0}}, area.superheatEdit},
                  {{{area.conditionList, 6}}, 0},
                  {.typedA = "9", .storedA = 9.0, .typedB = "", .storedB = 0, .beyondA = "45",
                   .refusalA = "Superheat must be lower than 40.00 K.", .chosenOnly = true}),
    };
}

inline std::vector<forms::testing::OptionSceneRow> CompressorOptionScenes() {
    using forms::testing::ChoiceRow;
    using forms::testing::OptionSceneRow;
    namespace det = detailed_efficiency_form;
    namespace cons = comp_def_cons_eff_form;
    namespace sing = comp_def_sing_point_form;
    namespace cap = capillary_form;

    std::vector<OptionSceneRow> rows = AccessoriesOptionScenes();
    const auto add = [&rows](std::vector<OptionSceneRow> more) {
        rows.insert(rows.end(), more.begin(), more.end());
    };
    add(ModelDialogScenes<CompDefConsEffLogic>(
        "ConstantEfficienciesConstantVsCatalogue", "ConstantEfficienciesUserDefinedVsNamedCondition",
        cons::kConsEffForm, cons::kConstantOption, cons::kConsCompEffEdit, cons::kConsCatalogueOption,
        cons::kConsCatalogue));
    add(ModelDialogScenes<CompDefSingPointLogic>(
        "SinglePointPressureRatioVsCatalogue", "SinglePointUserDefinedVsNamedCondition", sing::kSingPointForm,
        sing::kPressureRatioOption, sing::kSpCompEffEdit, sing::kSpCatalogueOption, sing::kSpCatalogue));

    // The roughness in mm with four decimals, up to 0.3 mm; the lengths in
    // m, from 0.
    const auto capillary = [] { return std::make_unique<CapillaryOpened>(); };
    add({
        ChoiceRow("CapillaryTypedVsMaterialRoughness", cap::kCapillaryForm, capillary,
                  {{{cap::kOwnRoughnessOption}}, cap::kRoughnessEdit}, {{{cap::kCopperOption}}, 0},
                  {.typedA = "0.05", .storedA = 5e-5, .typedB = "", .storedB = 0, .beyondA = "1",
                   .refusalA = "Capillary Tube Roughness must be lower than 0.3000 mm.", .chosenOnly = true}),
        ChoiceRow("CapillaryDiabaticVsAdiabatic", cap::kCapillaryForm, capillary,
                  {{{cap::kDiabaticOption}}, cap::kHeatExLengthEdit}, {{{cap::kAdiabaticOption}}, 0},
                  {.typedA = "2", .storedA = 2.0, .typedB = "", .storedB = 0, .beyondA = "-1",
                   .refusalA = "Heat Exchange Length must be greater than 0.000 m."}),
    });

    // Each line's insulation (the thickness in mm with three decimals, above
    // 0) and heat transfer (the air velocity in m/s, which takes no sign).
    const auto pipes = [] { return std::make_unique<PipesOpened>(); };
    static const char* const insulationNames[] = {"PipesSuctionLineInsulationVsNone",
                                                  "PipesDischargeLineInsulationVsNone",
                                                  "PipesLiquidLineInsulationVsNone"};
    static const char* const modeNames[] = {"PipesSuctionLineForcedVsNaturalConvection",
                                            "PipesDischargeLineForcedVsNaturalConvection",
                                            "PipesLiquidLineForcedVsNaturalConvection"};
    for (int line = 0; line < pipes_form::kPipeLines; ++line) {
        using pipes_form::PipeControl;
        const int insulation = PipeControl(line, pipes_form::kInsulationRow);
        const int mode = PipeControl(line, pipes_form::kHeatTransferModeRow);
        add({
            ChoiceRow(insulationNames[line], pipes_form::kPipesForm, pipes,
                      {{{insulation, 0, "Armaflex"}}, PipeControl(line, pipes_form::kInsulationThicknessRow)},
                      {{{insulation, 0, pipes_form::kNoInsulation}}, 0},
                      {.typedA = "25", .storedA = 0.025, .typedB = "", .storedB = 0, .beyondA = "0",
                       .refusalA = "Insulation Thickness must be greater than 0.000 mm.", .subDialog = true}),
            ChoiceRow(modeNames[line], pipes_form::kPipesForm, pipes,
                      {{{mode, 0}}, PipeControl(line, pipes_form::kAirVelocityRow)}, {{{mode, 1}}, 0},
                      {.typedA = "3", .storedA = 3.0, .typedB = "", .storedB = 0, .beyondA = "-4",
                       .refusalA = "\"-4\" is not a number this box takes."}),
        });
    }

    // Each fitting ticked or not; counts below 11.
    const auto fittings = [] { return std::make_unique<FittingsOpened>(); };
    static const char* const fittingNames[] = {"FittingsGlobeValveTickedOrNot", "FittingsAngleValveTickedOrNot",
                                               "FittingsShortElbowTickedOrNot", "FittingsLongElbowTickedOrNot",
                                               "FittingsTeeLineTickedOrNot",    "FittingsTeeBranchTickedOrNot"};
    static const char* const fittingRefusals[] = {
        "Glove Valve must be lower than 11.", "Angle Valve must be lower than 11.",
        "Short Radius must be lower than 11.", "Long Radius must be lower than 11.",
        "Tee Line Flow must be lower than 11.", "Tee Branch Flow must be lower than 11."};
    for (std::size_t i = 0; i < std::size(pipe_fittings_form::kFittingRows); ++i) {
        const pipe_fittings_form::FittingRow& fitting = pipe_fittings_form::kFittingRows[i];
        add({ChoiceRow(fittingNames[i], pipe_fittings_form::kPipeFittingsForm, fittings,
                       {{{fitting.check, 1}}, fitting.count}, {{{fitting.check, 0}}, 0},
                       {.typedA = "4", .storedA = 4.0, .typedB = "", .storedB = 0, .beyondA = "11",
                        .refusalA = fittingRefusals[i]})});
    }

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
    // The volumetric page's representation is the isentropic page's: chosen
    // already, the other one locked.
    const DetailedGrid volumetricPoints{{det::kDetCorrelationOption, det::kDetPointsOption},
                                        det::kDetPointsGrid,
                                        0,
                                        list(&components::CCompressor::VolPressureRatio1)};
    const DetailedGrid volumetricPolynomial{{det::kDetPolynomialOption},
                                            det::kDetPolynomialGrid,
                                            1,
                                            list(&components::CCompressor::VolumetricPoly)};
    const auto detailed = [](DetailedPage page, DetailedGrid a, DetailedGrid b) {
        return [=] { return std::make_unique<DetailedEfficiencyScene>(page, a, b); };
    };
    // The chosen controls of a row of the page's form, for the census.
    const auto chosen = [](const DetailedGrid& a, const DetailedGrid& b) {
        std::vector<int> controls = a.options;
        controls.insert(controls.end(), b.options.begin(), b.options.end());
        return controls;
    };

    // The limits' messages as the variables word them in the staged
    // International System (framework/data/unit_systems.txt): a ratio
    // without a unit with three decimals.
    std::vector<OptionSceneRow> pages = {
        {"DetailedVolumetricPointsVsPolynomial",
         detailed(DetailedPage::volumetric, volumetricPoints, volumetricPolynomial), "2.5", 2.5, "85", 0.85, "25",
         "Pressure Ratio must be lower than 20.000."},
        {"DetailedIsentropicPointsVsPolynomial",
         detailed(DetailedPage::isentropic, isentropicPoints, isentropicPolynomial), "2.5", 2.5, "85", 0.85, "25",
         "Pressure Ratio must be lower than 20.000."},
        {"DetailedIsentropicPointsVsMap", detailed(DetailedPage::isentropic, isentropicPoints, isentropicMap),
         "2.5", 2.5, "400", 400.0, "25", "Pressure Ratio must be lower than 20.000."},
    };
    pages[0].form = &det::kVolumetricPageForm;
    pages[0].chooses = chosen(volumetricPoints, volumetricPolynomial);
    pages[1].form = &det::kIsentropicPageForm;
    pages[1].chooses = chosen(isentropicPoints, isentropicPolynomial);
    pages[2].form = &det::kIsentropicPageForm;
    pages[2].chooses = chosen(isentropicPoints, isentropicMap);
    for (OptionSceneRow row : pages) {
        // The isentropic page's "->>" runs the volumetric page.
        row.subDialog = row.form == &det::kIsentropicPageForm;
        rows.push_back(row);
    }
    return rows;
}

}  // namespace compressor::testing
