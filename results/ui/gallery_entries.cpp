// The gallery's entries of the results: the results window on two of its
// tabs and over a stand-alone study's and a theoretical cycle's results, the
// result plot dialog, and the detail and summary windows.

#include <QComboBox>

#include "desktop/controls/flex_grid.h"
#include "desktop/controls/page_tab_ctrl.h"
#include "desktop/gallery/gallery.h"
#include "framework/context.h"
#include "framework/unit_systems.h"
#include "framework/unit_systems_fixture.h"
#include "results/testing/detail_nodes.h"
#include "results/testing/synthetic_results.h"
#include "results/ui/campana_dlg_fv.h"
#include "results/ui/exch_det_doc.h"
#include "results/ui/exch_det_out_dlg.h"
#include "results/ui/result_plot_dialog.h"
#include "results/ui/results_grid_pages.h"
#include "results/ui/testing/results_view_fixture.h"

namespace results {
namespace {

using gallery::Shown;

// The results window over a three-case cycle set, on one outer tab and,
// for the condenser, one inner tab; the set named as a working cycle's or,
// with `setName`, as another study names its results.
Shown resultsWindow(int outerTab, int innerTab, const char* setName = nullptr) {
    struct Held {
        testing::ResultsContext context;
        std::unique_ptr<testing::OpenedView> opened;
    };
    auto held = std::make_shared<Held>();
    std::unique_ptr<framework::CResultsSet> set = testing::MakeCycleResults();
    if (setName != nullptr)
        set->SetName(setName);
    held->opened = std::make_unique<testing::OpenedView>(std::move(set));
    CResultsRealCycleDlg& view = *held->opened->view;
    view.Tabs()->SetCurSel(outerTab);
    if (auto* several = qobject_cast<CResultsSomeGridDlg*>(view.Tabs()->GetPage(outerTab)))
        several->Tabs()->SetCurSel(innerTab);
    return {held, &view};
}

Shown resultPlotDialog() {
    struct Held {
        testing::ResultsContext context;
        std::unique_ptr<framework::CResultsSet> set = testing::MakeCycleResults();
        CDialogResultPlot dialog;
    };
    auto held = std::make_shared<Held>();
    held->dialog.OnInitDialog(*held->set);
    return {held, &held->dialog};
}

// A detail or summary window over a synthetic node, in the test unit
// systems; `drive` works its controls.
template <typename View>
Shown detailWindow(std::unique_ptr<framework::CResultsNode> node, const std::function<void(View&)>& drive) {
    struct Held {
        framework::CUnitSystems units = framework::testing::MakeTestUnits(0);
        framework::ScopedContext context{{.unitSystems = &units}};
        CExchDetDoc document;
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
void twoCurves(CExchDetOutDlg& view) {
    view.findChild<QComboBox*>(QStringLiteral("c1596"))->setCurrentIndex(1);
    auto* values = view.findChild<controls::CMsflexgrid1*>(QStringLiteral("c1599"));
    for (const int row : {1, 2}) {
        values->SetRow(row);
        view.OnAddGraphic();
    }
    view.OnScaleSpin(ScaleEdit::yMax, -2);
    view.OnScaleSpin(ScaleEdit::xMin, -1);
    view.OnApplyScales();
}

const gallery::Registration kEntries({
    {"results_window_summary", {760, 470}, [] { return resultsWindow(0, 0); }},
    {"results_window_condenser_geometry", {760, 470}, [] { return resultsWindow(2, 3); }},
    {"results_window_stand_alone", {760, 470}, [] { return resultsWindow(0, 0, "StandAlone"); }},
    {"results_window_theoretical", {760, 470}, [] { return resultsWindow(0, 0, "TheoreticalCycle"); }},
    {"result_plot_dialog", {560, 640}, [] { return resultPlotDialog(); }},
    {"exchanger_detail_two_curves",
     {802, 497},
     [] { return detailWindow<CExchDetOutDlg>(testing::MakeDetailedExchangerNode(), twoCurves); }},
    {"cycle_summary_one_point",
     {771, 326},
     [] {
         return detailWindow<CCampanaDlgFV>(testing::MakeStatePointsNode(),
                                            [](CCampanaDlgFV& view) { view.OnStatePoint(4); });
     }},
    {"cycle_summary_show_all",
     {771, 326},
     [] {
         return detailWindow<CCampanaDlgFV>(testing::MakeStatePointsNode(),
                                            [](CCampanaDlgFV& view) { view.OnShowAll(); });
     }},
});

}  // namespace
}  // namespace results
