// calyx: the desktop program. Registers the templates of its windows with
// the views the program has, then starts up and runs.

#include <QApplication>
#include <csignal>
#include <cstdio>

#include "app/program_windows.h"
#include "app/views.h"
#include "desktop/shell/calyx_app.h"
#include "desktop/shell/component_catalogues.h"
#include "desktop/shell/doc_template.h"
#include "desktop/ui/desktop_seams.h"
#include "fluids/refrigerant_database.h"
#include "fluids/ui/database_loader.h"

int main(int argc, char** argv) {
    // A SIGCHLD ignored by whatever started the program would reap every
    // child unseen: no exit code of `limites`, none for QProcess. Back to
    // the default before any process is started.
    std::signal(SIGCHLD, SIG_DFL);
    QApplication application(argc, argv);
    ui::installDesktopSeams();

    shell::DesktopStartupEnvironment environment;
    fluids::DatabaseFluidLoader fluids;
    shell::ComponentCatalogues catalogues;
    shell::CCalyxApp calyx(calyx::ProgramWindowTable(), environment, fluids, catalogues);
    shell::RegisterDocTemplates(calyx.Templates(), calyx::ProgramWindowTable());
    try {
        calyx::RegisterViews(calyx.Templates(), fluids::theRefrigerantDatabase);
    } catch (const shell::TemplateNotFound& error) {
        std::fprintf(stderr, "calyx: %s\n", error.what());
        return 1;
    }
    if (!calyx.InitInstance())
        return 1;
    return application.exec();
}
