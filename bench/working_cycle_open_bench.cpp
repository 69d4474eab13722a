// Speed of Open of a parametric working cycle of 20 cases with every
// component in use (coil condenser and evaporator, a compressor, detailed
// pipes, the liquid-to-suction exchanger, the four-way valve and a capillary
// tube) and the results of its 20 cases, into a working-cycle window over
// the real form on Qt, with the material catalogues and the staged
// refrigerants loaded as the program has them. Nothing in the file raises a
// question: the time is the file's reading and its showing, every selection
// Open makes and what the window learns of its results included.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "appcore/command_ids.h"
#include "appcore/document_files.h"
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

namespace {

namespace fs = std::filesystem;

constexpr int kCases = 20;

// The window around the logic: Open's chooser answers `openAnswer`; the rest
// is never asked during Open.
class BenchHost : public studies::WorkingCycleHost, public appcore::DocumentFiles {
public:
    std::string DocumentTitle() const override { return "Working1"; }
    void SetDocumentTitle(const std::string&) override {}
    void ReleaseResultsWindows() override {}
    void NameResultsAfterDocument(const results::ResultsName&) override {}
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
    std::string ChooseFileToOpen(const std::string&, const std::string&, const std::string&) override {
        return openAnswer;
    }
    std::string ChooseFileToSave(const std::string&, const std::string&, const std::string&,
                                 const std::string&) override {
        return {};
    }
    void BeginWait() override {}
    void EndWait() override {}

    std::string openAnswer;
    bool modified = false;
};

std::unique_ptr<components::CHeatExchanger> CoilExchanger(const std::string& name, int type) {
    auto exchanger = std::make_unique<components::CHeatExchanger>(name);
    exchanger->FindIntegerVariable("Type")->value = type;
    exchanger->FindStringVariable("ExchangerType")->value = "Coil";
    return exchanger;
}

// Results of the 20 cases shaped as the engine's: a group per part of the
// cycle, each a table of 24 reals by case, and the inputs table of the
// varied subcooling.
std::unique_ptr<framework::CResultsSet> TwentyCaseResults(const std::vector<double>& subcoolings) {
    auto set = std::make_unique<framework::CResultsSet>();
    set->SetName("RealCycle");
    for (const char* part : {"Summary", "Compressor", "Condenser", "Evaporator", "Capillary Tube", "Pipes",
                             "Liquid-Suction HX", "4-Way Valve"}) {
        auto node = std::make_unique<framework::CResultsNode>();
        node->SetName(part);
        auto table = std::make_unique<framework::CDetailedResultTable>();
        table->SetName(std::string(part) + " Results");
        for (int column = 0; column < 24; ++column) {
            framework::CRealResultVariable::Cases cases;
            for (int i = 0; i < kCases; ++i)
                cases.push_back({1000.0 + 37.5 * column + 0.125 * i});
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

// The file of the cycle: every component chosen and in use, 20 cases of
// subcooling from 2 K in steps of 0.25 K, and their results.
bool WriteCycle(const std::string& path) {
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
    cycle.SetCaseCount(kCases);
    framework::CRealVariable* subcooling = cycle.FindRealVariable("RealCycSubcooling");
    subcooling->varied = true;
    subcooling->caseValues.clear();
    for (int i = 0; i < kCases; ++i)
        subcooling->caseValues.push_back(2.0 + 0.25 * i);
    cycle.SetResults(TwentyCaseResults(subcooling->caseValues));
    return framework::testing::SaveFileOf(cycle, path) == 0;
}

// A temporary bin/ with the staged property programs and fluid files as the
// current folder, the refrigerant database built there, the catalogues with
// their built-in entries, and the cycle's file.
class OpenFolder {
public:
    OpenFolder() {
        std::string pattern = (fs::temp_directory_path() / "working-open-bench-XXXXXX").string();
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
        m_ready = database.LoadFluids() == 0 && WriteCycle(path);
    }
    ~OpenFolder() {
        components::ReleaseCatalogues();
        if (m_root.empty())
            return;
        fs::current_path(m_previous);
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }
    bool ready() const { return m_ready; }

    fluids::CRefrigerantDatabase database;
    std::string path;

private:
    fs::path m_root;
    fs::path m_previous;
    bool m_ready = false;
};

// The bytes the heap holds for the program now.
double HeapInUseKiB() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024.0;
}

// The process's peak resident size so far.
double PeakKiB() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss);
}

void openTwentyCaseWorkingCycle(benchmark::State& state) {
    OpenFolder folder;
    if (!folder.ready()) {
        state.SkipWithError("no folder, refrigerants or cycle file");
        return;
    }
    framework::testing::RecordingPresenter presenter(false);
    const framework::ScopedContext context({.presenter = &presenter});
    QWidget window;
    controls::QtFormWindow form(window, studies::working_cycle_form::kWorkingCycleForm);
    BenchHost host;
    studies::testing::RecordingDialogs dialogs;
    studies::WorkingCycleLogic logic(form, host, dialogs, host, folder.database);
    logic.OnInitialUpdate();
    host.openAnswer = folder.path;
    using namespace studies::working_cycle_form;
    const double heapBefore = HeapInUseKiB();
    // The peak before the first Open of the process: the runs the library
    // makes before the measured one have raised it already.
    static const double peakBefore = PeakKiB();
    for (auto _ : state) {
        logic.execute(appcore::cmd::kOpen);
        if (logic.Cycle().GetCaseCount() != kCases || logic.Cycle().GetResults() == nullptr ||
            logic.Cycle().GetResults()->GetCaseCount() != kCases || !presenter.boxes.empty() || host.modified) {
            state.SkipWithError("the cycle did not open with its results, without a question or a change");
            break;
        }
        // Shown parametric with its components chosen: each selection went
        // through its check.
        if (!form.IsChecked(kWorkingParametricBox) || form.Text(kCondenserList) != "Condenser" ||
            form.Text(kEvaporatorList) != "Evaporator" || form.Text(kCompressorList) != "Compressor") {
            state.SkipWithError("the cycle is not shown with its components chosen");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
    // What the window holds after Open beyond the new window's, the
    // process's peak, and how far the Opens of the process raised it.
    state.counters["heap_kept_KiB"] = HeapInUseKiB() - heapBefore;
    state.counters["max_rss_KiB"] = PeakKiB();
    state.counters["max_rss_rise_KiB"] = PeakKiB() - peakBefore;
}
BENCHMARK(openTwentyCaseWorkingCycle)->Unit(benchmark::kMillisecond);

}  // namespace
