/*
 * Shows one results set as tabs of grids and sends each command to the grid or table in front.
 * OnUpdate takes the set over from the document and BuildPages turns its nodes into pages; from
 * then on the commands find their subject through OuterTab and InnerTab at the moment they run.
 * Commands arrive as ids through handles, isEnabled and execute, while F1 comes through the key
 * events or through a signal of the grid pages. Without a set or pages, the commands that need
 * them do nothing.
 */
#include "results/ui/results_view.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "appcore/command_ids.h"
#include "desktop/controls/flex_grid.h"
#include "desktop/controls/page_tab_ctrl.h"
#include "desktop/controls/print_job.h"
#include "desktop/shell/calyx_app.h"
#include "desktop/shell/child_frame.h"
#include "desktop/shell/document.h"
#include "desktop/shell/view_frame.h"
#include "framework/clipboard.h"
#include "framework/context.h"
#include "framework/help_topic.h"
#include "framework/results_set.h"
#include "results/detailed_output.h"
#include "results/results_pages.h"
#include "results/ui/help_key.h"
#include "results/ui/result_plot_dialog.h"
#include "results/ui/results_doc.h"
#include "results/ui/results_grid_pages.h"
#include "results/ui/results_opener.h"

namespace results {

namespace {

// The size of form 177.
constexpr int kFormWidth = 760;
constexpr int kFormHeight = 470;

}  // namespace

// The view keeps a reference to the document, which must therefore outlive it. The tabs and notes
// are children of the view, and the tabs have the stretch, so they take the height the notes
// leave.
CResultsRealCycleDlg::CResultsRealCycleDlg(results::CResultsDoc& document, QWidget* parent)
    : QWidget(parent),
      m_document(document),
      m_tabs(new controls::CPageTabCtrl(this)),
      m_parameterNote(new QLabel(QStringLiteral("(*) Variable selected as parameter"), this)),
      m_doubleClickNote(new QLabel(QStringLiteral("Double click rows or columns for results analysis"), this)) {
    setObjectName(QStringLiteral("resultsView"));
    m_tabs->setObjectName(QStringLiteral("c1239"));
    m_parameterNote->setObjectName(QStringLiteral("parameterNote"));
    m_doubleClickNote->setObjectName(QStringLiteral("doubleClickNote"));
    m_doubleClickNote->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(m_parameterNote);
    layout->addWidget(m_doubleClickNote);
    setFixedSize(kFormWidth, kFormHeight);
    setFocusPolicy(Qt::StrongFocus);
}

// Members are destroyed before QWidget deletes its children, so without the explicit delete the
// set would go while the pages still pointed into its tables.
CResultsRealCycleDlg::~CResultsRealCycleDlg() {
    // The pages go before the set whose tables they show.
    delete m_tabs;
    m_tabs = nullptr;
    m_set.reset();
}

void CResultsRealCycleDlg::OnUpdate() {
    // The set comes once; the window shows it unchanged until it closes.
    if (m_set == nullptr && m_document.m_pResultsSet != nullptr) {
        // From here the unique_ptr owns the set. The null test above matters on later updates too:
        // a reset to the same pointer would delete the set in use.
        m_set.reset(m_document.m_pResultsSet);
        BuildPages();
    }
    setFocus();
}

void CResultsRealCycleDlg::OnActivateView() {
    if (shell::CChildFrame* frame = shell::FrameOfView(this))
        ReviewResultsName(*frame);
}

void CResultsRealCycleDlg::BuildPages() {
    // Tab i, slot i and caption i must all stand for page i, because TableInFront later finds the
    // table from the tab numbers alone.
    if (m_set == nullptr)
        return;
    const std::vector<ResultsPage> pages = BuildResultsPages(*m_set);
    const auto pageSlots = m_tabs->AllocatePages(static_cast<int>(pages.size()));
    std::vector<std::string> captions;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const ResultsPage& page = pages[i];
        captions.push_back(page.caption);
        if (page.severalGrids) {
            auto* several = new CResultsSomeGridDlg(*page.node);
            connect(several, &CResultsSomeGridDlg::helpRequested, this, &CResultsRealCycleDlg::OnHelp);
            pageSlots[i] = several;
        } else {
            const auto& tables = page.node->GetTables();
            // A node without tables still gets a page, with a null table, so that the tabs after
            // it keep their numbers. Of several tables in a one-grid node, the first is shown.
            auto* one = new CResultsOneGridDlg(tables.empty() ? nullptr : tables.front().get());
            connect(one, &CResultsOneGridDlg::helpRequested, this, &CResultsRealCycleDlg::OnHelp);
            pageSlots[i] = one;
        }
    }
    // The slots are filled before the captions are handed over, one caption for each page.
    m_tabs->InitPages(captions);
}

int CResultsRealCycleDlg::OuterTab() const { return m_tabs->GetCurrentPage(); }

// The cast gives null for a one-grid page and for no page at all, and both count as inner tab 0.
int CResultsRealCycleDlg::InnerTab() const {
    if (auto* several = qobject_cast<CResultsSomeGridDlg*>(m_tabs->GetPage(OuterTab())))
        return several->Tabs()->GetCurrentPage();
    return 0;
}

