// The working-cycle logic over the in-memory form, in the International
// system with the staged refrigerant database and real components: the form
// of a new window, the option lists and panels, the schematic's rules,
// storing the form, the selections with their drop question and locks, and
// the component commands over recording dialogs.
#include "studies/working_cycle_logic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "appcore/command_ids.h"
#include "appcore/document_files.h"
#include "components/catalogues_startup.h"
#include "components/compressor.h"
#include "components/correlations_database.h"
#include "components/heat_exchanger.h"
#include "cycle/real_cycle.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/recording_presenter.h"
#include "framework/results_set.h"
#include "framework/results_test_support.h"
#include "framework/settings_files.h"
#include "framework/testing/file_writes.h"
#include "results/results_name.h"
#include "studies/testing/working_window.h"
#include "studies/working_cycle_dialogs_test_support.h"
#include "studies/working_cycle_form.h"
#include "testing/scoped_value.h"
#include "testing/temp_folder.h"

namespace studies {
namespace {

using namespace studies::working_cycle_form;

using testing::Exchanger;
using testing::FakeHost;
using testing::RecordingDialogs;
using testing::WorkingWindow;

using components::CCompressor;
using components::CHeatExchanger;

// The two refusals that FirstCondenserAndMissingSelections compares as whole strings, so a
// rewording in the logic has to be repeated here to the character. The first one serves condenser
// and evaporator alike.
constexpr const char* kSelectExchanger = "You have to select a Heat Exchanger to perform modifications.";
constexpr const char* kSelectCompressor = "Select a compressor to modify.";

// Takes the component by its base class, so the dialog scripts below can rename heat exchangers
// and compressors with the same helper.
void Name(framework::CComponent& component, const std::string& name) { component.SetName(name); }

// The first variable of the component that may be varied but is not used
// by its present settings (for the drop question).
framework::CVariable* InactiveParametric(const framework::CComponent& component) {
    // Which variables are active depends on the component's settings at the time of the call, so
    // the list is built anew here. The same component may therefore give another variable after
    // its settings were copied or changed.
    std::vector<framework::VariableEntry> active;
    component.GetActiveVariables(active);
    for (const framework::VariableEntry& candidate : component.GetIndex()) {
        if (!candidate.variable->parametric)
            continue;
        // Entries are matched by the address of their variable, not by key or label, so both lists
        // must come from the same component object; those of a copy would never match.
        const bool used = std::any_of(active.begin(), active.end(),
                                      [&](const auto& entry) { return entry.variable == candidate.variable; });
        if (!used)
            return candidate.variable;
    }
    // Null when the present settings use every variable that may be varied. A test that marks the
    // result as varied needs a component with at least one unused, which the selection test
    // asserts before it goes on.
    return nullptr;
}

// The order here is the order in which ShownPictures reports, and expected lists are compared
// element by element. The schematic rows therefore name evaporator pictures before condenser
// pictures. A picture left out of this list would go unnoticed by the schematic test, shown or
// not.
const std::vector<int> kPictures = {kBackgroundPicture,       kCompressorPicture,     kExpansionPicture,
                                    kEvaporatorLiquidPicture, kEvaporatorAirPicture,  kCondenserLiquidPicture,
                                    kCondenserAirPicture,     kCircuitPicture,        kLiquidPipePicture,
                                    kDischargePipePicture,    kLiquidLinePipePicture, kSuctionPipePicture};

// Walks kPictures instead of asking the form for what it shows, so the result does not depend on
// the order in which the logic showed the pictures.
std::vector<int> ShownPictures(const forms::testing::MemoryFormWindow& form) {
    std::vector<int> shown;
    for (int picture : kPictures)
        if (form.IsShown(picture))
            shown.push_back(picture);
    return shown;
}

TEST(WorkingCycleLogicTest, NewWindowHasNothingChosen) {
    WorkingWindow window;
    forms::testing::MemoryFormWindow& form = window.form;
    EXPECT_FALSE(form.IsChecked(kWorkingParametricBox));
    // EnabledOf gives back those of the passed controls that are enabled, so comparing with an
    // empty vector checks all eight at once, and a failure prints the ids that should have been
    // disabled.
    EXPECT_EQ(form.EnabledOf({kWorkingParametricBox, kCondenserList, kEvaporatorList, kCompressorList,
                              kModifyCondenserButton, kModifyEvaporatorButton, kViewModifyCompressorButton,
                              kViewModifyExchangerButton}),
              std::vector<int>{});
    // Nothing chosen applies to the components only: both option lists start on an option, and the
    // edit and unit of the superheat go with the device list's one.
    EXPECT_EQ(form.Text(kCondenserOutletList), "Subcooling");
    EXPECT_EQ(form.Text(kExpansionDeviceList), "Superheat");
    EXPECT_TRUE(form.IsShown(kSuperheatEdit));
    EXPECT_TRUE(form.IsShown(kSuperheatUnit));
    // The superheat edit and the Modify button exclude each other. The superheat is a value typed
    // on the form, while the other devices are defined in a dialog behind the button.
    EXPECT_FALSE(form.IsShown(kModifyExpansionDeviceButton));
    EXPECT_EQ(form.Text(kWorkingRefrigerantList), "R22");
    // Later tests select refrigerants by their position in this order: 0 is R134a and 2 is R410A.
    // R22, the one a new window shows, is at 1, so either choice differs from the start.
    EXPECT_EQ(form.Entries(kWorkingRefrigerantList), (std::vector<std::string>{"R134a", "R22", "R410A"}));
    EXPECT_EQ(ShownPictures(form), std::vector<int>{kBackgroundPicture});
    EXPECT_EQ(form.Text(kSuperheatUnit), "K");
    // Showing a new cycle fills lists and edits, which must not count as a change of the study.
    EXPECT_FALSE(window.host.modified);
    // No Calculate: nothing here solves a working cycle.
    for (int id : {appcore::cmd::kCalculate, appcore::cmd::kToolCalculate})
        EXPECT_FALSE(window.logic->handles(id));
    EXPECT_FALSE(window.logic->isEnabled(appcore::cmd::kLastResults)) << "no stored results";
}

TEST(WorkingCycleLogicTest, OptionListsRebindTheirEdits) {
    // The argument true makes the device list offer the capillary tube. A window built without it
    // has no such entry, as ADeviceTheListDoesNotOfferShowsNoSuperheat shows, so choosing
    // "Capillary Tube" needs it.
    WorkingWindow window(true);
    forms::testing::MemoryFormWindow& form = window.form;
    window.Choose(kCondenserOutletList, "Liquid Receiver");
    // One edit serves every condenser outlet option. Its binding tells which variable a typed text
    // will reach, so it has to move together with the option and the unit text.
    EXPECT_EQ(form.BoundVariable(kCondenserOutletEdit)->key, "RealCycLiqReceiver");
    // 0.005 m3 shown in litres with the kind's three decimals.
    EXPECT_EQ(form.Text(kCondenserOutletEdit), "5.000");
    EXPECT_EQ(form.Text(kCondenserOutletUnit), "l");
    // The cycle holds the option's key, not the caption the list shows, and takes it on the choice
    // itself, before any Save.
    EXPECT_EQ(window.cycle().FindStringVariable("RealCycleCondenserOutlet")->value, "RealCycLiqReceiver");
    EXPECT_TRUE(window.host.modified);

    window.Choose(kExpansionDeviceList, "Capillary Tube");
    EXPECT_FALSE(form.IsShown(kSuperheatEdit));
    EXPECT_FALSE(form.IsShown(kSuperheatUnit));
    EXPECT_TRUE(form.IsShown(kModifyExpansionDeviceButton));
    EXPECT_TRUE(form.IsEnabled(kModifyExpansionDeviceButton));
    // One button serves both tubes. The dialog is picked from the device chosen when the command
    // runs, so the recorded calls have to come out in the order of the choices: capillary tube
    // first, then short tube.
    window.logic->OnModifyExpansionDevice();
    window.Choose(kExpansionDeviceList, "Short Tube");
    window.logic->OnModifyExpansionDevice();
    EXPECT_EQ(window.dialogs.calls, (std::vector<std::string>{"DefineCapillaryTube", "DefineShortTube"}));
    window.Choose(kExpansionDeviceList, "Superheat");
    EXPECT_TRUE(form.IsShown(kSuperheatEdit));
    EXPECT_FALSE(form.IsShown(kModifyExpansionDeviceButton));
    EXPECT_EQ(form.BoundVariable(kSuperheatEdit)->key, "RealCycSuperheat");
}

// A switch stores nothing and judges nothing: a text that is no number goes
// with the option left, without a box, and the option chosen shows its own
// value; chosen again, the option shows the text, which Save stores as
// nothing.
TEST(WorkingCycleLogicTest, ASwitchNeitherStoresNorJudges) {
    // The key belongs to the variable of the option that is left and chosen again; "other" is the
    // option switched to in between. The variable must keep its value throughout.
    struct Row {
        int list;
        int edit;
        const char* option;
        const char* other;
        const char* key;
    };
    // The rows cover the two forms a switch can take. Both condenser outlet options have a value,
    // so the shared edit stays and changes its variable; the short tube has none, so the superheat
    // edit disappears.
    const Row rows[] = {
        {kCondenserOutletList, kCondenserOutletEdit, "Refrigerant Charge", "Subcooling", "RealCycRefCharge"},
        {kExpansionDeviceList, kSuperheatEdit, "Superheat", "Short Tube", "RealCycSuperheat"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.option);
        calyx::testing::TempFolder folder("switch");
        WorkingWindow window(true);
        // Answers the request for a path that Save makes for this study, which was never written
        // to a file.
        window.host.saveAnswer = folder.file("cycle.rcf");
        window.Choose(row.list, row.option);
        // Read after the option was chosen and before anything is typed, so it is the variable's
        // own value and not a product of the switch.
        const double before = window.cycle().FindRealVariable(row.key)->value;
        // The text begins like a number on purpose. A reader that stopped at the second point
        // would take it as 7.5 and store that, which the comparisons with the value read before
        // would reveal.
        window.form.TypeKeepingShown(row.edit, "7.5.1");
        window.Choose(row.list, row.other);
        EXPECT_TRUE(window.presenter.boxes.empty());
        EXPECT_EQ(window.form.Text(row.list), row.other);
        // After the switch the shared outlet edit must show 5.00 from its new variable and not the
        // text typed for the charge, while the superheat edit has no new variable to show and is
        // hidden.
        if (row.edit == kCondenserOutletEdit)
            EXPECT_EQ(window.form.Text(row.edit), "5.00") << "the subcooling's own value";
        else
            EXPECT_FALSE(window.form.IsShown(row.edit));
        EXPECT_EQ(window.cycle().FindRealVariable(row.key)->value, before);
        // On the way back the kept text takes precedence over the stored value: the edit is bound
        // to its variable again and still shows what was typed, although the cycle holds another
        // number.
        window.Choose(row.list, row.option);
        EXPECT_EQ(window.form.BoundVariable(row.edit)->key, row.key);
        EXPECT_EQ(window.form.Text(row.edit), "7.5.1");
        // Text that cannot be read must not stop the file from being written. Save reports success
        // without a box, and the variable keeps the value it had before the typing.
        ASSERT_TRUE(window.logic->Save());
        EXPECT_TRUE(window.presenter.boxes.empty());
        EXPECT_EQ(window.cycle().FindRealVariable(row.key)->value, before);
    }
}

// A cycle saved with the capillary tube, opened where the configuration
// offers no capillary tube: the device list selects nothing and shows the
// Modify button, not the superheat; Save keeps the device and the
// superheat as they were.
TEST(WorkingCycleLogicTest, ADeviceTheListDoesNotOfferShowsNoSuperheat) {
    calyx::testing::TempFolder folder("device");
    const std::string path = folder.file("tube.rcf");
    {
        // This window lives in a block of its own and is gone before the second one opens the
        // file, so the capillary tube can reach the second window through the file alone.
        WorkingWindow window(true);
        window.host.saveAnswer = path;
        window.Choose(kExpansionDeviceList, "Capillary Tube");
        ASSERT_TRUE(window.logic->Save());
    }
    WorkingWindow window;
    window.host.openAnswer = path;
    window.logic->execute(appcore::cmd::kOpen);
    // The streamed text is evaluated only when the assertion fails, and then there is at least one
    // box, so front() is never called on an empty list.
    ASSERT_TRUE(window.presenter.boxes.empty()) << window.presenter.boxes.front().text;
    // With position -1 the list cannot tell which device the cycle has. The edit and the button
    // must follow the key in the cycle instead; a rule that treated no selection as superheat
    // would show the edit here.
    EXPECT_EQ(window.form.ListIndex(kExpansionDeviceList), -1);
    EXPECT_FALSE(window.form.IsShown(kSuperheatEdit));
    EXPECT_TRUE(window.form.IsShown(kModifyExpansionDeviceButton));
    window.host.saveAnswer = path;
    // Saving with nothing selected in the device list must not overwrite the key with an empty or
    // first entry, and the hidden superheat edit must not disturb the 5.0 the cycle holds.
    ASSERT_TRUE(window.logic->Save());
    EXPECT_EQ(window.cycle().FindStringVariable("RealCycleExpansionDevice")->value, "RealCycCapTube");
    EXPECT_EQ(window.cycle().FindRealVariable("RealCycSuperheat")->value, 5.0);
}

TEST(WorkingCycleLogicTest, SchematicShowsWhatIsChosen) {
    // An empty name means that nothing is chosen in that list. The pipes member is written to the
    // integer AccUsePipes, with 1 for pipes shown and 0 for none.
    struct Row {
        const char* condenser;
        const char* evaporator;
        const char* compressor;
        int pipes;
        std::vector<int> shown;
    };
    const std::vector<int> pipes = {kLiquidPipePicture, kDischargePipePicture, kLiquidLinePipePicture,
                                    kSuctionPipePicture};
    // The rules the rows pin down: the compressor picture goes with a chosen compressor, the
    // expansion picture with a chosen evaporator, and the circuit needs all three components. The
    // four pipes depend on AccUsePipes alone, so they appear even with nothing chosen. C1 and E1
    // take the air pictures, C2 and E2 the liquid ones. For example, E2 with K1 and no condenser
    // gives compressor, expansion and liquid evaporator, but no circuit.
    const Row rows[] = {
        {"", "", "", 0, {kBackgroundPicture}},
        {"",
         "",
         "",
         1,
         {kBackgroundPicture, kLiquidPipePicture, kDischargePipePicture, kLiquidLinePipePicture,
          kSuctionPipePicture}},
        {"C1", "", "", 0, {kBackgroundPicture, kCondenserAirPicture}},
        {"C2", "", "", 0, {kBackgroundPicture, kCondenserLiquidPicture}},
        {"", "E1", "", 0, {kBackgroundPicture, kExpansionPicture, kEvaporatorAirPicture}},
        {"", "E2", "K1", 0, {kBackgroundPicture, kCompressorPicture, kExpansionPicture, kEvaporatorLiquidPicture}},
        {"C1",
         "E2",
         "K2",
         0,
         {kBackgroundPicture, kCompressorPicture, kExpansionPicture, kEvaporatorLiquidPicture, kCondenserAirPicture,
          kCircuitPicture}},
        {"C2",
         "E1",
         "K1",
         1,
         {kBackgroundPicture, kCompressorPicture, kExpansionPicture, kEvaporatorAirPicture, kCondenserLiquidPicture,
          kCircuitPicture, kLiquidPipePicture, kDischargePipePicture, kLiquidLinePipePicture, kSuctionPipePicture}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.condenser) + "/" + row.evaporator + "/" + row.compressor);
        WorkingWindow window;
        window.Populate();
        // Set directly in the cycle, without the accessories dialog, so no command follows that
        // would redraw the schematic. That is why the test calls UpdateSchematic itself after the
        // choices.
        window.cycle().FindIntegerVariable("AccUsePipes")->value = row.pipes;
        window.Choose(kCondenserList, row.condenser);
        window.Choose(kEvaporatorList, row.evaporator);
        window.Choose(kCompressorList, row.compressor);
        window.logic->UpdateSchematic();
        EXPECT_EQ(ShownPictures(window.form), row.shown);
    }
}

TEST(WorkingCycleLogicTest, PanelShowsTheExchangersSecondaryFluid) {
    struct Row {
        int outletFlow;
        const char* flowInlet;
        const char* label;
        const char* key;
    };
    // The rows trace the choice of the third quantity. With OutletFlow 0 it is the outlet
    // temperature. With 1 it is the flow rate when SecFluidFlowInlet is exactly "FlowRate", and
    // the face velocity for anything else. The lower-case "flowrate" falls into the second case,
    // so the comparison minds upper and lower case.
    const Row rows[] = {{0, "FlowRate", "Outlet Temp.", "SecFluidOutletTemperature"},
                        {1, "FlowRate", "Flow Rate", "SecFluidInletFlow"},
                        {1, "InletVeloc", "Face Velocity", "SecFluidInletVelocity"},
                        {1, "flowrate", "Face Velocity", "SecFluidInletVelocity"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        WorkingWindow window;
        // The second argument is the exchanger's role as its Type variable holds it: 0 for a
        // condenser, 1 for an evaporator.
        const std::unique_ptr<CHeatExchanger> condenser = Exchanger("C1", 0, "Water");
        condenser->FindIntegerVariable("OutletFlow")->value = row.outletFlow;
        condenser->FindStringVariable("SecFluidFlowInlet")->value = row.flowInlet;
        // The list receives a copy, so OutletFlow and SecFluidFlowInlet have to be set before this
        // call. The local object keeps the same values and serves below to work out the expected
        // texts.
        window.cycle().GetExchangers()->AddCopy(*condenser);
        // Adding to the cycle's list does not touch the form; without refilling, the list would
        // have no "C1" to choose.
        window.logic->FillCondenserList();
        window.Choose(kCondenserList, "C1");
        const framework::CUnitSystems& units = framework::CurrentUnitSystems();
        const framework::CRealVariable* third = condenser->FindRealVariable(row.key);
        EXPECT_EQ(window.form.Text(kCondenserFluidText), "Water");
        EXPECT_EQ(window.form.Text(kCondenserThirdLabel), row.label);
        // The expected text comes from the variable's own formatting in the current units, so the
        // test checks that the right variable is shown and does not fix its number of decimals.
        EXPECT_EQ(window.form.Text(kCondenserThirdText), third->FormatValue(third->GetDisplayValue(units), units));
        EXPECT_EQ(window.form.Text(kCondenserThirdUnitText), third->GetUnitName(units));
        EXPECT_TRUE(window.form.IsShown(kCondenserThirdUnitText));
        EXPECT_TRUE(window.form.IsEnabled(kViewModifyExchangerButton));
    }
}

TEST(WorkingCycleLogicTest, StoreControlsWritesTheFormInSi) {
    WorkingWindow window;
    window.Populate();
    forms::testing::MemoryFormWindow& form = window.form;
    window.Choose(kCondenserList, "C2");
    window.Choose(kEvaporatorList, "E1");
    window.Choose(kCompressorList, "K2");
    // The option has to be chosen before the typing: until then the edit belongs to the
    // subcooling, and 2.5 would be stored there instead of in the charge.
    window.Choose(kCondenserOutletList, "Refrigerant Charge");
    // Position 0 is R134a, different from the R22 of a new window, so the stored name can come
    // only from this selection.
    form.Select(kWorkingRefrigerantList, 0);
    form.TypeForgettingShown(kCondenserOutletEdit, "2.5");
    form.TypeForgettingShown(kSuperheatEdit, "7");
    window.logic->StoreControlsInCycle();
    cycle::CRealCycle& cycle = window.cycle();
    EXPECT_EQ(cycle.FindStringVariable("RealCycleRefrigerant")->value, "R134a");
    // The parametric box is unchecked, and Store writes that as 0, together with the names and
    // values.
    EXPECT_EQ(cycle.FindIntegerVariable("RealCycleParametric")->value, 0);
    EXPECT_EQ(cycle.FindStringVariable("CurrentCondenser")->value, "C2");
    EXPECT_EQ(cycle.FindStringVariable("CurrentEvaporator")->value, "E1");
    EXPECT_EQ(cycle.FindStringVariable("CurrentCompressor")->value, "K2");
    EXPECT_EQ(cycle.FindStringVariable("RealCycleCondenserOutlet")->value, "RealCycRefCharge");
    EXPECT_DOUBLE_EQ(cycle.FindRealVariable("RealCycRefCharge")->value, 2.5);
    EXPECT_DOUBLE_EQ(cycle.FindRealVariable("RealCycSuperheat")->value, 7.0);

    // A refrigerant this installation lacks shows no selection and is kept.
    cycle.FindStringVariable("RealCycleRefrigerant")->value = "R999";
    // No selection means that the list has nothing to say about the refrigerant, not that there is
    // none, so Store leaves the name alone.
    form.Select(kWorkingRefrigerantList, -1);
    window.logic->StoreControlsInCycle();
    EXPECT_EQ(cycle.FindStringVariable("RealCycleRefrigerant")->value, "R999");
}

TEST(WorkingCycleLogicTest, StoreControlsConvertsToSiAndResetsRefusedCorrelations) {
    // A catalogue without records allows only the built-in correlation (0).
    const calyx::testing::ScopedValue correlations{components::theCorrelationsDatabase,
                                                   std::make_unique<components::CCorrelationsDatabase>()};
    // A copy of the staged unit set, because the next line switches its system; the shared set
    // that other tests use must stay in the International system.
    framework::CUnitSystems imperial = fluids::testing::StagedSiUnits();
    imperial.SetCurrentSystem(1);
    WorkingWindow window;
    // The context takes pointers to the unit set and to the window's presenter, so it is declared
    // after both and ends before them. It also has to be in force before the typing, since the
    // typed numbers are read in the units current at that time.
    framework::ScopedContext context{{.unitSystems = &imperial, .presenter = &window.presenter}};
    window.Populate();
    for (const char* name : {"C2", "E1", "E2"})
        window.cycle().GetExchangers()->Find(name)->FindIntegerVariable("HTCMonoCorr")->value = 21000;
    // C2 and E1 become the current pair and differ in type, so the check is seen for a coil and
    // for plates. E2 is a coil like C2 but is not chosen: that its 21000 survives is therefore due
    // to the missing choice, not to its type.
    window.cycle().GetExchangers()->Find("C2")->FindStringVariable("ExchangerType")->value = "Coil";
    window.cycle().GetExchangers()->Find("E1")->FindStringVariable("ExchangerType")->value = "Plates";
    window.cycle().GetExchangers()->Find("E2")->FindStringVariable("ExchangerType")->value = "Coil";
    window.Choose(kCondenserList, "C2");
    window.Choose(kEvaporatorList, "E1");
    // Differences of temperature convert by the factor 5/9 alone, without the offset of 32. The 9
    // typed here becomes 9 x 5/9 = 5 K and the 18 below becomes 10 K. Converted as a temperature,
    // 9 would give a negative value in degrees Celsius.
    window.form.TypeForgettingShown(kSuperheatEdit, "9");  // °F of difference
    window.form.TypeForgettingShown(kCondenserOutletEdit, "18");
    window.logic->StoreControlsInCycle();
    EXPECT_NEAR(window.cycle().FindRealVariable("RealCycSuperheat")->value, 5.0, 1e-9);
    EXPECT_NEAR(window.cycle().FindRealVariable("RealCycSubcooling")->value, 10.0, 1e-9);
    // Only the current condenser and evaporator are checked.
    EXPECT_EQ(window.cycle().GetExchangers()->Find("C2")->FindIntegerVariable("HTCMonoCorr")->value, 0);
    EXPECT_EQ(window.cycle().GetExchangers()->Find("E1")->FindIntegerVariable("HTCMonoCorr")->value, 0);
    EXPECT_EQ(window.cycle().GetExchangers()->Find("E2")->FindIntegerVariable("HTCMonoCorr")->value, 21000);
}

TEST(WorkingCycleLogicTest, SelectionsAskBeforeDroppingVariedParameters) {
    // Unchecked: no question, whatever is varied.
    {
        WorkingWindow window;
        window.Populate();
        // Every compressor gets a varied parameter it does not use, so both choices below would
        // raise the question if the unchecked box did not prevent it.
        for (const auto& compressor : window.cycle().GetCompressors()->GetElements()) {
            framework::CVariable* unused = InactiveParametric(*compressor);
            ASSERT_NE(unused, nullptr);
            unused->varied = true;
        }
        window.Choose(kCompressorList, "K1");
        window.Choose(kCompressorList, "K2");
        EXPECT_TRUE(window.presenter.boxes.empty());
    }
    // Checked: No puts the previous compressor back; Yes drops the
    // parameter and propagates.
    for (const int answer : {framework::kIdNo, framework::kIdYes}) {
        SCOPED_TRACE(answer);
        WorkingWindow window;
        window.Populate();
        // The parametric box is enabled only with a condenser, an evaporator and a compressor
        // chosen, so all three choices come before it is checked.
        window.Choose(kCondenserList, "C1");
        window.Choose(kEvaporatorList, "E1");
        window.Choose(kCompressorList, "K1");
        window.CheckParametrics();
        ASSERT_TRUE(window.form.IsChecked(kWorkingParametricBox));
        // The parameter is taken from K2, which is not the current compressor, so the question is
        // due when K2 is chosen and not earlier.
        framework::CVariable* dropped = InactiveParametric(*window.cycle().GetCompressors()->Find("K2"));
        ASSERT_NE(dropped, nullptr);
        dropped->varied = true;
        // The question is asked while Choose runs, so its answer has to be in place beforehand.
        window.presenter.answer = answer;
        window.Choose(kCompressorList, "K2");
        ASSERT_EQ(window.presenter.boxes.size(), 1u);
        // The box names every parameter about to be dropped on a line of its own, as a dash, the
        // label and a line end. Only this fragment is compared, so the wording around it may
        // change.
        EXPECT_NE(window.presenter.boxes[0].text.find("- " + dropped->GetLabel() + "\n"), std::string::npos);
        // A refusal has to undo both sides: the list goes back to K1 and so does the name in the
        // cycle. Putting back just one would leave the form showing another compressor than the
        // cycle uses. The parameter of K2 stays varied, since nothing was dropped.
        if (answer == framework::kIdNo) {
            EXPECT_EQ(window.form.Text(kCompressorList), "K1");
            EXPECT_EQ(window.cycle().FindStringVariable("CurrentCompressor")->value, "K1");
            EXPECT_TRUE(dropped->varied);
        } else {
            EXPECT_EQ(window.form.Text(kCompressorList), "K2");
            EXPECT_FALSE(dropped->varied);
            // A parameter that is no longer varied must still give one text for each case of the
            // cycle; with fewer, the cases and their values would no longer line up.
            std::vector<std::string> cases;
            dropped->GetCaseValuesText(cases, framework::CurrentUnitSystems());
            EXPECT_EQ(cases.size(), std::size_t(window.cycle().GetCaseCount()));
            // Every compressor now carries the current one's settings.
            EXPECT_FALSE(InactiveParametric(*window.cycle().GetCompressors()->Find("K1"))->varied);
        }
    }
}

TEST(WorkingCycleLogicTest, ParametricLocks) {
    struct Row {
        const char* varied;
        const char* device;
        std::vector<int> disabled;
    };
    // A varied variable locks a list and its edit only while it belongs to the chosen option. The
    // subcooling is the outlet shown and locks both, while the liquid receiver is not chosen and
    // locks nothing. In the same way a varied ShortTubeLength locks the device list under "Short
    // Tube", but CapTubeLength does not. The refrigerant locks its own list only. A null name
    // stands for nothing varied.
    const Row rows[] = {
        {nullptr, "Superheat", {}},
        {"RealCycSubcooling", "Superheat", {kCondenserOutletList, kCondenserOutletEdit}},
        {"RealCycLiqReceiver", "Superheat", {}},
        {"RealCycSuperheat", "Superheat", {kExpansionDeviceList, kSuperheatEdit}},
        {"RealCycleRefrigerant", "Superheat", {kWorkingRefrigerantList}},
        {"ShortTubeLength", "Short Tube", {kExpansionDeviceList, kSuperheatEdit}},
        {"CapTubeLength", "Short Tube", {}},
        {"NumberTubes", "Capillary Tube", {kExpansionDeviceList, kSuperheatEdit}},
    };
    // Disabled controls are collected in this order, so the expected lists in the rows have to
    // follow it.
    const std::vector<int> locked = {kCondenserOutletList, kCondenserOutletEdit, kExpansionDeviceList,
                                     kSuperheatEdit, kWorkingRefrigerantList};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.varied == nullptr ? "none" : row.varied);
        WorkingWindow window(true);
        cycle::CRealCycle& cycle = window.cycle();
        window.Choose(kExpansionDeviceList, row.device);
        if (row.varied != nullptr) {
            framework::CVariable* variable = nullptr;
            // The key may belong to the cycle or to either tube. The parts are searched in this
            // order and the first match is kept. The casts are needed because a braced list in a
            // loop must have a single element type.
            for (framework::CComponent* part : {static_cast<framework::CComponent*>(&cycle),
                                                static_cast<framework::CComponent*>(cycle.GetShortTube()),
                                                static_cast<framework::CComponent*>(cycle.GetCapillaryTube())})
                if (variable == nullptr)
                    variable = forms::FindVariable(*part, row.varied);
            ASSERT_NE(variable, nullptr);
            variable->varied = true;
        }
        // The box is set straight on the form, although no exchanger or compressor is chosen,
        // because only the locks are of interest here. They are then worked out by an explicit
        // call.
        window.form.SetChecked(kWorkingParametricBox, true);
        window.logic->UpdateParametricLocks();
        std::vector<int> disabled;
        for (int id : locked)
            if (!window.form.IsEnabled(id))
                disabled.push_back(id);
        EXPECT_EQ(disabled, row.disabled);
        // Unchecked, everything is released.
        window.form.SetChecked(kWorkingParametricBox, false);
        // The variable is still varied at this point. The locks have to go because the box is
        // unchecked, not because the reason for them went away.
        window.logic->UpdateParametricLocks();
        EXPECT_EQ(window.form.EnabledOf(locked), locked);
    }
}

