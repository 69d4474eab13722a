/*
 * Gives each of the two result templates a factory that builds its view; the lambdas capture
 * nothing, so they can outlive this call.
 */
#include "results/ui/results_views.h"

#include "desktop/shell/doc_template.h"
#include "desktop/shell/document.h"
#include "results/ui/results_doc.h"
#include "results/ui/results_view.h"
#include "results/ui/theoretical_results_view.h"

namespace results {

void RegisterResultViews(shell::TemplateRegistry& registry) {
    registry.Get("Working Results").SetViewFactory([](shell::CDocument& document) -> QWidget* {
        return new CResultsRealCycleDlg(static_cast<results::CResultsDoc&>(document));
    });
    registry.Get("Theoretical Results").SetViewFactory([](shell::CDocument& document) -> QWidget* {
        auto* view = new CTheoreticalResultsDlg(document);
        // Fills the grid, which the constructor leaves without results.
        view->OnInitialUpdate();
        return view;
    });
}

}  // namespace results
