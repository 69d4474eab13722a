/*
 * Tests the two property studies from their settings variables up to the real library. Most tests
 * put a study over a recording window and recording tables, type texts into the window's map, call
 * Calculate, and compare the boxes, the focus and the library calls with what is expected. The
 * library tests at the end run in a fresh folder, since the table and its lock are files of the
 * current folder. Limits and texts are derived from the test database where possible, so that they
 * follow its data.
 */
#include "fluids/property_study_logic.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

#include "fluids/testing/property_study.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/recording_presenter.h"
#include "framework/settings_files.h"
#include "platform/atomic_file.h"
#include "platform/c_numbers.h"
#include "platform/cp1252.h"
#include "platform/working_files_lock.h"

namespace fluids {
namespace {

using namespace fluids::testing;
using Box = BoxRecorder::Box;

// Stand for an open limit. lowest() is used because min() of a double is the smallest positive
// number.
constexpr double kLowest = std::numeric_limits<double>::lowest();
constexpr double kLargest = std::numeric_limits<double>::max();
// Split in two literals because C is also a hexadecimal digit: in one literal the escape would
// take it in. The byte B0 is the degree sign in cp1252, the encoding in which units and boxes are
// compared here.
const std::string kCelsiusText =
    "\xB0"
    "C";

// --- the two settings components -------------------------------------------

struct RealRow {
    // Expected state of one limited real variable before any refrigerant has moved its limits. The
    // values are SI, so 273.15 is 0 degC and 100000 is 100 kPa.
    std::string key;
    std::string label;
    double init;
    int unit;
    bool negative;
    bool parametricAndVaried;
    bool positive;  // minimum 0 exclusive (hard and soft); otherwise open
};

void ExpectReals(const framework::CComponent& c, const std::vector<RealRow>& rows) {
    // The count comes first, so a variable missing from the table is noticed too. Here ASSERT
    // leaves just this helper; the calling test goes on.
    ASSERT_EQ(c.realVariables.size(), rows.size());
    for (const RealRow& row : rows) {
        // The checks below are shared by every row, so the key is what tells which variable
        // failed.
        SCOPED_TRACE(row.key);
        const auto* v = dynamic_cast<const framework::CLimitedRealVariable*>(c.FindRealVariable(row.key));
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->label, row.label);
        EXPECT_EQ(v->value, row.init);
        EXPECT_EQ(v->defaultValue, row.init);
        EXPECT_EQ(v->unitKind, row.unit);
        EXPECT_TRUE(v->allowDecimals);
        EXPECT_EQ(v->allowNegative, row.negative);
        EXPECT_FALSE(v->freeText);
        EXPECT_EQ(v->parametric, row.parametricAndVaried);
        EXPECT_EQ(v->varied, row.parametricAndVaried);
        EXPECT_TRUE(v->hasLimits);
        // Exact comparison is right here, as the limits are set values and not results of
        // arithmetic.
        EXPECT_EQ(v->hardMin, row.positive ? 0.0 : kLowest);
        EXPECT_EQ(v->softMin, row.positive ? 0.0 : kLowest);
        EXPECT_EQ(v->minExclusive, row.positive);
        EXPECT_EQ(v->softMax, kLargest);
        EXPECT_EQ(v->hardMax, kLargest);
        EXPECT_FALSE(v->maxExclusive);
    }
}

// Both studies have this one text variable. Its default, R22, is what the windows select on
// opening.
void ExpectRefrigerantText(const framework::CComponent& c) {
    ASSERT_EQ(c.stringVariables.size(), 1u);
    const framework::CStringVariable* v = c.FindStringVariable("Refrigerant");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->label, "Refrigerant");
    EXPECT_EQ(v->value, "R22");
    EXPECT_EQ(v->unitKind, 0);
    EXPECT_TRUE(v->parametric);
    EXPECT_FALSE(v->varied);
    EXPECT_TRUE(v->freeText);
}

TEST(PropertyStudyDataTest, VariablesAsTheSettingsTablesGiveThem) {
    const CSaturationData saturation;
    EXPECT_EQ(saturation.GetName(), "Saturation Properties");
    // The pressures are open here although a refrigerant bounds them: ApplyRefrigerantLimits sets
    // the range once a window opens. The two steps alone start with a limit, 0 exclusive, which is
    // what later refuses a step of 0.
    ExpectReals(saturation, {
                                {"InitTemp", "Initial Temperature", 273.15, 1, true, false, false},
                                {"FinTemp", "Final Temperature", 273.15, 1, true, false, false},
                                {"StepTemp", "Step Size", 1.0, 48, false, false, true},
                                {"Temperatura", "", 273.15, 1, true, true, false},
                                {"InitPressure", "Initial Pressure", 100000, 3, false, false, false},
                                {"FinPressure", "Final Pressure", 100000, 3, false, false, false},
                                {"StepPressure", "Step Size", 100000, 3, false, false, true},
                                {"Pressure", "", 0, 3, true, true, false},
                            });
    ASSERT_EQ(saturation.integerVariables.size(), 1u);
    const framework::CIntegerVariable* series = saturation.FindIntegerVariable("TempPres");
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(series->label, "Temperature vs Pressure");
    EXPECT_EQ(series->value, 0);
    EXPECT_EQ(series->unitKind, 0);
    // One check for six flags, so a failure tells that one of them is set but not which.
    EXPECT_FALSE(series->parametric || series->varied || series->allowDecimals || series->allowNegative ||
                 series->freeText || series->hasLimits);
    ExpectRefrigerantText(saturation);

    const CSuperheatData superheat;
    EXPECT_EQ(superheat.GetName(), "Superheat Properties");
    ExpectReals(superheat, {
                               {"Pressure", "Pressure", 100000, 3, false, false, false},
                               {"InitTemp", "Initial Temperature", 273.15, 1, true, false, false},
                               {"FinTemp", "Final Temperature", 273.15, 1, true, false, false},
                               {"StepTemp", "Step Size", 1.0, 48, false, false, true},
                               {"Temperatura", "", 273.15, 1, true, true, false},
                           });
    // The superheated study has a single series, so there is no "TempPres" to choose one.
    EXPECT_TRUE(superheat.integerVariables.empty());
    ExpectRefrigerantText(superheat);
}

// --- the name buffer of the table exports -----------------------------------

