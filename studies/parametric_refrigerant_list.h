#pragma once

// What the "Refrigerants" dialog of a parametric study does, without its
// window: every refrigerant of the database on the left, the refrigerants
// chosen for the cases on the right (case 1 first), at most one per case.

#include <string>
#include <vector>

namespace studies {

class ParametricRefrigerantList {
public:
    // The names in the database's order and the row's case texts; the
    // number of case texts is the most that can be chosen, and the non-empty
    // ones are chosen already, in order.
    ParametricRefrigerantList(std::vector<std::string> names, const std::vector<std::string>& caseTexts);

    // Selection in either list; -1 selects nothing, as does an index outside.
    void SelectAvailable(int index);
    void SelectChosen(int index);

    // "&Add Refrigerant": appends the selected name (nothing without a
    // selection, or once every case has one).
    void Add();
    // "&Remove Refrigerant": removes the selected chosen name; 5303 without one.
    void Remove();
    // "&Change": the selected chosen name becomes the selected available one;
    // 5302 unless both lists have a selection.
    void Change();
    // "Remove all".
    void RemoveAll();

    const std::vector<std::string>& Available() const { return m_available; }
    // What OK returns: possibly fewer names than cases, possibly none.
    const std::vector<std::string>& Chosen() const { return m_chosen; }
    int AvailableSelection() const { return m_availableSelection; }
    int ChosenSelection() const { return m_chosenSelection; }
    int Capacity() const { return m_capacity; }
    bool AddEnabled() const { return m_addEnabled; }
    bool RemoveEnabled() const { return m_removeEnabled; }
    bool ChangeEnabled() const { return m_changeEnabled; }

private:
    void UpdateButtons();

    std::vector<std::string> m_available;
    std::vector<std::string> m_chosen;
    int m_capacity = 0;
    int m_availableSelection = -1;
    int m_chosenSelection = -1;
    bool m_addEnabled = false;
    bool m_removeEnabled = false;
    bool m_changeEnabled = false;
};

}  // namespace studies