TEST(WorkingCycleLogicTest, CondenserHandlerWithoutSelection) {
    WorkingWindow window;
    window.Populate();
    window.Choose(kCondenserList, "C1");
    window.Choose(kEvaporatorList, "E1");
    window.Choose(kCompressorList, "K1");
    EXPECT_TRUE(window.form.IsEnabled(kWorkingParametricBox));
    // Losing one of the three components takes back what needs it: the parametric box is disabled
    // again, and the cycle's current name becomes empty instead of keeping C1.
    window.Choose(kCondenserList, "");
    EXPECT_FALSE(window.form.IsEnabled(kViewModifyExchangerButton));
    EXPECT_FALSE(window.form.IsEnabled(kWorkingParametricBox));
    EXPECT_EQ(window.cycle().FindStringVariable("CurrentCondenser")->value, "");
    // A name that names no member asks nothing and shows a blank panel.
    window.form.SetChecked(kWorkingParametricBox, true);
    // Removed from the cycle without refilling the list, so the form still offers "C2" while a
    // search by that name finds nothing. The checked box makes the drop question possible, and the
    // handler has to get past it without a component to examine.
    window.cycle().GetExchangers()->Remove("C2");
    window.Choose(kCondenserList, "C2");
    EXPECT_TRUE(window.presenter.boxes.empty());
}

