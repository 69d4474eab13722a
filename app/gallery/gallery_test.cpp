// Renders each registered window at a fixed size to <build>/gallery/<name>.png
// and checks that the picture was written and is not blank. The main window
// comes first. Add one row per window or dialog, built over fixture data.

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>

#include "app/charts/graph_data.h"
#include "app/charts/graph_dialog.h"
#include "app/controls/animated_picture.h"
#include "app/controls/flex_grid.h"
#include "app/gallery/controls_sample.h"
#include "app/gallery/periphery_sample.h"
#include "app/gallery/printed_pages_sample.h"
#include "app/gallery/tab_pages_sample.h"
#include "app/controls/page_tab_ctrl.h"
#include "app/results/result_plot_dialog.h"
#include "app/results/results_grid_pages.h"
#include "app/results/testing/results_view_fixture.h"
#include "app/results/testing/synthetic_results.h"
#include "app/results/campana_dlg_fv.h"
#include "app/results/exch_det_doc.h"
#include "app/results/exch_det_out_dlg.h"
#include "app/results/testing/detail_nodes.h"
#include "app/shell/calyx_app.h"
#include "app/shell/child_frame.h"
#include "app/shell/command_ids.h"
#include "app/shell/main_frame.h"
#include "app/shell/testing/shell_fixture.h"
#include "app/shell/document.h"
#include "fluids/property_study_view.h"
#include "fluids/refrigerant.h"
#include "fluids/refrigerant_database.h"
#include "fluids/refrigerant_info_dialog.h"
#include "framework/context.h"
#include "framework/unit_systems.h"
#include "framework/unit_systems_fixture.h"
#include "studies/parametric_study.h"
#include "studies/staged_refrigerants_test_support.h"
#include "studies/theoretical_cycle.h"
#include "studies/two_group_study_test_support.h"
#include "studies/ui/generic_parametrics_dialog.h"
#include "studies/ui/parametrics_refrigerant_dialog.h"
#include "studies/ui/execution_dlg.h"
#include "studies/ui/theoretical_cycle_dlg.h"

