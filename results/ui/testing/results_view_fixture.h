#pragma once

// A results view over a synthetic set, with the test unit systems and a
// configuration that offers help and both detail windows, for the widget
// tests and the gallery.

#include <memory>

#include "desktop/shell/document.h"
#include "framework/context.h"
#include "framework/results_set.h"
#include "framework/settings_files.h"
#include "framework/unit_systems.h"
#include "framework/unit_systems_fixture.h"
#include "results/ui/results_doc.h"
#include "results/ui/results_view.h"

namespace results::testing {

struct ResultsContext {
    explicit ResultsContext(int unitSystem = 0) : units(framework::testing::MakeTestUnits(unitSystem)) {
        configuration.PROGRAMTITLE = "Calyx";
        configuration.SHOWDETAILSUMMARY = 1;
        configuration.SHOWDETAILEXCHANGER = 1;
    }
    framework::CUnitSystems units;
    framework::CConfiguration configuration;
    framework::ScopedContext scope{{&units, &configuration, nullptr}};
};

// The view as the opener leaves it: the set in the document, the view
// updated and shown.
struct OpenedView {
    explicit OpenedView(std::unique_ptr<framework::CResultsSet> set,
                        const std::string& title = "Results - Working1") {
        document.SetTitle(title);
        document.m_pResultsSet = set.release();
        view = std::make_unique<CResultsRealCycleDlg>(document);
        view->OnUpdate();
        view->show();
    }
    results::CResultsDoc document;
    std::unique_ptr<CResultsRealCycleDlg> view;
};

}  // namespace results::testing
