// The study's input file solved by the staged kestrel in a fresh bin/ folder
// of its own (links to the staged program and fluid files), and its results
// read back as the program reads them.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/result_table.h"
#include "framework/result_variable.h"
#include "framework/results_set.h"
#include "platform/atomic_file.h"
#include "platform/testing/file_bytes.h"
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

}  // namespace
}  // namespace studies