TEST(PropertyTablesTest, NameBufferIsBlankPaddedTo80ThenZero) {
    // Gives a name and the 80 characters expected from it at the start of the buffer.
    struct Row {
        std::string name;
        std::string first80;
    };
    const std::string long85(85, 'x');
    // The rows cover a short name, an empty one, one that fits exactly and one that is cut. "R22"
    // has 3 characters, so 77 blanks fill it up to 80.
    const Row rows[] = {
        {"R22", "R22" + std::string(77, ' ')},
        {"", std::string(80, ' ')},
        {std::string(80, 'y'), std::string(80, 'y')},
        {long85, std::string(80, 'x')},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name.size());
        const NameBuffer buffer = MakeNameBuffer(row.name);
        EXPECT_EQ(std::string(buffer.data(), 80), row.first80);
        // 80 characters and 176 zeros make up the 256 of the buffer.
        EXPECT_EQ(std::string(buffer.data() + 80, 176), std::string(176, '\0'));
        // Reading stops at the first zero byte and keeps the blanks before it.
        EXPECT_EQ(ReturnedText(buffer), row.first80);
    }
    // Without any zero byte the end of the buffer has to stop the reading; otherwise it would run
    // past the array.
    NameBuffer full;
    full.fill('z');
    EXPECT_EQ(ReturnedText(full), std::string(256, 'z')) << "a text without zero byte ends with the buffer";
    NameBuffer message = MakeNameBuffer("abc");
    // Puts the zero over the "b", with "c" still behind it, to show that the first zero ends the
    // text even when more follows.
    message[1] = '\0';
    EXPECT_EQ(ReturnedText(message), "a");
}

// --- the logic over a recording window --------------------------------------

// Records each call and answers with a set result (a text of the library by
// default, so no results are read).
class RecordingTables : public PropertyTables {
public:
    // One record serves both exports, so the numbers shift: for "saturado" a, b and c are from, to
    // and step with d at 0; for "monofasicopt" they are pressure, from and to, with the step in d
    // and kind at 0.
    struct Call {
        std::string function;
        int kind;
        double a, b, c, d;
        std::string refrigerant;
    };
    std::optional<TableCallResult> Saturado(int kind, double from, double to, double step,
                                            const std::string& refrigerant) override {
        calls.push_back({"saturado", kind, from, to, step, 0, refrigerant});
        return answer();
    }
    std::optional<TableCallResult> Monofasicopt(double pressure, double from, double to, double step,
                                                const std::string& refrigerant) override {
        calls.push_back({"monofasicopt", 0, pressure, from, to, step, refrigerant});
        return answer();
    }
    // Code 7 is not 0, so Report shows the text and stops before any file is read. A test can
    // replace the function, also to do something to the files while the call is under way.
    std::function<std::optional<TableCallResult>()> answer = [] { return TableCallResult{7, "library text"}; };
    std::vector<Call> calls;
};

// The name has to exist in the test database, as the result is dereferenced even after the failed
// expectation.
const CRefrigerant& Refrigerant(const std::string& name) {
    const CRefrigerant* r = TestDatabase().Find(name);
    EXPECT_NE(r, nullptr) << name;
    return *r;
}

// Builds a number as the boxes show it, from the SI value, so the expected messages follow the
// database instead of repeating its figures.
std::string Display(double si, int unitKind, int decimals = 2) {
    return platform::formatFixed(TestUnits().ToDisplay(si, unitKind), decimals);
}

// The four bounds are given in ascending order, hard ones outside and soft ones inside, and
// compared exactly.
void ExpectRange(const framework::CComponent& c, const char* key, double hardMin, double softMin, double softMax,
                 double hardMax) {
    SCOPED_TRACE(key);
    const auto& v = dynamic_cast<const framework::CLimitedRealVariable&>(*c.FindRealVariable(key));
    EXPECT_EQ(v.hardMin, hardMin);
    EXPECT_EQ(v.softMin, softMin);
    EXPECT_EQ(v.softMax, softMax);
    EXPECT_EQ(v.hardMax, hardMax);
}

TEST(SaturationStudyTest, OpensOnR22InDatabaseOrderWithTheTemperatureSeries) {
    // Without refrigerants each later check would fail for a misleading reason, so this stops
    // first.
    ASSERT_FALSE(TestDatabase().GetRefrigerants().empty());
    StudyContext context;
    RecordingWindow window;
    RecordingTables tables;
    SaturationLogic study(TestDatabase(), window, tables);
    study.OnInitialUpdate();

    EXPECT_EQ(window.names, (std::vector<std::string>{"R113", "R134a", "R14", "R22", "b"}));
    // No text was typed: the default "R22" of the variable was matched against the list.
    EXPECT_EQ(window.RefrigerantText(), "R22");
    EXPECT_TRUE(window.checked[1110]);
    EXPECT_FALSE(window.checked[1116]);
    EXPECT_EQ(window.BoundKey(1003), "InitTemp");
    EXPECT_EQ(window.BoundKey(1005), "FinTemp");
    EXPECT_EQ(window.BoundKey(1007), "StepTemp");
    // The whole map is compared, so a text written to any other control would fail as well. The
    // step's label, 1019, is absent because the study does not write it.
    EXPECT_EQ(window.statics, (std::map<int, std::string>{{1010, "Initial Temperature"},
                                                          {1012, kCelsiusText},
                                                          {1015, "Final Temperature"},
                                                          {1017, kCelsiusText},
                                                          {1021, "K"}}));

    // R22's saturation range on the temperatures, its pressure range on the
    // pressures; the steps keep their own limits.
    const CRefrigerant& r22 = Refrigerant("R22");
    // Taken from the database in SI, which is how the limits are held; no conversion can blur the
    // comparison.
    const double tMin = r22.GetReal("TempMinSaturacion"), tMax = r22.GetReal("TempMaxSaturacion");
    const double pMin = r22.GetReal("PressureMin"), pMax = r22.GetReal("PressureMax");
    for (const char* key : {"InitTemp", "FinTemp", "Temperatura"})
        ExpectRange(study.Data(), key, tMin, tMin, tMax, tMax);
    for (const char* key : {"InitPressure", "FinPressure", "Pressure"})
        ExpectRange(study.Data(), key, pMin, pMin, pMax, pMax);
    // A refrigerant must not touch the steps: their 0 is still the lower bound and the upper one
    // is still open.
    ExpectRange(study.Data(), "StepTemp", 0, 0, kLargest, kLargest);
    ExpectRange(study.Data(), "StepPressure", 0, 0, kLargest, kLargest);
    EXPECT_TRUE(context.presenter.boxes.empty());
}

