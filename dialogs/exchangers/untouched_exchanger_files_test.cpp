// An exchanger file of each kind opened in its dialog and saved with nothing
// typed keeps every byte, in the International and the Imperial system: its
// values carry more digits than the edits show, and a text left as shown
// stands for the exact value it was shown from. (The finned coil's file has
// its own test beside its dialog's.)
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "components/correlations_database.h"
#include "components/exchanger_types.h"
#include "components/heat_exchanger.h"
#include "dialogs/exchangers/coil_dravel_form.h"
#include "dialogs/exchangers/coil_dravel_logic.h"
#include "dialogs/exchangers/constant_temp_form.h"
#include "dialogs/exchangers/constant_temp_logic.h"
#include "dialogs/exchangers/corvex_form.h"
#include "dialogs/exchangers/corvex_logic.h"
#include "dialogs/exchangers/exchanger_type_entry.h"
#include "dialogs/exchangers/heat_exchanger_test_support.h"
#include "dialogs/exchangers/plates_form.h"
#include "dialogs/exchangers/plates_logic.h"
#include "dialogs/exchangers/tot_area_exchanger_form.h"
#include "dialogs/exchangers/tot_area_exchanger_logic.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/list_variable.h"
#include "framework/named_variable.h"
#include "framework/recording_presenter.h"
#include "framework/testing/file_writes.h"
#include "numcore/spline_library.h"
#include "testing/scoped_value.h"
#include "testing/temp_folder.h"

