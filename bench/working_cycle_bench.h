#pragma once

// What the benchmarks of a working-cycle window share: a parametric working
// cycle with every component in use (coil condenser and evaporator, a
// compressor, detailed pipes, the liquid-to-suction exchanger, the four-way
// valve and a capillary tube) and results shaped as the engine's, written to
// a file in a temporary bin/ that holds the staged property programs and
// fluid files, with the refrigerant database, the unit systems and the
// material catalogues loaded as the program has them; and a working-cycle
// window over the real form on Qt, whose Open chooser answers that file.

#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "appcore/testing/answered_document_files.h"
#include "components/catalogues_startup.h"
#include "components/compressor.h"
#include "components/heat_exchanger.h"
#include "components/material.h"
#include "cycle/real_cycle.h"
#include "desktop/controls/qt_form_window.h"
#include "fluids/refrigerant_database.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/recording_presenter.h"
#include "framework/result_table.h"
#include "framework/result_variable.h"
#include "framework/results_set.h"
#include "framework/settings_files.h"
#include "framework/testing/file_writes.h"
#include "framework/unit_systems.h"
#include "results/results_name.h"
#include "studies/working_cycle_dialogs_test_support.h"
#include "studies/working_cycle_form.h"
#include "studies/working_cycle_logic.h"

namespace bench_support {

namespace fs = std::filesystem;

// The window around the logic: Open's chooser answers `openAnswer`; the
// other questions are never asked by Open or Save. What the study names its
// results goes to `resultsName`, and a study file written calls `written`.
class WorkingCycleBenchHost : public studies::WorkingCycleHost, public appcore::testing::AnsweredDocumentFiles {
public:
    std::string DocumentTitle() const override { return "Working1"; }
    void SetDocumentTitle(const std::string&) override {}
    void ReleaseResultsWindows() override {}
    void NameResultsAfterDocument(const results::ResultsName& name) override { resultsName = name; }
    void SetModified(bool value) override { modified = value; }
    bool SaveModified() override { return true; }
    void CloseWindow() override {}
    bool IsClosing() const override { return false; }
    void ShowRefrigerantInfo(const std::string&) override {}
    int EditParametricStudy(components::CCompressor*, components::CHeatExchanger*, components::CHeatExchanger*,
                            cycle::CRealCycle&) override {
        return 0;
    }
    int OpenDocumentCount() const override { return 1; }
    void OpenResults(const framework::CResultsSet&) override {}
    void StudyFileWritten() override {
        if (written)
            written();
    }

