#pragma once

// The document of a "Working Results" window: the set to show, put there by
// the code that opens the window. The document never owns or deletes it; the
// results view takes it over.

#include "desktop/shell/document.h"

namespace framework {
class CResultsSet;
}

namespace results {

class CResultsDoc : public shell::CDocument {
public:
    framework::CResultsSet* m_pResultsSet = nullptr;
};

}  // namespace results
