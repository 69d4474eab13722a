#pragma once

// The "Detailed" and "Summary" windows: their document and views, and their
// registration with the program's templates of those names.

#include <memory>

class QWidget;

namespace shell {
class CDocument;
class TemplateRegistry;
}  // namespace shell

namespace results {

std::unique_ptr<shell::CDocument> MakeDetailDocument();
QWidget* MakeExchangerDetailView(shell::CDocument& document);
QWidget* MakeCycleSummaryView(shell::CDocument& document);

// The templates "Detailed" and "Summary" make a CExchDetDoc and the
// exchanger detail or the cycle summary view. A missing template throws
// shell::TemplateNotFound.
void RegisterDetailViews(shell::TemplateRegistry& registry);

}  // namespace results