// The window has no file: closing it loses what was typed, so it asks
// first, No the default, and only while an edit holds a typed text (one the
// program did not show there) or a switch of the series keeps one in no
// edit, before a calculation of the series shown and after it.
TEST(SaturationStudyTest, ClosingAsksOnlyWhileATypedTextWouldBeLost) {
    // In the rows with a switch the text is typed first and then taken out of view by the other
    // series. The answer 0 belongs to the row in which nothing may be asked.
    const struct {
        const char* name;
        bool typed;
        bool switched;
        bool calculated;
        int answer;
        bool closes;
    } rows[] = {{"nothing typed", false, false, false, 0, true},
                {"typed, No", true, false, false, framework::kIdNo, false},
                {"typed, Yes", true, false, false, framework::kIdYes, true},
                {"kept by a switch", true, true, false, framework::kIdNo, false},
                {"kept by a switch, after Calculate", true, true, true, framework::kIdNo, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        StudyContext context;
        RecordingWindow window;
        RecordingTables tables;
        SaturationLogic study(TestDatabase(), window, tables);
        study.OnInitialUpdate();
        // A presenter of its own, because this test needs the recorded question and its default
        // button as well as the text. The inner scope puts it in place of the one that the context
        // brought.
        framework::testing::RecordingPresenter presenter{false};
        presenter.answer = row.answer;
        framework::ScopedContext scope{{.unitSystems = &TestUnits(), .presenter = &presenter}};
        // The text the program showed, typed again, is no input of the user's.
        window.texts[SaturationLogic::kInitialEdit] = window.shown[SaturationLogic::kInitialEdit].text;
        if (row.typed)
            window.texts[SaturationLogic::kFinalEdit] = "45";
        if (row.switched) {
            // From here on 45 is in no edit, so the question can come only from what the switch
            // kept.
            study.OnSeriesClicked(SaturationLogic::kPressureRadio);
            ASSERT_TRUE(presenter.boxes.empty());
            ASSERT_TRUE(window.texts.empty()) << "the edits show the pressures as the program showed them";
        }
        if (row.calculated) {
            // The pressures stand at their defaults, 100 to 100 kPa, which is one point and
            // passes. The library's text brings a box of its own, cleared below so that the
            // closing question is counted alone.
            study.OnCalculate();
            ASSERT_EQ(tables.calls.size(), 1u);
            presenter.boxes.clear();
        }
        EXPECT_EQ(study.ConfirmClose("Saturation1"), row.closes);
        // With nothing typed the window must close without a word, so even a question answered Yes
        // would be a failure.
        if (!row.typed) {
            EXPECT_TRUE(presenter.boxes.empty());
            continue;
        }
        // Exactly one box: a text kept by the switch and the edits in view share a single
        // question.
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_TRUE(presenter.boxes[0].question);
        EXPECT_TRUE(presenter.boxes[0].defaultNo);
        EXPECT_EQ(presenter.boxes[0].text, "Close Saturation1 and lose the inputs typed in it?");
    }
}

// A switch of the series stores nothing and judges nothing: a text that is
// no number goes with its series, without a box, and the other series shows
// its own values; chosen again, the series shows the text.
TEST(SaturationStudyTest, ASwitchOfTheSeriesNeitherStoresNorJudges) {
    StudyContext context;
    RecordingWindow window;
    RecordingTables tables;
    SaturationLogic study(TestDatabase(), window, tables);
    study.OnInitialUpdate();
    // Remembered so that the checks below can tell an untouched variable from one that the switch
    // stored.
    const double before = study.Data().FindRealVariable("FinTemp")->value;
    // Two decimal points make this no number, so judging it at the switch would bring up a box.
    window.texts[SaturationLogic::kFinalEdit] = "4.5.1";
    study.OnSeriesClicked(SaturationLogic::kPressureRadio);
    EXPECT_TRUE(context.presenter.boxes.empty());
    EXPECT_EQ(window.BoundKey(SaturationLogic::kFinalEdit), "FinPressure");
    EXPECT_EQ(window.EditText(SaturationLogic::kFinalEdit), "100.00") << "100 kPa, as the program shows it";
    EXPECT_EQ(study.Data().FindRealVariable("FinTemp")->value, before);
    // Back again: the edit must show the very characters typed, not the variable's value, which
    // has not changed.
    study.OnSeriesClicked(SaturationLogic::kTemperatureRadio);
    EXPECT_EQ(window.BoundKey(SaturationLogic::kFinalEdit), "FinTemp");
    EXPECT_EQ(window.EditText(SaturationLogic::kFinalEdit), "4.5.1");
    EXPECT_TRUE(context.presenter.boxes.empty());
}

TEST(SaturationStudyTest, TheRadiosRebindTheEditsAndShowTheirLabelsAndUnits) {
    StudyContext context;
    RecordingWindow window;
    RecordingTables tables;
    SaturationLogic study(TestDatabase(), window, tables);
    study.OnInitialUpdate();

    // The controls are given by number here: 1116 is the pressure radio and 1110 the temperature
    // radio; 1003, 1005 and 1007 are the initial, final and step edits.
    study.OnSeriesClicked(1116);
    EXPECT_FALSE(study.TemperatureSeries());
    EXPECT_TRUE(window.checked[1116]);
    EXPECT_FALSE(window.checked[1110]);
    EXPECT_EQ(window.BoundKey(1003), "InitPressure");
    EXPECT_EQ(window.BoundKey(1005), "FinPressure");
    EXPECT_EQ(window.BoundKey(1007), "StepPressure");
    // Compared as a whole again: labels and units are replaced in place, and no text of the
    // temperature series remains.
    EXPECT_EQ(
        window.statics,
        (std::map<int, std::string>{
            {1010, "Initial Pressure"}, {1012, "kPa"}, {1015, "Final Pressure"}, {1017, "kPa"}, {1021, "kPa"}}));

    study.OnSeriesClicked(1110);
    EXPECT_TRUE(window.checked[1110]);
    EXPECT_FALSE(window.checked[1116]);
    EXPECT_EQ(window.BoundKey(1003), "InitTemp");
    EXPECT_EQ(window.statics[1010], "Initial Temperature");
    // The step returns to K, not to degC, since it is a difference of temperatures.
    EXPECT_EQ(window.statics[1021], "K");

    // The series chosen is stored on Calculate.
    study.OnSeriesClicked(1116);
    // 100 to 500 kPa by 100 is four steps and passes every check, so the call below is reached.
    window.texts = {{1003, "100"}, {1005, "500"}, {1007, "100"}};
    study.OnCalculate();
    // A stored 1 goes out as kind 2, since the library counts the series from 1.
    EXPECT_EQ(study.Data().FindIntegerVariable("TempPres")->value, 1);
    ASSERT_EQ(tables.calls.size(), 1u);
    EXPECT_EQ(tables.calls[0].kind, 2);
}

// One Calculate of the saturation window on R22 with the texts typed, in
// display units of the International System (temperatures in degC, steps in
// K, pressures in kPa).
struct CalculateRow {
    // One row types three texts and lists what must follow: the boxes in the order shown, the
    // edits that took the focus, and whether the library was called. Each answer belongs to one
    // question, in order.
    const char* name;
    bool temperatureSeries;
    std::string initial, final, step;
    std::function<void(framework::CComponent&)> prepare;  // before Calculate
    std::deque<int> answers;
    std::vector<Box> boxes;
    std::vector<int> focus;
    bool called;
};

// The rows fix the order of the checks: a hard limit of any edit comes before a soft one, the
// limits before the order of the ends, and that before the number of steps.
TEST(SaturationStudyTest, CalculateChecksLimitsThenOrderThenSteps) {
    StudyContext context;
    const CRefrigerant& r22 = Refrigerant("R22");
    // The second argument is the unit kind, 1 for a temperature and 3 for a pressure; the decimals
    // stay at their default of two.
    const std::string tMin = Display(r22.GetReal("TempMinSaturacion"), 1);
    const std::string tMax = Display(r22.GetReal("TempMaxSaturacion"), 1);
    const std::string pMax = Display(r22.GetReal("PressureMax"), 3);
    // Soft limits inside R22's range, to be confirmed or refused.
    const auto softRange = [](framework::CComponent& c) {
        // Written straight to the fields, bypassing the setters. 253.15 K is -20 degC and 293.15 K
        // is 20 degC, so -30 and 25 lie outside the soft limits while still inside R22's hard
        // ones.
        dynamic_cast<framework::CLimitedRealVariable&>(*c.FindRealVariable("InitTemp")).softMin = 253.15;
        dynamic_cast<framework::CLimitedRealVariable&>(*c.FindRealVariable("FinTemp")).softMax = 293.15;
    };
    const std::string initSoft =
        "Initial Temperature should be greater than -20.00 " + kCelsiusText + ". Do you want to continue anyway?";
    const std::string finSoft =
        "Final Temperature should be lower than 20.00 " + kCelsiusText + ". Do you want to continue anyway?";
    const std::string tooMany = "It is not possible to calculate more than 50 cases.";
    // The limit of 50 is tried from both sides: 50 K by 1 K passes, 50 K by 0.99 K gives about
    // 50.5 and is refused, and 100 to 5200 kPa by 100 gives 51. The reversed pressures expect no
    // focus, unlike the reversed temperatures, because Validate moves it for the temperatures
    // alone.
    const std::vector<CalculateRow> rows = {
        {"250 to 300 K by 1 K: 50 steps",
         true,
         "-23.15",
         "26.85",
         "1",
         {},
         {},
         {{BoxRecorder::kPlain, "library text"}},
         {},
         true},
        {"-29.6 to -14.6 degC by 0.3 K: 50 steps, the quotient rounding above 50",
         true,
         "-29.6",
         "-14.6",
         "0.3",
         {},
         {},
         {{BoxRecorder::kPlain, "library text"}},
         {},
         true},
        {"by 0.99 K: more than 50 steps",
         true,
         "-23.15",
         "26.85",
         "0.99",
         {},
         {},
         {{BoxRecorder::kError, tooMany}},
         {1007},
         false},
        {"one point", true, "5", "5", "1", {}, {}, {{BoxRecorder::kPlain, "library text"}}, {}, true},
        {"initial above final temperature",
         true,
         "10",
         "5",
         "1",
         {},
         {},
         {{BoxRecorder::kError, "Initial temperature must be lower than final temperature."}},
         {1003},
         false},
        {"initial above final pressure",
         false,
         "500",
         "100",
         "100",
         {},
         {},
         {{BoxRecorder::kError, "Initial pressure must be lower than final pressure."}},
         {},
         false},
        {"pressures over 50 steps",
         false,
         "100",
         "5200",
         "100",
         {},
         {},
         {{BoxRecorder::kError, tooMany}},
         {1007},
         false},
        {"below R22's lowest saturation temperature",
         true,
         "-200",
         "0",
         "1",
         {},
         {},
         {{BoxRecorder::kError, "Initial Temperature must be greater than " + tMin + " " + kCelsiusText + "."}},
         {1003},
         false},
        {"final above R22's highest",
         true,
         "0",
         "120",
         "1",
         {},
         {},
         {{BoxRecorder::kError, "Final Temperature must be lower than " + tMax + " " + kCelsiusText + "."}},
         {1005},
         false},
        {"step 0",
         true,
         "0",
         "10",
         "0",
         {},
         {},
         {{BoxRecorder::kError, "Step Size must be greater than 0.00 K."}},
         {1007},
         false},
        {"pressure above R22's highest",
         false,
         "100",
         "100000",
         "10000",
         {},
         {},
         {{BoxRecorder::kError, "Final Pressure must be lower than " + pMax + " kPa."}},
         {1005},
         false},
        {"soft limits confirmed in order",
         true,
         "-30",
         "25",
         "5",
         softRange,
         {framework::kIdYes, framework::kIdYes},
         {{BoxRecorder::kQuestion, initSoft},
          {BoxRecorder::kQuestion, finSoft},
          {BoxRecorder::kPlain, "library text"}},
         {},
         true},
        {"second soft limit refused",
         true,
         "-30",
         "25",
         "5",
         softRange,
         {framework::kIdYes, framework::kIdNo},
         {{BoxRecorder::kQuestion, initSoft}, {BoxRecorder::kQuestion, finSoft}},
         {1005},
         false},
        {"first soft limit refused",
         true,
         "-30",
         "25",
         "5",
         softRange,
         {framework::kIdNo},
         {{BoxRecorder::kQuestion, initSoft}},
         {1003},
         false},
        {"a soft limit, then a hard one: only the hard one",
         true,
         "-30",
         "25",
         "-1",
         softRange,
         {},
         {{BoxRecorder::kError, "Step Size must be greater than 0.00 K."}},
         {1007},
         false},
    };
    for (const CalculateRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The context outlives the rows, so its boxes and answers are set anew, while window,
        // tables and study are made fresh for each row.
        context.presenter.boxes.clear();
        context.presenter.answers = row.answers;
        RecordingWindow window;
        RecordingTables tables;
        SaturationLogic study(TestDatabase(), window, tables);
        study.OnInitialUpdate();
        // The series is chosen before the texts are set, otherwise the switch would carry them off
        // with the temperatures. The soft limits come after OnInitialUpdate, which sets the
        // refrigerant's range over them.
        if (!row.temperatureSeries)
            study.OnSeriesClicked(1116);
        if (row.prepare)
            row.prepare(study.Data());
        window.texts = {{1003, row.initial}, {1005, row.final}, {1007, row.step}};
        // False in each row, also where the library is called, since its answer is a text and not
        // a table. The count of calls below tells the two cases apart.
        EXPECT_FALSE(study.OnCalculate());
        EXPECT_EQ(context.presenter.boxes, row.boxes);
        EXPECT_EQ(window.focus, row.focus);
        EXPECT_EQ(tables.calls.size(), row.called ? 1u : 0u);
        EXPECT_TRUE(window.opened.empty());
    }
}

TEST(SaturationStudyTest, StoresTheInputsInSiAndCallsWithThem) {
    // Another unit system makes a missing conversion visible: display and SI figures differ for
    // temperatures, steps and pressures alike.
    StudyContext context(1);  // Imperial: degF, degF differences, psi
    RecordingWindow window;
    RecordingTables tables;
    SaturationLogic study(TestDatabase(), window, tables);
    study.OnInitialUpdate();
    ASSERT_TRUE(window.Select("R134a"));
    // Called by hand so that R134a's limits are in force before the texts are judged.
    study.OnRefrigerantChanged();
    // (-4 - 32) * 5 / 9 is -20 degC, or 253.15 K, and 86 degF is 30 degC, or 303.15 K. The step of
    // 9 is a difference, so it takes the factor without the offset: 9 * 5 / 9 = 5 K.
    window.texts = {{1003, "-4"}, {1005, "86"}, {1007, "9"}};
    study.OnCalculate();
    ASSERT_EQ(tables.calls.size(), 1u);
    const RecordingTables::Call& call = tables.calls[0];
    EXPECT_EQ(call.function, "saturado");
    EXPECT_EQ(call.kind, 1);
    // A tolerance is needed here, unlike for untouched values, as a typed text goes through the
    // conversion.
    EXPECT_NEAR(call.a, 253.15, 1e-9);  // -4 degF
    EXPECT_NEAR(call.b, 303.15, 1e-9);  // 86 degF
    EXPECT_NEAR(call.c, 5.0, 1e-12);    // 9 degF difference
    EXPECT_EQ(call.refrigerant, "R134a");
    EXPECT_EQ(study.Data().FindStringVariable("Refrigerant")->value, "R134a");
    EXPECT_EQ(study.Data().FindIntegerVariable("TempPres")->value, 0);
    EXPECT_NEAR(study.Data().FindRealVariable("InitTemp")->value, 253.15, 1e-9);

    study.OnSeriesClicked(1116);
    // 14.5 to 29 psi by 14.5 is a single step. A pressure step has no offset, so all three use the
    // same factor.
    window.texts = {{1003, "14.5"}, {1005, "29"}, {1007, "14.5"}};
    study.OnCalculate();
    ASSERT_EQ(tables.calls.size(), 2u);
    // 1 psi = 6894.757293168361 Pa (lbf/in2 from the exact pound and inch).
    EXPECT_EQ(tables.calls[1].kind, 2);
    EXPECT_NEAR(tables.calls[1].a, 14.5 * 6894.757293168361, 1e-6);
    EXPECT_NEAR(tables.calls[1].b, 29 * 6894.757293168361, 1e-6);
    EXPECT_NEAR(tables.calls[1].c, 14.5 * 6894.757293168361, 1e-6);
}

// The edits follow the forms' one rule: a value left as shown is checked
// and stored exactly (not as its two decimals), a typed text is read whole
// and one that is no number is refused quoting it, before any library call.
TEST(SaturationStudyTest, AValueLeftAsShownIsStoredExactlyAndATextIsReadWhole) {
    StudyContext context;
    {
        RecordingWindow window;
        RecordingTables tables;
        SaturationLogic study(TestDatabase(), window, tables);
        // Set before OnInitialUpdate, because binding the edit is what shows the value. 253.15432
        // K is -19.99568 degC, which two decimals turn into -20.00.
        study.Data().FindRealVariable("InitTemp")->value = 253.15432;
        study.OnInitialUpdate();
        ASSERT_EQ(window.shown[1003].text, "-20.00");
        // The initial text equals the shown one and so counts as untouched, while 2.685E1 is a
        // typed 26.85 degC, or 300 K, and tests the exponent form.
        window.texts = {{1003, "-20.00"}, {1005, "2.685E1"}, {1007, "1"}};
        study.OnCalculate();
        ASSERT_EQ(tables.calls.size(), 1u);
        // Deliberately exact: reading the text back would give 253.15 and lose the last digits.
        EXPECT_EQ(tables.calls[0].a, 253.15432);
        EXPECT_NEAR(tables.calls[0].b, 300.0, 1e-9);
        EXPECT_EQ(study.Data().FindRealVariable("InitTemp")->value, 253.15432);
    }
    // A letter after a number, a sign in the middle and an empty text. A reader that stopped at
    // the first odd character would take -20 from the first and -2 from the second.
    for (const char* initial : {"-20x", "-2-0", ""}) {
        SCOPED_TRACE(initial);
        context.presenter.boxes.clear();
        RecordingWindow window;
        RecordingTables tables;
        SaturationLogic study(TestDatabase(), window, tables);
        study.OnInitialUpdate();
        window.texts = {{1003, initial}, {1005, "26.85"}, {1007, "1"}};
        EXPECT_FALSE(study.OnCalculate());
        ASSERT_EQ(context.presenter.boxes.size(), 1u);
        // Looks just for the quoted text, so the rest of the wording is left open; for the empty
        // text that is a pair of quotes.
        EXPECT_NE(context.presenter.boxes[0].text.find("\"" + std::string(initial) + "\""), std::string::npos)
            << context.presenter.boxes[0].text;
        // As every form refuses a field: an error box, the text selected for
        // a new one.
        EXPECT_EQ(context.presenter.boxes[0].kind, BoxRecorder::kError);
        EXPECT_EQ(window.focus, std::vector<int>{1003});
        EXPECT_EQ(window.selectedText, std::vector<int>{1003});
        EXPECT_TRUE(tables.calls.empty());
    }
}

// Another copy of the program making its tables in this data folder holds
// "ResProps.bin": Calculate says so and calls nothing until it is done.
TEST(SaturationStudyTest, AnotherCopysTablesInTheFolderComeFirst) {
    StudyContext context;
    RecordingWindow window;
    RecordingTables tables;
    SaturationLogic study(TestDatabase(), window, tables);
    study.OnInitialUpdate();
    window.texts = {{1003, "-20"}, {1005, "30"}, {1007, "5"}};
    const std::filesystem::path folder = std::filesystem::current_path();
    // Takes the same file in the same folder that OnCalculate locks, standing in for the other
    // copy of the program.
    platform::WorkingFilesLock other(folder / platform::kPropertyTablesLock, false);
    // If this lock were not held, the study would simply calculate and the test would fail for the
    // wrong reason.
    ASSERT_EQ(other.state(), platform::WorkingFilesLock::State::Held);
    EXPECT_FALSE(study.OnCalculate());
    ASSERT_EQ(context.presenter.boxes.size(), 1u);
    // The text is built in UTF-8 and the recorded box is in cp1252, hence the conversion.
    EXPECT_EQ(context.presenter.boxes[0].text,
              platform::utf8ToCp1252(framework::WorkingFilesBusyText(folder.string())));
    EXPECT_TRUE(tables.calls.empty());

    // The same study with the same texts then succeeds, so the refusal left nothing behind that
    // blocks a second try.
    other.release();
    context.presenter.boxes.clear();
    study.OnCalculate();
    EXPECT_EQ(tables.calls.size(), 1u);
}

// A lock on "ResProps.bin" that cannot be held calls nothing; one lost
// while the library writes the table reads nothing: another copy may have
// written its own table there. Each says so, naming the lock file.
TEST(SaturationStudyTest, ALockThatCannotBeHeldReadsNoTable) {
    // The first row fails before the call and the second after it; the texts differ accordingly,
    // and so does the number of calls.
    struct Row {
        const char* name;
        bool folderAtTheLock;
        bool removedDuringTheCall;
        std::string text;  // "{lock}" stands for the lock file
    };
    const std::string head = "The working files of the data folder ";
    const Row rows[] = {
        {"a folder at the lock's name", true, false,
         head + "cannot be locked against other copies of Frigus: nothing was calculated.\n{lock}: " +
             std::generic_category().message(EISDIR)},
        {"the lock file removed during the call", false, true,
         head + "did not stay locked against other copies of Frigus: the table was not read. Calculate again.\n"
                "{lock}: removed while it was held"},
    };
    // The messages name the program by this title. It is declared outside the loop because the
    // scoped context keeps its address.
    framework::CConfiguration configuration;
    configuration.PROGRAMTITLE = "Frigus";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StudyContext context;
        const framework::ScopedContext titled(
            {.unitSystems = &TestUnits(), .configuration = &configuration, .presenter = &context.presenter});
        StudyBin bin(false);
        const std::filesystem::path lock = bin.dir() / platform::kPropertyTablesLock;
        if (row.folderAtTheLock)
            std::filesystem::create_directory(lock);
        RecordingWindow window;
        RecordingTables tables;
        // Runs in the middle of Calculate, while the study holds the lock. That is the moment at
        // which removing the file has to be noticed.
        tables.answer = [&] {
            if (row.removedDuringTheCall)
                std::filesystem::remove(lock);
            // A table another copy could have written meanwhile.
            std::ofstream("ResProps.bin") << "not this study's";
            // Code 0 reports success, so Report goes on to the check of the lock. Without that
            // check the foreign bytes just written would be read.
            return TableCallResult{0, ""};
        };
        SaturationLogic study(TestDatabase(), window, tables);
        study.OnInitialUpdate();
        window.texts = {{1003, "-20"}, {1005, "30"}, {1007, "5"}};
        EXPECT_FALSE(study.OnCalculate());
        std::string text = row.text;
        // 6 is the length of "{lock}". The path is known only now, as the folder is made anew for
        // each row.
        text.replace(text.find("{lock}"), 6, lock.string());
        ASSERT_EQ(context.presenter.boxes.size(), 1u);
        EXPECT_EQ(context.presenter.boxes[0].kind, BoxRecorder::kPlain);
        EXPECT_EQ(context.presenter.boxes[0].text, platform::utf8ToCp1252(text));
        // One call in the second row shows that the lock was lost during it, not refused before.
        EXPECT_EQ(tables.calls.size(), row.folderAtTheLock ? 0u : 1u);
        EXPECT_TRUE(window.opened.empty());
    }
}