    bool modified = false;
    results::ResultsName resultsName;
    std::function<void()> written;
};

inline std::unique_ptr<components::CHeatExchanger> CoilExchanger(const std::string& name, int type) {
    auto exchanger = std::make_unique<components::CHeatExchanger>(name);
    exchanger->FindIntegerVariable("Type")->value = type;
    exchanger->FindStringVariable("ExchangerType")->value = "Coil";
    return exchanger;
}

// Results of the cases shaped as the engine's: a group per part of the
// cycle, each a table of `columns` reals by case, and the inputs table of
// the varied subcooling.
inline std::unique_ptr<framework::CResultsSet> CycleResults(const std::vector<double>& subcoolings, int columns) {
    auto set = std::make_unique<framework::CResultsSet>();
    set->SetName("RealCycle");
    for (const char* part : {"Summary", "Compressor", "Condenser", "Evaporator", "Capillary Tube", "Pipes",
                             "Liquid-Suction HX", "4-Way Valve"}) {
        auto node = std::make_unique<framework::CResultsNode>();
        node->SetName(part);
        auto table = std::make_unique<framework::CDetailedResultTable>();
        table->SetName(std::string(part) + " Results");
        for (int column = 0; column < columns; ++column) {
            framework::CRealResultVariable::Cases cases;
            for (std::size_t i = 0; i < subcoolings.size(); ++i)
                cases.push_back({1000.0 + 37.5 * column + 0.125 * static_cast<double>(i)});
            const std::string name = std::string(part) + " value " + std::to_string(column);
            table->AddColumn(std::make_unique<framework::CRealResultVariable>(name, "", name, true, cases, 3));
        }
        node->GetTables().push_back(std::move(table));
        set->GetNodes().push_back(std::move(node));
    }
    framework::CDetailedResultTable inputs;
    framework::CRealResultVariable::Cases cases;
    for (const double subcooling : subcoolings)
        cases.push_back({subcooling});
    inputs.AddColumn(std::make_unique<framework::CRealResultVariable>("RealCycSubcooling", "", "Subcooling (*)",
                                                                      true, cases, 4));
    set->SetInputsTable(&inputs);
    return set;
}

// The file of the cycle: every component chosen and in use, `cases` cases of
// subcooling from 2 K in steps of 0.25 K, and their results.
inline bool WriteCycle(const std::string& path, int cases, int columns) {
    cycle::CRealCycle cycle;
    cycle.GetExchangers()->AddCopy(*CoilExchanger("Condenser", 0));
    cycle.GetExchangers()->AddCopy(*CoilExchanger("Evaporator", 1));
    cycle.GetCompressors()->AddCopy(components::CCompressor("Compressor"));
    cycle.SetCurrentCondenser("Condenser");
    cycle.SetCurrentEvaporator("Evaporator");
    cycle.SetCurrentCompressor("Compressor");
    cycle.SetExpansionDevice("RealCycCapTube");
    for (const char* key : {"AccUsePipes", "AccUseLiquidSuct", "AccUse4waysvale"})
        cycle.FindIntegerVariable(key)->value = 1;
    cycle.FindIntegerVariable("RealCycleParametric")->value = 1;
    cycle.SetCaseCount(cases);
    framework::CRealVariable* subcooling = cycle.FindRealVariable("RealCycSubcooling");
    subcooling->varied = true;
    subcooling->caseValues.clear();
    for (int i = 0; i < cases; ++i)
        subcooling->caseValues.push_back(2.0 + 0.25 * i);
    cycle.SetResults(CycleResults(subcooling->caseValues, columns));
    return framework::testing::SaveFileOf(cycle, path) == 0;
}

// A temporary bin/ as the current folder, with the cycle's file of `cases`
// cases and results of `columns` columns per part.
class WorkingCycleFolder {
public:
    WorkingCycleFolder(int cases, int columns) {
        std::string pattern = (fs::temp_directory_path() / "working-cycle-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        m_root = pattern;
        const fs::path bin = m_root / "bin";
        const fs::path staged = CALYX_DATA_BIN;
        fs::create_directories(bin / "Fluids_int");
        for (const char* name : {"limites", "libthermolink.so", "libfluidcore.so"})
            fs::create_symlink(staged / name, bin / name);
        for (const char* name : {"R22.idx", "R134A.idx", "R410A.idx", "R410A.mix"})
            fs::copy_file(staged / "Fluids_int" / name, bin / "Fluids_int" / name);
        m_previous = fs::current_path();
        fs::current_path(bin);
        framework::CurrentUnitSystems().Load((staged / "conf" / "UnitSystem.bin").string());
        framework::CurrentUnitSystems().SetCurrentSystem(0);
        framework::theConfiguration.SHOWCAPILLARYTUBE = 1;
        components::LoadMaterialCatalogues(bin);
        path = (m_root / "cycle.rcf").string();
        m_ready = database.LoadFluids() == 0 && WriteCycle(path, cases, columns);
    }
    ~WorkingCycleFolder() {
        components::ReleaseCatalogues();
        if (m_root.empty())
            return;
        fs::current_path(m_previous);
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }
    WorkingCycleFolder(const WorkingCycleFolder&) = delete;
    WorkingCycleFolder& operator=(const WorkingCycleFolder&) = delete;
    bool ready() const { return m_ready; }

    fluids::CRefrigerantDatabase database;
    std::string path;

private:
    fs::path m_root;
    fs::path m_previous;
    bool m_ready = false;
};

// A working-cycle window whose Open chooser answers the folder's cycle,
// after its first showing; the messages it would show are recorded.
struct WorkingCycleWindow {
    explicit WorkingCycleWindow(WorkingCycleFolder& folder)
        : context({.presenter = &presenter}),
          form(window, studies::working_cycle_form::kWorkingCycleForm),
          logic(form, host, dialogs, host, folder.database) {
        logic.OnInitialUpdate();
        host.openAnswer = folder.path;
    }
    WorkingCycleWindow(const WorkingCycleWindow&) = delete;
    WorkingCycleWindow& operator=(const WorkingCycleWindow&) = delete;

    framework::testing::RecordingPresenter presenter{false};
    framework::ScopedContext context;
    QWidget window;
    controls::QtFormWindow form;
    WorkingCycleBenchHost host;
    studies::testing::RecordingDialogs dialogs;
    studies::WorkingCycleLogic logic;
};

}  // namespace bench_support
