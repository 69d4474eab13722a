// The heat-exchanger definition dialog's logic over the in-memory form, with
// real exchangers, every exchanger type switched on and the staged unit
// systems (International unless a test says otherwise: °C and kPa with two
// decimals). The nested dialogs are recorded; the file chooser gives only
// a file that is not there (the dialog's own tests load files).
#include "dialogs/exchangers/heat_exchanger_logic.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "appcore/testing/answered_document_files.h"
#include "components/exchanger_types.h"
#include "cycle/real_cycle_lists.h"
#include "dialogs/exchangers/heat_exchanger_form.h"
#include "dialogs/exchangers/heat_exchanger_test_support.h"
#include "dialogs/exchangers/secondary_fluid_form.h"
#include "dialogs/exchangers/secondary_fluid_logic.h"
#include "dialogs/exchangers/testing/exchanger_record.h"
#include "forms/testing/memory_form_window.h"
#include "framework/messages.h"
#include "framework/recording_presenter.h"

namespace exchangers {
namespace {

using exchangers::testing::ExchangerRecord;

using namespace exchangers::heat_exchanger_form;

using components::CHeatExchanger;

const std::string k5200 = "You have to introduce a title for Heat Exchanger definition.";
const std::string k5201 = "A Heat Exchanger with same Title has already been defined.";
const std::string k5304 =
    "Condensation Temperature(Bubble) of the Constant Temperature HE must be greater than Secondary Fluid Outlet "
    "Temperature.";
const std::string k5305 =
    "Condensation Temperature(Bubble) of the Constant Temperature HE must be greater than Secondary Fluid Inlet "
    "Temperature.";
const std::string k5306 =
    "Evaporation Temperature(Dew) of the Constant Temperature HE must be lower than Secondary Fluid Outlet "
    "Temperature.";
const std::string k5307 =
    "Evaporation Temperature(Dew) of the Constant Temperature HE must be lower than Secondary Fluid Intlet "
    "Temperature.";
const std::string k5308 = "Inlet Air Wet-bulb temperature can't be greater than Dry-bulb temperarure.";
const std::string k5026 =
    "You can't delete an Exchanger currently active in the Working Cycle while Parametric Studies remain enabled.\n";
const std::string kDeleteQuestion = "Are you sure that you want to delete this heat exchanger?";
const std::string kLastCondenser =
    "If you delete the last Condenser, any parametric study concerning Condensers will be lost.\nDo you want to "
    "continue?";
const std::string kLastEvaporator =
    "If you delete the last Evaporator, any parametric study concerning Evaporators will be lost.\nDo you want to "
    "continue?";

// Questions answered in order (Yes once the answers run out).
class AnsweringPresenter : public framework::testing::RecordingPresenter {
public:
    AnsweringPresenter() : RecordingPresenter(false) {}
    int AskYesNo(const std::string& caption, const std::string& text) override {
        RecordingPresenter::AskYesNo(caption, text);
        if (answers.empty())
            return framework::kIdYes;
        const int next = answers.front();
        answers.pop_front();
        return next;
    }
    std::deque<int> answers;
};

// The definition dialog's logic over a list with "Condenser 1" (Type 0) and
// "Evaporator 1" (Type 1); the edited exchanger is the caller's.
struct Dialog {
    explicit Dialog(int unitSystem = 0) : units(testing::StagedUnitSystem(unitSystem)) {
        for (const auto& [name, type] : {std::pair{"Condenser 1", 0}, std::pair{"Evaporator 1", 1}}) {
            CHeatExchanger member(name);
            member.FindIntegerVariable("Type")->value = type;
            list.AddCopy(member);
        }
    }
    // A new exchanger (Define).
    void Define(bool parametric = false) {
        logic.Enter(&exchanger, &list, nullptr, nullptr, 0, parametric, &sizes);
        logic.OnInitDialog();
    }
    // A copy of the list member of that name (Modify), with the cycle's
    // current evaporator and condenser names.
    void Modify(const std::string& name, bool parametric = false) {
        exchanger.CopyFrom(*list.Find(name));
        logic.Enter(&exchanger, &list, &evaporator, &condenser, 1, parametric, &sizes);
        logic.OnInitDialog();
    }
    // The user's choice of a list entry by its text, as the dialog's list
    // makes it: by its position.
    void Choose(int id, const std::string& text) {
        const std::vector<std::string>& entries = form.Entries(id);
        const auto found = std::find(entries.begin(), entries.end(), text);
        ASSERT_NE(found, entries.end()) << text;
        form.Choose({id, int(found - entries.begin())});
    }
    // A radio clicked.
    void Choose(int radio) { form.Choose({radio}); }
    void Temperatures(const std::string& inlet, const std::string& outlet) {
        form.TypeForgettingShown(kSecInletTemperatureEdit, inlet);
        form.TypeForgettingShown(kSecOutletTemperatureEdit, outlet);
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& box : presenter.boxes)
            texts.push_back(box.text);
        return texts;
    }

    framework::CConfiguration configuration = testing::EveryExchangerType();
    framework::CUnitSystems units;
    AnsweringPresenter presenter;
    framework::ScopedContext context{
        {.unitSystems = &units, .configuration = &configuration, .presenter = &presenter}};
    cycle::CExchangerList list{"Exchangers List"};
    CHeatExchanger exchanger{""};
    std::string evaporator = "Evaporator 1";
    std::string condenser = "Condenser 1";
    std::vector<framework::DiameterEntry> sizes{3};
    forms::testing::MemoryFormWindow form{kHeatExchangerForm};
    testing::RecordingExchangerDialogs dialogs;
    appcore::testing::AnsweredDocumentFiles files;
    HeatExchangerLogic logic{form, dialogs, files};
};

TEST(HeatExchangerLogicTest, NewAndExistingExchangersOpenWithTheirButtons) {
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "Modify" : "Define");
        Dialog d;
        existing ? d.Modify("Condenser 1") : d.Define();
        EXPECT_EQ(d.form.IsShown(kDefinitionOkButton), existing);
        EXPECT_EQ(d.form.IsShown(kDeleteExchangerButton), existing);
        EXPECT_EQ(d.form.IsEnabled(kLoadHeButton), !existing);
        EXPECT_EQ(d.form.Text(kExchangerTitleEdit), existing ? "Condenser 1" : "");
        // A new exchanger is a constant-temperature one on air, its outlet
        // temperature given (26.67 °C in, 35.00 °C out).
        EXPECT_EQ(d.form.Text(kExchangerTypeList), "Constant Evap/Cond Temperature");
        EXPECT_EQ(d.form.Text(kSecondaryFluidList), "Air");
        EXPECT_EQ(d.form.Text(kSecInletTemperatureEdit), "26.67");
        EXPECT_EQ(d.form.Text(kSecInletTemperatureUnit),
                  "\xB0"
                  "C");
        EXPECT_TRUE(d.form.IsChecked(kOutletTemperatureOption));
        EXPECT_FALSE(d.form.IsEnabled(kSecFlowEdit));
        EXPECT_TRUE(d.form.IsShown(kInletFlowRateLabel));
        EXPECT_FALSE(d.form.IsShown(kFlowKindList));
    }
}

