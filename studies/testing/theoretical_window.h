#pragma once

// The theoretical-cycle window's logic over the in-memory form for the
// tests, in the International system with the staged refrigerant database:
// the program around the form as a recording host whose Calculate judges
// and stores the form as the program's does, and runs nothing.

#include <memory>
#include <string>
#include <utility>

#include "appcore/command_ids.h"
#include "appcore/command_target.h"
#include "appcore/testing/answered_document_files.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/recording_presenter.h"
#include "results/results_name.h"
#include "studies/parametric_study.h"
#include "studies/theoretical_cycle.h"
#include "studies/theoretical_cycle_form.h"
#include "studies/theoretical_cycle_logic.h"

namespace studies::testing {

// The program around the form; Calculate's run stops after the store, and
// counts the stores.
class TheoreticalHost : public TheoreticalCycleHost, public appcore::testing::AnsweredDocumentFiles {
public:
    class StoringCalculation : public appcore::CommandTarget {
    public:
        StoringCalculation(TheoreticalCalculationSteps steps, int& stores)
            : m_steps(std::move(steps)), m_stores(stores) {}
        bool handles(int) const override { return true; }
        bool isEnabled(int) const override { return true; }
        void execute(int) override {
            if (!m_steps.validate())
                return;
            m_steps.storeControls();
            ++m_stores;
        }

    private:
        TheoreticalCalculationSteps m_steps;
        int& m_stores;
    };

    std::string DocumentTitle() const override { return "Theoretical1"; }
    void SetDocumentTitle(const std::string&) override {}
    void ReleaseResultsWindows() override {}
    void NameResultsAfterDocument(const results::ResultsName&) override {}
    void SetModified(bool) override {}
    bool SaveModified() override { return true; }
    void CloseWindow() override {}
    void EditParametricStudy(CParametricStudy&) override {}
    void ShowRefrigerantInfo(const std::string&) override {}
    std::unique_ptr<appcore::CommandTarget> Calculation(CTheoreticalCycle&,
                                                        TheoreticalCalculationSteps steps) override {
        return std::make_unique<StoringCalculation>(std::move(steps), stores);
    }

    int stores = 0;
};

// A new window's logic over the in-memory form, in the staged units.
struct TheoreticalWindow {
    TheoreticalWindow() { logic.OnInitialUpdate(); }
    // Calculate: true when it stored the form.
    bool Calculate() {
        const int before = host.stores;
        logic.execute(appcore::cmd::kCalculate);
        return host.stores > before;
    }

    framework::testing::RecordingPresenter presenter{false};
    framework::ScopedContext context{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits()),
         .presenter = &presenter}};
    forms::testing::MemoryFormWindow form{theoretical_cycle_form::kTheoreticalCycleForm};
    TheoreticalHost host;
    TheoreticalCycleLogic logic{form, host, host, fluids::testing::StagedRefrigerants()};
};

}  // namespace studies::testing
