#pragma once

// Gives the result templates of the program their views.

namespace shell {
class TemplateRegistry;
}

namespace results {

// "Working Results": the results view over its CResultsDoc; "Theoretical
// Results": the theoretical results view over the file of the current folder.
// A missing template throws shell::TemplateNotFound.
void RegisterResultViews(shell::TemplateRegistry& registry);

}  // namespace results
