#pragma once

// The application object: runs the start-up, owns the main frame and the
// document templates, opens windows by document name and handles the
// application's commands. Its destructor is the exit clean-up: the main
// frame goes, then the fluid-list files in the data folder's bin/ (only
// when the start-up got there), then the catalogues, unsaved.

#include <memory>
#include <string>

#include "appcore/command_target.h"
#include "desktop/shell/doc_template.h"
#include "desktop/shell/document_opener.h"
#include "desktop/shell/startup.h"
#include "desktop/shell/window_table.h"

namespace shell {

class CChildFrame;
class CDocument;
class CMainFrame;

// A command that opens a window is enabled only below this many documents.
inline constexpr int MaxOpenDocuments = 50;

// The windows' templates in their order, without views; the program then
// gives each the view it has.
void RegisterDocTemplates(TemplateRegistry& registry, const ProgramWindows& windows);

class CCalyxApp : public appcore::CommandTarget, public DocumentOpener, private StartupShell {
public:
    // The services are not owned and must outlive the application. The
    // application is the program's document opener while it exists; its
    // commands open the windows of the table, its main frame shows them.
    CCalyxApp(const ProgramWindows& windows, StartupEnvironment& environment, FluidDatabaseLoader& fluids,
              CatalogueStartup& catalogues);
    ~CCalyxApp() override;
    CCalyxApp(const CCalyxApp&) = delete;
    CCalyxApp& operator=(const CCalyxApp&) = delete;

    TemplateRegistry& Templates() { return m_templates; }

    // The start-up; false when the program must end. From here on the
    // process ignores SIGXFSZ, so a write beyond the file-size limit fails
    // with an error instead of ending the program.
    bool InitInstance();

    CMainFrame* MainFrame() const { return m_mainFrame.get(); }
    const CalyxStartup& Startup() const { return m_startup; }

    // Opens a new window of the first template with exactly this document
    // name; null when there is none.
    CChildFrame* OpenDocument(const std::string& docName) override;
    int OpenDocumentCount() const override;
    // A window of the table's menus whose entry is enabled now.
    bool Offers(const std::string& docName) const override;
    std::vector<CChildFrame*> OpenFrames() const override;

    bool handles(int id) const override;
    bool isEnabled(int id) const override;
    void execute(int id) override;

private:
    bool CreateMainFrame() override;
    void RunStartScreen() override;
    void ShowMainFrame() override;

    ProgramWindows m_windows;
    CatalogueStartup& m_catalogues;
    TemplateRegistry m_templates;
    CalyxStartup m_startup;
    std::unique_ptr<CMainFrame> m_mainFrame;
};

}  // namespace shell