TEST(SaturationStudyTest, ARefrigerantOutsideTheInitialTemperatureMakesItAHardLimit) {
    StudyContext context;
    RecordingWindow window;
    RecordingTables tables;
    SaturationLogic study(TestDatabase(), window, tables);
    study.OnInitialUpdate();
    // R14's saturation range ends below 0 degC, the default of both edits.
    ASSERT_LT(Refrigerant("R14").GetReal("TempMaxSaturacion"), 273.15);
    ASSERT_TRUE(window.Select("R14"));
    study.OnRefrigerantChanged();
    // 0 degC is above R14's range for both ends, yet a single box follows: a hard limit ends the
    // check at the first edit.
    window.texts = {{1003, "0.00"}, {1005, "0.00"}, {1007, "1.00"}};
    EXPECT_FALSE(study.OnCalculate());
    ASSERT_EQ(context.presenter.boxes.size(), 1u);
    EXPECT_EQ(context.presenter.boxes[0].text, "Initial Temperature must be lower than " +
                                                   Display(Refrigerant("R14").GetReal("TempMaxSaturacion"), 1) +
                                                   " " + kCelsiusText + ".");
    EXPECT_EQ(window.focus, std::vector<int>{1003});
    EXPECT_TRUE(tables.calls.empty());

    // A name the database does not hold leaves the limits as they are.
    const auto& initial =
        dynamic_cast<framework::CLimitedRealVariable&>(*study.Data().FindRealVariable("InitTemp"));
    const double hardMin = initial.hardMin, hardMax = initial.hardMax;
    // Takes the selection away, so that SelectedRefrigerant finds nothing and
    // ApplyRefrigerantLimits returns before it moves a limit.
    window.selected = -1;
    study.OnRefrigerantChanged();
    EXPECT_EQ(initial.hardMin, hardMin);
    EXPECT_EQ(initial.hardMax, hardMax);
}

