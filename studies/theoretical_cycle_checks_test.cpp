// The checks before a theoretical-cycle calculation, on R22's limits from the
// real refrigerant database and the shipped unit systems.

#include "studies/theoretical_cycle_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "auxiliary/shared/unit_kinds.h"
#include "fluids/refrigerant.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "forms/form.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/unit_systems.h"
#include "platform/c_numbers.h"
#include "studies/theoretical_cycle.h"
#include "studies/theoretical_cycle_form.h"

namespace studies {
namespace {

using namespace studies::theoretical_cycle_form;

RefrigerantLimits R22Limits() {
    const fluids::CRefrigerant* r22 = fluids::testing::StagedRefrigerants().Find("R22");
    EXPECT_NE(r22, nullptr);
    if (r22 == nullptr)
        return {};
    return {r22->GetReal("TempCritica"), r22->GetReal("TempMinSaturacion"), r22->GetReal("TempSobreCalentado"),
            r22->GetReal("TempSubEnfriado")};
}

framework::CUnitSystems Units(int system) {
    framework::CUnitSystems units;
    units.Load(std::string(CALYX_DATA_DIR) + "/bin/conf/UnitSystem.bin");
    units.SetCurrentSystem(system);
    return units;
}

// A text whose value, read and converted to SI, is exactly `si`.
std::string ExactText(double si, int kind, const framework::CUnitSystems& units) {
    double shown = units.ToDisplay(si, kind);
    for (int step = 0; step < 64 && units.FromDisplay(shown, kind) != si; ++step)
        shown = std::nextafter(shown, units.FromDisplay(shown, kind) < si ? INFINITY : -INFINITY);
    EXPECT_EQ(units.FromDisplay(shown, kind), si);
    return platform::formatRoundTrip(shown);
}

// What the window shows when Calculate is chosen, as a test describes it.
struct TheoreticalCycleShown {
    std::map<int, std::string> texts;  // edit id -> its text, typed
    // Edit id -> what the program showed in it before its text was typed;
    // an edit without one stands for its text alone.
    std::map<int, forms::ShownText> shown;
    std::set<int> enabled;  // the enabled edits and lists; all others are disabled
    bool parametric = false;
    std::optional<RefrigerantLimits> refrigerant;
};

// The checks over the in-memory form showing `form`, its edits bound to the
// study's variables, in `units`.
TheoreticalCycleCheck Validate(CTheoreticalCycle& study, const TheoreticalCycleShown& form,
                               const framework::CUnitSystems& units) {
    framework::ScopedContext context{{.unitSystems = const_cast<framework::CUnitSystems*>(&units)}};
    forms::testing::MemoryFormWindow window(kTheoreticalCycleForm);
    // The rating edits are the conditions list's to bind (its "User
    // Defined" shows the study's values there).
    window.OpenOptions([&study](int, const char* key, forms::Binding) -> framework::CVariable* {
        return study.FindRealVariable(key);
    });
    for (const int id : forms::BoundValues(kTheoreticalCycleForm))
        if (window.BoundVariable(id) == nullptr)
            forms::BindValue(window, kTheoreticalCycleForm, id, study);
    for (const forms::FormControl& control : kTheoreticalCycleForm.controls)
        if (control.kind == forms::Kind::Value || control.kind == forms::Kind::List)
            window.SetEnabled(control.id, form.enabled.contains(control.id));
    for (const auto& [id, text] : form.texts) {
        if (const auto shown = form.shown.find(id); shown != form.shown.end()) {
            window.ShowNumber(id, shown->second);
            window.TypeKeepingShown(id, text);
        } else {
            window.TypeForgettingShown(id, text);
        }
    }
    window.SetChecked(kParametricBox, form.parametric);
    return ValidateTheoreticalCycle(study, window, form.refrigerant);
}

// The form of a new window in the International system: the default texts,
// the default options (additional superheat, fixed superheat, subcooling,
// cooling capacity) and their enabled controls.
TheoreticalCycleShown DefaultForm() {
    TheoreticalCycleShown form;
    form.texts = {{1035, "50.00"}, {1028, "0.00"},  {1846, "0.00"},  {1850, "0.00"},  {1069, "5.00"},
                  {1047, "0.00"},  {1829, "0.00"},  {1160, "5.00"},  {1077, "50.00"}, {1834, "0.00"},
                  {2084, "10.00"}, {2085, "10.00"}, {2086, "10.00"}, {2091, "10.00"}, {1896, "7.22"},
                  {1746, "54.44"}, {1335, "8.33"},  {1769, "11.11"}, {1336, "2.50"},  {1757, "800.00"},
                  {1884, "90.0"},  {1297, "80.0"},  {1902, "5.0"}};
    form.enabled = {1165, 1035, 1028, 1846, 1850, 1047, 1160, 1834, 2084, 1884, 1297, 1902};
    form.refrigerant = R22Limits();
    return form;
}

TEST(TheoreticalCycleChecksTest, FirstFailingCheckOfTheForm) {
    const framework::CUnitSystems si = Units(0);
    const RefrigerantLimits r22 = R22Limits();
    ASSERT_GT(r22.critical, 273.15);
    const std::string critical = ExactText(r22.critical, auxiliary::kUnitTemperature, si);
    const std::string aboveCritical =
        platform::formatRoundTrip(si.ToDisplay(r22.critical + 0.01, auxiliary::kUnitTemperature));
    // 5 K below the critical point, and a condenser drop of exactly the
    // distance left to it.
    const std::string nearCritical =
        platform::formatRoundTrip(si.ToDisplay(r22.critical - 5.0, auxiliary::kUnitTemperature));
    const std::string dropToCritical = platform::formatRoundTrip(
        r22.critical - si.FromDisplay(platform::parseDouble(nearCritical), auxiliary::kUnitTemperature));

    struct Row {
        const char* what;
        std::map<int, std::string> texts;
        std::set<int> enable;
        std::set<int> disable;
        bool parametric = false;
        bool noRefrigerant = false;
        int check;  // 0: all pass
        int code;
        int focus;
        CheckMessage kind;
    };
    const Row rows[] = {
        {"defaults", {}, {}, {}, false, false, 0, 0, 0, CheckMessage::None},
        {"equal temperatures", {{1028, "50"}}, {}, {}, false, false, 6, 4005, 1028, CheckMessage::Error},
        {"condensation at the critical point passes",
         {{1035, critical}, {1846, "-5"}},
         {},
         {},
         false,
         false,
         0,
         0,
         0,
         CheckMessage::None},
        {"condensation 0.01 K above the critical point",
         {{1035, aboveCritical}},
         {},
         {},
         false,
         false,
         2,
         4001,
         1035,
         CheckMessage::Limit},
        {"condenser drop equal to the distance to the critical point",
         {{1035, nearCritical}, {1846, dropToCritical}},
         {},
         {},
         false,
         false,
         8,
         4006,
         1846,
         CheckMessage::Limit},
        // Disabled by the default options: their values are never compared.
        {"unused edits are not compared",
         {{1069, "-150"}, {1829, "500"}, {1077, "-200"}, {2085, "0"}, {2091, "0"}},
         {},
         {},
         false,
         false,
         0,
         0,
         0,
         CheckMessage::None},
        {"fixed superheat beyond the data range",
         {{1160, "1000"}},
         {},
         {},
         false,
         false,
         17,
         4012,
         1160,
         CheckMessage::Limit},
        {"additional superheat beyond the data range",
         {{1047, "1000"}},
         {},
         {},
         false,
         false,
         24,
         4016,
         1047,
         CheckMessage::Limit},
        {"subcooling beyond the data range",
         {{1834, "1000"}},
         {},
         {},
         false,
         false,
         29,
         4018,
         1834,
         CheckMessage::Limit},
        // A varied condensation temperature is locked: checks on it are skipped.
        {"varied condensation temperature",
         {{1035, "500"}, {1028, "60"}, {1834, "1000"}, {1077, "-200"}},
         {},
         {1035},
         true,
         false,
         0,
         0,
         0,
         CheckMessage::None},
        {"heating capacity 0", {{2085, "0"}}, {2085, 2083}, {2084}, false, false, 30, 0, 2085, CheckMessage::Range},
        {"inlet below the fixed evaporator outlet",
         {{1069, "5"}, {1829, "6"}},
         {1069, 1829},
         {1047, 1160},
         false,
         false,
         20,
         4017,
         1069,
         CheckMessage::Limit},
        {"refrigerant not in the database", {}, {}, {}, false, true, 2, 5301, 1165, CheckMessage::Error},
        {"varied refrigerant not in the database", {}, {}, {1165}, true, true, 0, 0, 0, CheckMessage::None},
    };

    CTheoreticalCycle study;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TheoreticalCycleShown form = DefaultForm();
        for (const auto& [id, text] : row.texts)
            form.texts[id] = text;
        form.enabled.insert(row.enable.begin(), row.enable.end());
        for (int id : row.disable)
            form.enabled.erase(id);
        form.parametric = row.parametric;
        if (row.noRefrigerant)
            form.refrigerant.reset();
        const TheoreticalCycleCheck result = Validate(study, form, si);
        EXPECT_EQ(result.check, row.check) << result.text;
        EXPECT_EQ(result.code, row.code);
        EXPECT_EQ(result.focus, row.focus);
        EXPECT_EQ(result.kind, row.kind);
        EXPECT_EQ(result.passed(), row.check == 0);
        EXPECT_EQ(result.text.empty(), row.check == 0);
    }
}

// The limit message carries its value converted to the current unit system.
TEST(TheoreticalCycleChecksTest, LimitMessageInTheCurrentUnit) {
    struct Row {
        int system;
        const char* inlet;
        const char* outlet;
        const char* text;
    };
    const Row rows[] = {
        {0, "5", "6",
         "Inlet Compressor Temperature should be great than 6.00 \xB0"
         "C."},
        {1, "41", "42.8",
         "Inlet Compressor Temperature should be great than 42.80 \xB0"
         "F."},
    };
    CTheoreticalCycle study;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.system);
        const framework::CUnitSystems units = Units(row.system);
        TheoreticalCycleShown form = DefaultForm();
        form.texts[1035] = platform::formatRoundTrip(units.ToDisplay(323.15, auxiliary::kUnitTemperature));
        form.texts[1028] = platform::formatRoundTrip(units.ToDisplay(273.15, auxiliary::kUnitTemperature));
        form.texts[1069] = row.inlet;
        form.texts[1829] = row.outlet;
        form.enabled.insert({1069, 1829});
        form.enabled.erase(1047);
        form.enabled.erase(1160);
        const TheoreticalCycleCheck result = Validate(study, form, units);
        EXPECT_EQ(result.check, 20);
        EXPECT_NEAR(result.value, 279.15, 1e-9);
        EXPECT_EQ(result.unitKind, auxiliary::kUnitTemperature);
        EXPECT_EQ(result.text, row.text);
    }
}

