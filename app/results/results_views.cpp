#include "app/results/results_views.h"

#include "app/results/results_view.h"
#include "app/shell/doc_template.h"
#include "app/shell/document.h"

namespace results {

void RegisterResultViews(shell::TemplateRegistry& registry) {
    if (shell::CDocTemplate* working = registry.Find("Working Results"))
        working->SetViewFactory([](shell::CDocument& document) -> QWidget* {
            return new CResultsRealCycleDlg(static_cast<shell::CResultsDoc&>(document));
        });
}

}  // namespace results