TEST(SuperheatStudyTest, ListsNamesIgnoringCaseAndTakesTheSuperheatedLimits) {
    StudyContext context;
    RecordingWindow window;
    RecordingTables tables;
    SuperheatLogic study(TestDatabase(), window, tables);
    study.OnInitialUpdate();
    // The database holds "b" last; sorted without regard to case it comes before the names with R.
    EXPECT_EQ(window.names, (std::vector<std::string>{"b", "R113", "R134a", "R14", "R22"}));
    EXPECT_EQ(window.RefrigerantText(), "R22");
    EXPECT_EQ(window.BoundKey(1123), "Pressure");
    EXPECT_EQ(window.BoundKey(1126), "InitTemp");
    EXPECT_EQ(window.BoundKey(1128), "FinTemp");
    EXPECT_EQ(window.BoundKey(1120), "StepTemp");
    EXPECT_EQ(window.statics,
              (std::map<int, std::string>{{1814, "kPa"}, {1050, kCelsiusText}, {1053, kCelsiusText}, {1056, "K"}}));

    const CRefrigerant& r22 = Refrigerant("R22");
    const double top = r22.GetReal("TempSobreCalentado");
    // Only the upper side of the final temperature moves. The initial one stays open on both
    // sides, which the library test with -250 degC relies on.
    ExpectRange(study.Data(), "FinTemp", kLowest, kLowest, top, top);
    ExpectRange(study.Data(), "Pressure", r22.GetReal("PressureMin"), r22.GetReal("PressureMin"),
                r22.GetReal("PressureMax"), r22.GetReal("PressureMax"));
    ExpectRange(study.Data(), "InitTemp", kLowest, kLowest, kLargest, kLargest);
    ExpectRange(study.Data(), "Temperatura", kLowest, kLowest, kLargest, kLargest);
    ExpectRange(study.Data(), "StepTemp", 0, 0, kLargest, kLargest);

    // A prefix typed in another case finds the first name from the top.
    EXPECT_EQ(PropertyStudyLogic::FindPrefix(window.names, "r1"), 1);
    // "r1" above also fits R134a and R14, and R113 at index 1 wins as the first from the top. Here
    // a capital B finds "b" at 0, and a prefix that fits nothing gives -1.
    EXPECT_EQ(PropertyStudyLogic::FindPrefix(window.names, "B"), 0);
    EXPECT_EQ(PropertyStudyLogic::FindPrefix(window.names, "R5"), -1);
}

