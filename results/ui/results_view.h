#pragma once

// The view of a "Working Results" window: one outer tab per result node of
// its set, each a one-grid or a several-grids page. The view takes the set
// over from its document on the first update and deletes it with itself.
// Commands: Plot Graph (the result plot dialog over the set), Print and Copy
// of the grid in front, Detailed Output, Close; Save and Save As disabled;
// F1 opens the help of the set's kind, or the contents for a set of a kind
// without its own.

#include <QWidget>
#include <memory>
#include <string>

#include "appcore/command_target.h"
#include "desktop/shell/document_opener.h"

class QLabel;

namespace framework {
class CResultsSet;
class CResultTable;
}  // namespace framework

namespace controls {
class CMsflexgrid1;
class CPageTabCtrl;
}  // namespace controls

namespace results {

class CResultsDoc;

class CResultsRealCycleDlg : public QWidget,
                             public appcore::CommandTarget,
                             public shell::UpdatableView,
                             public shell::ActivatableView {
    Q_OBJECT
public:
    explicit CResultsRealCycleDlg(results::CResultsDoc& document, QWidget* parent = nullptr);
    ~CResultsRealCycleDlg() override;

    // Takes the document's set (once) and builds the pages.
    void OnUpdate() override;
    // The file the results are named after may have changed meanwhile
    // (ReviewResultsName); so before a print too.
    void OnActivateView() override;

    const framework::CResultsSet* ResultsSet() const { return m_set.get(); }
    controls::CPageTabCtrl* Tabs() const { return m_tabs; }
    // The outer tab shown and, on a several-grids page, its inner tab (0
    // otherwise).
    int OuterTab() const;
    int InnerTab() const;
    // The grid and the table of the page in front; null without pages.
    controls::CMsflexgrid1* GridInFront() const;
    const framework::CResultTable* TableInFront() const;

    bool handles(int id) const override;
    bool isEnabled(int id) const override;
    void execute(int id) override;

    void OnPlotGraph();
    int OnPrint();
    void OnCopy();
    void OnDetailedOutput();
    // The set's own help topic (ResultsHelpTopic); nothing for a set
    // without one, whose F1 is the main window's Help, the contents.
    void OnHelp();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildPages();
    std::string HelpTopic() const;

    results::CResultsDoc& m_document;
    std::unique_ptr<framework::CResultsSet> m_set;
    controls::CPageTabCtrl* m_tabs;
    QLabel* m_parameterNote;
    QLabel* m_doubleClickNote;
};

}  // namespace results
