/*
 * Passes the program's template registry to each group of views in turn, so that the templates
 * learn which view to create. The refrigerant database goes along to the fluid and study views,
 * and the two exchanger-defining study windows also receive the program's own component dialogs.
 */
#include "app/views.h"

#include "app/working_cycle_dialogs.h"
#include "fluids/ui/property_study_dlg.h"
#include "results/ui/detail_views.h"
#include "results/ui/results_views.h"
#include "studies/ui/stand_alone_corvex_fv.h"
#include "studies/ui/theoretical_cycle_dlg.h"
#include "studies/ui/working_cycle_dlg.h"

namespace calyx {

void RegisterViews(shell::TemplateRegistry& registry, const fluids::CRefrigerantDatabase& database) {
    // Stateless, and it must outlive every template that reaches it.
    static ProgramWorkingCycleDialogs workingCycleDialogs;
    results::RegisterResultViews(registry);
    results::RegisterDetailViews(registry);
    fluids::RegisterPropertyViews(registry, database);
    studies::RegisterTheoreticalCycleView(registry, database);
    studies::RegisterWorkingCycleView(registry, database, workingCycleDialogs);
    studies::RegisterStandAloneCorvexView(registry, database, ProgramCorvexExchangerDefine);
}

}  // namespace calyx