// The range check reads the text typed over the one shown whole (per cent
// for the compressor efficiency, whose limits are 0 and 1): a text that is
// no number, an emptied field included, is refused with the message quoting
// it.
TEST(TheoreticalCycleChecksTest, RangeChecksReadTheTextWhole) {
    CTheoreticalCycle study;
    const framework::CUnitSystems si = Units(0);
    struct Row {
        const char* text;
        int check;
        const char* message;  // a part of it
    };
    const Row rows[] = {{"95 x", 30, "\"95 x\""}, {"abc", 30, "\"abc\""}, {"100.5", 30, "100"}, {"50", 0, ""},
                        {"9.5E1", 0, ""},         {"", 30, "\"\""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        TheoreticalCycleShown form = DefaultForm();
        form.shown[1297] = {"80.0", 0.8};  // as the window opened
        form.texts[1297] = row.text;
        const TheoreticalCycleCheck result = Validate(study, form, si);
        EXPECT_EQ(result.check, row.check) << result.text;
        EXPECT_EQ(result.focus, row.check != 0 ? 1297 : 0);
        EXPECT_NE(result.text.find(row.message), std::string::npos) << result.text;
    }
}

// A value left as shown is checked as the value it was shown from, the one
// the store keeps, not as its rounded text: an efficiency of 1.0000004
// shown "100.0" lies above its limit of 1; a condensation of 20.004 °C and
// an evaporation of 20.001 °C, both shown "20.00", are in order.
TEST(TheoreticalCycleChecksTest, ValuesLeftAsShownAreCheckedAsStored) {
    CTheoreticalCycle study;
    const framework::CUnitSystems si = Units(0);
    struct Row {
        const char* what;
        std::map<int, forms::ShownText> shown;
        int check;
    };
    const Row rows[] = {
        {"efficiency above 1", {{1297, {"100.0", 1.0000004}}}, 30},
        {"condensation above evaporation", {{1035, {"20.00", 293.154}}, {1028, {"20.00", 293.151}}}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TheoreticalCycleShown form = DefaultForm();
        for (const auto& [id, shown] : row.shown) {
            form.texts[id] = shown.text;
            form.shown[id] = shown;
        }
        EXPECT_EQ(Validate(study, form, si).check, row.check);
    }
}

}  // namespace
}  // namespace studies
