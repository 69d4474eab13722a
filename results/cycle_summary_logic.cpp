/*
 * Holds which case and state point of a cycle are selected and fills the grid from that selection.
 * Loading a node resets everything and builds the case list; later calls change the point, the
 * case or the single/all mode and draw again. m_showAll, set by the two drawing routines, tells a
 * change of case which of them to repeat. The list leaves out failed cases, so a list index is
 * turned into a case index before values are read.
 */
#include "results/cycle_summary_logic.h"

#include "framework/result_grid.h"
#include "framework/result_table.h"
#include "platform/c_numbers.h"

namespace results {

namespace {

constexpr int kExtraWidth = 100;
constexpr int kRowHeight = 375;
constexpr std::size_t kSubtitleStart = 15;

}  // namespace

void CycleSummaryLogic::LoadResults(const framework::CResultsNode* node, const std::string& title) {
    m_node = node;
    m_title = title;
    m_cases.clear();
    m_caseIndexes.clear();
    m_selectedCase = -1;
    m_statePoint = -1;
    m_showAll = false;
    if (node == nullptr)
        return;
    int caseCount = 0;
    if (node->GetTableCount() > 0 && node->GetTables().front()->GetColumnCount() > 0)
        caseCount = node->GetTables().front()->GetColumns().front().variable->GetCaseCount();
    // A failed case has no state points to show: it is not offered.
    for (int n = 1; n <= caseCount; ++n) {
        if (node->GetTables().front()->IsFailedCase(n - 1))
            continue;
        m_cases.push_back("Case " + platform::formatInteger(n));
        // Both vectors grow together, so an item's index finds its case: with case 2 failed the
        // items are Case 1 and Case 3 and the indexes 0 and 2.
        m_caseIndexes.push_back(n - 1);
    }
    if (!m_cases.empty())
        m_selectedCase = 0;
    // Does nothing for a node without tables: m_statePoint stays -1 and the grid keeps what it
    // held.
    ChooseStatePoint(0);
}

bool CycleSummaryLogic::HasStatePoint(int index) const {
    return m_node != nullptr && index >= 0 && index < framework::kStatePointCount &&
           index < m_node->GetTableCount();
}

void CycleSummaryLogic::ChooseStatePoint(int index) {
    if (!HasStatePoint(index))
        return;
    m_statePoint = index;
    showStatePoint();
}

void CycleSummaryLogic::ShowAll() {
    if (m_node != nullptr)
        showAllStatePoints();
}

void CycleSummaryLogic::SelectCase(int index) {
    if (index < 0 || index >= static_cast<int>(m_cases.size()))
        return;
    m_selectedCase = index;
    if (m_showAll)
        showAllStatePoints();
    else if (m_statePoint != -1)
        showStatePoint();
}

void CycleSummaryLogic::showStatePoint() {
    // Set before the grid check so that CheckedRadio is right without a grid too.
    m_showAll = false;
    if (m_grid == nullptr)
        return;
    const framework::CResultTable& table = *m_node->GetTables()[static_cast<std::size_t>(m_statePoint)];
    table.SetupPropertiesGrid(*m_grid);
    table.FillPropertiesColumns(*m_grid);
    table.FillCaseValues(*m_grid, 2, selectedCaseIndex(), 1);
    framework::AutoSizeGridColumns(0, 3, kExtraWidth, framework::kAlignCenterCenter, *m_grid);
    framework::SetGridRowHeights(kRowHeight, *m_grid);
    m_grid->SetFixedRows(1);
}

void CycleSummaryLogic::showAllStatePoints() {
    m_showAll = true;
    if (m_grid == nullptr)
        return;
    m_node->FillStatePointGrid(*m_grid, selectedCaseIndex());
    // The column count is read after the fill, because it depends on how many points the node
    // holds.
    framework::AutoSizeGridColumns(0, m_grid->GetCols(), kExtraWidth, framework::kAlignCenterCenter, *m_grid);
    framework::SetGridRowHeights(kRowHeight, *m_grid);
    m_grid->SetFixedRows(1);
}

int CycleSummaryLogic::selectedCaseIndex() const {
    if (m_selectedCase < 0 || m_selectedCase >= static_cast<int>(m_caseIndexes.size()))
        return m_selectedCase;
    return m_caseIndexes[static_cast<std::size_t>(m_selectedCase)];
}

std::string CycleSummaryLogic::PrintTitle() const {
    const bool hasCase = m_selectedCase >= 0 && m_selectedCase < static_cast<int>(m_cases.size());
    return "PH Diagram " + (hasCase ? m_cases[static_cast<std::size_t>(m_selectedCase)] : std::string());
}

std::string CycleSummaryLogic::PrintSubtitle() const { return PrintSubtitleOf(m_title); }

std::string CycleSummaryLogic::PrintSubtitleOf(const std::string& title) {
    // The size check also keeps substr from throwing on a title shorter than the start; one of
    // exactly 15 characters gives an empty string.
    return title.size() > kSubtitleStart ? title.substr(kSubtitleStart) : std::string();
}

}  // namespace results
