#include "studies/parametric_refrigerant_list.h"

#include "framework/messages.h"

namespace studies {
namespace {

constexpr int kSelectBoth = 5302;
constexpr int kSelectChosen = 5303;

}  // namespace

ParametricRefrigerantList::ParametricRefrigerantList(std::vector<std::string> names,
                                                     const std::vector<std::string>& caseTexts)
    : m_available(std::move(names)), m_capacity(static_cast<int>(caseTexts.size())) {
    for (const std::string& text : caseTexts)
        if (!text.empty())
            m_chosen.push_back(text);
    UpdateButtons();
}

void ParametricRefrigerantList::UpdateButtons() {
    m_addEnabled = static_cast<int>(m_chosen.size()) < m_capacity;
    m_removeEnabled = !m_chosen.empty();
    m_changeEnabled = !m_chosen.empty();
}

void ParametricRefrigerantList::SelectAvailable(int index) {
    m_availableSelection = index >= 0 && index < static_cast<int>(m_available.size()) ? index : -1;
}

void ParametricRefrigerantList::SelectChosen(int index) {
    m_chosenSelection = index >= 0 && index < static_cast<int>(m_chosen.size()) ? index : -1;
}

void ParametricRefrigerantList::Add() {
    // A name beyond the last case would have no case to go to.
    if (m_availableSelection >= 0 && static_cast<int>(m_chosen.size()) < m_capacity)
        m_chosen.push_back(m_available[static_cast<std::size_t>(m_availableSelection)]);
    UpdateButtons();
}

void ParametricRefrigerantList::Remove() {
    if (m_chosenSelection < 0) {
        framework::ShowErrorMessage(kSelectChosen);
        return;
    }
    m_chosen.erase(m_chosen.begin() + m_chosenSelection);
    m_chosenSelection = -1;
    m_addEnabled = true;
    if (m_chosen.empty())
        m_removeEnabled = false;
}

void ParametricRefrigerantList::Change() {
    if (m_availableSelection < 0 || m_chosenSelection < 0) {
        framework::ShowErrorMessage(kSelectBoth);
        return;
    }
    m_chosen[static_cast<std::size_t>(m_chosenSelection)] =
        m_available[static_cast<std::size_t>(m_availableSelection)];
}

void ParametricRefrigerantList::RemoveAll() {
    m_chosen.clear();
    m_chosenSelection = -1;
    UpdateButtons();
}

}  // namespace studies
