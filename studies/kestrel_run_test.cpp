// The study's input file solved by the staged kestrel in a fresh bin/ folder
// of its own (links to the staged program and fluid files), and its results
// read back as the program reads them.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/execution_log_reader.h"
#include "framework/result_table.h"
#include "framework/result_variable.h"
#include "framework/results_set.h"
#include "framework/testing/file_writes.h"
#include "platform/atomic_file.h"
#include "platform/c_numbers.h"
#include "platform/testing/file_bytes.h"
#include "studies/failed_cases.h"
#include "studies/results_inputs.h"
#include "studies/theoretical_cycle.h"
#include "testing/temp_folder.h"

namespace studies {
namespace {

namespace fs = std::filesystem;

const fs::path kStagedBin = fs::path(CALYX_DATA_DIR) / "bin";

class KestrelRun : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(m_bin);
        ASSERT_TRUE(fs::exists(kStagedBin / "kestrel")) << "kestrel is not staged in " << kStagedBin;
        for (const char* name : {"kestrel", "libfluidcore.so"})
            fs::create_symlink(kStagedBin / name, m_bin / name);
        fs::create_directory_symlink(kStagedBin / "Fluids_int", m_bin / "Fluids_int");
        m_temp.Enter("bin");
    }

    // As the execution runner does: a progress file with a zero count, then
    // the program by its absolute path in the current folder.
    int runKestrel() {
        platform::writeFileAtomically(m_bin / "Cases.rcr", std::string(4, '\0'));
        const std::string program = (m_bin / "kestrel").string();
        const std::string errors = (m_root / "stderr.txt").string();
        const pid_t pid = fork();
        if (pid == 0) {
            const int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0)
                dup2(fd, 2);
            char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};
            execv(program.c_str(), argv);
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        m_stderr = platform::testing::fileBytes(errors).value_or("");
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    // The status word at the start of the execution log; -1 without a log.
    std::int32_t logStatus() const {
        const std::string log = platform::testing::fileBytes(m_bin / "Execution.log").value_or("");
        std::int32_t status = -1;
        if (log.size() >= 4)
            std::memcpy(&status, log.data(), 4);
        return status;
    }

    // The study's results as a calculation stores them: the run read back
    // with the inputs table of a parametric run, the values of the cases
    // the solver failed in dropped.
    void calculate(CTheoreticalCycle& study) {
        study.WriteKestrelInput();
        const int exitCode = runKestrel();
        ASSERT_TRUE(exitCode == 0 || exitCode == 3) << exitCode << m_stderr;
        auto results = std::make_unique<framework::CResultsSet>();
        if (study.RunsParametricCases()) {
            framework::CDetailedResultTable inputs;
            study.FillParametricCases(inputs.GetColumns());
            results->SetInputsTable(&inputs);
        }
        results->ReadTemporaryFile("summary.bin");
        MarkFailedCases(*results, framework::ReadExecutionLog(framework::kExecutionLogName).failedCases);
        study.SetResults(std::move(results));
    }

    calyx::testing::TempFolder m_temp{"kestrel-run"};
    const fs::path m_root = m_temp.path();
    const fs::path m_bin = m_root / "bin";
    std::string m_stderr;
};

template <typename T>
const framework::CTypedResultVariable<T>& column(const framework::CResultTable& table, const std::string& name) {
    for (const auto& c : table.GetColumns()) {
        if (c.variable->GetName() == name)
            return dynamic_cast<const framework::CTypedResultVariable<T>&>(*c.variable);
    }
    throw std::runtime_error("no column " + name);
}

TEST_F(KestrelRun, NewStudyIsSolvedAsOneCase) {
    const CTheoreticalCycle study;
    study.WriteKestrelInput();
    ASSERT_EQ(runKestrel(), 0) << m_stderr;
    EXPECT_EQ(logStatus(), 0);
    framework::CResultsSet results;
    results.ReadTemporaryFile("summary.bin");
    EXPECT_EQ(results.GetCaseCount(), 1);
}