TEST(HeatExchangerLogicTest, TheTemperaturesGiveTheHintAndTheRole) {
    struct Row {
        const char* inlet;
        const char* outlet;
        bool flow;
        int type;  // stored before
        int hint;
        int storedType;
    };
    const Row rows[] = {
        {"30", "40", false, 1, 0, 0},    // heated: a condenser
        {"30", "20", false, 0, 1, 1},    // cooled: an evaporator
        {"30", "29.5", false, 0, 1, 1},  // 0.5 K is enough
        {"30", "20", true, 0, 2, 0},     // the flow given leaves the role as it was
        {"30", "40", true, 1, 2, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.inlet) + " -> " + row.outlet + (row.flow ? " flow" : ""));
        Dialog d;
        d.exchanger.FindIntegerVariable("Type")->value = row.type;
        d.Define();
        d.form.TypeForgettingShown(kExchangerTitleEdit, "New");
        d.Temperatures(row.inlet, row.outlet);
        if (row.flow)
            d.Choose(kFlowOption);
        d.dialogs.result = 1;
        EXPECT_TRUE(d.logic.OnHeData());
        ASSERT_EQ(d.dialogs.calls.size(), 1u);
        EXPECT_EQ(d.dialogs.calls[0].dialog, "ConstTemp");
        EXPECT_EQ(d.dialogs.calls[0].hint, row.hint);
        EXPECT_EQ(d.exchanger.FindIntegerVariable("Type")->value, row.storedType);
        EXPECT_EQ(d.exchanger.FindIntegerVariable("OutletFlow")->value, row.flow ? 1 : 0);
        EXPECT_EQ(d.exchanger.GetName(), "New");
        EXPECT_TRUE(d.presenter.boxes.empty());
    }
    Dialog d;
    d.Define();
    d.Temperatures("20", "20");
    EXPECT_EQ(d.logic.GetWorkingModeHint(), 0);  // equal temperatures: a condenser
}

TEST(HeatExchangerLogicTest, TooSmallADifferenceGives5101InDisplayUnits) {
    struct Row {
        int system;
        const char* inlet;
        const char* outlet;
        const char* message;  // empty: passes
    };
    const Row rows[] = {
        {0, "20", "20", "0.00 K \n It must be great than 0.50 K or less than -0.50 K."},
        {0, "20", "20.4", "0.40 K \n It must be great than 0.50 K or less than -0.50 K."},
        {0, "20", "19.6", "-0.40 K \n It must be great than 0.50 K or less than -0.50 K."},
        {0, "20", "20.5", ""},
        // 0.5 K is 0.9 °F: the difference is shown as typed, not converted
        // again.
        {1, "80", "80.5",
         "0.50 \xB0"
         "F \n It must be great than 0.90 \xB0"
         "F or less than -0.90 \xB0"
         "F."},
        {1, "80", "80.9", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.inlet) + " -> " + row.outlet + " system " + std::to_string(row.system));
        Dialog d(row.system);
        d.Define();
        d.form.TypeForgettingShown(kExchangerTitleEdit, "New");
        d.Temperatures(row.inlet, row.outlet);
        const bool passed = d.logic.OnHeData();
        if (*row.message == '\0') {
            EXPECT_TRUE(d.presenter.boxes.empty());
            EXPECT_EQ(d.dialogs.calls.size(), 1u);
            continue;
        }
        EXPECT_FALSE(passed);
        EXPECT_TRUE(d.dialogs.calls.empty());
        ASSERT_EQ(d.presenter.boxes.size(), 1u);
        EXPECT_EQ(d.presenter.boxes[0].text,
                  std::string("The Secondary Fluid Outlet Temperature and Inlet Temperature difference is ") +
                      row.message);
        EXPECT_EQ(d.form.focused, kSecOutletTemperatureEdit);
    }
    // With the flow given the outlet temperature is not compared.
    Dialog d;
    d.Define();
    d.form.TypeForgettingShown(kExchangerTitleEdit, "New");
    d.Temperatures("20", "20");
    d.Choose(kFlowOption);
    EXPECT_FALSE(d.logic.OnHeData());  // the recorded type dialog cancels
    EXPECT_TRUE(d.presenter.boxes.empty());
}

TEST(HeatExchangerLogicTest, TheTitleMustBeGivenAndFree) {
    struct Row {
        const char* modified;  // null: a new exchanger
        const char* title;
        std::string message;
    };
    const Row rows[] = {
        {nullptr, "", k5200},
        {nullptr, " \t ", k5200},
        {nullptr, "evaporator 1", k5201},  // names ignore case
        {nullptr, "Evaporator 2", ""},
        {"Condenser 1", "CONDENSER 1", ""},  // its own name in other letters
        {"Condenser 1", "Condenser 1", ""},
        {"Condenser 1", "EVAPORATOR 1", k5201},
        {"Condenser 1", "  ", k5200},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.modified ? row.modified : "new") + " titled '" + row.title + "'");
        Dialog d;
        row.modified ? d.Modify(row.modified) : d.Define();
        d.form.TypeForgettingShown(kExchangerTitleEdit, row.title);
        d.Temperatures("30", "40");
        d.logic.OnHeData();
        if (row.message.empty()) {
            EXPECT_TRUE(d.presenter.boxes.empty());
            EXPECT_EQ(d.dialogs.calls.size(), 1u);
            continue;
        }
        EXPECT_EQ(d.Texts(), std::vector<std::string>{row.message});
        EXPECT_EQ(d.form.focused, kExchangerTitleEdit);
        EXPECT_TRUE(d.form.focusSelectedText);
        EXPECT_TRUE(d.dialogs.calls.empty());
    }
}

