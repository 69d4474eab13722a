#pragma once

// The program's study windows as their tests make them, one row each. The
// tests that go over every study window take their rows from here, or check
// that their own rows cover these; app/data_folder_names_test.cpp checks that
// these are all the study windows of the program's table, so that a new
// study window without its row fails a test.

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "cycle/real_cycle.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "framework/component.h"
#include "studies/stand_alone_corvex.h"
#include "studies/theoretical_cycle.h"
#include "studies/ui/stand_alone_corvex_fv.h"
#include "studies/ui/testing/corvex_define_fake.h"
#include "studies/ui/theoretical_cycle_dlg.h"
#include "studies/ui/working_cycle_dlg.h"
#include "studies/working_cycle_dialogs_test_support.h"

namespace shell {
class CDocument;
}

namespace studies::testing {

struct StudyWindowKind {
    const char* docName;    // its template's document name, a text of the code page
    const char* extension;  // of its documents: ".tcf"
    const char* firstName;  // the name Save As offers for a new window's study (UTF-8)
    // The window over the document, on the staged refrigerants; the
    // working cycle's component dialogs are recorded, never opened.
    std::function<std::unique_ptr<QWidget>(shell::CDocument&)> make;
    // The study the window shows.
    std::function<framework::CComponent&(QWidget&)> study;
};

inline RecordingDialogs& StudyWindowDialogs() {
    static RecordingDialogs dialogs;
    return dialogs;
}

inline const std::vector<StudyWindowKind>& StudyWindows() {
    static const std::vector<StudyWindowKind> windows = {
        {"Theoretical", ".tcf", "Theoretical1.tcf",
         [](shell::CDocument& document) {
             return std::make_unique<CTheoreticalCycleDlg>(document, fluids::testing::StagedRefrigerants());
         },
         [](QWidget& window) -> framework::CComponent& {
             return dynamic_cast<CTheoreticalCycleDlg&>(window).Study();
         }},
        {"Working", ".rcf", "Working1.rcf",
         [](shell::CDocument& document) {
             return std::make_unique<CWorkingCycleDlg>(document, fluids::testing::StagedRefrigerants(),
                                                       StudyWindowDialogs());
         },
         [](QWidget& window) -> framework::CComponent& { return dynamic_cast<CWorkingCycleDlg&>(window).Cycle(); }},
        {"MX\xB2 Component", ".shf", "MX\xC2\xB2 Component1.shf",
         [](shell::CDocument& document) {
             return std::make_unique<CStandAloneCorvexFV>(document, fluids::testing::StagedRefrigerants(),
                                                          CancelledCorvexDefine);
         },
         [](QWidget& window) -> framework::CComponent& {
             return dynamic_cast<CStandAloneCorvexFV&>(window).Study();
         }},
    };
    return windows;
}

}  // namespace studies::testing