namespace exchangers {
namespace {

namespace fs = std::filesystem;

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The nested dialogs are not opened: nothing is typed.
struct NoCorvexDialogs : CorvexDialogs {
    void FirstRowCircuiting(components::CHeatExchanger&) override {}
    void ShowPicture(int) override {}
};
struct NoPlatesDialogs : PlatesDialogs {
    int PressureLosses(components::CHeatExchanger&, int, int) override { return forms::kIdCancel; }
    int Correlations(components::CHeatExchanger&) override { return forms::kIdCancel; }
};

// Opens the exchanger in its dialog and presses OK; whether it closed.
using OpenAndOk = std::function<bool(ExchangerTypeEntry&)>;

bool ConstantTemperature(ExchangerTypeEntry& entry) {
    forms::testing::MemoryFormWindow form{constant_temp_form::kConstantTempForm};
    ConstantTempLogic logic{form, entry};
    logic.OnInitDialog();
    return logic.OnOk();
}

bool TotalArea(ExchangerTypeEntry& entry) {
    forms::testing::MemoryFormWindow form{tot_area_exchanger_form::kTotAreaExchangerForm};
    TotAreaExchangerLogic logic{form, entry, [](const charts::GraphPlot&) {}};
    if (!logic.LoadLibrary())
        return false;
    logic.OnInitDialog();
    return logic.OnOk();
}

bool Corvex(ExchangerTypeEntry& entry) {
    forms::testing::MemoryFormWindow form{corvex_form::kCorvexForm};
    NoCorvexDialogs dialogs;
    CorvexLogic logic{form, entry, dialogs};
    logic.OnInitDialog();
    return logic.OnOk();
}

bool Plates(ExchangerTypeEntry& entry) {
    forms::testing::MemoryFormWindow form{plates_form::kPlatesForm};
    NoPlatesDialogs dialogs;
    PlatesLogic logic{form, entry, dialogs};
    logic.OnInitDialog();
    return logic.OnOkButton();
}

bool DravelCoil(ExchangerTypeEntry& entry) {
    forms::testing::MemoryFormWindow form{coil_dravel_form::kCoilDravelForm};
    CoilDravelLogic logic{form, entry};
    logic.OnInitDialog();
    return logic.OnOkCommand();
}

struct Row {
    const char* name;
    int kind;  // as ChangeExchangerType takes it
    OpenAndOk openAndOk;
    // Values the dialog does not take from an edit but sets from a catalogue
    // or a rule (a pattern's spacings and the core it gives, a core depth's
    // dimensions, a width from the tube count, a length from the finned
    // length): the dialog writes its own.
    std::vector<std::string> derived;
    // What the file holds besides the type's defaults.
    std::function<void(components::CHeatExchanger&)> setUp = {};
    // Whether the file may be opened in the other system. Not yet for the
    // kinds whose core sizes the dialog computes from the rounded texts of
    // spacings and lengths and stores as shown: there the other system's
    // rounding changes them.
    bool otherSystem = true;
};

// A total-area exchanger's U correlation: the option, by points (0) or by
// polynomial (1), and its lists.
std::function<void(components::CHeatExchanger&)> Correlation(
    const char* option, int correlation, int points, int degree,
    std::vector<std::pair<const char*, std::vector<double>>> lists) {
    return [=](components::CHeatExchanger& exchanger) {
        exchanger.FindStringVariable("TAOptionCorrelation")->value = option;
        exchanger.FindIntegerVariable("TACorrelation")->value = correlation;
        exchanger.FindIntegerVariable("TANPoints")->value = points;
        exchanger.FindIntegerVariable("TANDegree")->value = degree;
        for (framework::CRealArrayVariable* list : exchanger.ListsInArchiveOrder())
            for (const auto& [key, values] : lists)
                if (list->GetKey() == key)
                    list->SetValues(values);
    };
}

std::map<std::string, double> RealValues(const components::CHeatExchanger& exchanger) {
    std::map<std::string, double> values;
    for (const framework::CRealVariable* variable : exchanger.realVariables)
        values[variable->key] = variable->value;
    return values;
}

std::map<std::string, std::vector<double>> ListValues(const components::CHeatExchanger& exchanger) {
    std::map<std::string, std::vector<double>> values;
    for (framework::CRealArrayVariable* list : exchanger.ListsInArchiveOrder())
        list->GetValues(values[list->GetKey()]);
    return values;
}

// Opens the exchanger in its dialog, as the study windows do (hint 2, no
// parametric values), and presses OK with nothing typed.
void OpenAndPressOk(const Row& row, components::CHeatExchanger& exchanger,
                    const framework::testing::RecordingPresenter& presenter) {
    std::string evaporator, condenser;
    ExchangerTypeEntry entry;
    entry.Enter(&exchanger, 2, &evaporator, &condenser, false);
    const bool closed = row.openAndOk(entry);
    std::vector<std::string> boxes;
    for (const auto& box : presenter.boxes)
        boxes.push_back(box.text);
    ASSERT_TRUE(closed) << ::testing::PrintToString(boxes);
}

// Every exchanger type has its rows here but the generic coil, whose file has
// its own test beside its dialog's (coil_logic_test.cpp).
constexpr int kGenericCoil = 1;

const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {"constant temperature", 6, ConstantTemperature, {}},
        {"total area, U by heat-flux points",
         2,
         TotalArea,
         {},
         Correlation("UHeatFlux", 0, 3, 0,
                     {{"TAHeatFluxPoints", {1000.123456, 2500.987654, 4000.5}},
                      {"TUAHeatFluxPoints", {600.123456, 720.987654, 805.5}}})},
        {"total area, U by heat-flux polynomial",
         2,
         TotalArea,
         {},
         Correlation("UHeatFlux", 1, 3, 2, {{"TAHeatFluxDegree", {600.123456, 0.1, -2.5e-6}}})},
        {"total area, constant U",
         2,
         TotalArea,
         {},
         Correlation("Constant", 0, 3, 4, {{"TAConstantDegree", {1800.123456}}})},
        {"micro-channel",
         3,
         Corvex,
         {"CorvexCoreDepthValue", "CorvexHeaderOD", "CorvexHeaderID", "CorvexTubeMajor", "CorvexFinDepth",
          "CorvexCoreWidth", "CorvexCoreLength"},
         {},
         false},
        {"plates", 4, Plates, {}},
        {"round-tube plate-fin coil",
         5,
         DravelCoil,
         {"CoilDravelVertSpacing", "CoilDravelHorzSpacing", "CoilDravelCoreHeight", "CoilDravelCoreDepth"},
         {},
         false},
    };
    return rows;
}

// The type a row's kind makes of an exchanger.
std::string TypeOfKind(int kind) {
    components::CHeatExchanger exchanger{"HE1"};
    exchanger.ChangeExchangerType(kind);
    return exchanger.FindStringVariable("ExchangerType")->value;
}