namespace {

using shell::testing::StartApp;

// Holds whatever the widget needs to live while it is drawn.
struct Shown {
    std::shared_ptr<void> keepAlive;
    QWidget* widget = nullptr;
};

struct Entry {
    const char* name;
    QSize size;
    std::function<Shown()> make;
};

Shown mainWindow(const std::vector<const char*>& documents) {
    auto started = std::shared_ptr<shell::testing::StartedApp>(StartApp().release());
    for (const char* docName : documents)
        started->app->OpenDocument(docName);
    return {started, started->app->MainFrame()};
}

// The execution dialog of the study "Theo1" in one state of its run.
Shown execution(studies::ExecutionState state, int solved, int total) {
    auto dialog = std::make_shared<studies::CExecutionDlg>();
    dialog->ShowView(studies::MakeExecutionView("Theo1", state, solved, total, false));
    return {dialog, dialog.get()};
}

// The information dialog over a refrigerant with R22's published data
// (Kamei et al. 1995), or a blend's composition, in the given unit system.
Shown refrigerantInfo(int system, const std::string& name, const std::string& composition) {
    struct Held {
        framework::CUnitSystems units;
        fluids::CRefrigerantDatabase database;
        std::unique_ptr<fluids::CRefrigerantInfoDlg> dialog;
    };
    auto held = std::make_shared<Held>();
    held->units.Load(std::string(CALYX_DATA_DIR) + "/bin/conf/UnitSystem.bin");
    held->units.SetCurrentSystem(system);
    held->dialog = std::make_unique<fluids::CRefrigerantInfoDlg>(held->database, held->units);
    const fluids::CRefrigerant refrigerant(name,
                                           {.maxSuperheatedTemperature = 550.0,
                                            .minSaturationTemperature = 115.73,
                                            .maxPressure = 60e6,
                                            .minPressure = 379.6,
                                            .maxSaturationTemperature = 369.2,
                                            .minSubcooledTemperature = 115.73,
                                            .molarMass = 86.468,
                                            .criticalTemperature = 369.295,
                                            .criticalPressure = 4.99e6,
                                            .criticalDensity = 523.84,
                                            .acentricFactor = 5.0},
                                           composition);
    held->dialog->Fill(refrigerant);
    return {held, held->dialog.get()};
}

// The graph dialog over graph data as a producer fills them.
Shown graphDialog(const charts::GraphPlot& plot) {
    charts::SetGraphData(plot);
    auto dialog = std::make_shared<charts::CDialogGraph>();
    dialog->OnInitDialog();
    return {dialog, dialog.get()};
}

// A result row over eight cases.
Shown graphDialogCases() {
    return graphDialog({.x = {1, 2, 3, 4, 5, 6, 7, 8},
                        .y = {{5.12, 5.47, 5.83, 6.01, 6.44, 6.52, 6.98, 7.31}},
                        .xMode = charts::kGraphWholeNumberX,
                        .title = "Cooling Capacity",
                        .xLabel = "Case      ",
                        .yLabel = "Cooling Capacity (kW)"});
}

// A compressor's power over the suction temperature at three discharge
// temperatures.
Shown graphDialogThreeSeries() {
    charts::GraphPlot plot{.xMode = 0,
                           .title = "Compressor Power Input vs. Td & Ts",
                           .xLabel = "Ts",
                           .yLabel = "Compressor Power Input (W)",
                           .legends = {"Td = 20.0", "Td = 35.0", "Td = 50.0"}};
    plot.y.resize(3);
    for (int i = 0; i <= 12; ++i) {
        const double ts = -45.0 + 5.0 * i;
        plot.x.push_back(ts);
        for (int k = 0; k < 3; ++k) {
            const double td = 20.0 + 15.0 * k;
            plot.y[std::size_t(k)].push_back(1800.0 + 22.0 * ts + 38.0 * td + 0.15 * ts * td);
        }
    }
    return graphDialog(plot);
}

Shown periphery(const gallery::PeripherySample& sample) { return {sample.keepAlive, sample.widget}; }

// The parametric-studies dialog over a theoretical study of three cases
// with three parameters, or over the two-group stand-in of the stand-alone
// study (radios in their frame), in the International System.
Shown parametricStudies(bool theoretical) {
    struct Held {
        studies::CTheoreticalCycle cycle;
        studies::testing::TwoGroupStudy twoGroups{true, 4};
        studies::CParametricStudy record;
        std::unique_ptr<studies::CGenericParametricsDlg> dialog;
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
        auto* inlet = held->twoGroups.FindRealVariable("InletTemp");
        inlet->varied = true;
        inlet->caseValues = {290.0, 300.0, 310.0, 320.0};
        held->record.SetStandAloneCorvex(held->twoGroups);
    }
    held->dialog = std::make_unique<studies::CGenericParametricsDlg>(studies::testing::StagedRefrigerants(),
                                                                     studies::testing::StagedSiUnits());
    held->dialog->Open(held->record);
    return {held, held->dialog.get()};
}

// The refrigerant list of a parametric study's three cases, the second empty.
Shown parametricRefrigerants() {
    auto dialog = std::make_shared<studies::CParametricsRefrigerantDlg>(studies::testing::StagedRefrigerants());
    dialog->Open({"R22", "", "R410A"});
    return {dialog, dialog.get()};
}

// The results window over a three-case cycle set, on one outer tab and,
// for the condenser, one inner tab.
Shown resultsWindow(int outerTab, int innerTab) {
    struct Held {
        results::testing::ResultsContext context;
        std::unique_ptr<results::testing::OpenedView> opened;
    };
    auto held = std::make_shared<Held>();
    held->opened = std::make_unique<results::testing::OpenedView>(results::testing::MakeCycleResults());
    results::CResultsRealCycleDlg& view = *held->opened->view;
    view.Tabs()->SetCurSel(outerTab);
    if (auto* several = qobject_cast<results::CResultsSomeGridDlg*>(view.Tabs()->GetPage(outerTab)))
        several->Tabs()->SetCurSel(innerTab);
    return {held, &view};
}

Shown resultPlotDialog() {
    struct Held {
        results::testing::ResultsContext context;
        std::unique_ptr<framework::CResultsSet> set = results::testing::MakeCycleResults();
        results::CDialogResultPlot dialog;
    };
    auto held = std::make_shared<Held>();
    held->dialog.OnInitDialog(*held->set);
    return {held, &held->dialog};
}

// A saturation or superheated window over the staged database of three
// fluids, in the International System.
Shown propertyStudy(bool saturation) {
    struct Held {
        framework::CUnitSystems units;
        std::unique_ptr<framework::ScopedContext> scope;
        shell::CCalyxDoc document;
        std::unique_ptr<QWidget> view;
    };
    auto held = std::make_shared<Held>();
    held->units.Load(std::string(CALYX_DATA_DIR) + "/bin/conf/UnitSystem.bin");
    held->units.SetCurrentSystem(0);
    held->scope = std::make_unique<framework::ScopedContext>(framework::Context{.unitSystems = &held->units});
    const fluids::CRefrigerantDatabase& database = studies::testing::StagedRefrigerants();
    if (saturation)
        held->view = std::make_unique<fluids::CSaturationFV>(held->document, database);
    else
        held->view = std::make_unique<fluids::CSuperheatFV>(held->document, database);
    return {held, held->view.get()};
}

// A theoretical-cycle window over the staged database of three fluids, in
// the International System: as a new window shows it, or with the
// compressor's catalogue data chosen.
Shown theoreticalCycle(bool catalogue) {
    struct Held {
        framework::CUnitSystems units;
        std::unique_ptr<framework::ScopedContext> scope;
        shell::CCalyxDoc document;
        std::unique_ptr<studies::CTheoreticalCycleDlg> view;
    };
    auto held = std::make_shared<Held>();
    held->units.Load(std::string(CALYX_DATA_DIR) + "/bin/conf/UnitSystem.bin");
    held->units.SetCurrentSystem(0);
    held->scope = std::make_unique<framework::ScopedContext>(framework::Context{.unitSystems = &held->units});
    held->view =
        std::make_unique<studies::CTheoreticalCycleDlg>(held->document, studies::testing::StagedRefrigerants());
    if (catalogue)
        held->view->findChild<QAbstractButton*>(QStringLiteral("c1888"))->click();
    return {held, held->view.get()};
}

// A detail or summary window over a synthetic node, in the test unit
// systems; `drive` works its controls.
template <typename View>
Shown detailWindow(std::unique_ptr<framework::CResultsNode> node, const std::function<void(View&)>& drive) {
    struct Held {
        framework::CUnitSystems units = framework::testing::MakeTestUnits(0);
        framework::ScopedContext context{{.unitSystems = &units}};
        results::CExchDetDoc document;
        std::unique_ptr<View> view;
    };
    auto held = std::make_shared<Held>();
    held->document.TakeResultNode(std::move(node), "Detailed Output - Working1");
    held->view = std::make_unique<View>(held->document);
    held->view->OnUpdate();
    drive(*held->view);
    return {held, held->view.get()};
}

// The refrigerant's temperature of both cases, the scales widened.
void twoCurves(results::CExchDetOutDlg& view) {
    view.findChild<QComboBox*>(QStringLiteral("c1596"))->setCurrentIndex(1);
    auto* values = view.findChild<controls::CMsflexgrid1*>(QStringLiteral("c1599"));
    for (const int row : {1, 2}) {
        values->SetRow(row);
        view.OnAddGraphic();
    }
    view.OnScaleSpin(results::ScaleEdit::yMax, -2);
    view.OnScaleSpin(results::ScaleEdit::xMin, -1);
    view.OnApplyScales();
}

const std::vector<Entry>& gallery() {
    static const std::vector<Entry> entries = {
        {"main_window", {1280, 800}, [] { return mainWindow({}); }},
        {"main_window_with_windows",
         {1280, 800},
         [] {
             return mainWindow({"Working", "Saturation"});
         }},
        {"start_screen", {450, 320}, [] { return periphery(gallery::MakeStartScreen()); }},
        {"about_calyx", {480, 420}, [] { return periphery(gallery::MakeAboutCalyx()); }},
        {"about_edition", {480, 420}, [] { return periphery(gallery::MakeAboutEdition()); }},
        {"licence_viewer", {600, 460}, [] { return periphery(gallery::MakeLicenceViewer()); }},
        {"preferences", {560, 230}, [] { return periphery(gallery::MakePreferences(true)); }},
        {"preferences_without_theoretical", {560, 200}, [] { return periphery(gallery::MakePreferences(false)); }},
        {"theoretical_results", {900, 300}, [] { return periphery(gallery::MakeTheoreticalResults()); }},
        {"refrigerant_info_r22_si", {440, 470}, [] { return refrigerantInfo(0, "R22", "R22 (100%)"); }},
        {"refrigerant_info_blend_imperial",
         {440, 470},
         [] { return refrigerantInfo(1, "R407C", "R32 (23.00%) - R125 (25.00%) - R134a (52.00%)"); }},
        {"parametric_studies_theoretical", {620, 600}, [] { return parametricStudies(true); }},
        {"parametric_studies_two_groups", {620, 600}, [] { return parametricStudies(false); }},
        {"parametric_refrigerants", {440, 300}, [] { return parametricRefrigerants(); }},
        {"saturation_study", {420, 260}, [] { return propertyStudy(true); }},
        {"superheated_study", {420, 240}, [] { return propertyStudy(false); }},
        {"theoretical_cycle", {520, 588}, [] { return theoreticalCycle(false); }},
        {"theoretical_cycle_catalogue", {520, 588}, [] { return theoreticalCycle(true); }},
        {"solver_animation_first_frame",
         {48, 48},
         [] {
             auto picture = std::make_shared<controls::CAnimatedPicture>();
             picture->LoadFromResource(QStringLiteral("218"), QStringLiteral("GIF"));
             picture->Play();
             picture->Stop();
             return Shown{picture, picture.get()};
         }},
        {"execution_running", {440, 130}, [] { return execution(studies::ExecutionState::Running, 2, 5); }},
        {"execution_finished", {440, 130}, [] { return execution(studies::ExecutionState::Finished, 5, 5); }},
        {"controls_sample",
         {520, 600},
         [] {
             auto sample = gallery::MakeControlsSample();
             return Shown{sample, sample.get()};
         }},
        {"tab_pages",
         {420, 240},
         [] {
             auto sample = gallery::MakeTabPagesSample();
             return Shown{sample, sample.get()};
         }},
        {"graph_dialog_cases", {760, 560}, graphDialogCases},
        {"graph_dialog_three_series", {760, 600}, graphDialogThreeSeries},
        {"printed_report_page",
         {500, 660},
         [] {
             auto page = gallery::MakePrintedReportPage();
             return Shown{page, page.get()};
         }},
        {"exchanger_detail_two_curves",
         {802, 497},
         [] {
             return detailWindow<results::CExchDetOutDlg>(results::testing::MakeDetailedExchangerNode(), twoCurves);
         }},
        {"cycle_summary_one_point",
         {771, 326},
         [] {
             return detailWindow<results::CCampanaDlgFV>(
                 results::testing::MakeStatePointsNode(),
                 [](results::CCampanaDlgFV& view) { view.OnStatePoint(4); });
         }},
        {"cycle_summary_show_all",
         {771, 326},
         [] {
             return detailWindow<results::CCampanaDlgFV>(results::testing::MakeStatePointsNode(),
                                                         [](results::CCampanaDlgFV& view) { view.OnShowAll(); });
         }},
        {"printed_window_page",
         {500, 660},
         [] {
             auto page = gallery::MakePrintedWindowPage();
             return Shown{page, page.get()};
         }},
        {"results_window_summary", {760, 470}, [] { return resultsWindow(0, 0); }},
        {"results_window_condenser_geometry", {760, 470}, [] { return resultsWindow(2, 3); }},
        {"result_plot_dialog", {560, 640}, [] { return resultPlotDialog(); }},
    };
    return entries;
}

// The share of pixels that differ from the top-left one.
double nonBackgroundShare(const QImage& image) {
    const QRgb background = image.pixel(0, 0);
    qint64 differing = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            differing += image.pixel(x, y) != background ? 1 : 0;
    return double(differing) / (double(image.width()) * image.height());
}

TEST(GalleryTest, EveryWindowIsDrawnToItsPicture) {
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(CALYX_GALLERY_DIR)));
    ASSERT_FALSE(gallery().empty());
    EXPECT_STREQ(gallery().front().name, "main_window");
    std::set<std::string> names;
    for (const Entry& entry : gallery()) {
        SCOPED_TRACE(entry.name);
        EXPECT_TRUE(names.insert(entry.name).second) << "names must be unique";
        Shown shown = entry.make();
        ASSERT_NE(shown.widget, nullptr);
        shown.widget->showNormal();
        shown.widget->resize(entry.size);
        const QImage image = shown.widget->grab().toImage();
        const QString path = QStringLiteral(CALYX_GALLERY_DIR "/%1.png").arg(QString::fromUtf8(entry.name));
        QFile::remove(path);
        ASSERT_TRUE(image.save(path));
        const QImage written(path);
        ASSERT_FALSE(written.isNull());
        EXPECT_EQ(written.size(), entry.size);
        EXPECT_GT(nonBackgroundShare(written), 0.01) << "the picture is blank";
    }
}

}  // namespace
