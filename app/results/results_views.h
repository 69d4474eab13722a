#pragma once

// Gives the result templates of the program their views.

namespace shell {
class TemplateRegistry;
}

namespace results {

// "Working Results": the results view over its CResultsDoc.
void RegisterResultViews(shell::TemplateRegistry& registry);

}  // namespace results
