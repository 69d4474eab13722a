// calyx: the desktop program. Registers the nine document templates with
// the views the program has, then starts up and runs.

#include <QApplication>

#include "app/results/results_views.h"
#include "app/results/detail_views.h"
#include "app/results/theoretical_results_view.h"
#include "app/shell/calyx_app.h"
#include "app/shell/component_catalogues.h"
#include "app/ui/desktop_seams.h"
#include "fluids/database_loader.h"
#include "fluids/property_study_view.h"
#include "app/working_cycle_dialogs.h"
#include "fluids/refrigerant_database.h"
#include "studies/ui/theoretical_cycle_dlg.h"
#include "studies/ui/stand_alone_corvex_fv.h"
#include "studies/ui/working_cycle_dlg.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ui::installDesktopSeams();

    shell::DesktopStartupEnvironment environment;
    fluids::DatabaseFluidLoader fluids;
    shell::ComponentCatalogues catalogues;
    shell::CCalyxApp calyx(environment, fluids, catalogues);
    shell::RegisterDocTemplates(calyx.Templates());
    results::RegisterResultViews(calyx.Templates());
    fluids::RegisterPropertyViews(calyx.Templates());
    results::RegisterDetailViews(calyx.Templates());
    studies::RegisterTheoreticalCycleView(calyx.Templates());
    calyx::ProgramWorkingCycleDialogs workingCycleDialogs;
    studies::RegisterWorkingCycleView(calyx.Templates(), fluids::theRefrigerantDatabase, workingCycleDialogs);
    studies::RegisterStandAloneCorvexView(calyx.Templates(), fluids::theRefrigerantDatabase,
                                          studies::StandInCorvexExchangerDefine);
    calyx.Templates().Find("Theoretical Results")->SetViewFactory([](shell::CDocument& document) {
        auto* view = new results::CTheoreticalResultsDlg(document);
        view->OnInitialUpdate();
        return view;
    });
    if (!calyx.InitInstance())
        return 1;
    return application.exec();
}
