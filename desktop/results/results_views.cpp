#include "desktop/results/results_views.h"

#include "desktop/results/results_view.h"
#include "desktop/results/theoretical_results_view.h"
#include "desktop/shell/doc_template.h"
#include "desktop/shell/document.h"

namespace results {

void RegisterResultViews(shell::TemplateRegistry& registry) {
    registry.Get("Working Results").SetViewFactory([](shell::CDocument& document) -> QWidget* {
        return new CResultsRealCycleDlg(static_cast<shell::CResultsDoc&>(document));
    });
    registry.Get("Theoretical Results").SetViewFactory([](shell::CDocument& document) -> QWidget* {
        auto* view = new CTheoreticalResultsDlg(document);
        view->OnInitialUpdate();
        return view;
    });
}

}  // namespace results
