#pragma once

// The logic of the "Summary" window of a cycle: the eleven state points of
// the pressure-enthalpy sketch, the case list, and the grid showing either
// one point (its radio set) or all points side by side (no radio set).

#include <string>
#include <vector>

namespace framework {
class CResultsNode;
class ResultGrid;
}  // namespace framework

namespace results {

class CycleSummaryLogic {
public:
    // The grid the points are shown in (not owned, may be null).
    void SetGrid(framework::ResultGrid* grid) { m_grid = grid; }

    // A new node (not owned; null shows nothing): the case list, then point
    // 0 of the first case.
    void LoadResults(const framework::CResultsNode* node, const std::string& title);

    // Whether the state point of this index has a table (a node may hold
    // fewer than eleven).
    bool HasStatePoint(int index) const;
    // A radio chosen: that point for the selected case. A point without a
    // table changes nothing.
    void ChooseStatePoint(int index);
    // "Show All": every point of the selected case.
    void ShowAll();
    // The case list's selection changed.
    void SelectCase(int index);

    // "Case n" for every case but the failed ones.
    const std::vector<std::string>& CaseItems() const { return m_cases; }
    int SelectedCase() const { return m_selectedCase; }
    int StatePoint() const { return m_statePoint; }
    bool IsShowingAll() const { return m_showAll; }
    // The radio that is set: the point shown, or -1 while all are shown.
    int CheckedRadio() const { return m_showAll ? -1 : m_statePoint; }

    // "PH Diagram " and the selected case item; below it the window title
    // after its 15th character.
    std::string PrintTitle() const;
    std::string PrintSubtitle() const;
    // The same of a window title (the shown one, in UTF-8, after the same
    // fixed "Detailed Output" head).
    static std::string PrintSubtitleOf(const std::string& title);

private:
    void showStatePoint();
    void showAllStatePoints();
    // The result case of the selected item.
    int selectedCaseIndex() const;

    const framework::CResultsNode* m_node = nullptr;
    std::string m_title;
    framework::ResultGrid* m_grid = nullptr;
    std::vector<std::string> m_cases;
    std::vector<int> m_caseIndexes;  // the result case of each item
    int m_selectedCase = -1;
    int m_statePoint = -1;
    bool m_showAll = false;
};

}  // namespace results
