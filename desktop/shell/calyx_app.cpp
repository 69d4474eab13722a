#include "desktop/shell/calyx_app.h"

#include <QPageSetupDialog>
#include <QScreen>

#include "appcore/command_ids.h"
#include "desktop/shell/about_dialogs.h"
#include "desktop/shell/child_frame.h"
#include "desktop/shell/document.h"
#include "desktop/shell/licence_dialog.h"
#include "desktop/shell/main_frame.h"
#include "desktop/shell/preferences_dialog.h"
#include "desktop/ui/seams.h"
#include "desktop/ui/shared_printer.h"
#include "framework/fluid_list_files.h"
#include "framework/help_topic.h"
#include "framework/settings_files.h"
#include "platform/atomic_file.h"

namespace shell {

using framework::theConfiguration;

void RegisterDocTemplates(TemplateRegistry& registry, const ProgramWindows& windows) {
    for (const WindowTemplate& row : windows.templates) {
        CDocTemplate::DocumentFactory makeDocument = row.makeDocument;
        if (!makeDocument)
            makeDocument = [] { return std::make_unique<CCalyxDoc>(); };
        // The views come from the folders that own them (calyx::RegisterViews).
        registry.Add(CDocTemplate(row.resourceId, row.docName, row.typeName, std::move(makeDocument), {}));
    }
}

CCalyxApp::CCalyxApp(const ProgramWindows& windows, StartupEnvironment& environment, FluidDatabaseLoader& fluids,
                     CatalogueStartup& catalogues)
    : m_windows(windows), m_catalogues(catalogues), m_startup(environment, *this, fluids, catalogues) {
    SetDocumentOpener(this);
}

CCalyxApp::~CCalyxApp() {
    if (GetDocumentOpener() == this)
        SetDocumentOpener(nullptr);
    m_mainFrame.reset();
    if (m_startup.ReachedBinFolder())
        framework::DeleteFluidListFiles(m_startup.BinFolder());
    m_catalogues.Release();
}

bool CCalyxApp::InitInstance() {
    // A save beyond the user's file-size limit must fail like any failed
    // save (the temporary file removed, the old file kept), not end the
    // program with the signal the limit raises.
    platform::ignoreFileSizeSignal();
    return m_startup.Run();
}

bool CCalyxApp::CreateMainFrame() {
    m_mainFrame = std::make_unique<CMainFrame>(theConfiguration, m_windows);
    m_mainFrame->SetApplicationTarget(this);
    m_mainFrame->RefreshCommands();
    return true;
}

void CCalyxApp::RunStartScreen() { shell::RunStartScreen(m_mainFrame.get()); }

void CCalyxApp::ShowMainFrame() {
    // Without a window manager "maximised" is only a wish: cover the screen.
    if (const QScreen* screen = m_mainFrame->screen())
        m_mainFrame->setGeometry(screen->availableGeometry());
    m_mainFrame->showMaximized();
    m_mainFrame->FinishMenu(theConfiguration);
    m_mainFrame->RefreshCommands();
}

CChildFrame* CCalyxApp::OpenDocument(const std::string& docName) {
    CDocTemplate* docTemplate = m_templates.Find(docName);
    if (docTemplate == nullptr || m_mainFrame == nullptr)
        return nullptr;
    std::unique_ptr<CDocument> document = docTemplate->CreateDocument();
    QWidget* view = docTemplate->CreateView(*document);
    if (view == nullptr)
        return nullptr;
    return m_mainFrame->AddChildFrame(std::move(document), view);
}

int CCalyxApp::OpenDocumentCount() const {
    return m_mainFrame == nullptr ? 0 : static_cast<int>(m_mainFrame->ChildFrames().size());
}

bool CCalyxApp::Offers(const std::string& docName) const {
    for (const MenuOfWindows& menu : m_windows.menus)
        for (const WindowCommand& window : menu.windows)
            if (window.docName == docName)
                return isEnabled(window.menuId);
    return false;
}

std::vector<CChildFrame*> CCalyxApp::OpenFrames() const {
    return m_mainFrame == nullptr ? std::vector<CChildFrame*>() : m_mainFrame->ChildFrames();
}

bool CCalyxApp::handles(int id) const {
    switch (id) {
        case appcore::cmd::kAbout:
        case appcore::cmd::kPrintSetup:
        case appcore::cmd::kPreferences:
        case appcore::cmd::kToolPreferences:
        case appcore::cmd::kHelp:
        case appcore::cmd::kToolHelp:
        case appcore::cmd::kToolCloseAll:
        case appcore::cmd::kUserLicense:
            return true;
        default:
            return m_windows.Opening(id) != nullptr;
    }
}

bool CCalyxApp::isEnabled(int id) const {
    const bool belowLimit = OpenDocumentCount() < MaxOpenDocuments;
    if (const WindowCommand* window = m_windows.Opening(id)) {
        // A menu entry counts the open windows and follows its switch. A
        // button of a window with a switch is hidden by it and never counts;
        // one of a window without a switch counts like its menu entry.
        if (id == window->menuId)
            return IsShown(*window, theConfiguration) && belowLimit;
        return window->shownBy != nullptr || belowLimit;
    }
    switch (id) {
        case appcore::cmd::kPreferences:
        case appcore::cmd::kToolPreferences:
            return OpenDocumentCount() == 0;
        case appcore::cmd::kToolCloseAll:
            return OpenDocumentCount() > 0;
        default:
            // About, Print setup, Help and User License.
            return handles(id);
    }
}

void CCalyxApp::execute(int id) {
    switch (id) {
        case appcore::cmd::kAbout:
            RunAboutBox(m_mainFrame.get());
            return;
        case appcore::cmd::kPrintSetup: {
            QPageSetupDialog dialog(&ui::sharedPrinter(), m_mainFrame.get());
            dialog.setObjectName(QStringLiteral("printSetup"));
            ui::runDialog(dialog);
            return;
        }
        case appcore::cmd::kPreferences:
        case appcore::cmd::kToolPreferences:
            RunPreferences(m_mainFrame.get());
            return;
        case appcore::cmd::kHelp:
        case appcore::cmd::kToolHelp:
            framework::ShowHelpTopic(framework::kHelpContentsTopic);
            return;
        case appcore::cmd::kToolCloseAll:
            if (m_mainFrame != nullptr)
                m_mainFrame->CloseAllDocuments();
            return;
        case appcore::cmd::kUserLicense:
            RunLicenceViewer(m_mainFrame.get());
            return;
        default:
            if (const WindowCommand* window = m_windows.Opening(id))
                OpenDocument(window->docName);
            return;
    }
}

}  // namespace shell