TEST(HeatExchangerLogicTest, EachTypeOffersItsFluids) {
    const std::vector<std::string> allFluids = {"Air",
                                                "Ammonia/Water",
                                                "Calcium Chloride/Water",
                                                "Ethyl Alcohol/Water",
                                                "Ethylen Glycol/Water",
                                                "Glycerol/Water",
                                                "Magnesium Chloride/Water",
                                                "Methyl Alcohol/Water",
                                                "Potasium Acetate/Water",
                                                "Potasium Carbonate/Water",
                                                "Propylen Glycol/Water",
                                                "Sodium Chloride/Water",
                                                "Water"};
    const std::vector<std::string> withoutAir(allFluids.begin() + 1, allFluids.end());
    struct Row {
        const char* fluid;  // chosen before the type
        const char* type;
        const char* selected;
        bool offersAir;
        bool listEnabled;
        bool fluidData;
        bool flowKinds;
    };
    const Row rows[] = {
        {"Water", "Coil", "Air", true, false, false, true},
        {"Glycerol/Water", "Round tube plate fin", "Air", true, false, false, true},
        {"Water", "MX\xB2 Micro-channel", "Air", true, false, false, true},
        {"Air", "Plates", "Water", false, true, false, false},
        {"Glycerol/Water", "Plates", "Glycerol/Water", false, true, true, false},
        {"Water", "Plates", "Water", false, true, false, false},
        {"Glycerol/Water", "Total Area", "Glycerol/Water", true, true, true, false},
        {"Water", "Total Area", "Water", true, true, false, false},
        {"Air", "Constant Evap/Cond Temperature", "Air", true, true, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.fluid) + " then " + row.type);
        Dialog d;
        d.Define();
        d.dialogs.fluidResult = 1;  // a brine's data given
        d.Choose(kSecondaryFluidList, row.fluid);
        d.Choose(kExchangerTypeList, row.type);
        EXPECT_EQ(d.form.Entries(kSecondaryFluidList), row.offersAir ? allFluids : withoutAir);
        EXPECT_EQ(d.form.Text(kSecondaryFluidList), row.selected);
        EXPECT_EQ(d.form.IsEnabled(kSecondaryFluidList), row.listEnabled);
        EXPECT_EQ(d.form.IsEnabled(kFluidDataButton), row.fluidData);
        EXPECT_EQ(d.form.IsShown(kFlowKindList), row.flowKinds);
        EXPECT_EQ(d.form.IsShown(kInletFlowRateLabel), !row.flowKinds);
        EXPECT_EQ(d.form.IsShown(kHumidityEdit), std::string(row.selected) == "Air");
    }
}

TEST(HeatExchangerLogicTest, AirControlsFollowTheFluidAndTheFlowOption) {
    struct Row {
        const char* fluid;
        bool flow;
        bool humidity;
        bool standardDensity;
    };
    const Row rows[] = {
        {"Air", false, true, false},
        {"Air", true, true, true},
        {"Water", true, false, false},
        {"Water", false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.fluid) + (row.flow ? " flow" : " outlet"));
        Dialog d;
        d.Define();
        // The option, then the fluid: each rule holds whatever came last.
        d.Choose(row.flow ? kFlowOption : kOutletTemperatureOption);
        d.Choose(kSecondaryFluidList, row.fluid);
        for (int id : {kInletAirFrame, kRelativeHumidityOption, kHumidityEdit, kHumidityUnit, kWetBulbOption,
                       kWetBulbEdit, kWetBulbUnit})
            EXPECT_EQ(d.form.IsShown(id), row.humidity) << id;
        EXPECT_EQ(d.form.IsShown(kStandardAirDensityCheck), row.standardDensity);
        EXPECT_EQ(d.form.IsEnabled(kSecOutletTemperatureEdit), !row.flow);
        EXPECT_EQ(d.form.IsEnabled(kSecFlowEdit), row.flow);
    }
}

TEST(HeatExchangerLogicTest, TheFlowKindChoosesTheFlowVariable) {
    Dialog d;
    // A type without flow kinds shows the flow rate whatever kind is stored.
    d.exchanger.FindStringVariable("SecFluidFlowInlet")->value = "InletVeloc";
    d.Define();
    EXPECT_EQ(d.form.BoundVariable(kSecFlowEdit), d.exchanger.FindRealVariable("SecFluidInletFlow"));
    // A coil type shows the kind stored.
    d.Choose(kExchangerTypeList, "Coil");
    EXPECT_EQ(d.form.Text(kFlowKindList), "Face Velocity");
    EXPECT_EQ(d.form.BoundVariable(kSecFlowEdit), d.exchanger.FindRealVariable("SecFluidInletVelocity"));
    EXPECT_EQ(d.form.Text(kSecFlowUnit), "m/s");
    d.Choose(kFlowOption);
    d.Choose(kFlowKindList, "Flow Rate");
    EXPECT_EQ(d.form.BoundVariable(kSecFlowEdit), d.exchanger.FindRealVariable("SecFluidInletFlow"));
    d.Choose(kFlowKindList, "Face Velocity");
    d.form.TypeKeepingShown(kSecFlowEdit, "2.5");
    // A type without flow kinds takes the flow rate; a coil type again
    // shows the kind chosen last, and what was typed for it.
    d.Choose(kExchangerTypeList, "Total Area");
    EXPECT_EQ(d.form.BoundVariable(kSecFlowEdit), d.exchanger.FindRealVariable("SecFluidInletFlow"));
    d.Choose(kExchangerTypeList, "Coil");
    EXPECT_EQ(d.form.Text(kFlowKindList), "Face Velocity");
    EXPECT_EQ(d.form.BoundVariable(kSecFlowEdit), d.exchanger.FindRealVariable("SecFluidInletVelocity"));
    EXPECT_EQ(d.form.Text(kSecFlowEdit), "2.5");
    d.form.TypeForgettingShown(kExchangerTitleEdit, "New");
    d.dialogs.result = 1;
    ASSERT_TRUE(d.logic.OnHeData());
    EXPECT_EQ(d.exchanger.FindStringVariable("ExchangerType")->value, "Coil");
    EXPECT_EQ(d.exchanger.FindStringVariable("SecFluidFlowInlet")->value, "InletVeloc");
    EXPECT_DOUBLE_EQ(d.exchanger.FindRealVariable("SecFluidInletVelocity")->value, 2.5);
}

// No air is wetter than saturated: a wet-bulb temperature above the dry
// bulb is refused whether the outlet temperature or the flow is given.
TEST(HeatExchangerLogicTest, AWetBulbAboveTheInletGives5308) {
    struct Row {
        const char* wetBulb;
        bool flow;
        bool fails;
    };
    const Row rows[] = {{"25.01", false, true}, {"25", false, false}, {"10", false, false},
                        {"25.01", true, true},  {"25", true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.wetBulb) + (row.flow ? " flow" : " outlet"));
        Dialog d;
        d.Define();
        d.form.TypeForgettingShown(kExchangerTitleEdit, "New");
        d.Temperatures("25", "35");
        if (row.flow)
            d.Choose(kFlowOption);
        d.Choose(kWetBulbOption);
        d.form.TypeForgettingShown(kWetBulbEdit, row.wetBulb);
        EXPECT_FALSE(d.logic.OnHeData());
        EXPECT_EQ(d.Texts(), row.fails ? std::vector<std::string>{k5308} : std::vector<std::string>{});
        EXPECT_EQ(d.dialogs.calls.size(), row.fails ? 0u : 1u);
        if (row.fails) {
            EXPECT_EQ(d.form.focused, kWetBulbEdit);
        }
    }
}

