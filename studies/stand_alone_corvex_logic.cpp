// The stand-alone exchanger window's logic: its commands (the parametric
// box, Parametric Studies, Save, Last Results) and what every part shares.
// The other parts: the study shown anew (stand_alone_corvex_refresh.cpp),
// the working modes (stand_alone_corvex_modes.cpp), the parametric locks
// (stand_alone_corvex_locks.cpp), the stores (stand_alone_corvex_stores.cpp),
// the checks and Define (stand_alone_corvex_checks.cpp), and Load Heat
// Exchanger (stand_alone_exchanger_load.cpp).
#include "studies/stand_alone_corvex_logic.h"

#include <string>
#include <vector>

#include "appcore/command_ids.h"
#include "appcore/document_files.h"
#include "forms/form_window.h"
#include "framework/component.h"
#include "framework/named_variable.h"
#include "framework/results_set.h"
#include "studies/dropped_parameters.h"
#include "studies/parametric_study.h"
#include "studies/stand_alone_corvex.h"
#include "studies/stand_alone_corvex_form.h"
#include "studies/stored_change_mark.h"

namespace studies {
using namespace studies::stand_alone_corvex_form;

namespace {

// Last Results is enabled while fewer documents than this are open: at 49 it still is, at 50 no
// longer.
constexpr int kStandAloneMaxOpenDocuments = 50;

}  // namespace

// The command router is built from m_documents, so that member has to stay declared before
// m_commands in the class. The callbacks capture this and run later, which ties them to this one
// object; copying is deleted accordingly.
CStandAloneCorvexFVLogic::CStandAloneCorvexFVLogic(forms::FormWindow& form, StandAloneCorvexHost& host,
                                                   appcore::DocumentFiles& files,
                                                   const fluids::CRefrigerantDatabase& database)
    : m_form(form),
      m_host(host),
      m_files(files),
      m_database(database),
      m_documents(StandAloneCorvexFileType(),
                  {.storeControls = [this] { StoreWindow(); },
                   .showStudy = [this] { OnInitialUpdate(); },
                   .setTitle = [this](const std::string& title) { m_host.SetDocumentTitle(title); },
                   .title = [this] { return m_host.DocumentTitle(); },
                   .afterOpen = {},
                   .showLoaded = [this] { ShowLoadedStudy(); },
                   .replacing = [this] { m_host.ReleaseResultsWindows(); },
                   .nameResults = [this](const auto& name) { m_host.NameResultsAfterDocument(name); }},
                  files),
      // Calculate (1036, 32785) is not routed: nothing solves this study
      // here, so the command stays disabled.
      m_commands(m_documents, host,
                 {{.ids = {appcore::cmd::kParametricStudies, appcore::cmd::kToolParametricStudies},
                   .enabled = [this](int) { return m_form.IsChecked(kStandAloneParametricBox); },
                   .run = [this](int) { OnParametricStudies(); }},
                  {.ids = {appcore::cmd::kLastResults, appcore::cmd::kToolLastResults},
                   .enabled = [this](int) { return IsLastResultsEnabled(); },
                   .run = [this](int) { OnLastResults(); }}}) {
    // Both radios report to the same handler, which has to find out for itself which mode is now
    // chosen.
    m_form.OnChosen(kCondenserModeOption, [this] { OnModeChosen(); });
    m_form.OnChosen(kEvaporatorModeOption, [this] { OnModeChosen(); });
}

CStandAloneCorvexFVLogic::~CStandAloneCorvexFVLogic() = default;

// Reads the radio itself, not m_condenserShown, which records the mode the refrigerant side shows.
bool CStandAloneCorvexFVLogic::Condenser() const { return m_form.IsChecked(kCondenserModeOption); }

bool CStandAloneCorvexFVLogic::Checked(int id) const { return m_form.IsChecked(id); }

void CStandAloneCorvexFVLogic::Changed() { m_host.SetModified(true); }

// The key must name an integer variable of the study, since the result is used without a test.
void CStandAloneCorvexFVLogic::SetChoice(const char* key, int value) {
    Study().FindIntegerVariable(key)->SetValue(value);
}

// The mark comes first so that it spans every store below. Checking the box and answering Yes ends
// with "Parametrics" 1 and the locks set; answering No unchecks the box and stores 0 with no
// locks; unchecking it stores 0 and releases the locks.
void CStandAloneCorvexFVLogic::OnEnableParametrics() {
    const StoredChangeMark mark(&Study(), [this] { Changed(); });
    if (Checked(kStandAloneParametricBox)) {
        m_parametrics = true;
        // The window's choices must be in the study before it is asked which varied variables are
        // inactive, because that depends on the options chosen.
        StoreOptions();
        // This is a reference to the study's own list, cleared so that entries of an earlier run
        // do not remain, then filled in place.
        std::vector<framework::VariableEntry>& inactive = Study().GetInactiveVaried();
        inactive.clear();
        Study().GetInactiveVariedVariables(inactive);
        // The question gets its own copy, which stays as it is even if the study's list changes
        // meanwhile.
        const std::vector<framework::VariableEntry> copy = inactive;
        if (ConfirmDropInactiveVariables(copy)) {
            ApplyParametricLocks();
        } else {
            m_form.SetChecked(kStandAloneParametricBox, false);
            m_parametrics = false;
        }
    } else {
        m_parametrics = false;
        RestoreEnabling();
    }
    // The study holds the box as it is now, so that a No leaves it as it was.
    Study().FindIntegerVariable("Parametrics")->SetValue(m_parametrics ? 1 : 0);
}

// The case count is passed as a function, so it is read when asked for, not beforehand.
bool CStandAloneCorvexFVLogic::ConfirmDropInactiveVariables(const std::vector<framework::VariableEntry>& dropped) {
    return ConfirmDroppedParameters(dropped, [this] { return Study().GetCaseCount(); });
}

void CStandAloneCorvexFVLogic::OnParametricStudies() {
    // Case 1 of the dialog is what the window shows.
    StoreWindow();
    const StoredChangeMark mark(&Study(), [this] { Changed(); });
    CParametricStudy record;
    record.SetStandAloneCorvex(Study());
    m_host.EditParametricStudy(record);
    // The order matters: applying only adds locks, so an edit whose variable is no longer varied
    // after the dialog would stay locked if the old locks were not released first.
    RestoreEnabling();
    ApplyParametricLocks();
}

bool CStandAloneCorvexFVLogic::Save() { return m_commands.Save(); }

bool CStandAloneCorvexFVLogic::IsLastResultsEnabled() const {
    return m_documents.study().GetResults() != nullptr && m_host.OpenDocumentCount() < kStandAloneMaxOpenDocuments;
}

// Tests for results again, so a call made without asking IsLastResultsEnabled does nothing when
// there are none. The name is set on the study's own results set, not on a copy.
void CStandAloneCorvexFVLogic::OnLastResults() {
    framework::CResultsSet* results = Study().GetResults();
    if (results == nullptr)
        return;
    results->SetName("StandAlone");
    m_host.OpenResults(*results);
}

}  // namespace studies
