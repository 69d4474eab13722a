// The two detailed-efficiency pages over the in-memory form, a new compressor,
// the staged refrigerants and unit systems, and a recording host: the fixed
// representation of the volumetric page, the buffers across mode switches,
// the counts, the checks with their messages and focus, the stores per
// representation, Paste, Plot (with the staged spline library, without one),
// and the isentropic page's questions, "->>" and its copy of the compressor.
#include "dialogs/compressor/det_comp_eff_def_logic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "appcore/document_files.h"
#include "components/compressor.h"
#include "dialogs/compressor/detailed_efficiency_form.h"
#include "dialogs/compressor/dialog_test_support.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/recording_presenter.h"
#include "numcore/spline_library.h"
#include "testing/temp_folder.h"

namespace compressor {
namespace {

using namespace compressor::detailed_efficiency_form;

namespace fs = std::filesystem;
using testing::kImperial;
using testing::kInternational;

// Records the charts and answers the volumetric page with `pageResult`.
struct RecordingHost : DetailedEfficiencyHost {
    void PrepareChart(const charts::GraphPlot& texts) override { prepared.push_back(texts); }
    void ShowChart(const charts::GraphPlot& plot) override { shown.push_back(plot); }
    int RunVolumetricPage(components::CCompressor&, double displacement, double nominalSpeed,
                          const std::string& refrigerant) override {
        pageRuns.push_back({displacement, nominalSpeed, refrigerant});
        return pageResult;
    }
    struct Run {
        double displacement;
        double nominalSpeed;
        std::string refrigerant;
    };
    std::vector<charts::GraphPlot> prepared, shown;
    std::vector<Run> pageRuns;
    int pageResult = forms::kIdOk;
};

// One page over a new compressor "C1" in the system, by points.
struct Page {
    Page(DetailedPage page, int system)
        : context({.unitSystems = const_cast<framework::CUnitSystems*>(&testing::StagedUnits(system)),
                   .presenter = &presenter}),
          form(page == DetailedPage::isentropic ? kIsentropicPageForm : kVolumetricPageForm),
          which(page) {
        // One page over the form: its choices are the page's own.
        if (page == DetailedPage::isentropic)
            first.emplace(form, fluids::testing::StagedRefrigerants(), host);
        else
            second.emplace(form, fluids::testing::StagedRefrigerants(), host);
        // By points unless a test chooses otherwise (a new compressor's
        // correlations are polynomials).
        Integer("DEPointsCorr1") = 0;
        Integer("DEPointsCorr2") = 0;
    }

    int& Integer(const char* key) { return compressor.FindIntegerVariable(key)->value; }
    std::string& Text(const char* key) { return compressor.FindStringVariable(key)->value; }
    DetCompEffDefLogic1& First() { return *first; }
    DetCompEffDefLogic2& Second() { return *second; }
    DetailedEfficiencyPage& Engine() { return which == DetailedPage::isentropic ? first->Page() : second->Page(); }
    void Open(const std::string& refrigerant = "R22", int modify = 0) {
        if (which == DetailedPage::isentropic)
            first->OnInitDialog(compressor, 0.0001, 50, refrigerant, modify);
        else
            second->OnInitDialog(compressor, refrigerant);
    }
    // Types the texts into a grid row from column 1.
    void Type(int grid, int row, const std::vector<std::string>& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            form.SetGridText(grid, row, int(i) + 1, texts[i]);
    }
    // The engineer's click on an option (the form applies its rows).
    void Choose(int option) { form.Choose({option}); }
    std::vector<std::string> Row(int grid, int row) const { return form.GridRowTexts(grid, row, 1); }
    const std::string& LastBox() const { return presenter.boxes.back().text; }

