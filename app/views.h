#pragma once

// The views of the program's windows, registered with the document templates
// of their names: the one place that knows every view.

namespace fluids {
class CRefrigerantDatabase;
}
namespace shell {
class TemplateRegistry;
}

namespace calyx {

// Gives the program's templates (shell::RegisterDocTemplates) the views the
// program has for them, over the refrigerant database (which must outlive the
// templates). A view whose template is missing throws shell::TemplateNotFound
// naming it: the program does not start with a window that could not open.
void RegisterViews(shell::TemplateRegistry& registry, const fluids::CRefrigerantDatabase& database);

}  // namespace calyx
