#pragma once

// ui::FormWindow in memory, for the tests of a form's logic without widgets.
// Built from the form's table: every control (each row with an id, and each
// value edit's unit label) starts enabled, shown and unchecked with its
// caption as its text; lists start empty. Bound edits show, check and store
// their variables as the program's edit does (app/ui/variable_text.h), in the
// current unit system. An id the table does not have fails the test.
//
// Tests type into an edit (or an edit list) with SetText and choose a list
// entry with Select, then call the logic's handler as the widget would.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/ui/form.h"
#include "app/ui/form_window.h"

namespace ui::testing {

class MemoryFormWindow : public FormWindow {
public:
    explicit MemoryFormWindow(const Form& form);

    std::string Text(int id) const override;
    void SetText(int id, const std::string& text) override;
    bool IsChecked(int id) const override;
    void SetChecked(int id, bool checked) override;
    bool IsEnabled(int id) const override;
    void SetEnabled(int id, bool enabled) override;
    bool IsShown(int id) const override;
    void SetShown(int id, bool shown) override;
    void FillList(int id, const std::vector<std::string>& entries, int selected) override;
    int ListIndex(int id) const override;
    std::vector<std::string> ListEntries(int id) const override;
    void SetListIndex(int id, int index) override;
    void Focus(int id) override;
    void FocusAndSelect(int id) override;
    void Bind(int id, framework::CVariable* variable, Binding binding = Binding::Real) override;
    framework::CVariable* BoundVariable(int id) const override;
    void Store(int id) override;
    int TestLimits(int id, bool parametric, std::string& message) const override;

    // A list's entries.
    const std::vector<std::string>& Entries(int id) const;
    // Selects a list's entry as the user would (-1: none); no handler runs.
    void Select(int id, int index);
    // The ids of the enabled controls among `ids`, in their order.
    std::vector<int> EnabledOf(const std::vector<int>& ids) const;

    // The control that last took the focus (0: none yet), and whether its
    // text was selected with it.
    int focused = 0;
    bool focusSelectedText = false;

private:
    struct Control {
        Kind kind = Kind::Text;
        std::string text{};
        bool checked = false;
        bool enabled = true;
        bool shown = true;
        std::vector<std::string> entries{};
        int selected = -1;
        framework::CVariable* variable = nullptr;
        Binding binding = Binding::Real;
    };
    Control& At(int id);
    const Control& At(int id) const;

    std::map<int, Control> m_controls;
};

}  // namespace ui::testing
