#pragma once

// The document of a "Working Results" window: the set to show, put there by
// the code that opens the window. The document never owns or deletes it; the
// results view takes it over.

#include <cstdint>

#include "desktop/shell/document.h"

namespace framework {
class CResultsSet;
}

namespace results {

class CResultsDoc : public shell::CDocument {
public:
    framework::CResultsSet* m_pResultsSet = nullptr;
    // The study's document (shell::CDocument::Id()), whose new names the
    // window's title follows; 0 for none.
    std::uint64_t m_ownerDocument = 0;
};

}  // namespace results