// A value typed under one option, then another chosen: Ok judges it as its
// own option judges it in view, by the checks that compare it with another
// field too. A refusal chooses that option again, puts the focus on the
// value and stores nothing.
TEST(HeatExchangerLogicTest, AValueOutOfViewIsJudgedByTheChecksOfItsOption) {
    const std::string k5101 =
        "The Secondary Fluid Outlet Temperature and Inlet Temperature difference is 0.00 K \n It must be great than "
        "0.50 K or less than -0.50 K.";
    const std::string k5102 =
        "The Secondary Fluid Outlet Temperature should be great (by at least 0.50 K) than the inlet one \n because "
        "the exchanger is selected as Evaporator in the cycle.";
    struct Row {
        const char* name;
        const char* modified;  // the listed exchanger, the cycle's current one
        double temperature_C;  // its constant temperature
        const char* inlet;
        const char* outlet;  // typed with the outlet temperature given
        const char* wetBulb;  // typed with the wet-bulb temperature given
        int then;             // the option chosen before the command
        const char* fluid;    // chosen before the command; null: none
        bool ok;              // "&Ok", else "&HE data"
        std::string message;  // empty: taken
        int chosenAgain;
        int focused;
    };
    const Row rows[] = {
        {"wet-bulb above the inlet, then the humidity", "Condenser 1", 50, "35", "45", "50",
         kRelativeHumidityOption, nullptr, true, k5308, kWetBulbOption, kWetBulbEdit},
        {"the same by HE data", "Condenser 1", 50, "35", "45", "50", kRelativeHumidityOption, nullptr, false, k5308,
         kWetBulbOption, kWetBulbEdit},
        {"wet-bulb above the inlet, then water", "Condenser 1", 50, "35", "45", "50", kWetBulbOption, "Water", true,
         k5308, kWetBulbOption, kWetBulbEdit},
        {"wet-bulb at the inlet, then the humidity", "Condenser 1", 50, "35", "45", "35", kRelativeHumidityOption,
         nullptr, true, "", 0, 0},
        {"outlet at the inlet, then the flow", "Condenser 1", 50, "35", "35", nullptr, kFlowOption, nullptr, true,
         k5101, kOutletTemperatureOption, kSecOutletTemperatureEdit},
        {"the same by HE data", "Condenser 1", 50, "35", "35", nullptr, kFlowOption, nullptr, false, k5101,
         kOutletTemperatureOption, kSecOutletTemperatureEdit},
        {"outlet 0.5 K from the inlet, then the flow", "Condenser 1", 50, "35", "35.5", nullptr, kFlowOption,
         nullptr, true, "", 0, 0},
        {"outlet heating the current evaporator, then the flow", "Evaporator 1", 5, "20", "25", nullptr, kFlowOption,
         nullptr, true, k5102, kOutletTemperatureOption, kSecOutletTemperatureEdit},
        // The constant temperature is compared by Ok alone.
        {"outlet below the evaporation, then the flow", "Evaporator 1", 15, "20", "10", nullptr, kFlowOption,
         nullptr, true, k5306, kOutletTemperatureOption, kSecOutletTemperatureEdit},
        {"the same by HE data", "Evaporator 1", 15, "20", "10", nullptr, kFlowOption, nullptr, false, "", 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Dialog d;
        d.list.Find(row.modified)->FindRealVariable("CTTemperature")->value = 273.15 + row.temperature_C;
        d.Modify(row.modified);
        const std::string before = ExchangerRecord(d.exchanger);
        d.form.TypeForgettingShown(kSecInletTemperatureEdit, row.inlet);
        d.form.TypeKeepingShown(kSecOutletTemperatureEdit, row.outlet);
        if (row.wetBulb != nullptr) {
            d.Choose(kWetBulbOption);
            d.form.TypeKeepingShown(kWetBulbEdit, row.wetBulb);
        }
        d.Choose(row.then);
        if (row.fluid != nullptr)
            d.Choose(kSecondaryFluidList, row.fluid);
        const bool ended = row.ok ? d.logic.OnOk() : d.logic.OnHeData();
        if (row.message.empty()) {
            EXPECT_EQ(d.Texts(), std::vector<std::string>{});
            EXPECT_TRUE(row.ok ? ended : d.dialogs.calls.size() == 1u);
            EXPECT_TRUE(d.form.IsChecked(row.then)) << "judging changed no choice";
            continue;
        }
        EXPECT_FALSE(ended);
        EXPECT_EQ(d.Texts(), std::vector<std::string>{row.message});
        EXPECT_TRUE(d.form.IsChecked(row.chosenAgain));
        EXPECT_EQ(d.form.Text(kSecondaryFluidList), "Air");
        EXPECT_TRUE(d.form.IsEnabled(row.focused) && d.form.IsShown(row.focused));
        EXPECT_EQ(d.form.focused, row.focused);
        EXPECT_TRUE(d.dialogs.calls.empty());
        EXPECT_EQ(ExchangerRecord(d.exchanger), before) << "a refusal stored";
    }
}

// A flow rate and a face velocity typed under a coil, then another coil
// type and plates: the plates show the flow rate typed, and both are
// stored as typed.
TEST(HeatExchangerLogicTest, AFlowRateAndAFaceVelocityTypedAreBothStored) {
    Dialog d;
    d.Define();
    d.form.TypeForgettingShown(kExchangerTitleEdit, "New");
    d.Choose(kExchangerTypeList, "Coil");
    d.Choose(kFlowOption);
    d.Choose(kFlowKindList, "Flow Rate");
    d.form.TypeKeepingShown(kSecFlowEdit, "3.5");
    d.Choose(kFlowKindList, "Face Velocity");
    d.form.TypeKeepingShown(kSecFlowEdit, "2.5");
    d.Choose(kExchangerTypeList, "Round tube plate fin");
    d.Choose(kExchangerTypeList, "Plates");
    EXPECT_EQ(d.form.Text(kSecFlowEdit), "3.5");
    d.dialogs.result = 1;
    ASSERT_TRUE(d.logic.OnHeData());
    EXPECT_EQ(d.Texts(), std::vector<std::string>{});
    EXPECT_EQ(d.dialogs.calls.at(0).dialog, "Plates");
    // 3.5 m³/h; 2.5 m/s.
    EXPECT_DOUBLE_EQ(d.exchanger.FindRealVariable("SecFluidInletFlow")->value, 3.5 / 3600);
    EXPECT_DOUBLE_EQ(d.exchanger.FindRealVariable("SecFluidInletVelocity")->value, 2.5);
    EXPECT_EQ(d.form.Text(kExchangerTypeList), "Plates") << "judging changed no choice";
}

TEST(HeatExchangerLogicTest, TheConstantTemperatureIsCheckedOnOkOnly) {
    struct Row {
        int type;
        double temperature_C;
        const char* inlet;
        const char* outlet;
        bool flow;
        std::string message;
    };
    const Row rows[] = {
        {1, 20, "20", "10", false, k5307},  // equal to the inlet
        {1, 15, "20", "10", false, k5306}, {1, 10, "20", "10", false, k5306},
        {1, 15, "20", "10", true, ""},  // no outlet to compare with
        {1, 5, "20", "10", false, ""},     {0, 30, "30", "40", false, k5305},
        {0, 35, "30", "40", false, k5304}, {0, 35, "30", "40", true, ""},
        {0, 45, "30", "40", false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.type) + " at " + std::to_string(row.temperature_C));
        Dialog d;
        CHeatExchanger& member = *d.list.Find(row.type == 0 ? "Condenser 1" : "Evaporator 1");
        member.FindRealVariable("CTTemperature")->value = 273.15 + row.temperature_C;
        member.FindIntegerVariable("OutletFlow")->value = row.flow ? 1 : 0;
        d.Modify(member.GetName());
        d.Temperatures(row.inlet, row.outlet);
        const bool ended = d.logic.OnOk();
        EXPECT_EQ(ended, row.message.empty());
        EXPECT_EQ(d.Texts(),
                  row.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.message});
        // "&HE data" leaves the test to the type dialog.
        d.presenter.boxes.clear();
        d.logic.OnHeData();
        EXPECT_TRUE(d.presenter.boxes.empty());
        EXPECT_EQ(d.dialogs.calls.size(), 1u);
    }
}