// The edits are checked as pressure, initial, step, final, so the step comes before the final
// temperature, unlike in the saturation study.
TEST(SuperheatStudyTest, CalculateChecksInItsOrder) {
    StudyContext context;
    const std::string top = Display(Refrigerant("R22").GetReal("TempSobreCalentado"), 1);
    const std::string pMax = Display(Refrigerant("R22").GetReal("PressureMax"), 3);
    // The texts are listed as pressure, initial, final, step, which is not the order in which they
    // are checked.
    struct Row {
        const char* name;
        std::string pressure, initial, final, step;
        std::vector<Box> boxes;
        std::vector<int> focus;
        bool called;
    };
    // Several rows break two limits at once to show which is reported: 100000 kPa with 300 degC
    // names the pressure, and a step of 0 with 300 degC names the step. The last row passes
    // because the initial temperature has no lower limit in this study.
    const Row rows[] = {
        {"0 to 50 degC at 1 bar", "100", "0", "50", "10", {{BoxRecorder::kPlain, "library text"}}, {}, true},
        {"final above the highest superheated temperature",
         "100",
         "0",
         "300",
         "10",
         {{BoxRecorder::kError, "Final Temperature must be lower than " + top + " " + kCelsiusText + "."}},
         {1128},
         false},
        {"the pressure is checked first",
         "100000",
         "0",
         "300",
         "10",
         {{BoxRecorder::kError, "Pressure must be lower than " + pMax + " kPa."}},
         {1123},
         false},
        {"the step before the final temperature",
         "100",
         "0",
         "300",
         "0",
         {{BoxRecorder::kError, "Step Size must be greater than 0.00 K."}},
         {1120},
         false},
        {"initial above final",
         "100",
         "60",
         "50",
         "1",
         {{BoxRecorder::kError, "Initial temperature must be lower than final temperature."}},
         {1126},
         false},
        {"more than 50 steps",
         "100",
         "0",
         "50",
         "0.99",
         {{BoxRecorder::kError, "It is not possible to calculate more than 50 cases."}},
         {1120},
         false},
        {"an initial temperature below the fluid's goes to the library",
         "100",
         "-250",
         "-240",
         "1",
         {{BoxRecorder::kPlain, "library text"}},
         {},
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        context.presenter.boxes.clear();
        RecordingWindow window;
        RecordingTables tables;
        SuperheatLogic study(TestDatabase(), window, tables);
        study.OnInitialUpdate();
        window.texts = {{1123, row.pressure}, {1126, row.initial}, {1128, row.final}, {1120, row.step}};
        // False even where the library is called, for its answer is a text and no results window
        // opens.
        EXPECT_FALSE(study.OnCalculate());
        EXPECT_EQ(context.presenter.boxes, row.boxes);
        EXPECT_EQ(window.focus, row.focus);
        ASSERT_EQ(tables.calls.size(), row.called ? 1u : 0u);
        if (row.called) {
            EXPECT_EQ(tables.calls[0].function, "monofasicopt");
            // kPa times 1000 is Pa, and degC plus 273.15 is K. The step goes over unchanged, as a
            // difference in K is the same as in degC.
            EXPECT_NEAR(tables.calls[0].a, platform::parseDouble(row.pressure) * 1000, 1e-6);
            EXPECT_NEAR(tables.calls[0].b, platform::parseDouble(row.initial) + 273.15, 1e-9);
            EXPECT_NEAR(tables.calls[0].c, platform::parseDouble(row.final) + 273.15, 1e-9);
            EXPECT_NEAR(tables.calls[0].d, platform::parseDouble(row.step), 1e-12);
            EXPECT_EQ(tables.calls[0].refrigerant, "R22");
        }
    }
}

// --- the library itself, in a fresh bin/ -------------------------------------

// A study of either kind over the real library, typed and calculated.
struct LibraryRow {
    // A row either lists boxes, and then the fields after them stay at their defaults, or lists
    // none and describes the table that must open.
    const char* name;
    bool saturation;
    bool pressureSeries;
    std::vector<std::string> selections;  // refrigerants chosen in turn
    std::map<int, std::string> texts;
    std::vector<Box> boxes;  // empty: a results window opened
    std::string column{};    // then: this column of the set ...
    std::vector<double> first{}, last{};
    std::size_t points = 0;  // ... holds these points
};

// Runs one row from the opening of the window to the table, for either study. A failed ASSERT
// leaves just this helper, and the caller carries on with its next row.
void RunLibraryRow(const LibraryRow& row, PropertyTables& tables) {
    StudyContext context;
    RecordingWindow window;
    std::unique_ptr<PropertyStudyLogic> study;
    if (row.saturation)
        study = std::make_unique<SaturationLogic>(TestDatabase(), window, tables);
    else
        study = std::make_unique<SuperheatLogic>(TestDatabase(), window, tables);
    study->OnInitialUpdate();
    // The cast holds only for a saturation study, so a row may ask for the pressure series only
    // together with it.
    if (row.pressureSeries)
        static_cast<SaturationLogic&>(*study).OnSeriesClicked(1116);
    // The refrigerants are chosen one after another because the limits left by one affect what the
    // next can set.
    for (const std::string& name : row.selections) {
        ASSERT_TRUE(window.Select(name)) << name;
        study->OnRefrigerantChanged();
    }
    window.texts = row.texts;
    // Calculate returns true exactly when a results window opened, so the result must agree with
    // an empty list of boxes.
    const bool opened = study->OnCalculate();
    EXPECT_EQ(context.presenter.boxes, row.boxes);
    EXPECT_EQ(opened, row.boxes.empty());
    if (!row.boxes.empty()) {
        EXPECT_TRUE(window.opened.empty());
        return;
    }
    ASSERT_EQ(window.opened.size(), 1u);
    // The count with the first and last value pins down an even series without listing it. The
    // count is asserted first, as front and back need a column that is not empty.
    const std::vector<double> values = ColumnValues(*window.opened[0], row.column);
    ASSERT_EQ(values.size(), row.points);
    EXPECT_NEAR(values.front(), row.first[0], 1e-6);
    EXPECT_NEAR(values.back(), row.last[0], 1e-6);
}

TEST(PropertyLibraryTest, TablesOfTheStagedLibrary) {
    // A table has one point more than it has steps: 250 to 300 K by 1 gives 51, 100 to 500 kPa by
    // 100 gives 5, and 273.15 to 323.15 K by 10 gives 6. The expected ends are in SI, unlike the
    // texts typed.
    const std::vector<LibraryRow> rows = {
        {"saturation 250 to 300 K by 1 K",
         true,
         false,
         {},
         {{1003, "-23.15"}, {1005, "26.85"}, {1007, "1"}},
         {},
         "Temperature",
         {250},
         {300},
         51},
        {"saturation 100 to 500 kPa by 100 kPa",
         true,
         true,
         {},
         {{1003, "100"}, {1005, "500"}, {1007, "100"}},
         {},
         "Pressure",
         {100000},
         {500000},
         5},
        // Switching from R14 to R113, whose range lies above R14's, keeps
        // R14's lower limit (a limit is only moved where the order of the
        // four limits allows), so the library finds the temperature too low.
        {"saturation below the fluid's lowest temperature",
         true,
         false,
         {"R14", "R113"},
         {{1003, "-50"}, {1005, "-40"}, {1007, "1"}},
         {{BoxRecorder::kPlain, "The saturation temperature is lower than of the minimum temperature allowed."}}},
        {"superheated 0 to 50 degC at 1 bar",
         false,
         false,
         {},
         {{1123, "100"}, {1126, "0"}, {1128, "50"}, {1120, "10"}},
         {},
         "Temperature",
         {273.15},
         {323.15},
         6},
        {"superheated below the fluid's lowest temperature",
         false,
         false,
         {},
         {{1123, "100"}, {1126, "-250"}, {1128, "-240"}, {1120, "1"}},
         {{BoxRecorder::kPlain, "The temperature is lower than of the minimum temperature allowed."}}},
    };
    for (const LibraryRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A new folder for each row, so that a table left by the row before cannot pass for this
        // one's.
        StudyBin bin;
        ThermolinkTables tables;
        RunLibraryRow(row, tables);
    }
}

TEST(PropertyLibraryTest, ALibraryMissingOrWithoutTheExportIsNotLoaded) {
    const std::string text = "The required dll to preform this calculation can't be loaded.";
    // Covers two ways to fail, no library at all and a library that lacks the function; the user
    // gets the same message for both.
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present ? "without the export" : "missing");
        StudyBin bin(false);
        if (present)
            bin.Link(CALYX_TEST_LIBRARY_WITHOUT_EXPORTS, "libthermolink.so");
        ThermolinkTables tables;
        // Only the code distinguishes 2003 from 3002; both read the same.
        RunLibraryRow({"saturation",
                       true,
                       false,
                       {},
                       {{1003, "0"}, {1005, "10"}, {1007, "1"}},
                       {{BoxRecorder::kError, text}}},
                      tables);
        RunLibraryRow({"superheated",
                       false,
                       false,
                       {},
                       {{1123, "100"}, {1126, "0"}, {1128, "10"}, {1120, "1"}},
                       {{BoxRecorder::kError, text}}},
                      tables);
        // The failed call must leave no table behind for a later reading to pick up.
        EXPECT_FALSE(fs::exists(bin.dir() / "ResProps.bin"));
    }
}

