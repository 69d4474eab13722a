#pragma once

// The document of a "Working Results" window: the set to show, put there by
// the code that opens the window. The document never owns or deletes it; the
// results view takes it over.

#include "desktop/shell/document.h"
#include "results/ui/results_opener.h"

namespace framework {
class CResultsSet;
}

namespace results {

class CResultsDoc : public shell::CDocument {
public:
    framework::CResultsSet* m_pResultsSet = nullptr;
    // The study the window is titled after: its document, whose new names
    // the title follows (none once released), and the file the results
    // are named after, as they know it.
    ResultsOwner m_owner;
};

}  // namespace results