TEST(HeatExchangerLogicTest, TheCurrentExchangerKeepsItsRole) {
    const std::string k5102 =
        "The Secondary Fluid Outlet Temperature should be great (by at least 0.50 K) than the inlet one \n because "
        "the exchanger is selected as Evaporator in the cycle.";
    struct Row {
        const char* evaporator;  // the cycle's current evaporator
        bool existing;
        const char* outlet;  // the inlet is 20
        std::string message;
    };
    const Row rows[] = {
        {"EVAPORATOR 1", true, "25", k5102},  // names compared without case
        {"EVAPORATOR 1", true, "20", k5102}, {"EVAPORATOR 1", true, "15", ""},
        {"Evaporator 2", true, "25", ""},   // not current: it may become a condenser
        {"EVAPORATOR 1", false, "25", ""},  // a new exchanger is not checked so
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.evaporator) + (row.existing ? " modified" : " new") + " to " + row.outlet);
        Dialog d;
        d.evaporator = row.evaporator;
        if (row.existing) {
            d.Modify("Evaporator 1");
            d.form.TypeForgettingShown(kExchangerTitleEdit, "Evaporator 1");
        } else {
            d.exchanger.CopyFrom(*d.list.Find("Evaporator 1"));
            d.Define();
            d.form.TypeForgettingShown(kExchangerTitleEdit, "Evaporator 2");
        }
        d.Temperatures("20", row.outlet);
        d.logic.OnHeData();
        if (row.message.empty()) {
            EXPECT_EQ(d.dialogs.calls.size(), 1u);
            continue;
        }
        EXPECT_EQ(d.Texts(), std::vector<std::string>{row.message});
        EXPECT_EQ(d.form.focused, kSecOutletTemperatureEdit);
        EXPECT_TRUE(d.dialogs.calls.empty());
    }
}

// A type dialog that does not end with 1 undoes its own and what "&HE data"
// stored: the texts stay in the edits and are stored again.
TEST(HeatExchangerLogicTest, ACancelledTypeDialogUndoesItsOwnButKeepsTheTexts) {
    Dialog d;
    d.Modify("Condenser 1");
    d.form.TypeForgettingShown(kExchangerTitleEdit, "Condenser 2");
    d.Temperatures("21", "31");
    d.Choose(kSecondaryFluidList, "Water");
    const std::string before = ExchangerRecord(d.exchanger);
    std::vector<std::string> seen;
    d.dialogs.edit = [&](CHeatExchanger& exchanger) {
        seen.push_back(exchanger.GetName() + " " + exchanger.FindStringVariable("SecondaryFluid")->value);
        exchanger.FindRealVariable("CTTemperature")->value = 400;
    };
    EXPECT_FALSE(d.logic.OnHeData());
    EXPECT_EQ(ExchangerRecord(d.exchanger), before);
    EXPECT_EQ(d.form.Text(kExchangerTitleEdit), "Condenser 2");
    EXPECT_EQ(d.form.Text(kSecInletTemperatureEdit), "21");
    EXPECT_EQ(d.form.Text(kSecondaryFluidList), "Water");
    // The texts are stored again, and an accepted type dialog ends both.
    d.dialogs.result = 1;
    EXPECT_TRUE(d.logic.OnHeData());
    EXPECT_EQ(seen, (std::vector<std::string>{"Condenser 2 Water", "Condenser 2 Water"}));
    EXPECT_EQ(d.exchanger.GetName(), "Condenser 2");
    EXPECT_DOUBLE_EQ(d.exchanger.FindRealVariable("SecFluidInletTemperature")->value, 294.15);
    EXPECT_DOUBLE_EQ(d.exchanger.FindRealVariable("CTTemperature")->value, 400);
    EXPECT_EQ(d.dialogs.calls.size(), 2u);
}

// What a sub-dialog's Ok or a choice gave the exchanger outlives a type
// dialog's Cancel and a failed load; the dialog's own Cancel leaves the
// exchanger exactly as the dialog found it.
TEST(HeatExchangerLogicTest, CancelUndoesTheDialogAndASubDialogOnlyItsOwn) {
    Dialog d;
    d.Define();
    const std::string found = ExchangerRecord(d.exchanger);
    d.form.TypeForgettingShown(kExchangerTitleEdit, "New");
    d.Temperatures("30", "40");
    d.dialogs.fluidResult = 1;
    d.dialogs.fluidAnswer = {30, -10, 0};  // percent, °C, the temperature given
    d.Choose(kSecondaryFluidList, "Glycerol/Water");
    const std::string withTheBrine = ExchangerRecord(d.exchanger);
    ASSERT_NE(withTheBrine, found);
    d.dialogs.edit = [](CHeatExchanger& exchanger) { exchanger.FindRealVariable("CTTemperature")->value = 400; };
    EXPECT_FALSE(d.logic.OnHeData());
    EXPECT_EQ(ExchangerRecord(d.exchanger), withTheBrine);
    d.files.openAnswer = "no such file.exc";
    d.logic.OnLoadHe();
    ASSERT_EQ(d.presenter.boxes.size(), 1u);
    EXPECT_EQ(d.presenter.boxes[0].text.rfind("Error Loading File.", 0), 0u) << d.presenter.boxes[0].text;
    EXPECT_EQ(ExchangerRecord(d.exchanger), withTheBrine);
    d.form.Cancel();
    EXPECT_EQ(ExchangerRecord(d.exchanger), found);
}

