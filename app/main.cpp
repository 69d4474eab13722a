// calyx: the desktop program. Registers the nine document templates with
// the views the program has, then starts up and runs.

#include <QApplication>

#include "app/shell/calyx_app.h"
#include "app/shell/component_catalogues.h"
#include "app/shell/stand_in_fluid_loader.h"
#include "app/ui/desktop_seams.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ui::installDesktopSeams();

    shell::DesktopStartupEnvironment environment;
    shell::StandInFluidLoader fluids;
    shell::ComponentCatalogues catalogues;
    shell::CCalyxApp calyx(environment, fluids, catalogues);
    shell::RegisterDocTemplates(calyx.Templates());
    if (!calyx.InitInstance())
        return 1;
    return application.exec();
}