TEST(UntouchedExchangerFilesTest, EveryExchangerTypeHasItsRows) {
    framework::CUnitSystems units = testing::StagedUnitSystem(0);
    framework::ScopedContext context{{.unitSystems = &units}};
    std::set<std::string> covered = {TypeOfKind(kGenericCoil)};
    for (const Row& row : Rows())
        covered.insert(TypeOfKind(row.kind));
    std::set<std::string> types;
    for (const components::ExchangerTypeRow& type : components::ExchangerTypeTable())
        types.insert(type.key);
    EXPECT_EQ(covered, types);
}

TEST(UntouchedExchangerFilesTest, OpenAndOkWithNothingTypedKeepsEveryByte) {
    calyx::testing::TempFolder folder{"exchanger_files"};
    fs::create_symlink(fs::path(CALYX_DATA_DIR) / "bin" / numcore::kSplineLibraryFile,
                       folder.path() / numcore::kSplineLibraryFile);
    folder.Enter();
    calyx::testing::ScopedValue<std::unique_ptr<components::CCorrelationsDatabase>> correlations{
        components::theCorrelationsDatabase,
        std::make_unique<components::CCorrelationsDatabase>(fs::path(CALYX_DATA_DIR) / "bin" / "correlations.cor")};
    for (const Row& row : Rows()) {
        for (const int writtenIn : {0, 1}) {
            SCOPED_TRACE(std::string(row.name) + (writtenIn == 0 ? ", written in SI" : ", written in Imperial"));
            // The file as the dialog writes it, its values with more digits
            // than the edits show.
            std::string written;
            {
                framework::testing::RecordingPresenter presenter{false};
                framework::CUnitSystems units = testing::StagedUnitSystem(writtenIn);
                framework::ScopedContext context{{.unitSystems = &units, .presenter = &presenter}};
                components::CHeatExchanger exchanger{"HE1"};
                exchanger.ChangeExchangerType(row.kind);
                if (row.setUp)
                    row.setUp(exchanger);
                for (framework::CRealVariable* variable : exchanger.realVariables)
                    variable->value -= variable->value * 1.234567e-7;
                for (framework::CRealArrayVariable* list : exchanger.ListsInArchiveOrder()) {
                    std::vector<double> values;
                    list->GetValues(values);
                    for (double& value : values)
                        value -= value * 1.234567e-7;
                    list->SetValues(values);
                }
                components::theCorrelationsDatabase->InitSelectionsIfUnset(exchanger);
                const std::map<std::string, double> entered = RealValues(exchanger);
                const std::map<std::string, std::vector<double>> enteredLists = ListValues(exchanger);
                OpenAndPressOk(row, exchanger, presenter);
                for (const auto& [key, value] : RealValues(exchanger)) {
                    if (std::find(row.derived.begin(), row.derived.end(), key) == row.derived.end()) {
                        EXPECT_EQ(value, entered.at(key)) << key << " as entered";
                    }
                }
                EXPECT_EQ(ListValues(exchanger), enteredLists);
                ASSERT_EQ(framework::testing::SaveFileOf(exchanger, "HE1.exc"), 0);
                written = FileBytes("HE1.exc");
            }
            // Opened in either system, OK with nothing typed, saved: the same
            // bytes.
            for (const int system : {0, 1}) {
                if (system != writtenIn && !row.otherSystem)
                    continue;
                SCOPED_TRACE(system == 0 ? "opened in SI" : "opened in Imperial");
                framework::testing::RecordingPresenter presenter{false};
                framework::CUnitSystems units = testing::StagedUnitSystem(system);
                framework::ScopedContext context{{.unitSystems = &units, .presenter = &presenter}};
                {
                    std::ofstream out("HE1.exc", std::ios::binary | std::ios::trunc);
                    out << written;
                }
                components::CHeatExchanger opened{"HE1"};
                ASSERT_EQ(opened.LoadFromFile("HE1.exc"), 0);
                const std::map<std::string, double> loaded = RealValues(opened);
                OpenAndPressOk(row, opened, presenter);
                for (const auto& [key, value] : RealValues(opened))
                    EXPECT_EQ(value, loaded.at(key)) << key;
                ASSERT_EQ(framework::testing::SaveFileOf(opened, "HE1.exc"), 0);
                EXPECT_TRUE(FileBytes("HE1.exc") == written) << "the saved file differs";
            }
        }
    }
}

}  // namespace
}  // namespace exchangers