// Values no flow can have, whichever option the flow is typed under: the
// face velocity beyond what the air-side correlation covers.
TEST(HeatExchangerLogicTest, AFaceVelocityBeyondTheCorrelationIsRefused) {
    struct Row {
        int system;
        const char* typed;
        const char* refusal;  // null: taken
    };
    const Row rows[] = {
        {0, "30", nullptr},
        {0, "30.01", "Sec. Fluid Face Velocity must be lower than 30.00 m/s."},
        {1, "98.4", nullptr},
        {1, "500", "Sec. Fluid Face Velocity must be lower than 98.43 ft/s."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.typed) + " system " + std::to_string(row.system));
        Dialog d(row.system);
        d.Define();
        d.form.TypeForgettingShown(kExchangerTitleEdit, "New");
        d.Choose(kExchangerTypeList, "Coil");
        d.Choose(kFlowOption);
        d.Choose(kFlowKindList, "Face Velocity");
        d.form.TypeKeepingShown(kSecFlowEdit, row.typed);
        // Kept for the velocity while the rate is shown.
        d.Choose(kFlowKindList, "Flow Rate");
        d.dialogs.result = 1;
        EXPECT_EQ(d.logic.OnHeData(), row.refusal == nullptr);
        if (row.refusal == nullptr)
            continue;
        EXPECT_EQ(d.Texts(), std::vector<std::string>{row.refusal});
        EXPECT_EQ(d.form.Text(kFlowKindList), "Face Velocity");
        EXPECT_EQ(d.form.focused, kSecFlowEdit);
        EXPECT_TRUE(d.dialogs.calls.empty());
    }
}

// A humidity typed for air, then another fluid chosen: Ok judges it, and a
// refusal chooses air again to show it.
TEST(HeatExchangerLogicTest, AHumidityTypedForAirIsJudgedUnderAnotherFluid) {
    Dialog d;
    d.Define();
    d.form.TypeForgettingShown(kExchangerTitleEdit, "New");
    d.Choose(kExchangerTypeList, "Total Area");
    d.Choose(kSecondaryFluidList, "Air");
    d.Choose(kFlowOption);
    d.form.TypeKeepingShown(kHumidityEdit, "-5");
    d.Choose(kSecondaryFluidList, "Water");
    ASSERT_FALSE(d.form.IsShown(kHumidityEdit));
    EXPECT_FALSE(d.logic.OnOk());
    EXPECT_EQ(d.Texts(), std::vector<std::string>{"Inlet Relative Humidity must be greater than 0.0 %."});
    EXPECT_EQ(d.form.Text(kSecondaryFluidList), "Air");
    EXPECT_EQ(d.form.focused, kHumidityEdit);
}

// A humidity typed for air, then a brine whose data is given: Ok judges the
// humidity under air and puts the brine back without asking for its data
// again, then stores both.
TEST(HeatExchangerLogicTest, ABrineChosenAgainByOksJudgeAsksNothing) {
    Dialog d;
    d.Modify("Condenser 1");
    d.Choose(kFlowOption);
    d.form.TypeKeepingShown(kHumidityEdit, "60");
    d.dialogs.fluidResult = 1;
    d.dialogs.fluidAnswer = {30, -10, 0};  // percent, °C, the temperature given
    d.Choose(kSecondaryFluidList, "Glycerol/Water");
    ASSERT_TRUE(d.logic.OnOk());
    EXPECT_EQ(d.dialogs.calls.size(), 1u);
    EXPECT_EQ(d.form.Text(kSecondaryFluidList), "Glycerol/Water");
    EXPECT_EQ(d.exchanger.FindStringVariable("SecondaryFluid")->value, "Glycerol/Water");
    EXPECT_DOUBLE_EQ(d.exchanger.FindRealVariable("SFConcentration")->value, 0.30);
    EXPECT_DOUBLE_EQ(d.exchanger.FindRealVariable("SecFluidHumidity")->value, 0.6);
}