TEST(PropertyLibraryTest, AResultsFileThatCannotBeReadOpensNothing) {
    struct Row {
        const char* name;
        std::optional<std::string> bytes;  // what the call leaves as "ResProps.bin"
        std::string text;                  // "{bin}" stands for the bin/ folder
    };
    // The reader's text, then the file and, when it could not be opened,
    // the system's reason.
    const Row rows[] = {
        {"no file", std::nullopt,
         "Cannot open Temporary File\n{bin}/RESPROPS.BIN: " + std::generic_category().message(ENOENT)},
        {"a file cut after its first bytes", std::string("\x01\x00\x00\x00XX", 6),
         "Suddenly EOF. Cannot read anything else.\n{bin}/ResProps.bin"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StudyBin bin;
        std::string text = row.text;
        // 5 is the length of "{bin}", replaced here because the folder exists only from this row
        // on.
        text.replace(text.find("{bin}"), 5, bin.dir().string());
        RecordingTables tables;
        // Plays the library: it leaves the row's bytes, or nothing, while the study holds the
        // lock, and then reports success so that the reading is tried.
        tables.answer = [&] {
            if (row.bytes)
                platform::writeFileAtomically(bin.dir() / "ResProps.bin", *row.bytes);
            // The blanks are never shown, as code 0 leads to the file and not to the text.
            return TableCallResult{0, std::string(255, ' ')};
        };
        RunLibraryRow({"saturation",
                       true,
                       false,
                       {},
                       {{1003, "0"}, {1005, "10"}, {1007, "1"}},
                       {{BoxRecorder::kPlain, text}}},
                      tables);
        // The same file for the other study, since both read their results through the shared
        // ShowResults.
        RunLibraryRow({"superheated",
                       false,
                       false,
                       {},
                       {{1123, "100"}, {1126, "0"}, {1128, "10"}, {1120, "1"}},
                       {{BoxRecorder::kPlain, text}}},
                      tables);
    }
}

}  // namespace
}  // namespace fluids
