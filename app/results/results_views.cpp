#include "app/results/results_views.h"

#include "app/results/results_view.h"
#include "app/results/theoretical_results_view.h"
#include "app/shell/doc_template.h"
#include "app/shell/document.h"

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