TEST(HeatExchangerLogicTest, TheCurrentNameFollowsTheTitleOnlyWhileTheTypeDialogRuns) {
    struct Row {
        const char* modified;
        int result;
        const char* evaporatorSeen;
        const char* condenserSeen;
        const char* evaporatorAfter;
        const char* condenserAfter;
    };
    const Row rows[] = {
        {"Condenser 1", 2, "Evaporator 1", "Renamed", "Evaporator 1", "Condenser 1"},
        {"Evaporator 1", 2, "Renamed", "Condenser 1", "Evaporator 1", "Condenser 1"},
        {"Evaporator 1", 1, "Renamed", "Condenser 1", "Renamed", "Condenser 1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.modified) + " result " + std::to_string(row.result));
        Dialog d;
        d.Modify(row.modified);
        d.form.TypeForgettingShown(kExchangerTitleEdit, "Renamed");
        d.Temperatures("30", std::string(row.modified) == "Condenser 1" ? "40" : "20");
        d.dialogs.result = row.result;
        d.logic.OnHeData();
        ASSERT_EQ(d.dialogs.calls.size(), 1u);
        EXPECT_EQ(d.dialogs.calls[0].evaporator, row.evaporatorSeen);
        EXPECT_EQ(d.dialogs.calls[0].condenser, row.condenserSeen);
        EXPECT_EQ(d.evaporator, row.evaporatorAfter);
        EXPECT_EQ(d.condenser, row.condenserAfter);
    }
    // A new exchanger passes no names.
    Dialog d;
    d.Define();
    d.form.TypeForgettingShown(kExchangerTitleEdit, "New");
    d.logic.OnHeData();
    ASSERT_EQ(d.dialogs.calls.size(), 1u);
    EXPECT_EQ(d.dialogs.calls[0].evaporator, "(null)");
    EXPECT_EQ(d.dialogs.calls[0].sizes, 0u);
}

TEST(HeatExchangerLogicTest, EachTypeOpensItsDialogAfterTheTypeChange) {
    struct Row {
        const char* label;
        const char* dialog;
        const char* key;
    };
    const Row rows[] = {
        {"Coil", "Coil", "Coil"},
        {"Round tube plate fin", "CoilDrv", "CoilDrv"},
        {"MX\xB2 Micro-channel", "Corvex", "Corvex"},
        {"Total Area", "TotArea", "TotArea"},
        {"Plates", "Plates", "Plates"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        Dialog d;
        d.Modify("Condenser 1");
        d.Choose(kExchangerTypeList, row.label);
        EXPECT_FALSE(d.form.IsShown(kDefinitionOkButton));  // a new type needs its dialog
        d.Temperatures("30", "40");
        std::string typeSeen;
        d.dialogs.edit = [&](CHeatExchanger& exchanger) {
            typeSeen = exchanger.FindStringVariable("ExchangerType")->value;
        };
        d.logic.OnHeData();
        ASSERT_EQ(d.dialogs.calls.size(), 1u);
        EXPECT_EQ(d.dialogs.calls[0].dialog, row.dialog);
        EXPECT_EQ(d.dialogs.calls[0].sizes, std::string(row.key) == "Coil" ? 3u : 0u);
        EXPECT_EQ(typeSeen, row.key);
        EXPECT_EQ(d.exchanger.FindStringVariable("ExchangerType")->value, "ConstTemp");  // restored
        d.Choose(kExchangerTypeList, "Constant Evap/Cond Temperature");
        EXPECT_TRUE(d.form.IsShown(kDefinitionOkButton));
    }
}

// A type chosen is the change to that type: the type dialog gets the
// values the change of the table row's kind makes, every type's values
// moved away from their defaults before (those the definition's edits show
// are its own).
TEST(HeatExchangerLogicTest, AChosenTypeIsTheChangeOfItsKind) {
    for (const components::ExchangerTypeRow& type : components::ExchangerTypeTable()) {
        if (std::string(type.key) == components::kConstTemp)
            continue;  // the type the exchanger has
        SCOPED_TRACE(type.label);
        Dialog d;
        d.Modify("Condenser 1");
        std::set<const framework::CVariable*> shown;
        for (const forms::FormControl& control : kHeatExchangerForm.controls)
            if (control.id != 0)
                shown.insert(d.form.BoundVariable(control.id));
        for (framework::CRealVariable* variable : d.exchanger.realVariables)
            if (shown.count(variable) == 0)
                variable->value = variable->value * 1.5 + 0.25;
        CHeatExchanger expected("Condenser 1");
        expected.CopyFrom(d.exchanger);
        expected.ChangeExchangerType(type.kind);
        d.Choose(kExchangerTypeList, type.label);
        d.Temperatures("30", "40");
        std::vector<std::string> differing;
        d.dialogs.edit = [&](CHeatExchanger& seen) {
            for (const framework::CRealVariable* variable : seen.realVariables)
                if (shown.count(d.exchanger.FindRealVariable(variable->key)) == 0 &&
                    variable->value != expected.FindRealVariable(variable->key)->value)
                    differing.push_back(variable->key);
        };
        d.logic.OnHeData();
        ASSERT_EQ(d.dialogs.calls.size(), 1u);
        EXPECT_EQ(differing, std::vector<std::string>{});
    }
}

TEST(HeatExchangerLogicTest, AFailedCheckAfterATypeChangeKeepsTheTypesData) {
    Dialog d;
    CHeatExchanger& member = *d.list.Find("Condenser 1");
    member.FindRealVariable("CTTemperature")->value = 330;
    member.FindRealVariable("CTPressureDrop")->value = 1234;
    d.Modify("Condenser 1");
    d.Choose(kExchangerTypeList, "Coil");
    d.Choose(kExchangerTypeList, "Constant Evap/Cond Temperature");
    d.Choose(kExchangerTypeList, "Coil");
    const std::string before = ExchangerRecord(d.exchanger);
    d.form.TypeForgettingShown(kExchangerTitleEdit, "");
    EXPECT_FALSE(d.logic.OnHeData());
    EXPECT_EQ(d.Texts(), std::vector<std::string>{k5200});
    EXPECT_EQ(ExchangerRecord(d.exchanger), before);
    EXPECT_DOUBLE_EQ(d.exchanger.FindRealVariable("CTTemperature")->value, 330);
}

TEST(HeatExchangerLogicTest, ParametricStudiesLockTheVariedInputsOfTheCurrentExchanger) {
    struct Row {
        const char* varied;
        bool current;
        bool flow;
        std::vector<int> disabled;
    };
    const std::vector<int> inputs = {kExchangerTypeList,
                                     kSecInletTemperatureEdit,
                                     kSecPressureEdit,
                                     kOutletTemperatureOption,
                                     kSecOutletTemperatureEdit,
                                     kFlowOption,
                                     kFlowKindList,
                                     kSecFlowEdit,
                                     kRelativeHumidityOption,
                                     kHumidityEdit,
                                     kWetBulbOption,
                                     kWetBulbEdit};
    const Row rows[] = {
        {"SecFluidInletTemperature",
         true,
         false,
         {kSecFlowEdit, kFlowKindList, kWetBulbEdit, kSecInletTemperatureEdit}},
        {"SecFluidPressure", true, false, {kSecFlowEdit, kFlowKindList, kWetBulbEdit, kSecPressureEdit}},
        {"SecFluidOutletTemperature",
         true,
         false,
         {kSecFlowEdit, kFlowKindList, kWetBulbEdit, kOutletTemperatureOption, kSecOutletTemperatureEdit,
          kFlowOption}},
        {"SecFluidInletFlow",
         true,
         true,
         {kSecOutletTemperatureEdit, kWetBulbEdit, kOutletTemperatureOption, kFlowOption, kFlowKindList,
          kSecFlowEdit, kExchangerTypeList}},
        {"SecFluidHumidity",
         true,
         false,
         {kSecFlowEdit, kFlowKindList, kWetBulbEdit, kExchangerTypeList, kRelativeHumidityOption, kHumidityEdit,
          kWetBulbOption}},
        {"CTTemperature", true, false, {kSecFlowEdit, kFlowKindList, kWetBulbEdit, kExchangerTypeList}},
        {"CTTemperature", false, false, {kSecFlowEdit, kFlowKindList, kWetBulbEdit}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.varied) + (row.current ? " current" : " not current"));
        Dialog d;
        CHeatExchanger& member = *d.list.Find("Condenser 1");
        member.FindIntegerVariable("OutletFlow")->value = row.flow ? 1 : 0;
        framework::CVariable* variable = forms::FindVariable(member, row.varied);
        ASSERT_NE(variable, nullptr);
        variable->varied = true;
        if (!row.current)
            d.condenser = "Condenser 2";
        d.Modify("Condenser 1", true);
        std::vector<int> expected;
        for (int id : inputs)
            if (std::find(row.disabled.begin(), row.disabled.end(), id) == row.disabled.end())
                expected.push_back(id);
        EXPECT_EQ(d.form.EnabledOf(inputs), expected);
        // A choice applies the options again: the locks hold.
        d.form.Choose({kSecondaryFluidList, d.form.ListIndex(kSecondaryFluidList)});
        EXPECT_EQ(d.form.EnabledOf(inputs), expected);
    }
}

TEST(HeatExchangerLogicTest, ChoosingABrineAsksForItsData) {
    Dialog d;
    d.exchanger.FindRealVariable("SFConcentration")->value = 0.25;
    d.exchanger.FindIntegerVariable("SFTempConc")->value = 1;
    d.Define();
    EXPECT_FALSE(d.form.IsEnabled(kFluidDataButton));
    d.dialogs.fluidResult = 1;
    d.dialogs.fluidAnswer = {30, -10, 0};  // percent, °C, the temperature given
    d.Choose(kSecondaryFluidList, "Glycerol/Water");
    ASSERT_EQ(d.dialogs.calls.size(), 1u);
    EXPECT_EQ(d.dialogs.calls[0].dialog, "FluidData Glycerol/Water");
    EXPECT_EQ(d.dialogs.fluidShown, (std::vector<double>{25, 0, 1}));  // display units: % and °C
    EXPECT_TRUE(d.form.IsEnabled(kFluidDataButton));
    EXPECT_EQ(d.exchanger.FindStringVariable("SecondaryFluid")->value, "Glycerol/Water");
    EXPECT_DOUBLE_EQ(d.exchanger.FindRealVariable("SFConcentration")->value, 0.30);
    EXPECT_DOUBLE_EQ(d.exchanger.FindRealVariable("SFFreezingTemperature")->value, 263.15);
    EXPECT_EQ(d.exchanger.FindIntegerVariable("SFTempConc")->value, 0);
    EXPECT_FALSE(d.form.IsShown(kHumidityEdit));

    // "&Fluid Data" stores only the value the accepted dialog says is given.
    d.dialogs.fluidAnswer = {40, -20, 1};
    d.logic.OnFluidData();
    EXPECT_DOUBLE_EQ(d.exchanger.FindRealVariable("SFConcentration")->value, 0.40);
    EXPECT_DOUBLE_EQ(d.exchanger.FindRealVariable("SFFreezingTemperature")->value, 263.15);
    EXPECT_EQ(d.exchanger.FindIntegerVariable("SFTempConc")->value, 1);
    d.dialogs.fluidResult = 2;
    d.dialogs.fluidAnswer = {50, -30, 0};
    d.logic.OnFluidData();
    EXPECT_DOUBLE_EQ(d.exchanger.FindRealVariable("SFConcentration")->value, 0.40);
    EXPECT_EQ(d.exchanger.FindIntegerVariable("SFTempConc")->value, 1);
    EXPECT_EQ(d.dialogs.calls.size(), 3u);
}

TEST(HeatExchangerLogicTest, ABrineBeforeTheFirstShowOnlyEnablesFluidData) {
    Dialog d;
    d.exchanger.FindStringVariable("SecondaryFluid")->value = "Glycerol/Water";
    d.Define();
    EXPECT_EQ(d.form.Text(kSecondaryFluidList), "Glycerol/Water");
    EXPECT_TRUE(d.form.IsEnabled(kFluidDataButton));
    EXPECT_TRUE(d.dialogs.calls.empty());
}

// A brine chosen and its composition dialog left by Escape: no brine
// without a composition the engineer gave, so the fluid shown before comes
// back and the exchanger is as it was, byte for byte; so after "&Fluid
// Data" left by Escape. The dialog is the program's (a first brine shows
// the middles of its ranges), or one that wrote into its values before its
// Escape: only its Ok reaches the exchanger.
TEST(HeatExchangerLogicTest, ABrineWhoseDataIsNotGivenLeavesTheExchangerAsItWas) {
    using namespace exchangers::secondary_fluid_form;
    const auto programs = [](const framework::CComponent& fluid, double& concentration, double& freezing,
                             int& given) {
        forms::testing::MemoryFormWindow form(kSecondaryFluidForm);
        SecondaryFluidLogic logic(form);
        logic.OnInitDialog(fluid, &concentration, &freezing, &given);
        form.Choose({kFixConcentrationOption});
        form.TypeKeepingShown(kConcentrationEdit, "20");
        form.Cancel();
        return forms::kIdCancel;
    };
    const auto writing = [](const framework::CComponent&, double& concentration, double& freezing, int& given) {
        concentration = 36;
        freezing = -25;
        given = 1;
        return forms::kIdCancel;
    };
    struct Row {
        const char* before;  // the fluid stored and shown
        int choice;          // SFTempConc stored
        bool programs;
    };
    const Row rows[] = {{"Air", -1, true},  {"Water", 0, true},  {"Ethylen Glycol/Water", 1, true},
                        {"Air", -1, false}, {"Water", 1, false}, {"Ethylen Glycol/Water", 0, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.before) + " " + std::to_string(row.choice) +
                     (row.programs ? " program's" : " writing"));
        Dialog d;
        d.exchanger.FindStringVariable("SecondaryFluid")->value = row.before;
        d.exchanger.FindIntegerVariable("SFTempConc")->value = row.choice;
        d.Define();
        const std::string before = ExchangerRecord(d.exchanger);
        d.dialogs.fluidDialog = row.programs ? std::function(programs) : std::function(writing);
        d.Choose(kSecondaryFluidList, "Propylen Glycol/Water");
        ASSERT_EQ(d.dialogs.calls.size(), 1u);
        EXPECT_EQ(ExchangerRecord(d.exchanger), before);
        EXPECT_EQ(d.form.Text(kSecondaryFluidList), row.before);
        const bool brine = std::string(row.before).find('/') != std::string::npos;
        EXPECT_EQ(d.form.IsEnabled(kFluidDataButton), brine);
        EXPECT_EQ(d.form.IsShown(kHumidityEdit), std::string(row.before) == "Air");
        if (!brine)
            continue;
        d.logic.OnFluidData();
        EXPECT_EQ(d.dialogs.calls.size(), 2u);
        EXPECT_EQ(ExchangerRecord(d.exchanger), before);
    }
}

