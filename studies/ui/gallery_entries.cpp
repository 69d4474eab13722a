// The gallery's entries of the cycle studies: the parametric-studies dialog
// and its refrigerant list, the execution dialog, and the theoretical-cycle
// window.

#include <QAbstractButton>
#include <QComboBox>
#include <string>
#include <tuple>

#include "cycle/real_cycle.h"
#include "desktop/gallery/gallery.h"
#include "desktop/shell/document.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/unit_systems.h"
#include "studies/parametric_study.h"
#include "studies/stand_alone_corvex.h"
#include "studies/theoretical_cycle.h"
#include "studies/theoretical_cycle_form.h"
#include "studies/ui/execution_dlg.h"
#include "studies/ui/generic_parametrics_dialog.h"
#include "studies/ui/parametrics_refrigerant_dialog.h"
#include "studies/ui/stand_alone_corvex_fv.h"
#include "studies/ui/testing/corvex_define_fake.h"
#include "studies/ui/theoretical_cycle_dlg.h"
#include "studies/ui/working_cycle_dlg.h"
#include "studies/ui/working_param_dialog.h"
#include "studies/working_cycle_dialogs_test_support.h"
#include "studies/working_cycle_logic.h"

namespace studies {
using namespace studies::theoretical_cycle_form;

namespace {

using gallery::Shown;

// The execution dialog of the study "Theo1" in one state of its run.
Shown execution(ExecutionState state, int solved, int total) {
    auto dialog = std::make_shared<CExecutionDlg>();
    dialog->ShowView(MakeExecutionView("Theo1", state, solved, total, false));
    return {dialog, dialog.get()};
}

// The parametric-studies dialog over a theoretical study of three cases
// with three parameters, or over a stand-alone exchanger study of four
// cases (its two groups' radios in their frame).
Shown parametricStudies(bool theoretical) {
    struct Held {
        CTheoreticalCycle cycle;
        CStandAloneCorvex standAlone;
        CParametricStudy record;
        std::unique_ptr<CGenericParametricsDlg> dialog;
    };
    auto held = std::make_shared<Held>();
    if (theoretical) {
        held->cycle.FindIntegerVariable("TheoCycParametrics")->value = 1;
        held->cycle.SetCaseCount(3);
        for (const auto& [key, values] :
             {std::pair{"TheoCycCondTemp", std::vector<double>{313.15, 318.15, 323.15}},
              std::pair{"TheoCycEvapTemp", std::vector<double>{263.15, 268.15, 273.15}}}) {
            auto* variable = held->cycle.FindRealVariable(key);
            variable->varied = true;
            variable->caseValues = values;
        }
        auto* refrigerant = held->cycle.FindStringVariable("TheoCycRef");
        refrigerant->varied = true;
        refrigerant->caseValues = {"R22", "R134a", "R410A"};
        held->record.SetTheoreticalCycle(held->cycle);
    } else {
        held->standAlone.FindIntegerVariable("Parametrics")->value = 1;
        held->standAlone.SetCaseCount(4);
        auto* inlet = held->standAlone.FindRealVariable("CondInletTemp");
        inlet->varied = true;
        inlet->caseValues = {343.15, 348.15, 353.15, 358.15};
        held->record.SetStandAloneCorvex(held->standAlone);
    }
    held->dialog = std::make_unique<CGenericParametricsDlg>(fluids::testing::StagedRefrigerants(),
                                                            framework::CurrentUnitSystems());
    held->dialog->Open(held->record);
    return {held, held->dialog.get()};
}

// The refrigerant list of a parametric study's three cases, the second empty.
Shown parametricRefrigerants() {
    auto dialog = std::make_shared<CParametricsRefrigerantDlg>(fluids::testing::StagedRefrigerants());
    dialog->Open({"R22", "", "R410A"});
    return {dialog, dialog.get()};
}

// A name as long as the longest exchanger title engineers have typed: the
// name edits take any length.
std::string LongName(const char* start) {
    std::string name = start;
    while (name.size() < 272)
        name += " - copper tubes, aluminium fins, 4 rows, 2 circuits";
    return name.substr(0, 272);
}

// A theoretical-cycle window over the staged database of three fluids: as a
// new window shows it, or with the compressor's catalogue data chosen; or
// with the refrigerant of the longest name chosen.
Shown theoreticalCycle(bool catalogue, bool longestName = false) {
    struct Held {
        shell::CCalyxDoc document;
        std::unique_ptr<CTheoreticalCycleDlg> view;
    };
    auto held = std::make_shared<Held>();
    held->view = std::make_unique<CTheoreticalCycleDlg>(
        held->document,
        longestName ? fluids::testing::LongestNamedRefrigerants() : fluids::testing::StagedRefrigerants());
    if (catalogue)
        held->view->findChild<QAbstractButton*>(QStringLiteral("c%1").arg(kCatalogueDataOption))->click();
    if (longestName)
        held->view->findChild<QComboBox*>(QStringLiteral("c%1").arg(kRefrigerantList))
            ->setCurrentText(QString::fromLatin1(fluids::testing::kLongestRefrigerantName));
    return {held, held->view.get()};
}

// A working-cycle window: new, or with a condenser, an evaporator and a
// compressor chosen and the pipes in use (an air condenser with a water
// evaporator, or the reverse in Imperial units, or the first with the
// longest names: the refrigerant's and 272 characters for each component).
Shown workingCycle(int layout) {
    struct Held {
        std::unique_ptr<framework::CUnitSystems> units;
        std::unique_ptr<framework::ScopedContext> context;
        testing::RecordingDialogs dialogs;
        shell::CCalyxDoc document;
        std::unique_ptr<CWorkingCycleDlg> view;
    };
    auto held = std::make_shared<Held>();
    if (layout == 2) {
        held->units = std::make_unique<framework::CUnitSystems>(framework::CurrentUnitSystems());
        held->units->SetCurrentSystem(1);
        held->context = std::make_unique<framework::ScopedContext>(framework::Context{.unitSystems = held->units.get()});
    }
    const bool longestNames = layout == 3;
    held->view = std::make_unique<CWorkingCycleDlg>(
        held->document,
        longestNames ? fluids::testing::LongestNamedRefrigerants() : fluids::testing::StagedRefrigerants(),
        held->dialogs);
    if (layout == 0)
        return {held, held->view.get()};
    const bool airCondenser = layout != 2;
    const std::string condenser = longestNames ? LongName("Rooftop coil") : "Rooftop coil";
    const std::string evaporator = longestNames ? LongName("Plate evaporator") : "Plate evaporator";
    const std::string compressor = longestNames ? LongName("Scroll ZR48") : "Scroll ZR48";
    WorkingCycleLogic& logic = held->view->Logic();
    cycle::CRealCycle& cycle = held->view->Cycle();
    for (const auto& [name, type, fluid] :
         {std::tuple{condenser, 0, airCondenser ? "Air" : "Water"},
          std::tuple{evaporator, 1, airCondenser ? "Water" : "Air"}}) {
        components::CHeatExchanger exchanger(name);
        exchanger.FindIntegerVariable("Type")->value = type;
        exchanger.FindStringVariable("SecondaryFluid")->value = fluid;
        exchanger.FindIntegerVariable("OutletFlow")->value = 1;
        cycle.GetExchangers()->AddCopy(exchanger);
    }
    cycle.GetCompressors()->AddCopy(components::CCompressor(compressor));
    cycle.FindIntegerVariable("AccUsePipes")->value = 1;
    cycle.FindStringVariable("CurrentCondenser")->value = condenser;
    cycle.FindStringVariable("CurrentEvaporator")->value = evaporator;
    cycle.FindStringVariable("CurrentCompressor")->value = compressor;
    if (longestNames)
        cycle.FindStringVariable("RealCycleRefrigerant")->value = fluids::testing::kLongestRefrigerantName;
    logic.ApplyLoadedCycle();
    return {held, held->view.get()};
}

// The working cycle's parametric dialog with two parameters over three
// cases: the cycle's subcooling and the condenser's inlet temperature.
Shown workingParametricStudies() {
    struct Held {
        cycle::CRealCycle cycle;
        components::CCompressor compressor{"Scroll ZR48"};
        components::CHeatExchanger condenser{"Rooftop coil"};
        components::CHeatExchanger evaporator{"Plate evaporator"};
        std::unique_ptr<CWorkingParamDlg> dialog;
    };
    auto held = std::make_shared<Held>();
    held->cycle.SetCaseCount(3);
    auto* subcooling = held->cycle.FindRealVariable("RealCycSubcooling");
    subcooling->varied = true;
    subcooling->caseValues = {2.0, 4.0, 6.0};
    auto* inlet = held->condenser.FindRealVariable("SecFluidInletTemperature");
    inlet->varied = true;
    inlet->caseValues = {303.15, 308.15, 313.15};
    held->dialog =
        std::make_unique<CWorkingParamDlg>(fluids::testing::StagedRefrigerants(), framework::CurrentUnitSystems());
    held->dialog->Open(&held->compressor, &held->condenser, &held->evaporator, held->cycle);
    return {held, held->dialog.get()};
}

// A stand-alone micro-channel exchanger window: a new one (condenser), the
// evaporator with the condenser subcooling asked for, or the condenser with
// parametric studies on and its refrigerant and inlet temperature varied.
Shown standAloneCorvex(int layout) {
    struct Held {
        shell::CCalyxDoc document;
        std::unique_ptr<CStandAloneCorvexFV> view;
    };
    auto held = std::make_shared<Held>();
    held->view = std::make_unique<CStandAloneCorvexFV>(held->document, fluids::testing::StagedRefrigerants(),
                                                       testing::CancelledCorvexDefine);
    CStandAloneCorvex& study = held->view->Study();
    if (layout == 1) {
        study.GetExchanger()->FindIntegerVariable("Type")->value = 1;
        study.FindIntegerVariable("EvapCheckCondSubcooling")->value = 1;
    } else if (layout == 2) {
        study.FindIntegerVariable("Parametrics")->value = 1;
        study.SetCaseCount(3);
        study.FindStringVariable("Refrigerant")->varied = true;
        study.FindRealVariable("CondInletTemp")->varied = true;
    }
    if (layout != 0)
        held->view->Logic().ShowLoadedStudy();
    return {held, held->view.get()};
}

const gallery::Registration kEntries({
    {"parametric_studies_theoretical", {620, 600}, [] { return parametricStudies(true); }},
    {"parametric_studies_two_groups", {620, 600}, [] { return parametricStudies(false); }},
    {"parametric_refrigerants", {440, 300}, [] { return parametricRefrigerants(); }},
    {"execution_running", {440, 130}, [] { return execution(ExecutionState::Running, 2, 5); }},
    {"execution_finished", {440, 130}, [] { return execution(ExecutionState::Finished, 5, 5); }},
    {"theoretical_cycle", {520, 588}, [] { return theoreticalCycle(false); }},
    {"theoretical_cycle_catalogue", {520, 588}, [] { return theoreticalCycle(true); }},
    {"working_cycle", {734, 517}, [] { return workingCycle(0); }},
    {"stand_alone_corvex", {629, 457}, [] { return standAloneCorvex(0); }},
    {"stand_alone_corvex_evaporator", {629, 457}, [] { return standAloneCorvex(1); }},
    {"stand_alone_corvex_locked", {629, 457}, [] { return standAloneCorvex(2); }},
    {"working_parametric_studies", {620, 600}, [] { return workingParametricStudies(); }},
    {"working_cycle_air_condenser", {734, 517}, [] { return workingCycle(1); }},
    {"working_cycle_air_evaporator_imperial", {734, 517}, [] { return workingCycle(2); }},
    {"working_cycle_longest_names", {734, 517}, [] { return workingCycle(3); }},
    {"theoretical_cycle_longest_name", {520, 588}, [] { return theoreticalCycle(false, true); }},
});

}  // namespace
}  // namespace studies