    framework::testing::RecordingPresenter presenter{false};
    framework::ScopedContext context;
    components::CCompressor compressor{"C1"};
    forms::testing::MemoryFormWindow form;
    RecordingHost host;
    std::optional<DetCompEffDefLogic1> first;
    std::optional<DetCompEffDefLogic2> second;
    DetailedPage which;
};

TEST(DetCompEffDefLogicTest, TheVolumetricPageKeepsTheRepresentationAndShowsTheRefrigerantPassedIn) {
    struct Row {
        int system;
        int representation;
        const char* mapText;
    };
    const Row rows[] = {
        {kInternational, 0, "Coefficients for EN12900 (ARI 540-99) representation of Mass Flow Rate (kg/h)."},
        {kImperial, 1, "Coefficients for EN12900 (ARI 540-99) representation of Mass Flow Rate (lbm/h)."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.system);
        Page page(DetailedPage::volumetric, row.system);
        page.Integer("DECoeff2") = row.representation;
        page.Integer("DEPointsCorr2") = 1;
        page.Text("DERefrigerant2") = "R22";
        page.Open("r134");
        const bool map = row.representation == 1;
        EXPECT_EQ(page.form.Text(kDetMapOption), row.mapText);
        EXPECT_EQ(page.form.IsChecked(kDetMapOption), map);
        EXPECT_EQ(page.form.IsEnabled(kDetMapOption), map);
        EXPECT_EQ(page.form.IsEnabled(kDetCorrelationOption), !map);
        EXPECT_EQ(page.form.IsEnabled(kDetMapGrid), map);
        EXPECT_EQ(page.form.Text(kDetRefrigerantList), "R134a");
        EXPECT_FALSE(page.form.IsEnabled(kDetRefrigerantList));
        EXPECT_EQ(page.form.Text(kDetCorrelationList), "Volumetric Efficiency.vs.Pressure Ratio");
        EXPECT_EQ(page.form.Text(kDetSuctionUnit), row.system == kInternational ? "(\xB0"
                                                                                  "C)"
                                                                                : "(\xB0"
                                                                                  "F)");
        ASSERT_TRUE(page.Second().OnOk());
        EXPECT_EQ(page.Text("DERefrigerant2"), "R134a");
        EXPECT_EQ(page.Integer("DECoeff2"), row.representation);
    }
    // A stored correlation that is no entry: none shown, and Ok keeps it.
    Page page(DetailedPage::volumetric, kInternational);
    page.Text("DECorrelation2") = "VolEffvsSpeed";
    page.Integer("DEPointsCorr2") = 1;
    page.Open();
    EXPECT_EQ(page.form.ListIndex(kDetCorrelationList), -1);
    ASSERT_TRUE(page.Second().OnOk());
    EXPECT_EQ(page.Text("DECorrelation2"), "VolEffvsSpeed");
}

// Every grid comes back with what was typed in it, also a map typed before
// the other representation was chosen; the isentropic page switches all
// three modes.
TEST(DetCompEffDefLogicTest, HiddenGridsKeepTheirTextsAcrossModeSwitches) {
    Page page(DetailedPage::isentropic, kInternational);
    page.Integer("DECoeff1") = 1;
    page.Integer("DEPointsCorr1") = 0;
    page.compressor.CompressorPoly->values = {0.8, 0.001};
    page.Integer("DEPolyDegree1") = 1;
    page.Open();
    EXPECT_EQ(page.Row(kDetMapGrid, 0),
              (std::vector<std::string>{"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9", "C10"}));
    EXPECT_EQ(page.form.GridShapeOf(kDetPointsGrid).cols, 0);
    page.Type(kDetMapGrid, 1, {"500", "2.5"});

    page.Choose(kDetCorrelationOption);
    EXPECT_FALSE(page.form.IsChecked(kDetMapOption));
    EXPECT_EQ(page.form.GridShapeOf(kDetMapGrid).cols, 0);
    EXPECT_EQ(page.form.GridShapeOf(kDetPointsGrid), (forms::GridShape{2, 4, 0, 1}));
    EXPECT_EQ(page.form.GridText(kDetPointsGrid, 1, 0), "Compressor Effic. (%)");
    page.Type(kDetPointsGrid, 0, {"2", "4", "6"});
    page.Type(kDetPointsGrid, 1, {"60", "70", "65"});

    page.Choose(kDetPolynomialOption);
    EXPECT_EQ(page.form.GridShapeOf(kDetPointsGrid).cols, 0);
    // Coefficients at round-trip precision, in percent as the list's kind.
    EXPECT_EQ(page.Row(kDetPolynomialGrid, 1), (std::vector<std::string>{"80", "0.1"}));
    EXPECT_EQ(page.Row(kDetPolynomialGrid, 0), (std::vector<std::string>{"a0", "a1"}));
    page.Type(kDetPolynomialGrid, 1, {"75"});

    page.Choose(kDetPointsOption);
    EXPECT_EQ(page.Row(kDetPointsGrid, 0), (std::vector<std::string>{"2", "4", "6"}));
    EXPECT_EQ(page.Row(kDetPointsGrid, 1), (std::vector<std::string>{"60", "70", "65"}));
    // Chosen again while chosen: nothing changes, what was typed since
    // included.
    page.Type(kDetPointsGrid, 0, {"3"});
    page.Choose(kDetPointsOption);
    EXPECT_TRUE(page.form.IsChecked(kDetPointsOption));
    EXPECT_EQ(page.Row(kDetPointsGrid, 0), (std::vector<std::string>{"3", "4", "6"}));
    page.Type(kDetPointsGrid, 0, {"2"});

    page.Choose(kDetMapOption);
    EXPECT_EQ(page.Row(kDetMapGrid, 1)[0], "500");
    EXPECT_EQ(page.Row(kDetMapGrid, 1)[1], "2.5");
    page.Choose(kDetCorrelationOption);
    page.Choose(kDetPolynomialOption);
    EXPECT_EQ(page.Row(kDetPolynomialGrid, 1), (std::vector<std::string>{"75", "0.1"}));
}

TEST(DetCompEffDefLogicTest, CountsResizeTheirGridsOnlyInsideTheLimitsAndStepWithinThem) {
    Page page(DetailedPage::volumetric, kInternational);
    page.Integer("DEPointsCorr2") = 0;
    page.Open();
    struct Typed {
        const char* text;
        int columns;  // of the points grid afterwards
    };
    for (const Typed& typed : {Typed{"5", 6}, Typed{"12", 6}, Typed{"2", 6}, Typed{"10", 11}}) {
        page.form.TypeForgettingShown(kDetPointsEdit, typed.text);
        page.Engine().OnPointsChanged();
        EXPECT_EQ(page.form.GridShapeOf(kDetPointsGrid).cols, typed.columns) << typed.text;
        EXPECT_EQ(page.Integer("DENumbPoint2"), 3) << "nothing stored before Ok";
    }
    struct Step {
        const char* from;
        int delta;
        const char* to;
    };
    for (const Step& step : {Step{"10", -1, "10"}, Step{"9", -1, "10"}, Step{"3", +1, "3"}, Step{"4", +1, "3"},
                             Step{"15", +1, "9"}, Step{"-2", -1, "4"}}) {
        SCOPED_TRACE(step.from);
        page.form.TypeForgettingShown(kDetPointsEdit, step.from);
        page.Engine().OnPointsStep(step.delta);
        EXPECT_EQ(page.form.Text(kDetPointsEdit), step.to);
        EXPECT_EQ(page.form.GridShapeOf(kDetPointsGrid).cols, std::atoi(step.to) + 1);
    }
    // The degree's grid gets its headers; typed while points are chosen.
    page.form.TypeForgettingShown(kDetDegreeEdit, "2");
    page.Engine().OnDegreeChanged();
    EXPECT_EQ(page.Row(kDetPolynomialGrid, 0), (std::vector<std::string>{"a0", "a1", "a2"}));
}

// A smaller count hides cells without losing them, also across a switch to
// the other correlation and back: the count typed again shows every cell
// typed, and Ok stores them (efficiencies and coefficients in %).
TEST(DetCompEffDefLogicTest, CellsHiddenByASmallerCountComeBackUntilThePageEnds) {
    using Texts = std::vector<std::string>;
    struct Row {
        const char* name;
        int pointsOrPolynomial;
        int edit, grid;
        const char* smaller;
        const char* count;
        int shown;
        std::vector<std::pair<int, Texts>> typed;  // grid rows
        std::vector<double> stored;                // the ratios, or the coefficients
    };
    const Row rows[] = {
        {"points",
         0,
         kDetPointsEdit,
         kDetPointsGrid,
         "3",
         "5",
         3,
         {{0, {"2", "3", "4", "5", "6"}}, {1, {"50", "60", "70", "80", "90"}}},
         {2, 3, 4, 5, 6}},
        {"degree",
         1,
         kDetDegreeEdit,
         kDetPolynomialGrid,
         "1",
         "3",
         2,
         {{1, {"80", "-2", "0.5", "0.25"}}},
         {0.8, -0.02, 0.005, 0.0025}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Page page(DetailedPage::volumetric, kInternational);
        page.Integer("DEPointsCorr2") = row.pointsOrPolynomial;
        page.Integer("DENumbPoint2") = 5;
        page.Integer("DEPolyDegree2") = 3;
        page.compressor.VolumetricPoly->values = {0.9, -0.01, 0.001, 0.0001};
        page.Open();
        for (const auto& [gridRow, texts] : row.typed)
            page.Type(row.grid, gridRow, texts);
        const auto typeCount = [&](const char* count) {
            page.form.TypeForgettingShown(row.edit, count);
            if (row.edit == kDetPointsEdit)
                page.Engine().OnPointsChanged();
            else
                page.Engine().OnDegreeChanged();
        };
        typeCount(row.smaller);
        const int other = row.pointsOrPolynomial == 0 ? kDetPolynomialOption : kDetPointsOption;
        page.Choose(other);
        page.Choose(row.pointsOrPolynomial == 0 ? kDetPointsOption : kDetPolynomialOption);
        for (const auto& [gridRow, texts] : row.typed)
            EXPECT_EQ(page.Row(row.grid, gridRow), Texts(texts.begin(), texts.begin() + row.shown));
        typeCount(row.count);
        for (const auto& [gridRow, texts] : row.typed)
            EXPECT_EQ(page.Row(row.grid, gridRow), texts);
        ASSERT_TRUE(page.Second().OnOk());
        const std::vector<double>& stored = row.pointsOrPolynomial == 0 ? page.compressor.VolPressureRatio1->values
                                                                        : page.compressor.VolumetricPoly->values;
        ASSERT_EQ(stored.size(), row.stored.size());
        for (std::size_t k = 0; k < stored.size(); ++k)
            EXPECT_NEAR(stored[k], row.stored[k], 1e-12) << k;
    }
}

TEST(DetCompEffDefLogicTest, ChecksStopAtTheFirstFailureWithItsMessageAndFocus) {
    struct Row {
        const char* name;
        std::vector<std::string> ratios;
        std::vector<std::string> efficiencies;
        const char* count;
        const char* message;  // empty: the checks pass
        int focus;
    };
    const std::string repeated = "Two or more points have the same X. Check points, please.";
    const Row rows[] = {
        {"2 and 2.0 differ", {"2", "2.0", "3"}, {"50", "60", "70"}, "3", "", 0},
        {"the last two repeat",
         {"2", "3", "4", "5", "5"},
         {"50", "60", "70", "70", "70"},
         "5",
         repeated.c_str(),
         kDetPointsGrid},
        {"1, 1, 3: side by side", {"1", "1", "3"}, {"50", "60", "70"}, "3", repeated.c_str(), kDetPointsGrid},
        {"1, 3, 3: in the last two columns",
         {"1", "3", "3"},
         {"50", "60", "70"},
         "3",
         repeated.c_str(),
         kDetPointsGrid},
        {"a ratio above 20", {"2", "25", "3"}, {"50", "60", "70"}, "3", "Pressure Ratio", kDetPointsGrid},
        {"an efficiency of 20 %",
         {"2", "3", "4"},
         {"50", "20", "70"},
         "3",
         "Volumetric Effic. (%)",
         kDetPointsGrid},
        {"12 points", {"2", "3", "4"}, {"50", "60", "70"}, "12", "Number of points", kDetPointsEdit},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Page page(DetailedPage::volumetric, kInternational);
        page.Open();
        page.form.TypeForgettingShown(kDetPointsEdit, std::to_string(row.ratios.size()));
        page.Second().Page().OnPointsChanged();
        page.Type(kDetPointsGrid, 0, row.ratios);
        page.Type(kDetPointsGrid, 1, row.efficiencies);
        page.form.TypeForgettingShown(kDetPointsEdit, row.count);
        const std::string before = testing::Record(page.compressor);
        page.form.focused = 0;
        const bool passed = page.Second().OnOk();
        EXPECT_EQ(passed, std::string(row.message).empty());
        if (passed)
            continue;
        ASSERT_EQ(page.presenter.boxes.size(), 1u);
        EXPECT_NE(page.LastBox().find(row.message), std::string::npos) << page.LastBox();
        EXPECT_EQ(page.form.focused, row.focus);
        EXPECT_EQ(testing::Record(page.compressor), before) << "nothing written";
    }
    // An empty map cell, whatever the representation.
    Page page(DetailedPage::volumetric, kInternational);
    page.Integer("DECoeff2") = 1;
    page.Open();
    page.form.SetGridText(kDetMapGrid, 1, 7, "");
    EXPECT_FALSE(page.Second().OnOk());
    EXPECT_EQ(page.LastBox(), "You have to set values for all polynomial coefficients.");
    EXPECT_EQ(page.form.focused, kDetMapGrid);
    // A map cell read by its leading part would check and store 1.
    page.form.SetGridText(kDetMapGrid, 1, 7, "1-2");
    EXPECT_FALSE(page.Second().OnOk());
    EXPECT_EQ(page.LastBox(), "\"1-2\" is not a number this box takes.");
    EXPECT_EQ(page.form.GridCurrentCell(kDetMapGrid), (forms::GridCell{1, 7}));
}

// Answers every save question with one path.
struct OneFile : appcore::DocumentFiles {
    std::string ChooseFileToOpen(const std::string&, const std::string&, const std::string&) override { return {}; }
    std::string ChooseFileToSave(const std::string&, const std::string&, const std::string&,
                                 const std::string&) override {
        ++asked;
        return path;
    }
    void BeginWait() override {}
    void EndWait() override {}
    std::string path;
    int asked = 0;
};

// An emptied cell is refused by its own message with the cell made current,
// at Ok, "->>" and Save Compressor alike, and nothing is written: a
// polynomial coefficient deleted, one added by raising the degree, a point
// deleted (with the default limits, which an empty cell read as 0 would
// meet first). A cell that reads as no number whole is refused quoting it,
// never read by its leading part ("1-2" as 1).
TEST(DetCompEffDefLogicTest, AnEmptyCellIsRefusedByNameWhereverThePageEnds) {
    const std::string coefficients = "You have to set values for all polynomial coefficients.";
    const std::string points = "You have to set values for all points.";
    const std::string notANumber = "\"1-2\" is not a number this box takes.";
    struct Row {
        const char* name;
        bool polynomial;
        const char* count;  // typed into the count in use
        int row, col;       // the cell emptied or typed into
        const char* text;
        const std::string& message;
    };
    const Row rows[] = {
        {"a0 deleted", true, "1", 1, 1, "", coefficients},
        {"the degree raised", true, "2", 1, 3, "", coefficients},
        {"a ratio deleted", false, "3", 0, 2, "", points},
        {"an efficiency deleted", false, "3", 1, 3, "", points},
        {"a0 typed 1-2", true, "1", 1, 1, "1-2", notANumber},
        {"an efficiency typed 1-2", false, "3", 1, 3, "1-2", notANumber},
    };
    enum End { ok, next, save };
    for (const Row& row : rows) {
        for (const End end : {ok, next, save}) {
            SCOPED_TRACE(std::string(row.name) + " at end " + std::to_string(end));
            calyx::testing::TempFolder folder("detailed-empty");
            Page page(end == next ? DetailedPage::isentropic : DetailedPage::volumetric, kInternational);
            const char* suffix = end == next ? "1" : "2";
            page.Integer((std::string("DEPointsCorr") + suffix).c_str()) = row.polynomial ? 1 : 0;
            page.Integer((std::string("DEPolyDegree") + suffix).c_str()) = 1;
            (end == next ? page.compressor.CompressorPoly : page.compressor.VolumetricPoly)->values = {0.5, 0.01};
            (end == next ? page.compressor.CompPressureRatio1 : page.compressor.VolPressureRatio1)->values = {2, 3,
                                                                                                              4};
            (end == next ? page.compressor.CompPressureRatio2 : page.compressor.VolPressureRatio2)->values = {
                0.6, 0.7, 0.65};
            page.Open();
            const int grid = row.polynomial ? kDetPolynomialGrid : kDetPointsGrid;
            page.form.TypeForgettingShown(row.polynomial ? kDetDegreeEdit : kDetPointsEdit, row.count);
            if (row.polynomial)
                page.Engine().OnDegreeChanged();
            else
                page.Engine().OnPointsChanged();
            page.form.SetGridText(grid, row.row, row.col, row.text);
            const std::string before = testing::Record(page.compressor);
            OneFile files;
            files.path = folder.file("saved.cmp");
            bool passed = false;
            if (end == ok)
                passed = page.Second().OnOk();
            else if (end == next)
                passed = page.First().OnNext();
            else
                page.Second().OnSave(files);
            EXPECT_FALSE(passed);
            EXPECT_EQ(files.asked, 0);
            ASSERT_EQ(page.presenter.boxes.size(), 1u);
            EXPECT_EQ(page.LastBox(), row.message);
            EXPECT_EQ(page.form.GridCurrentCell(grid), (forms::GridCell{row.row, row.col}));
            EXPECT_EQ(page.form.focused, grid);
            EXPECT_TRUE(page.host.pageRuns.empty());
            EXPECT_EQ(testing::Record(page.compressor), before) << "nothing written";
        }
    }
}

// What Ok writes in each representation, and what it leaves.
TEST(DetCompEffDefLogicTest, OkStoresTheShownRepresentation) {
    const std::vector<double> storedPoints = {2, 3, 4};
    // By points: the lists in SI, the map emptied.
    {
        Page page(DetailedPage::volumetric, kInternational);
        page.compressor.VolumetricPoly->values = {0.5};
        page.Open();
        page.Type(kDetPointsGrid, 0, {"1.5", "3", "6"});
        page.Type(kDetPointsGrid, 1, {"80", "75", "60"});
        ASSERT_TRUE(page.Second().OnOk());
        EXPECT_EQ(page.compressor.VolPressureRatio1->values, (std::vector<double>{1.5, 3, 6}));
        EXPECT_EQ(page.compressor.VolPressureRatio2->values, (std::vector<double>{0.8, 0.75, 0.6}));
        EXPECT_EQ(page.compressor.VolumetricPoly->values, (std::vector<double>{0.5})) << "hidden: kept";
        EXPECT_TRUE(page.compressor.VolumetricARI->values.empty());
        EXPECT_EQ(page.Integer("DEPointsCorr2"), 0);
    }
    // The map: C1 = 3600 kg/h at any temperature is 1 kg/s; the correlation
    // lists stay.
    for (const int system : {kInternational, kImperial}) {
        Page page(DetailedPage::volumetric, system);
        page.Integer("DECoeff2") = 1;
        page.compressor.VolPressureRatio1->values = storedPoints;
        page.Open();
        page.Type(kDetMapGrid, 1, {system == kInternational ? "3600" : "7936.641438655"});
        ASSERT_TRUE(page.Second().OnOk());
        ASSERT_EQ(page.compressor.VolumetricARI->values.size(), 10u);
        EXPECT_NEAR(page.compressor.VolumetricARI->values[0], 1.0, 1e-12) << system;
        EXPECT_EQ(page.compressor.VolPressureRatio1->values, storedPoints);
    }
}

// A map typed in °C, then opened in °F and in °C again: the cells show it at
// 12 digits for the unit shown, and each Ok without an edit leaves the
// record byte for byte. The °F texts are the typed map with T_C = (T_F -
// 32) / 1.8 expanded in exact rationals, the flow map in lbm/h = kg/h /
// 0.45359237; each lies at least 0.03 of its last digit from a rounding
// boundary. An edited cell shows what was typed when opened again.
TEST(DetCompEffDefLogicTest, AnUneditedMapKeepsItsRecordInEitherUnitSystem) {
    using Texts = std::vector<std::string>;
    const Texts celsius = {"1044.1", "25.5",    "-3.2",   "0.45",     "-0.12",
                           "0.035",  "-0.0021", "0.0013", "-0.00044", "2.5E-5"};
    struct Row {
        DetailedPage page;
        Texts fahrenheit;
    };
    const Row rows[] = {
        {DetailedPage::isentropic,
         {"769.840246914", "5.73604938272", "-1.19703703704", "0.166323731139", "-0.0464746227709", "0.01280521262",
          "-0.000360082304527", "0.000222908093278", "-7.54458161866E-5", "4.28669410151E-6"}},
        {DetailedPage::volumetric,
         {"1697.20722356", "12.6458242292", "-2.63901493104", "0.366681060218", "-0.102459004703",
          "0.0282306614197", "-0.000793845594287", "0.000491428225035", "-0.000166329553089", "9.45054278913E-6"}},
    };
    for (const Row& row : rows) {
        const bool isentropic = row.page == DetailedPage::isentropic;
        SCOPED_TRACE(isentropic ? "power map" : "mass-flow map");
        const auto ok = [isentropic](Page& page) { return isentropic ? page.First().OnNext() : page.Second().OnOk(); };
        components::CCompressor typed("C1");
        {
            Page page(row.page, kInternational);
            page.Integer(isentropic ? "DECoeff1" : "DECoeff2") = 1;
            page.Open();
            page.Type(kDetMapGrid, 1, celsius);
            ASSERT_TRUE(ok(page));
            typed.CopyFrom(page.compressor);
        }
        const std::string record = testing::Record(typed);
        const std::vector<double>& map = isentropic ? typed.CompressorARI->values : typed.VolumetricARI->values;
        for (const int system : {kImperial, kInternational, kImperial}) {
            SCOPED_TRACE(system == kImperial ? "in °F" : "in °C");
            Page page(row.page, system);
            page.compressor.CopyFrom(typed);
            page.Open();
            EXPECT_EQ(page.Row(kDetMapGrid, 1), system == kImperial ? row.fahrenheit : celsius);
            ASSERT_TRUE(ok(page));
            EXPECT_EQ(testing::Record(page.compressor), record);
            EXPECT_EQ(isentropic ? page.compressor.CompressorARI->values : page.compressor.VolumetricARI->values,
                      map);
        }
        Page page(row.page, kImperial);
        page.compressor.CopyFrom(typed);
        page.Open();
        page.form.SetGridText(kDetMapGrid, 1, 2, "6");
        ASSERT_TRUE(ok(page));
        Page again(row.page, kImperial);
        again.compressor.CopyFrom(page.compressor);
        again.Open();
        Texts expected = row.fahrenheit;
        expected[1] = "6";
        EXPECT_EQ(again.Row(kDetMapGrid, 1), expected);
    }
}

// The efficiency polynomial in per cent at 12 digits; Ok without an edit
// stores the very values, also those that do not survive a trip through
// per cent in doubles (-0.0014 · 100 / 100).
TEST(DetCompEffDefLogicTest, AnUneditedPolynomialKeepsItsValues) {
    const std::vector<double> stored = {0.98, -0.0014, 0.0007};
    Page page(DetailedPage::volumetric, kImperial);
    page.Integer("DEPointsCorr2") = 1;
    page.Integer("DEPolyDegree2") = 2;
    page.compressor.VolumetricPoly->values = stored;
    page.Open();
    EXPECT_EQ(page.Row(kDetPolynomialGrid, 1), (std::vector<std::string>{"98", "-0.14", "0.07"}));
    ASSERT_TRUE(page.Second().OnOk());
    EXPECT_EQ(page.compressor.VolumetricPoly->values, stored);
}

// An edited coefficient is read whole, "," as the point: "98,5" per cent is
// 0.985, not 0.98 (its leading part); "-1.4E-1" per cent is -0.0014.
TEST(DetCompEffDefLogicTest, AnEditedCoefficientIsReadWhole) {
    Page page(DetailedPage::volumetric, kImperial);
    page.Integer("DEPointsCorr2") = 1;
    page.Integer("DEPolyDegree2") = 1;
    page.compressor.VolumetricPoly->values = {0.5, 0.01};
    page.Open();
    page.form.SetGridText(kDetPolynomialGrid, 1, 1, "98,5");
    page.form.SetGridText(kDetPolynomialGrid, 1, 2, "-1.4E-1");
    ASSERT_TRUE(page.Second().OnOk());
    ASSERT_EQ(page.compressor.VolumetricPoly->values.size(), 2u);
    EXPECT_NEAR(page.compressor.VolumetricPoly->values[0], 0.985, 1e-15);
    EXPECT_NEAR(page.compressor.VolumetricPoly->values[1], -0.0014, 1e-15);
}

// Points show the unit kind's decimals; opened and accepted with nothing
// typed they keep every digit, in either unit system.
TEST(DetCompEffDefLogicTest, UneditedPointsKeepTheirValues) {
    const std::vector<double> ratios = {1.23456, 3.00001, 6.5};
    const std::vector<double> efficiencies = {0.801234, 0.756789, 0.6};
    for (const int system : {kInternational, kImperial}) {
        SCOPED_TRACE(system);
        Page page(DetailedPage::volumetric, system);
        page.compressor.VolPressureRatio1->values = ratios;
        page.compressor.VolPressureRatio2->values = efficiencies;
        page.Open();
        ASSERT_TRUE(page.Second().OnOk());
        EXPECT_EQ(page.compressor.VolPressureRatio1->values, ratios);
        EXPECT_EQ(page.compressor.VolPressureRatio2->values, efficiencies);
    }
}

// "Save Compressor" checks and writes as Ok does before the file is asked
// for; the page's Cancel then undoes what it wrote, and the file keeps it.
TEST(DetCompEffDefLogicTest, SaveCompressorWritesThePageFirst) {
    calyx::testing::TempFolder folder("detailed-save");
    Page page(DetailedPage::volumetric, kInternational);
    const std::string before = testing::Record(page.compressor);
    page.Open();
    OneFile files;
    files.path = folder.file("saved.cmp");
    page.Type(kDetPointsGrid, 0, {"2", "2", "4"});
    page.Type(kDetPointsGrid, 1, {"60", "70", "65"});
    page.Second().OnSave(files);
    EXPECT_EQ(files.asked, 0) << "refused by 5104";
    page.Type(kDetPointsGrid, 0, {"2", "3", "4"});
    page.Second().OnSave(files);
    EXPECT_EQ(files.asked, 1);
    components::CCompressor loaded("Loaded");
    ASSERT_EQ(loaded.LoadFromFile(files.path), 0);
    EXPECT_EQ(loaded.VolPressureRatio1->values, (std::vector<double>{2, 3, 4}));
    EXPECT_EQ(loaded.VolPressureRatio2->values, (std::vector<double>{0.6, 0.7, 0.65}));
    page.form.Cancel();
    EXPECT_EQ(testing::Record(page.compressor), before);
}

TEST(DetCompEffDefLogicTest, OnlyTheVolumetricPagePastesInUnits) {
    struct Row {
        DetailedPage page;
        const char* pasted;  // the first cell
        const char* copied;  // the two cells
    };
    // The ratio's kind (a factor with three decimals) rules both rows of the
    // volumetric page.
    for (const Row& row : {Row{DetailedPage::volumetric, "0.500", "0.500\t2.000\n"},
                           Row{DetailedPage::isentropic, "0.5", "0.5\t2\n"}}) {
        Page page(row.page, kInternational);
        page.Open();
        page.form.SetGridCurrentCell(kDetPointsGrid, 0, 1);
        page.form.clipboard = "0.5\t2";
        page.Engine().OnPaste();
        EXPECT_EQ(page.form.GridText(kDetPointsGrid, 0, 1), row.pasted);
        page.form.SelectGridCells(kDetPointsGrid, 0, 2);
        page.Engine().OnCopy();
        EXPECT_EQ(page.form.clipboard, row.copied);
    }
}

// Pasted coefficients keep their value on either page, however small: the
// page that pastes in units wrote them with the kind's decimals (six for a
// map: a C10 of -2.13e-8 became 0, a C9 of 0.0000573 became 0.000057; two
// for the polynomial in per cent). Ok then stores what the cells show.
TEST(DetCompEffDefLogicTest, PastedCoefficientsKeepTheirValueOnEitherPage) {
    struct Row {
        const char* name;
        DetailedPage page;
        int grid;
        const char* clip;
        std::vector<std::string> shown;  // the first cells, as a coefficient cell shows them
    };
    const Row rows[] = {
        {"power map",
         DetailedPage::isentropic,
         kDetMapGrid,
         "1044.1\t25.5\t-3.2\t0.45\t-0.12\t0.035\t-0.0021\t0.0013\t0.0000573\t-2.13e-8",
         {"1044.1", "25.5", "-3.2", "0.45", "-0.12", "0.035", "-0.0021", "0.0013", "5.73E-5", "-2.13E-8"}},
        {"mass-flow map",
         DetailedPage::volumetric,
         kDetMapGrid,
         "1044.1\t25.5\t-3.2\t0.45\t-0.12\t0.035\t-0.0021\t0.0013\t0.0000573\t-2.13e-8",
         {"1044.1", "25.5", "-3.2", "0.45", "-0.12", "0.035", "-0.0021", "0.0013", "5.73E-5", "-2.13E-8"}},
        // Taken as fractions and shown in per cent.
        {"polynomial", DetailedPage::volumetric, kDetPolynomialGrid, "0.9\t-0.0123456789", {"90", "-1.23456789"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const bool isentropic = row.page == DetailedPage::isentropic;
        const bool map = row.grid == kDetMapGrid;
        Page page(row.page, kInternational);
        page.Integer(isentropic ? "DECoeff1" : "DECoeff2") = map ? 1 : 0;
        if (!map) {
            page.Integer("DEPointsCorr2") = 1;
            page.Integer("DEPolyDegree2") = 1;
        }
        page.Open();
        page.form.SetGridCurrentCell(row.grid, 1, 1);
        page.form.clipboard = row.clip;
        page.Engine().OnPaste();
        std::vector<std::string> shown = page.Row(row.grid, 1);
        shown.resize(row.shown.size());
        EXPECT_EQ(shown, row.shown);
        ASSERT_TRUE(isentropic ? page.First().OnNext() : page.Second().OnOk());
        Page again(row.page, kInternational);
        again.compressor.CopyFrom(page.compressor);
        again.Open();
        shown = again.Row(row.grid, 1);
        shown.resize(row.shown.size());
        EXPECT_EQ(shown, row.shown);
    }
}

// The staged spline library as libnumcore.so of a fresh current folder, or
// no library at all.
struct LibraryFolder {
    explicit LibraryFolder(bool withLibrary) {
        if (withLibrary)
            fs::create_symlink(fs::path(CALYX_DATA_DIR) / "bin" / numcore::kSplineLibraryFile,
                               folder.path() / numcore::kSplineLibraryFile);
        folder.Enter();
    }
    calyx::testing::TempFolder folder{"detailed"};
};

// Points with ratios 3 to 8: 100 ratios from 1 to 20, the straight end
// lines beyond the points, everything within 30 to 100.
TEST(DetCompEffDefLogicTest, PlotByPointsFitsTheStagedLibrary) {
    LibraryFolder library(true);
    Page page(DetailedPage::volumetric, kInternational);
    page.Open();
    // Four points, however the count is written.
    page.form.TypeForgettingShown(kDetPointsEdit, "0.4E1");
    page.Engine().OnPointsChanged();
    // A straight line 40 + 5 (x - 3): the spline and its end lines are it.
    page.Type(kDetPointsGrid, 0, {"5", "3", "8", "4"});
    page.Type(kDetPointsGrid, 1, {"50", "40", "65", "45"});
    ASSERT_TRUE(page.Second().OnPlot());
    ASSERT_EQ(page.host.shown.size(), 1u);
    const charts::GraphPlot& plot = page.host.shown[0];
    ASSERT_EQ(plot.x.size(), 100u);
    EXPECT_DOUBLE_EQ(plot.x.front(), 1.0);
    EXPECT_NEAR(plot.x.back(), 20.0, 1e-12);
    for (std::size_t i = 0; i < plot.x.size(); ++i)
        EXPECT_NEAR(plot.y[0][i], std::clamp(40 + 5 * (plot.x[i] - 3), 30.0, 100.0), 1e-9) << plot.x[i];
    EXPECT_EQ(plot.title, "Compresor Efficiency vs.Pres. Ratio");
    EXPECT_TRUE(page.presenter.boxes.empty());
}

// An empty cell is refused before the library is loaded, also where the
// limits would take a 0 (efficiencies from 0 here).
TEST(DetCompEffDefLogicTest, PlotStopsAtAnEmptyPointBeforeLoadingAndEndsWithoutTheLibrary) {
    LibraryFolder noLibrary(false);
    for (const DetailedPage which : {DetailedPage::volumetric, DetailedPage::isentropic}) {
        Page page(which, kInternational);
        page.compressor.CompPressureRatio2->hardMin = page.compressor.CompPressureRatio2->softMin = 0;
        page.compressor.VolPressureRatio2->hardMin = page.compressor.VolPressureRatio2->softMin = 0;
        const std::string before = testing::Record(page.compressor);
        page.Open();
        page.form.TypeForgettingShown(kDetPointsEdit, "4");
        page.Engine().OnPointsChanged();
        page.Type(kDetPointsGrid, 0, {"2", "3", "4", "5"});
        page.Type(kDetPointsGrid, 1, {"50", "60", "70"});
        EXPECT_TRUE(which == DetailedPage::volumetric ? page.Second().OnPlot() : page.First().OnPlot());
        ASSERT_EQ(page.presenter.boxes.size(), 1u) << "no 1008: nothing loaded yet";
        EXPECT_EQ(page.LastBox(), "You have to set values for all points.");
        EXPECT_EQ(page.form.GridCurrentCell(kDetPointsGrid), (forms::GridCell{1, 4}));
        EXPECT_EQ(page.form.focused, kDetPointsGrid);
        EXPECT_EQ(page.host.prepared.size(), 1u) << "the chart's texts come first";

        page.Type(kDetPointsGrid, 1, {"50", "60", "70", "80"});
        EXPECT_FALSE(which == DetailedPage::volumetric ? page.Second().OnPlot() : page.First().OnPlot());
        EXPECT_EQ(page.LastBox(), "Error Opening DLL.");
        EXPECT_TRUE(page.host.shown.empty());
        if (which == DetailedPage::isentropic) {
            EXPECT_EQ(testing::Record(page.compressor), before) << "the copy put back";
        }
    }
}

TEST(DetCompEffDefLogicTest, PlotByPolynomialAndByMap) {
    Page page(DetailedPage::volumetric, kImperial);
    page.Open();
    page.Choose(kDetPolynomialOption);
    // Degree 2, however it is written.
    page.form.TypeForgettingShown(kDetDegreeEdit, "0.2E1");
    page.Engine().OnDegreeChanged();
    page.Type(kDetPolynomialGrid, 1, {"50", "10", "-1"});
    ASSERT_TRUE(page.Second().OnPlot());
    ASSERT_EQ(page.host.shown.size(), 1u);
    EXPECT_DOUBLE_EQ(page.host.shown[0].y[0].front(), 59.0) << "50 + 10 - 1 at a ratio of 1";
    EXPECT_DOUBLE_EQ(page.host.shown[0].y[0].back(), 30.0) << "50 + 200 - 400 held at 30";

    Page map(DetailedPage::volumetric, kImperial);
    map.Integer("DECoeff2") = 1;
    map.Open();
    map.Type(map.which == DetailedPage::volumetric ? kDetMapGrid : kDetMapGrid, 1, {"1000", "0", "0"});
    ASSERT_TRUE(map.Second().OnPlot());
    const charts::GraphPlot& plot = map.host.shown.at(0);
    EXPECT_EQ(plot.y.size(), 4u);
    EXPECT_EQ(plot.yLabel, "Mass Flow Rate (lb/h)");
    EXPECT_EQ(plot.title, "Compressor Mass Flow Rate vs. Td & Ts");
    EXPECT_EQ(plot.legends.front(), "Td = 68.00") << "the temperature's two decimals";
    EXPECT_DOUBLE_EQ(plot.y[3][50], 1000.0);
}

TEST(DetCompEffDefLogicTest, NextAsksBeforeARepresentationChangesAndRunsTheVolumetricPage) {
    struct Row {
        const char* name;
        int modify;
        int storedRepresentation;
        int answer;
        int pageResult;
        bool asked;
        bool next;  // the page ends with Ok
    };
    const Row rows[] = {
        {"a new compressor is never asked", 0, 1, framework::kIdNo, forms::kIdOk, false, true},
        {"No keeps the page and writes nothing", 1, 1, framework::kIdNo, forms::kIdOk, true, false},
        {"Yes, then Ok on page 2", 1, 1, framework::kIdYes, forms::kIdOk, true, true},
        {"Yes, then Cancel on page 2", 1, 1, framework::kIdYes, forms::kIdCancel, true, false},
        {"the same representation", 1, 0, framework::kIdNo, forms::kIdOk, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Page page(DetailedPage::isentropic, kInternational);
        page.Integer("DECoeff1") = row.storedRepresentation;
        page.Integer("DECoeff2") = 1;
        page.Open("R22", row.modify);
        page.Choose(kDetCorrelationOption);
        page.Type(kDetPointsGrid, 0, {"2", "4", "6"});
        page.Type(kDetPointsGrid, 1, {"60", "70", "65"});
        page.presenter.answer = row.answer;
        page.host.pageResult = row.pageResult;
        const std::string before = testing::Record(page.compressor);
        EXPECT_EQ(page.First().OnNext(), row.next);
        EXPECT_EQ(!page.presenter.boxes.empty() && page.presenter.boxes[0].question, row.asked);
        if (row.asked && row.answer == framework::kIdNo) {
            EXPECT_TRUE(page.host.pageResult == row.pageResult && page.host.pageRuns.empty());
            EXPECT_EQ(testing::Record(page.compressor), before);
            continue;
        }
        ASSERT_EQ(page.host.pageRuns.size(), 1u);
        EXPECT_EQ(page.host.pageRuns[0].refrigerant, "R22");
        EXPECT_DOUBLE_EQ(page.host.pageRuns[0].nominalSpeed, 50);
        EXPECT_EQ(page.Integer("DECoeff1"), 0);
        EXPECT_EQ(page.Integer("DECoeff2"), 0);
        EXPECT_EQ(page.compressor.CompPressureRatio2->values, (std::vector<double>{0.6, 0.7, 0.65}));
        EXPECT_TRUE(page.compressor.CompressorARI->values.empty()) << "a correlation empties the map";
    }
}

// Modifying a compressor, "->>" asks the question of the change's own
// direction, word for word; No writes nothing.
TEST(DetCompEffDefLogicTest, AChangedRepresentationAsksTheQuestionOfItsDirection) {
    struct Row {
        const char* name;
        int storedRepresentation;
        int chosen;
        const char* question;
    };
    const Row rows[] = {
        {"a stored map, the correlation chosen (5100)", 1, kDetCorrelationOption,
         "Current values for Ari Mass Flow Rate correlation will be deleted. A new polynomial correlation for "
         "Volumetric Efficiency should be defined. Do you want to continue?"},
        {"a stored correlation, the map chosen (5101)", 0, kDetMapOption,
         "Current Values for Volumetric Efficiency will be deleted. A new ARI Mass Flow Rate correlation should be "
         "defined. Do you want to continue?"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Page page(DetailedPage::isentropic, kInternational);
        page.Integer("DECoeff1") = row.storedRepresentation;
        page.Open("R22", 1);
        page.Choose(row.chosen);
        page.Type(kDetPointsGrid, 0, {"2", "4", "6"});
        page.Type(kDetPointsGrid, 1, {"60", "70", "65"});
        page.presenter.answer = framework::kIdNo;
        const std::string before = testing::Record(page.compressor);
        EXPECT_FALSE(page.First().OnNext());
        ASSERT_EQ(page.presenter.boxes.size(), 1u);
        EXPECT_TRUE(page.presenter.boxes[0].question);
        EXPECT_EQ(page.presenter.boxes[0].text, row.question);
        EXPECT_EQ(testing::Record(page.compressor), before);
        EXPECT_TRUE(page.host.pageRuns.empty());
    }
}

TEST(DetCompEffDefLogicTest, CancelPutsTheCompressorBackAfterTheVolumetricPage) {
    Page page(DetailedPage::isentropic, kImperial);
    page.compressor.CompressorARI->values = {100, 2, 0, 0, 0, 0, 0, 0, 0, 0};
    const std::string before = testing::Record(page.compressor);
    page.Open();
    page.host.pageResult = forms::kIdCancel;
    page.form.TypeForgettingShown(kDetPointsEdit, "4");
    page.Engine().OnPointsChanged();
    page.Choose(kDetMapOption);
    EXPECT_FALSE(page.First().OnNext());
    EXPECT_NE(testing::Record(page.compressor), before);
    page.form.Cancel();
    EXPECT_EQ(testing::Record(page.compressor), before);
}

TEST(DetCompEffDefLogicTest, NextWithoutARefrigerantWritesOnlyTheVolumetricRepresentation) {
    Page page(DetailedPage::isentropic, kInternational);
    page.Open();
    page.form.Select(kDetRefrigerantList, -1);
    page.Choose(kDetMapOption);
    EXPECT_FALSE(page.First().OnNext());
    EXPECT_TRUE(page.presenter.boxes.empty());
    EXPECT_EQ(page.Integer("DECoeff2"), 1);
    EXPECT_EQ(page.Integer("DECoeff1"), 0);
    EXPECT_TRUE(page.host.pageRuns.empty());
}

}  // namespace
}  // namespace compressor
