#include "app/views.h"

#include "app/results/detail_views.h"
#include "app/results/results_views.h"
#include "fluids/property_study_dlg.h"
#include "studies/ui/theoretical_cycle_dlg.h"

namespace calyx {

void RegisterViews(shell::TemplateRegistry& registry, const fluids::CRefrigerantDatabase& database) {
    results::RegisterResultViews(registry);
    results::RegisterDetailViews(registry);
    fluids::RegisterPropertyViews(registry, database);
    studies::RegisterTheoreticalCycleView(registry, database);
}

}  // namespace calyx
