#pragma once

// The stand-alone micro-channel exchanger window's logic over the in-memory
// form for the tests, in the International system with the staged
// refrigerant database: the program around the form as a recording host.

#include <functional>
#include <string>
#include <vector>

#include "appcore/testing/answered_document_files.h"
#include "components/heat_exchanger.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/recording_presenter.h"
#include "results/results_name.h"
#include "studies/parametric_study.h"
#include "studies/stand_alone_corvex.h"
#include "studies/stand_alone_corvex_form.h"
#include "studies/stand_alone_corvex_logic.h"

namespace studies::testing {

// The program around the form, recording what the logic asks of it.
class StandAloneHost : public StandAloneCorvexHost, public appcore::testing::AnsweredDocumentFiles {
public:
    std::string DocumentTitle() const override { return "MX\xB2 Component1"; }
    void SetDocumentTitle(const std::string& title) override { titles.push_back(title); }
    void ReleaseResultsWindows() override {}
    void NameResultsAfterDocument(const results::ResultsName&) override {}
    void SetModified(bool value) override { modified = value; }
    void EditParametricStudy(CParametricStudy& record) override {
        ++parametricRuns;
        if (editParametric)
            editParametric(record);
    }
    int DefineExchanger(components::CHeatExchanger& exchanger, int hint, bool parametric) override {
        hints.push_back(hint);
        lastParametric = parametric;
        return define ? define(exchanger) : 2;
    }
    int OpenDocumentCount() const override { return 1; }
    void OpenResults(const framework::CResultsSet&) override {}
    void CloseWindow() override {}
    bool SaveModified() override { return true; }

    std::vector<std::string> titles;
    std::vector<int> hints;
    bool lastParametric = false;
    bool modified = false;
    int parametricRuns = 0;
    std::function<void(CParametricStudy&)> editParametric;
    // The micro-channel dialog's work and result; none: cancelled unchanged.
    std::function<int(components::CHeatExchanger&)> define;
};

// A new window's logic over the in-memory form, in the staged units.
struct StandAloneWindow {
    StandAloneWindow() { logic.OnInitialUpdate(); }
    // A click on an option button or a check box, as the widget makes it:
    // the option rows' choices through the form, the parametric box to its
    // logic. A click on the option already checked changes nothing.
    void Click(int id) {
        using namespace stand_alone_corvex_form;
        if (id == kStandAloneParametricBox) {
            form.SetChecked(id, !form.IsChecked(id));
            logic.OnEnableParametrics();
        } else if (id == kSolveSubcoolingBox) {
            form.Choose({id, form.IsChecked(id) ? 0 : 1});
        } else if (!form.IsChecked(id)) {
            form.Choose({id});
        }
    }
    std::vector<int> Disabled(const std::vector<int>& ids) const {
        std::vector<int> off;
        for (int id : ids)
            if (!form.IsEnabled(id))
                off.push_back(id);
        return off;
    }
    CStandAloneCorvex& study() { return logic.Study(); }

    framework::testing::RecordingPresenter presenter{false};
    framework::ScopedContext context{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits()),
         .presenter = &presenter}};
    forms::testing::MemoryFormWindow form{stand_alone_corvex_form::kStandAloneCorvexForm};
    StandAloneHost host;
    CStandAloneCorvexFVLogic logic{form, host, host, fluids::testing::StagedRefrigerants()};
};

}  // namespace studies::testing
