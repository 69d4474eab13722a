/*
 * Binds the two window names to the functions that make their document and view. Both share one
 * document factory, so only the view differs.
 */
#include "results/ui/detail_views.h"

#include "desktop/shell/doc_template.h"
#include "results/ui/campana_dlg_fv.h"
#include "results/ui/exch_det_doc.h"
#include "results/ui/exch_det_out_dlg.h"

namespace results {

std::unique_ptr<shell::CDocument> MakeDetailDocument() { return std::make_unique<CExchDetDoc>(); }

// Made without a parent, so the caller has to take ownership; the same goes for the summary view.
QWidget* MakeExchangerDetailView(shell::CDocument& document) { return new CExchDetOutDlg(document); }

QWidget* MakeCycleSummaryView(shell::CDocument& document) { return new CCampanaDlgFV(document); }

void RegisterDetailViews(shell::TemplateRegistry& registry) {
    shell::CDocTemplate& detailed = registry.Get("Detailed");
    detailed.SetDocumentFactory(MakeDetailDocument);
    detailed.SetViewFactory(MakeExchangerDetailView);
    // Should this lookup throw, "Detailed" has already been set up.
    shell::CDocTemplate& summary = registry.Get("Summary");
    summary.SetDocumentFactory(MakeDetailDocument);
    summary.SetViewFactory(MakeCycleSummaryView);
}

}  // namespace results