TEST(HeatExchangerLogicTest, DeleteAsksWhatProtectsTheCycle) {
    struct Row {
        const char* name;
        bool parametric;
        bool varied;        // one of its active variables
        const char* title;  // typed before Delete
        std::vector<int> answers;
        std::vector<std::string> boxes;
        bool deleted;
    };
    const int yes = framework::kIdYes, no = framework::kIdNo;
    const Row rows[] = {
        {"Condenser 1", false, false, "Condenser 1", {yes, yes}, {kDeleteQuestion, kLastCondenser}, true},
        {"Condenser 1", false, false, "Condenser 1", {yes, no}, {kDeleteQuestion, kLastCondenser}, false},
        {"Condenser 1", false, false, "Condenser 1", {no}, {kDeleteQuestion}, false},
        {"Evaporator 1", false, false, "Evaporator 1", {yes, no}, {kDeleteQuestion, kLastEvaporator}, false},
        {"Condenser 2", false, false, "Condenser 2", {yes}, {kDeleteQuestion}, true},
        // The stored name is removed, not the typed title.
        {"Condenser 2", false, false, "Another", {yes}, {kDeleteQuestion}, true},
        {"Evaporator 1", true, true, "Evaporator 1", {}, {k5026}, false},
        {"Evaporator 1", true, false, "Evaporator 1", {no}, {kDeleteQuestion}, false},
        {"Evaporator 1", true, false, "Evaporator 1", {yes}, {kDeleteQuestion}, true},
        // Not the current one by the title (compared with case): no question.
        {"Evaporator 1", true, true, "EVAPORATOR 1", {}, {}, true},
        {"Condenser 2", true, true, "Condenser 2", {}, {}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + (row.parametric ? " parametric" : "") + " titled " + row.title);
        Dialog d;
        CHeatExchanger second("Condenser 2");
        second.FindIntegerVariable("Type")->value = 0;
        if (std::string(row.name) == "Condenser 2")
            d.list.AddCopy(second);
        d.list.Find(row.name)->FindRealVariable("SecFluidInletTemperature")->varied = row.varied;
        d.Modify(row.name, row.parametric);
        d.form.TypeForgettingShown(kExchangerTitleEdit, row.title);
        d.presenter.answers.assign(row.answers.begin(), row.answers.end());
        EXPECT_EQ(d.logic.OnDelete(), row.deleted);
        EXPECT_EQ(d.Texts(), row.boxes);
        EXPECT_EQ(d.list.Contains(row.name), !row.deleted);
    }
}

}  // namespace
}  // namespace exchangers
