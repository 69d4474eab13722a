#pragma once

// For the tests of the readers of a grid's cells: an in-memory form of one
// grid whose row kRow holds the given texts, a fixed column before them.

#include <string>
#include <vector>

#include "forms/testing/memory_form_window.h"

namespace forms::testing {

class GridRowForm {
public:
    static constexpr int kGrid = 1;
    static constexpr int kRow = 1;

    explicit GridRowForm(const std::vector<std::string>& texts);

    const FormWindow& Window() const { return m_window; }

private:
    MemoryFormWindow m_window;
};

}  // namespace forms::testing
