#pragma once

// The working-cycle window's logic over the in-memory form for the tests, in
// the International system with the staged refrigerant database and real
// components: the program around the form as a recording host, the
// component dialogs as recording ones.

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "appcore/testing/answered_document_files.h"
#include "components/compressor.h"
#include "components/heat_exchanger.h"
#include "cycle/real_cycle.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/recording_presenter.h"
#include "framework/settings_files.h"
#include "results/results_name.h"
#include "studies/working_cycle_dialogs_test_support.h"
#include "studies/working_cycle_form.h"
#include "studies/working_cycle_logic.h"

namespace studies::testing {

using namespace studies::working_cycle_form;

// The program around the form, recording what the logic asks of it.
class FakeHost : public WorkingCycleHost, public appcore::testing::AnsweredDocumentFiles {
public:
    std::string DocumentTitle() const override { return "Working1"; }
    void SetDocumentTitle(const std::string& title) override { titles.push_back(title); }
    void ReleaseResultsWindows() override {}
    void NameResultsAfterDocument(const results::ResultsName& name) override { named = name; }
    void SetModified(bool value) override {
        modified = value;
        marks.push_back(value);
    }
    bool IsClosing() const override { return closing; }
    void ShowRefrigerantInfo(const std::string& name) override { info.push_back(name); }
    int EditParametricStudy(CCompressor*, CHeatExchanger*, CHeatExchanger*, cycle::CRealCycle& cycle) override {
        ++parametricRuns;
        if (editParametric)
            editParametric(cycle);
        return parametricResult;
    }
    int OpenDocumentCount() const override { return documents; }
    void OpenResults(const framework::CResultsSet&) override {}
    void CloseWindow() override { ++closes; }
    bool SaveModified() override { return true; }

    std::vector<std::string> titles, info;
    bool modified = false;
    // Every change of the unsaved-changes state, in order.
    std::vector<bool> marks;
    std::function<void(cycle::CRealCycle&)> editParametric;
    // The name the study's results were last given.
    std::optional<results::ResultsName> named;
    bool closing = false;
    int parametricRuns = 0;
    int parametricResult = forms::kIdOk;
    int documents = 1;
    int closes = 0;
};

inline std::unique_ptr<CHeatExchanger> Exchanger(const std::string& name, int type,
                                                 const std::string& fluid = "Air") {
    auto exchanger = std::make_unique<CHeatExchanger>(name);
    exchanger->FindIntegerVariable("Type")->value = type;
    exchanger->FindStringVariable("SecondaryFluid")->value = fluid;
    return exchanger;
}

// A new window's logic over the in-memory form, in the staged units.
struct WorkingWindow {
    explicit WorkingWindow(bool capillaryTube = false) {
        framework::theConfiguration.SHOWCAPILLARYTUBE = capillaryTube ? 1 : 0;
        framework::theConfiguration.SHOWSHORTTUBE = capillaryTube ? 1 : 0;
        logic =
            std::make_unique<WorkingCycleLogic>(form, host, dialogs, host, fluids::testing::StagedRefrigerants());
        logic->OnInitialUpdate();
    }
    ~WorkingWindow() {
        framework::theConfiguration.SHOWCAPILLARYTUBE = 0;
        framework::theConfiguration.SHOWSHORTTUBE = 0;
    }
    cycle::CRealCycle& cycle() { return logic->Cycle(); }
    // The cycle with condensers C1 (air) and C2 (water), evaporators E1
    // (air) and E2 (water), compressors K1 and K2, shown as after Open.
    void Populate() {
        for (const auto& [name, type, fluid] : {std::tuple{"C1", 0, "Air"}, std::tuple{"C2", 0, "Water"},
                                                std::tuple{"E1", 1, "Air"}, std::tuple{"E2", 1, "Water"}})
            cycle().GetExchangers()->AddCopy(*Exchanger(name, type, fluid));
        for (const char* name : {"K1", "K2"})
            cycle().GetCompressors()->AddCopy(CCompressor(name));
        logic->FillCondenserList();
        logic->FillEvaporatorList();
        logic->FillCompressorList();
        logic->UpdateExchangerButtons();
    }
    void Choose(int list, const std::string& name) {
        const std::vector<std::string> entries = form.Entries(list);
        const auto found = std::find(entries.begin(), entries.end(), name);
        const int index = found == entries.end() ? -1 : int(found - entries.begin());
        // The option lists choose through the form's option rows.
        if (list == kCondenserOutletList || list == kExpansionDeviceList) {
            form.Choose({list, index});
            return;
        }
        form.Select(list, index);
        if (list == kCompressorList)
            logic->OnSelChangeCompressor();
        else if (list == kCondenserList)
            logic->OnSelChangeCondenser();
        else if (list == kEvaporatorList)
            logic->OnSelChangeEvaporator();
    }
    void CheckParametrics() {
        form.SetChecked(kWorkingParametricBox, true);
        logic->OnEnableParametrics();
    }

    framework::testing::RecordingPresenter presenter{false};
    framework::ScopedContext context{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits()),
         .presenter = &presenter}};
    forms::testing::MemoryFormWindow form{kWorkingCycleForm};
    FakeHost host;
    RecordingDialogs dialogs;
    std::unique_ptr<WorkingCycleLogic> logic;
};

}  // namespace studies::testing