// Three cases with the condensing temperature and the refrigerant varied:
// each case reports the inputs written for it, and the inputs table that the
// study fills carries one column per varied input.
TEST_F(KestrelRun, ParametricStudyRoundTrip) {
    CTheoreticalCycle study;
    study.FindIntegerVariable("TheoCycParametrics")->value = 1;
    study.SetCaseCount(3);
    auto* condensing = study.FindRealVariable("TheoCycCondTemp");
    condensing->varied = true;
    condensing->caseValues = {313.15, 318.15, 323.15};
    auto* refrigerant = study.FindStringVariable("TheoCycRef");
    refrigerant->varied = true;
    refrigerant->caseValues = {"R22", "R134a", "R22"};
    study.WriteKestrelInput();
    ASSERT_EQ(runKestrel(), 0) << m_stderr;
    EXPECT_EQ(logStatus(), 0);

    framework::CDetailedResultTable inputs;
    study.FillParametricCases(inputs.GetColumns());
    framework::CResultsSet results;
    results.SetInputsTable(&inputs);
    results.ReadTemporaryFile("summary.bin");
    EXPECT_EQ(results.GetCaseCount(), 3);

    const framework::CDetailedResultTable* linked = results.GetInputsTable();
    ASSERT_NE(linked, nullptr);
    ASSERT_EQ(linked->GetColumnCount(), 2);
    EXPECT_EQ(linked->GetCaseCount(), 3);
    for (const auto& c : linked->GetColumns())
        EXPECT_TRUE(c.variable->GetLabel().ends_with(" (*)")) << c.variable->GetLabel();

    ASSERT_FALSE(results.GetNodes().empty());
    const framework::CResultsNode& node = *results.GetNodes()[0];
    EXPECT_EQ(node.GetName(), "Results");
    ASSERT_FALSE(node.GetTables().empty());
    const framework::CResultTable& table = *node.GetTables()[0];
    EXPECT_EQ(table.GetLinkedTable(), linked);
    EXPECT_EQ(column<std::string>(table, "Refrigerant").GetCases(),
              (framework::CTypedResultVariable<std::string>::Cases{{"R22"}, {"R134a"}, {"R22"}}));
    EXPECT_EQ(column<double>(table, "Condensation Temp.").GetCases(),
              (framework::CTypedResultVariable<double>::Cases{{313.15}, {318.15}, {323.15}}));
    EXPECT_EQ(column<std::string>(*linked, "TheoCycRef").GetCases(),
              column<std::string>(table, "Refrigerant").GetCases());
    EXPECT_EQ(column<double>(*linked, "TheoCycCondTemp").GetCases(),
              column<double>(table, "Condensation Temp.").GetCases());
}

using StudyEdit = std::function<void(CTheoreticalCycle&)>;

StudyEdit setReal(const char* key, double value) {
    return [=](CTheoreticalCycle& study) { study.FindRealVariable(key)->value = value; };
}
StudyEdit setInteger(const char* key, int value) {
    return [=](CTheoreticalCycle& study) { study.FindIntegerVariable(key)->value = value; };
}

// Three cases, the condensing temperature and the refrigerant varied.
void makeParametric(CTheoreticalCycle& study) {
    study.FindIntegerVariable("TheoCycParametrics")->value = 1;
    study.SetCaseCount(3);
    auto* condensing = study.FindRealVariable("TheoCycCondTemp");
    condensing->varied = true;
    condensing->caseValues = {313.15, 318.15, 323.15};
    auto* refrigerant = study.FindStringVariable("TheoCycRef");
    refrigerant->varied = true;
    refrigerant->caseValues = {"R22", "R134a", "R22"};
}

// Three cases whose second has its evaporator above its condenser: the
// run ends before it, with the first case stored.
void makeEndingEarly(CTheoreticalCycle& study) {
    study.FindIntegerVariable("TheoCycParametrics")->value = 1;
    study.SetCaseCount(3);
    auto* evaporating = study.FindRealVariable("TheoCycEvapTemp");
    evaporating->varied = true;
    evaporating->caseValues = {273.15, 333.15, 268.15};
}

void addFourthCase(CTheoreticalCycle& study) {
    study.SetCaseCount(4);
    for (const char* key : {"TheoCycCondTemp", "TheoCycEvapTemp"}) {
        auto* variable = study.FindRealVariable(key);
        if (variable->varied)
            variable->caseValues.push_back(variable->caseValues.back());
    }
    auto* refrigerant = study.FindStringVariable("TheoCycRef");
    if (refrigerant->varied)
        refrigerant->caseValues.push_back("R22");
}