// The component commands, each from the same populated cycle with C1, E1
// and K1 selected.
TEST(WorkingCycleLogicTest, ComponentCommands) {
    struct Row {
        const char* name;
        int result;
        // Installed before the command runs; it tells the recording dialog what to do to the
        // component or list it is given. The result above is what the dialog then returns, so a
        // script can change something and still end as Cancel.
        std::function<void(RecordingDialogs&)> script;
        std::function<void(WorkingCycleLogic&)> command;
        // The entries expected in the three lists, in the alphabetical order the form shows:
        // renaming C1 to C9 moves it behind C2.
        std::vector<std::string> condensers, evaporators, compressors;
        // The texts of 1195, 1197 and 1199 afterwards.
        std::string condenser, evaporator, compressor;
        std::vector<std::string> messages{};
    };
    // Builds a script from a name. Both lambdas capture the name by value because the script runs
    // long after the string passed here is gone.
    const auto rename = [](const std::string& name) {
        return [name](RecordingDialogs& d) {
            d.modifyExchanger = [name](CHeatExchanger& copy, cycle::CExchangerList&) { Name(copy, name); };
        };
    };
    // The rows separate three outcomes. An accepted edit replaces the member, and the choice
    // follows its new name. A cancelled one leaves everything as it was, even when the script
    // renamed the copy. Renaming C1 to "c2" is refused because names that differ only in case
    // count as the same: both members stay and C1 remains chosen.
    const Row rows[] = {
        {"add an evaporator",
         forms::kIdOk,
         [](RecordingDialogs& d) {
             d.defineExchanger = [](CHeatExchanger& e) {
                 Name(e, "E0");
                 // Type 1 makes the new exchanger an evaporator, so it has to appear in that list
                 // and leave the condensers alone. E0 sorts in front of E1, so the selection must
                 // be found again by name; keeping position 0 would choose E0.
                 e.FindIntegerVariable("Type")->value = 1;
             };
         },
         [](WorkingCycleLogic& l) { l.OnAddHeatExchanger(); },
         {"C1", "C2"},
         {"E0", "E1", "E2"},
         {"K1", "K2"},
         "C1",
         "E1",
         "K1"},
        {"add cancelled",
         forms::kIdCancel,
         [](RecordingDialogs&) {},
         [](WorkingCycleLogic& l) { l.OnAddHeatExchanger(); },
         {"C1", "C2"},
         {"E1", "E2"},
         {"K1", "K2"},
         "C1",
         "E1",
         "K1"},
        {"rename the condenser",
         forms::kIdOk,
         rename("C9"),
         [](WorkingCycleLogic& l) { l.OnModifyCondenser(); },
         {"C2", "C9"},
         {"E1", "E2"},
         {"K1", "K2"},
         "C9",
         "E1",
         "K1"},
        {"rename onto another member",
         forms::kIdOk,
         rename("c2"),
         [](WorkingCycleLogic& l) { l.OnModifyCondenser(); },
         {"C1", "C2"},
         {"E1", "E2"},
         {"K1", "K2"},
         "C1",
         "E1",
         "K1"},
        {"modify cancelled",
         forms::kIdCancel,
         rename("C9"),
         [](WorkingCycleLogic& l) { l.OnModifyCondenser(); },
         {"C1", "C2"},
         {"E1", "E2"},
         {"K1", "K2"},
         "C1",
         "E1",
         "K1"},
        {"delete the evaporator",
         forms::kIdOk,
         [](RecordingDialogs& d) {
             // The dialog deletes from the cycle's own list while the logic holds an edited copy.
             // Accepting afterwards must not put the copy back, and since E1 is gone the choice
             // passes to the first entry left, E2.
             d.modifyExchanger = [](CHeatExchanger& copy, cycle::CExchangerList& list) {
                 list.Remove(copy.GetName());
             };
         },
         [](WorkingCycleLogic& l) { l.OnModifyEvaporator(); },
         {"C1", "C2"},
         {"E2"},
         {"K1", "K2"},
         "C1",
         "E2",
         "K1"},
        {"view/modify OK without a copy",
         forms::kIdOk,
         [](RecordingDialogs&) {},
         [](WorkingCycleLogic& l) { l.OnViewModifyHeatExchanger(); },
         {"C1", "C2"},
         {"E1", "E2"},
         {"K1", "K2"},
         "C1",
         "E1",
         "K1"},
        {"view/modify renames E2",
         forms::kIdOk,
         [](RecordingDialogs& d) {
             // This dialog picks the exchanger itself, so it hands back two things: the edited
             // copy and, in chosen, the name of the member it came from. They differ here, E3
             // against E2, and the old name is what finds the member to replace. The row before
             // installs no script, so the copy stays null although the result is OK.
             d.viewModify = [](std::unique_ptr<CHeatExchanger>& edited, cycle::CExchangerList& list,
                               std::string& chosen) {
                 edited = std::make_unique<CHeatExchanger>("E2");
                 edited->CopyFrom(*list.Find("E2"));
                 Name(*edited, "E3");
                 chosen = "E2";
             };
         },
         [](WorkingCycleLogic& l) { l.OnViewModifyHeatExchanger(); },
         {"C1", "C2"},
         {"E1", "E3"},
         {"K1", "K2"},
         "C1",
         "E1",
         "K1"},
        {"rename the compressor",
         forms::kIdOk,
         [](RecordingDialogs& d) {
             d.defineCompressor = [](CCompressor& c, cycle::CCompressorList&) { Name(c, "K0"); };
         },
         [](WorkingCycleLogic& l) { l.OnViewModifyCompressor(); },
         {"C1", "C2"},
         {"E1", "E2"},
         {"K0", "K2"},
         "C1",
         "E1",
         "K0"},
        {"delete the compressor",
         forms::kIdCancel,
         [](RecordingDialogs& d) {
             // The dialog ends as Cancel although the compressor was deleted in it, so the list
             // has to be refilled whatever the result. With K1 gone the first entry, K2, becomes
             // current.
             d.defineCompressor = [](CCompressor& c, cycle::CCompressorList& list) { list.Remove(c.GetName()); };
         },
         [](WorkingCycleLogic& l) { l.OnViewModifyCompressor(); },
         {"C1", "C2"},
         {"E1", "E2"},
         {"K2"},
         "C1",
         "E1",
         "K2"},
        {"add a compressor",
         forms::kIdOk,
         [](RecordingDialogs& d) {
             // Adding and modifying a compressor use the same dialog. A1 becomes the first entry
             // of the list, yet K1 stays chosen because the name selected before has priority over
             // the new one.
             d.defineCompressor = [](CCompressor& c, cycle::CCompressorList&) { Name(c, "A1"); };
         },
         [](WorkingCycleLogic& l) { l.OnAddCompressor(); },
         {"C1", "C2"},
         {"E1", "E2"},
         {"A1", "K1", "K2"},
         "C1",
         "E1",
         "K1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WorkingWindow window;
        window.Populate();
        window.Choose(kCondenserList, "C1");
        window.Choose(kEvaporatorList, "E1");
        window.Choose(kCompressorList, "K1");
        window.dialogs.result = row.result;
        row.script(window.dialogs);
        row.command(*window.logic);
        forms::testing::MemoryFormWindow& form = window.form;
        EXPECT_EQ(form.Entries(kCondenserList), row.condensers);
        EXPECT_EQ(form.Entries(kEvaporatorList), row.evaporators);
        EXPECT_EQ(form.Entries(kCompressorList), row.compressors);
        EXPECT_EQ(form.Text(kCondenserList), row.condenser);
        EXPECT_EQ(form.Text(kEvaporatorList), row.evaporator);
        EXPECT_EQ(form.Text(kCompressorList), row.compressor);
        cycle::CRealCycle& cycle = window.cycle();
        // The names in the cycle are compared apart from the texts of the lists, because refilling
        // a list could move the selection without telling the cycle.
        EXPECT_EQ(cycle.FindStringVariable("CurrentCondenser")->value, row.condenser);
        EXPECT_EQ(cycle.FindStringVariable("CurrentEvaporator")->value, row.evaporator);
        EXPECT_EQ(cycle.FindStringVariable("CurrentCompressor")->value, row.compressor);
        // None of these commands shows a message, not even the rename that is refused.
        EXPECT_TRUE(window.presenter.boxes.empty());
    }
}

// View/Modify Heat Exchanger and Ok with nothing typed, while the exchanger's
// role has nothing chosen: nothing is chosen after it either, and the cycle
// is unchanged (no save question).
TEST(WorkingCycleLogicTest, ViewModifyOfAnExchangerNotChosenChoosesNothing) {
    // The viewed exchanger belongs to the role of the first list, which has nothing chosen. The
    // other list has a choice, which must survive.
    struct Row {
        const char* viewed;
        int list;
        int other;
        const char* otherChosen;
        const char* currentKey;
    };
    const Row rows[] = {{"C1", kCondenserList, kEvaporatorList, "E1", "CurrentCondenser"},
                        {"E2", kEvaporatorList, kCondenserList, "C2", "CurrentEvaporator"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.viewed);
        WorkingWindow window;
        window.Populate();
        window.Choose(row.other, row.otherChosen);
        // The choice just made marked the study, so the mark is cleared to leave only what the
        // command does.
        window.host.modified = false;
        window.dialogs.viewModify = [&row](std::unique_ptr<CHeatExchanger>& edited, cycle::CExchangerList& list,
                                           std::string& chosen) {
            // The copy goes back unchanged under its own name, as after Ok with nothing typed.
            // Replacing the member by it must neither select it nor count as a difference.
            edited = std::make_unique<CHeatExchanger>("");
            edited->CopyFrom(*list.Find(row.viewed));
            chosen = row.viewed;
        };
        window.logic->OnViewModifyHeatExchanger();
        EXPECT_EQ(window.form.ListIndex(row.list), -1);
        EXPECT_EQ(window.form.Text(row.other), row.otherChosen);
        // Storing writes the selections of the form into the cycle, so an exchanger selected by
        // mistake would now appear under the current name.
        window.logic->StoreControlsInCycle();
        EXPECT_EQ(window.cycle().FindStringVariable(row.currentKey)->value, "");
        EXPECT_FALSE(window.host.modified);
    }
}

TEST(WorkingCycleLogicTest, FirstCondenserAndMissingSelections) {
    WorkingWindow window;
    // The script sets only a name, so this also relies on a new exchanger being a condenser until
    // its Type is changed.
    window.dialogs.defineExchanger = [](CHeatExchanger& e) { Name(e, "C1"); };
    window.logic->OnAddHeatExchanger();
    forms::testing::MemoryFormWindow& form = window.form;
    EXPECT_EQ(form.Entries(kCondenserList), std::vector<std::string>{"C1"});
    // The first entry enables the condenser list and its buttons, but does not choose itself: the
    // position stays -1 and the cycle names no current condenser.
    EXPECT_EQ(form.EnabledOf({kCondenserList, kModifyCondenserButton, kViewModifyExchangerButton}),
              (std::vector<int>{kCondenserList, kModifyCondenserButton, kViewModifyExchangerButton}));
    EXPECT_EQ(form.ListIndex(kCondenserList), -1);
    EXPECT_EQ(window.cycle().FindStringVariable("CurrentCondenser")->value, "");
    // The new member alone is a change of the stored cycle, even though nothing became current.
    EXPECT_TRUE(window.host.modified);

    // Drops the record of the dialog that added the condenser, so the later checks see only what
    // is opened from here on.
    window.dialogs.calls.clear();
    // With nothing selected each of these three commands shows its message and returns without
    // opening a dialog. This holds for the condenser too, whose list does have an entry.
    window.logic->OnModifyCondenser();
    window.logic->OnModifyEvaporator();
    window.logic->OnViewModifyCompressor();
    ASSERT_EQ(window.presenter.boxes.size(), 3u);
    EXPECT_EQ(window.presenter.boxes[0].text, kSelectExchanger);
    EXPECT_EQ(window.presenter.boxes[1].text, kSelectExchanger);
    EXPECT_EQ(window.presenter.boxes[2].text, kSelectCompressor);

    // Without a refrigerant, no compressor dialog opens.
    form.Select(kWorkingRefrigerantList, -1);
    window.logic->OnAddCompressor();
    // Still empty after four commands: the three refusals above and the compressor that lacks a
    // refrigerant. The accessories below need neither a selection nor a refrigerant.
    EXPECT_TRUE(window.dialogs.calls.empty());
    window.logic->OnDefineAccessories();
    EXPECT_EQ(window.dialogs.calls, std::vector<std::string>{"DefineAccessories"});
}

TEST(WorkingCycleLogicTest, AddedExchangerTakesTheCurrentOnesVariedValues) {
    WorkingWindow window;
    window.Populate();
    window.Choose(kEvaporatorList, "E1");
    CHeatExchanger* current = window.cycle().GetExchangers()->Find("E1");
    framework::CRealVariable* inlet = current->FindRealVariable("SecFluidInletTemperature");
    inlet->varied = true;
    // Two values that only E1 has. The new evaporator can get them solely from the current
    // exchanger of its own role.
    inlet->caseValues = {280.0, 285.0};
    window.dialogs.defineExchanger = [](CHeatExchanger& e) {
        Name(e, "E0");
        e.FindIntegerVariable("Type")->value = 1;
    };
    window.logic->OnAddHeatExchanger();
    const CHeatExchanger* added = window.cycle().GetExchangers()->Find("E0");
    ASSERT_NE(added, nullptr);
    // The flag and the values have to be taken over together: an exchanger marked as varied
    // without the case values would not describe the same study. The evaporator chosen before
    // stays current.
    EXPECT_TRUE(added->FindRealVariable("SecFluidInletTemperature")->varied);
    EXPECT_EQ(added->FindRealVariable("SecFluidInletTemperature")->caseValues, (std::vector<double>{280.0, 285.0}));
    EXPECT_EQ(window.form.Text(kEvaporatorList), "E1");
}

// Unsaved changes: the study is marked exactly when a selection, a dialog or
// a question left its stored data different, whatever the dialog's answer;
// Open marks nothing unless a question answered while the cycle is shown
// changed it (a Yes that drops varied values, a No that puts default
// materials in). Each row from a populated cycle with C1, E1 and K1 chosen
// and nothing marked.
TEST(WorkingCycleLogicTest, MarkedExactlyWhenTheStoredCycleChanged) {
    namespace fs = std::filesystem;
    // A cycle whose current compressor is no member of its list: showing it
    // empties the name, which marks nothing on Open.
    const std::string opened = (fs::current_path() / "no_such_compressor.rcf").string();
    {
        cycle::CRealCycle stored;
        stored.GetCompressors()->AddCopy(CCompressor("K1"));
        // Names a compressor that the list, which holds only K1, does not have.
        stored.FindStringVariable("CurrentCompressor")->value = "K9";
        ASSERT_EQ(framework::testing::SaveFileOf(stored, opened), 0);
    }
    // A parametric cycle whose current compressor varies a parameter its
    // settings do not use: showing it asks the drop question.
    const std::string variedUnused = (fs::current_path() / "varied_unused.rcf").string();
    {
        cycle::CRealCycle stored;
        CCompressor compressor("K1");
        // Set before the compressor goes into the list, because the list takes a copy. Without the
        // parametric flag written below, the question would not be asked at all.
        InactiveParametric(compressor)->varied = true;
        stored.GetCompressors()->AddCopy(compressor);
        stored.FindStringVariable("CurrentCompressor")->value = "K1";
        stored.FindIntegerVariable("RealCycleParametric")->value = 1;
        ASSERT_EQ(framework::testing::SaveFileOf(stored, variedUnused), 0);
    }
    // A cycle whose suction pipe is of a material the catalogue lacks.
    const std::string unknownMaterial = (fs::current_path() / "unknown_material.rcf").string();
    {
        cycle::CRealCycle stored;
        stored.GetSuctionPipe()->FindStringVariable("Material")->value = "Unobtainium";
        ASSERT_EQ(framework::testing::SaveFileOf(stored, unknownMaterial), 0);
    }
    // The catalogues with their built-in entries while `act` runs.
    const auto withCatalogues = [](std::function<void(WorkingWindow&)> act) {
        // Returns a step to be run later, so it captures the wrapped step by value. The catalogues
        // are shared by the whole program; each is replaced for the duration of the step and put
        // back at its end, so one row cannot pass added materials on to the next.
        return [act](WorkingWindow& w) {
            using components::theInsulationList;
            using components::theMaterialList;
            const calyx::testing::ScopedValue materials{
                theMaterialList, std::make_unique<components::CMaterialList>("Materials List")};
            const calyx::testing::ScopedValue insulations{
                theInsulationList, std::make_unique<components::CInsulationList>("Insulations List")};
            // The built-in entries must be there, or the materials of the other parts would be
            // missing as well and the question would not be about the one unknown name.
            components::AddDefaultMaterials(*theMaterialList);
            components::AddDefaultInsulations(*theInsulationList);
            act(w);
        };
    };
    // The answer decides which side changes. No replaces the name in the cycle by a default, which
    // marks the study; Yes adds the name to the catalogue and leaves the cycle as it was, so
    // nothing is marked.
    const auto materialsQuestion = [withCatalogues](int answer) {
        return withCatalogues([answer](WorkingWindow& w) {
            w.cycle().GetSuctionPipe()->FindStringVariable("Material")->value = "Unobtainium";
            w.presenter.answer = answer;
            w.logic->OnActivateView();
            // A failed ASSERT leaves only this lambda; the row's checks of the mark are still made
            // afterwards.
            ASSERT_EQ(w.presenter.boxes.size(), 1u) << "the materials question";
        });
    };
    // The question comes up while the opened cycle is being shown, when selections do not count as
    // changes. A changing answer must be marked nevertheless, and that mark must still stand when
    // Open has finished.
    const auto open = [withCatalogues](const std::string& file, int answer) {
        return withCatalogues([file, answer](WorkingWindow& w) {
            w.host.openAnswer = file;
            w.presenter.answer = answer;
            w.logic->execute(appcore::cmd::kOpen);
            ASSERT_EQ(w.presenter.boxes.size(), 1u) << "one question";
        });
    };
    const auto dropQuestion = [](int answer) {
        return [answer](WorkingWindow& w) {
            w.CheckParametrics();
            // Cleared after the box was checked, since that step may mark the study itself; what
            // remains is due to the choice of K2 and its question.
            w.host.marks.clear();
            w.host.modified = false;
            InactiveParametric(*w.cycle().GetCompressors()->Find("K2"))->varied = true;
            w.presenter.answer = answer;
            w.Choose(kCompressorList, "K2");
        };
    };
    struct Row {
        const char* name;
        std::function<void(WorkingWindow&)> act;
        bool marked;
    };
    const Row rows[] = {
        {"another condenser chosen", [](WorkingWindow& w) { w.Choose(kCondenserList, "C2"); }, true},
        {"another evaporator chosen", [](WorkingWindow& w) { w.Choose(kEvaporatorList, "E2"); }, true},
        {"another compressor chosen", [](WorkingWindow& w) { w.Choose(kCompressorList, "K2"); }, true},
        {"the current compressor chosen again", [](WorkingWindow& w) { w.Choose(kCompressorList, "K1"); }, false},
        {"Yes to the drop question", dropQuestion(framework::kIdYes), true},
        {"No to the drop question", dropQuestion(framework::kIdNo), false},
        {"another condenser outlet chosen",
         [](WorkingWindow& w) { w.Choose(kCondenserOutletList, "Liquid Receiver"); }, true},
        {"pipes defined with OK, then the accessories cancelled",
         [](WorkingWindow& w) {
             w.dialogs.result = forms::kIdCancel;
             w.dialogs.defineAccessories = [](cycle::CRealCycle& cycle) {
                 // Changes the cycle from within a dialog that then ends as Cancel, as when a
                 // pipe's own dialog was accepted first. The mark has to come from comparing the
                 // stored data before and after, not from the result.
                 cycle.GetSuctionPipe()->FindRealVariable("Length")->value += 1.0;
             };
             w.logic->OnDefineAccessories();
         },
         true},
        {"the accessories cancelled without a change",
         [](WorkingWindow& w) {
             w.dialogs.result = forms::kIdCancel;
             w.logic->OnDefineAccessories();
         },
         false},
        {"the accessories accepted without a change", [](WorkingWindow& w) { w.logic->OnDefineAccessories(); },
         false},
        {"the short tube and the capillary tube cancelled",
         [](WorkingWindow& w) {
             w.dialogs.result = forms::kIdCancel;
             w.Choose(kExpansionDeviceList, "Short Tube");
             // Choosing a device changes the cycle and marks it, so the marks are cleared after
             // each choice and only the cancelled dialogs are judged.
             w.host.marks.clear();
             w.host.modified = false;
             w.logic->OnModifyExpansionDevice();
             w.Choose(kExpansionDeviceList, "Capillary Tube");
             w.host.marks.clear();
             w.host.modified = false;
             w.logic->OnModifyExpansionDevice();
             ASSERT_EQ(w.dialogs.calls, (std::vector<std::string>{"DefineShortTube", "DefineCapillaryTube"}));
         },
         false},
        {"a compressor deleted from its dialog, which ends as Cancel",
         [](WorkingWindow& w) {
             // Here too Cancel says nothing about the cycle: the deletion has already happened in
             // its list.
             w.dialogs.result = forms::kIdCancel;
             w.dialogs.defineCompressor = [](CCompressor& c, cycle::CCompressorList& list) {
                 list.Remove(c.GetName());
             };
             w.logic->OnViewModifyCompressor();
         },
         true},
        {"a condenser's dialog cancelled",
         [](WorkingWindow& w) {
             w.dialogs.result = forms::kIdCancel;
             w.logic->OnModifyCondenser();
         },
         false},
        {"Parametric Studies cancelled",
         [](WorkingWindow& w) {
             // The parametric dialog is opened through the host and not through the component
             // dialogs, so its result is set there.
             w.host.parametricResult = forms::kIdCancel;
             w.logic->OnParametricStudies();
         },
         false},
        {"Parametric Studies varying the subcooling",
         [](WorkingWindow& w) {
             // No value changes, only the varied flag. It belongs to the stored data, so this
             // alone has to mark the study.
             w.host.editParametric = [](cycle::CRealCycle& cycle) {
                 cycle.FindRealVariable("RealCycSubcooling")->varied = true;
             };
             w.logic->OnParametricStudies();
         },
         true},
        {"Open",
         [&opened](WorkingWindow& w) {
             w.host.openAnswer = opened;
             w.logic->execute(appcore::cmd::kOpen);
             ASSERT_EQ(w.form.Entries(kCompressorList), std::vector<std::string>{"K1"});
             // Showing the cycle replaced the unknown K9 by an empty name. The cycle thus differs
             // from its file, yet Open leaves the study unmarked because no question was answered.
             EXPECT_EQ(w.cycle().FindStringVariable("CurrentCompressor")->value, "");
         },
         false},
        {"Open, Yes to the drop question", open(variedUnused, framework::kIdYes), true},
        {"Open, No to the drop question", open(variedUnused, framework::kIdNo), false},
        {"Open, No to the materials question", open(unknownMaterial, framework::kIdNo), true},
        {"Open, Yes to the materials question", open(unknownMaterial, framework::kIdYes), false},
        {"No to the materials question on activation", materialsQuestion(framework::kIdNo), true},
        {"Yes to the materials question on activation", materialsQuestion(framework::kIdYes), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WorkingWindow window(true);
        window.Populate();
        window.Choose(kCondenserList, "C1");
        window.Choose(kEvaporatorList, "E1");
        window.Choose(kCompressorList, "K1");
        // The choices that prepare the row mark the study themselves, so the history, the state
        // and the boxes are reset before the step under test.
        window.host.marks.clear();
        window.host.modified = false;
        window.presenter.boxes.clear();
        row.act(window);
        // The history of marks and the final state are both compared. The first catches a mark
        // that was set and taken back, the second a mark that did not last to the end of the
        // command.
        const bool marked =
            std::find(window.host.marks.begin(), window.host.marks.end(), true) != window.host.marks.end();
        EXPECT_EQ(marked, row.marked);
        EXPECT_EQ(window.host.modified, row.marked) << "the mark the row leaves";
    }
}

// What a user sees of each control of the form; bound edits by their
// variable's key.
std::vector<std::string> Looks(const forms::testing::MemoryFormWindow& form) {
    std::vector<std::string> looks;
    // Each line starts with the control's id, so a failed comparison of two forms tells which
    // control differs and in what respect.
    const auto look = [&](int id) {
        std::string text = std::to_string(id) + (form.IsEnabled(id) ? " enabled" : " disabled") +
                           (form.IsShown(id) ? " shown" : " hidden") + (form.IsChecked(id) ? " checked" : "") +
                           " '" + form.Text(id) + "'";
        // An edit still bound to the wrong variable could show the right text by chance, so the
        // key is part of the look.
        if (const framework::CVariable* bound = form.BoundVariable(id))
            text += " " + bound->key;
        looks.push_back(text);
    };
    for (const forms::FormControl& control : kWorkingCycleForm.controls) {
        // An id of zero means that the row has no such control. Unit texts have ids of their own
        // and are looked at separately, because they are shown and hidden apart from the list of
        // controls.
        if (control.id != 0)
            look(control.id);
        if (control.unitLabel != 0)
            look(control.unitLabel);
    }
    return looks;
}

// Default Values on a cycle locked by its varied refrigerant and
// subcooling, its panels showing exchangers and a capillary tube chosen:
// the window then looks exactly as a new one.
TEST(WorkingCycleLogicTest, DefaultValuesShowTheWindowOfANewStudy) {
    // Both windows offer the capillary tube; otherwise their device lists would differ before
    // anything is done.
    WorkingWindow fresh(true);
    WorkingWindow window(true);
    window.Populate();
    window.Choose(kCondenserList, "C2");
    window.Choose(kEvaporatorList, "E1");
    window.Choose(kCompressorList, "K1");
    window.Choose(kExpansionDeviceList, "Capillary Tube");
    window.CheckParametrics();
    window.cycle().FindStringVariable("RealCycleRefrigerant")->varied = true;
    window.cycle().FindRealVariable("RealCycSubcooling")->varied = true;
    // The two flags were set directly in the cycle, so the locks have to be worked out again by
    // hand.
    window.logic->UpdateParametricLocks();
    // These checks make sure that the window really differs from a new one in its locks and panels
    // before the command; without them the comparison could pass with nothing reset.
    ASSERT_FALSE(window.form.IsEnabled(kWorkingRefrigerantList));
    ASSERT_FALSE(window.form.IsEnabled(kCondenserOutletEdit));
    ASSERT_NE(window.form.Text(kCondenserFluidText), "");
    // Default Values asks before it discards the cycle, and only Yes lets it go on.
    window.presenter.answer = framework::kIdYes;
    window.logic->execute(appcore::cmd::kDefaultValues);
    EXPECT_EQ(Looks(window.form), Looks(fresh.form));
    // The look is that of a new window but the mark is not: replacing the cycle of an existing
    // study changes it.
    EXPECT_TRUE(window.host.modified);
}

// A window that showed a cycle with its exchangers chosen opens one saved
// with exchangers but none of them current.
TEST(WorkingCycleLogicTest, OpenedCycleWithoutCurrentExchangersHasBlankPanels) {
    const std::string path = (std::filesystem::current_path() / "none_current.rcf").string();
    {
        cycle::CRealCycle stored;
        // One exchanger of each role is stored, and neither is made current. Their names differ
        // from those of the window's earlier cycle, so an entry left over would show.
        stored.GetExchangers()->AddCopy(*Exchanger("Roof", 0, "Water"));
        stored.GetExchangers()->AddCopy(*Exchanger("Coil", 1, "Air"));
        ASSERT_EQ(framework::testing::SaveFileOf(stored, path), 0);
    }
    WorkingWindow window;
    window.Populate();
    // Fills both panels first, so that the blank texts below prove that Open cleared them.
    window.Choose(kCondenserList, "C2");
    window.Choose(kEvaporatorList, "E1");
    window.host.openAnswer = path;
    window.logic->execute(appcore::cmd::kOpen);
    forms::testing::MemoryFormWindow& form = window.form;
    EXPECT_EQ(form.Entries(kCondenserList), std::vector<std::string>{"Roof"});
    EXPECT_EQ(form.Entries(kEvaporatorList), std::vector<std::string>{"Coil"});
    EXPECT_EQ(form.ListIndex(kCondenserList), -1);
    EXPECT_EQ(form.ListIndex(kEvaporatorList), -1);
    // The lists and buttons depend on there being entries, not on a choice, so they are enabled
    // although both positions are -1.
    EXPECT_EQ(form.EnabledOf({kCondenserList, kModifyCondenserButton, kEvaporatorList, kModifyEvaporatorButton,
                              kViewModifyExchangerButton}),
              (std::vector<int>{kCondenserList, kModifyCondenserButton, kEvaporatorList, kModifyEvaporatorButton,
                                kViewModifyExchangerButton}));
    // A blank panel has empty texts and hidden units; a unit left without a number would look like
    // a lost value.
    for (int text : {kCondenserFluidText, kCondenserInletTemperatureText, kCondenserThirdText, kEvaporatorFluidText,
                     kEvaporatorInletTemperatureText, kEvaporatorThirdText})
        EXPECT_EQ(form.Text(text), "") << text;
    for (int unit :
         {kCondenserInletUnitText, kCondenserThirdUnitText, kEvaporatorInletUnitText, kEvaporatorThirdUnitText})
        EXPECT_FALSE(form.IsShown(unit)) << unit;
    EXPECT_FALSE(window.host.modified);
}

// Results read with a cycle of chosen components are taken to hold the
// inputs of their file as Open showed them: that file, or one of the same
// inputs with other results, holds their inputs; a file of another input
// does not.
TEST(WorkingCycleLogicTest, ResultsReadWithACycleKnowItsInputsInTheirFile) {
    const std::string path = (std::filesystem::current_path() / "with_results.rcf").string();
    // Builds the contents of a file in memory from inputs that are equal except for the superheat.
    // Passing null leaves the results out, so inputs and results can be varied independently.
    const auto cycleBytes = [](double superheat, const char* results) {
        cycle::CRealCycle stored;
        stored.GetExchangers()->AddCopy(*Exchanger("Condenser", 0, "Air"));
        stored.GetExchangers()->AddCopy(*Exchanger("Evaporator", 1, "Water"));
        stored.GetCompressors()->AddCopy(CCompressor("Compressor"));
        stored.SetCurrentCondenser("Condenser");
        stored.SetCurrentEvaporator("Evaporator");
        stored.SetCurrentCompressor("Compressor");
        stored.FindRealVariable("RealCycSuperheat")->value = superheat;
        if (results != nullptr)
            stored.SetResults(framework::testing::TwoCaseResults(results));
        return stored.FileBytes();
    };
    const std::string read = cycleBytes(5.0, "RealCycle");
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before Open reads it. Binary mode keeps the bytes equal to the string used in the
    // comparisons below.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << read;
    WorkingWindow window;
    window.host.openAnswer = path;
    window.logic->execute(appcore::cmd::kOpen);
    ASSERT_NE(window.cycle().GetResults(), nullptr);
    ASSERT_TRUE(window.host.named.has_value());
    const results::ResultsName& named = *window.host.named;
    // Nothing was edited between reading and naming the results, so they still belong to the
    // inputs shown.
    EXPECT_FALSE(named.inputsChanged);
    ASSERT_TRUE(named.stamp.has_value());
    // The comparison is a callable that may be unset, so it is checked before it is called.
    ASSERT_TRUE(named.otherInputsIn);
    const framework::CResultsSet& results = *window.cycle().GetResults();
    // The comparison answers true when the given bytes hold other inputs. The file as read and the
    // same inputs without results both give false, so the results are left out of it; a superheat
    // of 6 instead of 5 gives true.
    EXPECT_FALSE(named.otherInputsIn(read, path, results));
    EXPECT_FALSE(named.otherInputsIn(cycleBytes(5.0, nullptr), path, results));
    EXPECT_TRUE(named.otherInputsIn(cycleBytes(6.0, "RealCycle"), path, results));
}

TEST(WorkingCycleLogicTest, TheLastEvaporatorDeletedLeavesItsPanelBlank) {
    WorkingWindow window;
    // The only exchanger of the cycle, so its deletion leaves nothing that could be selected in
    // its place.
    window.cycle().GetExchangers()->AddCopy(*Exchanger("E1", 1, "Air"));
    window.logic->FillEvaporatorList();
    window.Choose(kEvaporatorList, "E1");
    ASSERT_EQ(window.form.Text(kEvaporatorFluidText), "Air");
    window.dialogs.modifyExchanger = [](CHeatExchanger& copy, cycle::CExchangerList& list) {
        list.Remove(copy.GetName());
    };
    // With no entry left, no selection follows that would fill the panel anew. It has to be
    // blanked explicitly, or it would go on showing the air of the deleted evaporator.
    window.logic->OnModifyEvaporator();
    EXPECT_TRUE(window.form.Entries(kEvaporatorList).empty());
    EXPECT_EQ(window.form.Text(kEvaporatorFluidText), "");
    EXPECT_EQ(window.form.Text(kEvaporatorInletTemperatureText), "");
    EXPECT_FALSE(window.form.IsShown(kEvaporatorInletUnitText));
}

// Parametric Studies opens on what the window shows: the refrigerant chosen
// and the superheat typed reach the cycle first.
TEST(WorkingCycleLogicTest, ParametricStudiesStartFromTheWindowsValues) {
    WorkingWindow window;
    window.Populate();
    window.Choose(kCondenserList, "C1");
    window.Choose(kEvaporatorList, "E1");
    window.Choose(kCompressorList, "K1");
    // Neither this selection nor the typed superheat is saved, and both differ from a new cycle's
    // R22 and 5, so the dialog can see them only if the command stores the form first.
    window.form.Select(kWorkingRefrigerantList, 2);
    ASSERT_EQ(window.form.Text(kWorkingRefrigerantList), "R410A");
    window.form.TypeForgettingShown(kSuperheatEdit, "6.5");
    std::string refrigerant;
    double superheat = 0.0;
    // Runs in place of the dialog and copies the values at that moment; reading the cycle after
    // the command would not show what the dialog was given.
    window.host.editParametric = [&](cycle::CRealCycle& cycle) {
        refrigerant = cycle.FindStringVariable("RealCycleRefrigerant")->value;
        superheat = cycle.FindRealVariable("RealCycSuperheat")->value;
    };
    window.logic->OnParametricStudies();
    EXPECT_EQ(refrigerant, "R410A");
    EXPECT_DOUBLE_EQ(superheat, 6.5);
}

// Answers every question No, and while asking the first one activates the
// window again, as a frame that regains focus behind the box would.
class ReenteringPresenter : public framework::testing::RecordingPresenter {
public:
    ReenteringPresenter() : RecordingPresenter(false) { answer = framework::kIdNo; }
    int AskYesNo(const std::string& caption, const std::string& text) override {
        const int result = RecordingPresenter::AskYesNo(caption, text);
        // The pointer is emptied before the call, so the window is activated again only once. The
        // question is already recorded by then, and a second one asked during the activation would
        // be recorded too.
        if (WorkingCycleLogic* reentered = std::exchange(logic, nullptr))
            reentered->OnActivateView();
        return result;
    }
    // Not owned, and null until the test sets it; with null the presenter just records and
    // answers.
    WorkingCycleLogic* logic = nullptr;
};

TEST(WorkingCycleLogicTest, MaterialsCheckAsksOncePerActivation) {
    using components::theInsulationList;
    using components::theMaterialList;
    const calyx::testing::ScopedValue materials{theMaterialList,
                                                std::make_unique<components::CMaterialList>("Materials List")};
    const calyx::testing::ScopedValue insulations{
        theInsulationList, std::make_unique<components::CInsulationList>("Insulations List")};
    components::AddDefaultMaterials(*theMaterialList);
    components::AddDefaultInsulations(*theInsulationList);
    WorkingWindow window;
    ReenteringPresenter presenter;
    // Puts this presenter in the place of the window's own, which would answer without activating
    // the window again.
    framework::ScopedContext context{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits()),
         .presenter = &presenter}};
    presenter.logic = window.logic.get();

    // Every material known: nothing asked.
    window.logic->OnActivateView();
    EXPECT_TRUE(presenter.boxes.empty());

    window.cycle().GetSuctionPipe()->FindStringVariable("Material")->value = "Unobtainium";
    window.logic->OnActivateView();
    ASSERT_EQ(presenter.boxes.size(), 1u);  // the activation during the question asked nothing
    EXPECT_TRUE(presenter.boxes[0].question);
    EXPECT_NE(presenter.boxes[0].text.find("Unobtainium"), std::string::npos) << presenter.boxes[0].text;
    // No keeps the default the check put in its place.
    EXPECT_EQ(window.cycle().GetSuctionPipe()->FindStringVariable("Material")->value, "Copper");

    // The answer No had replaced the name by Copper, so the unknown material has to be set again
    // for another question to be possible.
    window.cycle().GetSuctionPipe()->FindStringVariable("Material")->value = "Unobtainium";
    // While a frame is closing the check is skipped, not used up: once the flag is cleared, the
    // next activation asks about the same material.
    window.host.closing = true;
    window.logic->OnActivateView();
    EXPECT_EQ(presenter.boxes.size(), 1u);
    window.host.closing = false;
    window.logic->OnActivateView();
    EXPECT_EQ(presenter.boxes.size(), 2u);
}

}  // namespace
}  // namespace studies