controls::CMsflexgrid1* CResultsRealCycleDlg::GridInFront() const {
    QWidget* page = m_tabs->GetPage(OuterTab());
    if (auto* several = qobject_cast<CResultsSomeGridDlg*>(page)) {
        CResultsOneGridDlg* inner = several->PageInFront();
        return inner != nullptr ? inner->Grid() : nullptr;
    }
    if (auto* one = qobject_cast<CResultsOneGridDlg*>(page))
        return one->Grid();
    return nullptr;
}

const framework::CResultTable* CResultsRealCycleDlg::TableInFront() const {
    if (m_set == nullptr)
        return nullptr;
    // The qualifier is needed: the member of the same name hides the free function.
    return results::TableInFront(*m_set, OuterTab(), InnerTab());
}

// Save and Save As are claimed here although isEnabled refuses them.
bool CResultsRealCycleDlg::handles(int id) const {
    switch (id) {
        case appcore::cmd::kPlotGraph:
        case appcore::cmd::kToolPlotGraph:
        case appcore::cmd::kPrint:
        case appcore::cmd::kToolPrint:
        case appcore::cmd::kCopy:
        case appcore::cmd::kSave:
        case appcore::cmd::kSaveAs:
        case appcore::cmd::kDetailedOutput:
        case appcore::cmd::kToolDetailedOutput:
        case appcore::cmd::kToolClose:
            return true;
        default:
            return false;
    }
}

bool CResultsRealCycleDlg::isEnabled(int id) const {
    switch (id) {
        case appcore::cmd::kSave:
        case appcore::cmd::kSaveAs:
            return false;
        case appcore::cmd::kDetailedOutput:
        case appcore::cmd::kToolDetailedOutput: {
            const shell::DocumentOpener* opener = shell::GetDocumentOpener();
            // Without an opener the count is 0, so the limit on open documents does not hold the
            // command back.
            const int open = opener != nullptr ? opener->OpenDocumentCount() : 0;
            return IsDetailedOutputEnabled(TableInFront(), framework::CurrentConfiguration(), open,
                                           shell::MaxOpenDocuments);
        }
        default:
            return handles(id);
    }
}

// Runs a command without asking isEnabled, so each handler must cope by itself with a missing set,
// grid or target. Save and Save As end in the default branch.
void CResultsRealCycleDlg::execute(int id) {
    switch (id) {
        case appcore::cmd::kPlotGraph:
        case appcore::cmd::kToolPlotGraph:
            OnPlotGraph();
            return;
        case appcore::cmd::kPrint:
        case appcore::cmd::kToolPrint:
            OnPrint();
            return;
        case appcore::cmd::kCopy:
            OnCopy();
            return;
        case appcore::cmd::kDetailedOutput:
        case appcore::cmd::kToolDetailedOutput:
            OnDetailedOutput();
            return;
        case appcore::cmd::kToolClose:
            shell::CloseViewFrame(this);
            return;
        default:
            return;
    }
}

void CResultsRealCycleDlg::OnPlotGraph() {
    if (m_set == nullptr)
        return;
    CDialogResultPlot dialog(this);
    // The dialog borrows the set; the view stays its owner.
    dialog.Run(m_set.get());
}

int CResultsRealCycleDlg::OnPrint() {
    controls::CMsflexgrid1* grid = GridInFront();
    if (grid == nullptr)
        return -1;
    // The name is reviewed before the titles below are read; in the other order the job could
    // carry titles from before the review.
    OnActivateView();
    controls::CPrintJob job(m_set != nullptr ? PrintTitle(*m_set, OuterTab(), InnerTab()) : std::string(),
                            m_document.GetTitle());
    job.NameStudy(m_document.ShownTitle());
    return job.PrintGridReport(*grid, 1, 2);
}

void CResultsRealCycleDlg::OnCopy() {
    // Every tab copies its grid: an empty text for the later tabs would
    // only wipe the user's clipboard.
    if (controls::CMsflexgrid1* grid = GridInFront())
        framework::CopyGridSelectionToClipboard(*grid);
}

void CResultsRealCycleDlg::OnDetailedOutput() {
    // The target is looked up anew, so a command that arrives while disabled by the configuration
    // ends at the null node.
    const DetailTarget target = FindDetailTarget(TableInFront(), framework::CurrentConfiguration());
    if (target.node == nullptr)
        return;
    // The detail window gets a copy of the node, because the set is deleted with this view while
    // that window may stay open.
    OpenDetailWindow(target.docName, CopyDetailNode(*target.node), m_document);
}

std::string CResultsRealCycleDlg::HelpTopic() const {
    return m_set == nullptr ? std::string() : ResultsHelpTopic(m_set->GetName());
}

void CResultsRealCycleDlg::OnHelp() {
    const std::string topic = HelpTopic();
    if (!topic.empty())
        framework::ShowHelpTopic(topic);
}

bool CResultsRealCycleDlg::event(QEvent* event) {
    // F1 in a window whose set has a topic is that topic, not the main
    // window's Help; the others leave the key to the main window.
    if (!HelpTopic().empty() && ClaimHelpKey(event))
        return true;
    return QWidget::event(event);
}

void CResultsRealCycleDlg::keyPressEvent(QKeyEvent* event) {
    // F1 is accepted even if OnHelp finds no topic, so the key press does not travel on to the
    // parent widgets.
    if (IsHelpKey(event)) {
        OnHelp();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace results