// The study calculated (after `prepare`), then `change`d: whether its
// results say they came from other inputs than it holds. A change the
// solver cannot see (a digit beyond the seven of its input's numbers, an
// input the options leave unused) is none; a change of what a case is
// given, of the options that say how, or of the cases is one.
TEST_F(KestrelRun, ResultsTellWhetherTheyCameFromTheStudysInputs) {
    const StudyEdit otherRefrigerant = [](CTheoreticalCycle& study) {
        study.FindStringVariable("TheoCycRef")->value = "R134a";
    };
    const StudyEdit inletAsTemperature = [](CTheoreticalCycle& study) {
        setInteger("TheoCycCompInlet", 0)(study);
        setReal("TheoCycCompInletFixTemp", study.FindRealVariable("TheoCycCompInletAddSH")->value)(study);
    };
    const StudyEdit secondCaseChanged = [](CTheoreticalCycle& study) {
        study.FindRealVariable("TheoCycCondTemp")->caseValues[1] = 320.15;
    };
    // As the program stores a case whose property calls failed.
    const StudyEdit secondCaseFailed = [](CTheoreticalCycle& study) { study.GetResults()->ClearCase(1); };
    const struct {
        const char* name;
        StudyEdit prepare;
        StudyEdit afterRun;
        StudyEdit change;
        bool otherInputs;
    } rows[] = {
        {"as calculated", {}, {}, {}, false},
        {"condensing at 45 instead of 50 C", {}, {}, setReal("TheoCycCondTemp", 318.15), true},
        {"condensing moved within the solver's digits", {}, {}, setReal("TheoCycCondTemp", 323.1500004), false},
        {"condensing moved at the seventh digit", {}, {}, setReal("TheoCycCondTemp", 323.1504), true},
        {"another refrigerant", {}, {}, otherRefrigerant, true},
        {"the compressor inlet as a temperature of the same number", {}, {}, inletAsTemperature, true},
        {"an input the options leave unused", {}, {}, setReal("TheoCycCompInletFixTemp", 290.0), false},
        {"a heating capacity of the same number", {}, {}, setInteger("TheoCycCompDeff", 1), true},
        {"parametric, as calculated", makeParametric, {}, {}, false},
        {"parametric, a case's value changed", makeParametric, {}, secondCaseChanged, true},
        {"parametric, a case added", makeParametric, {}, addFourthCase, true},
        {"parametric studies switched off", makeParametric, {}, setInteger("TheoCycParametrics", 0), true},
        {"a case the solver failed in", makeParametric, secondCaseFailed, {}, false},
        {"a failed case, its value changed", makeParametric, secondCaseFailed, secondCaseChanged, true},
        {"a run that ended early", makeEndingEarly, {}, {}, false},
        {"a run that ended early, a case added", makeEndingEarly, {}, addFourthCase, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CTheoreticalCycle study;
        if (row.prepare)
            row.prepare(study);
        calculate(study);
        ASSERT_NE(study.GetResults(), nullptr);
        ASSERT_GT(study.GetResults()->GetCaseCount(), 0);
        if (row.afterRun)
            row.afterRun(study);
        if (row.change)
            row.change(study);
        EXPECT_EQ(ResultsCalculatedFromOtherInputs(study), std::optional<bool>(row.otherInputs));
    }
}

// The reals of the set's sections as an older archive held them: the "%f"
// text of each, read back.
void holdAsOlderArchive(framework::CResultsSet& results) {
    for (const auto& node : results.GetNodes())
        for (const auto& table : node->GetTables())
            for (auto& column : table->GetColumns())
                if (auto* reals = dynamic_cast<framework::CRealResultVariable*>(column.variable.get())) {
                    framework::CRealResultVariable::Cases cases = reals->GetCases();
                    for (auto& values : cases)
                        for (double& value : values)
                            value = platform::parseDouble(platform::formatFixed(value, 6));
                    framework::CRealResultVariable older(reals->GetName(), reals->GetDescription(),
                                                         reals->GetLabel(), reals->IsPlottable(), cases,
                                                         reals->GetUnitKind());
                    reals->CopyFrom(older);
                }
}

// Results read with their file: saved with the study (after a change or
// not) and read back, and as an older archive held them, whose reals lost
// what lies beyond six decimals (a condenser drop of 1 F, 0.5555556 K, held
// as 0.555556): they are compared as that archive holds them, and a number
// the study holds to the seventh digit is no change there, while results
// held whole tell it.
TEST_F(KestrelRun, ResultsReadWithTheirFileTellWhetherTheyCameFromItsInputs) {
    const std::string file = (m_root / "study.tcf").string();
    const struct {
        const char* name;
        bool olderArchive;
        double calculated;
        double drop;
        bool otherInputs;
    } rows[] = {
        {"as calculated", false, 0.5555556, 0.5555556, false},
        {"the drop changed", false, 0.5555556, 0.5, true},
        {"the drop changed at its seventh digit", false, 0.5555556, 0.555556, true},
        {"a seventh digit added to a drop of six decimals", false, 0.555556, 0.5555556, true},
        {"an older archive, as calculated", true, 0.5555556, 0.5555556, false},
        {"an older archive, the drop changed", true, 0.5555556, 0.5, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CTheoreticalCycle study;
        setReal("TheoCycCondPressureDrop", row.calculated)(study);
        calculate(study);
        if (row.olderArchive)
            holdAsOlderArchive(*study.GetResults());
        setReal("TheoCycCondPressureDrop", row.drop)(study);
        ASSERT_EQ(framework::testing::SaveFileOf(study, file), 0);
        CTheoreticalCycle read;
        ASSERT_EQ(read.LoadFromFile(file), 0);
        ASSERT_NE(read.GetResults(), nullptr);
        EXPECT_EQ(ResultsCalculatedFromOtherInputs(read), std::optional<bool>(row.otherInputs));
    }
}

// Results that record no inputs, and no results, say nothing of the inputs
// they came from.
TEST(ResultsInputsTest, ResultsThatRecordNoInputsSayNothing) {
    CTheoreticalCycle study;
    EXPECT_EQ(ResultsCalculatedFromOtherInputs(study), std::nullopt);
    study.SetResults(std::make_unique<framework::CResultsSet>());
    EXPECT_EQ(ResultsCalculatedFromOtherInputs(study), std::nullopt);
}

}  // namespace
}  // namespace studies
