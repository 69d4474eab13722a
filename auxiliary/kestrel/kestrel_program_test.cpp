// Runs the kestrel program in a fresh folder on input files written here, and
// reads back its progress file, execution log and results file.
#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "auxiliary/kestrel/parametric_input.h"
#include "auxiliary/kestrel/testdata/kestrel_input_writer.h"
#include "auxiliary/kestrel/testdata/results_file_reader.h"
#include "auxiliary/kestrel/testing/applied_inputs.h"
#include "auxiliary/shared/free_format_reader.h"
#include "framework/execution_log_reader.h"
#include "framework/result_table.h"
#include "framework/result_variable.h"
#include "framework/results_set.h"
#include "platform/archive.h"
#include "platform/c_numbers.h"
#include "testing/temp_folder.h"

namespace auxiliary {
namespace {

namespace fs = std::filesystem;
using testing::formatE;
using testing::quote;
using testing::ReadSection;
using testing::ResultsFileReader;
using testing::TestCycle;
using testing::writeKestrelInput;

const fs::path kDataBin = fs::path(CALYX_DATA_DIR) / "bin";
constexpr const char* kCalculationsFailed = "Calculations can\xB4t be performed. \nCheck input values.";

std::string readWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Log {
    std::int32_t status = -1;
    std::string errorText;  // up to the zero byte
    std::size_t size = 0;
};

Log parseLog(const std::string& bytes) {
    Log log;
    log.size = bytes.size();
    if (bytes.size() >= 4)
        log.status = platform::ArchiveReader(bytes).readInt32();
    if (bytes.size() >= 4 + 512) {
        const std::string field = bytes.substr(4, 512);
        log.errorText = field.substr(0, field.find('\0'));
    }
    return log;
}

class KestrelProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(kDataBin / "kestrel")) << "kestrel is not staged in " << kDataBin;
        fs::create_directory_symlink(kDataBin / "Fluids_int", m_dir / "Fluids_int");
        // The runner creates the progress file with a zero count before it
        // starts the solver.
        writeBytes("Cases.rcr", std::string(4, '\0'));
    }
    // The engine matches fluid file names without regard to case.
    static bool haveFluid(const std::string& name) {
        const auto lower = [](std::string text) {
            for (char& c : text)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return text;
        };
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(kDataBin / "Fluids_int", error))
            if (lower(entry.path().filename().string()) == lower(name + ".idx"))
                return true;
        return false;
    }

    void writeBytes(const std::string& name, const std::string& bytes) const {
        std::ofstream out(m_dir / name, std::ios::binary);
        out << bytes;
    }
    std::string read(const std::string& name) const { return readWholeFile(m_dir / name); }
    bool exists(const std::string& name) const { return fs::exists(m_dir / name); }
    std::set<std::string> entries() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir))
            names.insert(entry.path().filename().string());
        return names;
    }

    // Runs kestrel in the test folder, under a file-size limit of that many
    // bytes unless it is RLIM_INFINITY, with SIGXFSZ at its default action
    // as a shell starts it, as user `user` (its group of the same number,
    // umask 077) unless it is -1; returns its exit code, keeps stderr.
    int run(const std::vector<std::string>& arguments = {}, rlim_t fileSizeLimit = RLIM_INFINITY,
            uid_t user = static_cast<uid_t>(-1)) {
        const std::string program = (kDataBin / "kestrel").string();
        const std::string errors = (m_dir / "stderr.txt").string();
        const pid_t pid = fork();
        if (pid == 0) {
            if (chdir(m_dir.c_str()) != 0)
                _exit(127);
            const int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0)
                dup2(fd, 2);
            std::signal(SIGXFSZ, SIG_DFL);
            if (fileSizeLimit != RLIM_INFINITY) {
                rlimit limit{};
                getrlimit(RLIMIT_FSIZE, &limit);
                limit.rlim_cur = fileSizeLimit;
                if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                    _exit(127);
            }
            if (user != static_cast<uid_t>(-1)) {
                if (setgroups(0, nullptr) != 0 || setgid(user) != 0 || setuid(user) != 0)
                    _exit(127);
                umask(077);
            }
            std::vector<char*> argv{const_cast<char*>(program.c_str())};
            for (const auto& a : arguments)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        m_stderr = readWholeFile(errors);
        fs::remove(errors);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    int runCycle(const TestCycle& cycle) {
        writeBytes("Cuatro_elementos.txt", writeKestrelInput(cycle));
        return run();
    }

    // The results file, with the identities every finished case satisfies.
    ReadSection results(const std::string& name = "Summary.bin") const {
        ReadSection root = ResultsFileReader::Parse(read(name));
        if (root.children.size() == 2)
            expectInvariants(root);
        return root;
    }

    static void expectInvariants(const ReadSection& root) {
        const ReadSection& res = root.child("Results");
        const ReadSection& inputs = root.child("Inputs");
        const auto& cop = res.variable("COP").reals;
        for (std::size_t i = 0; i < cop.size(); ++i) {
            SCOPED_TRACE("case " + std::to_string(i + 1));
            const auto value = [&](const char* n) { return res.variable(n).reals.at(i); };
            const auto near = [](double a, double b, double relative) {
                return std::abs(a - b) <= relative * std::abs(b);
            };
            EXPECT_TRUE(near(value("EER"), 3.415179 * value("COP"), 1e-15)) << value("EER");
            EXPECT_TRUE(near(value("EER(HPA)"), 3.415179 * value("COP(HPA)"), 1e-15));
            const double losses = inputs.variable("    Heat losses").reals.at(i);
            EXPECT_TRUE(near(value("Isentropic Eff."), value("Compressor Eff.") / (1.0 - losses), 1e-15));
            EXPECT_TRUE(near(value("Swept Volume") * value("Volumetric Eff."), value("Inlet Flowrate"), 1e-12));
            for (const auto& v : inputs.variables) {
                if (v.name == "    Cooling capacity") {
                    EXPECT_TRUE(near(value("Cooling Capacity"), v.reals.at(i), 1e-12)) << value("Cooling Capacity");
                }
                if (v.name == "    Heating capacity") {
                    EXPECT_TRUE(near(value("Heating Capacity"), v.reals.at(i), 1e-12)) << value("Heating Capacity");
                }
            }
        }
    }

    calyx::testing::TempFolder m_temp{"kestrel"};
    const fs::path m_dir = m_temp.path();
    std::string m_stderr;
};

// The results file of a run that stored no case: the named root alone.
const std::string kRootOnly = std::string(4, '\0') + "XXXXX" + std::string(1, '\0') + std::string(12, '\0');

TEST_F(KestrelProgramTest, SingleCaseWritesProgressLogAndResults) {
    if (!haveFluid("R134a"))
        FAIL() << "no R134a fluid file staged";
    ASSERT_EQ(runCycle(TestCycle{}), 0) << m_stderr;
    EXPECT_EQ(read("Cases.rcr"), std::string("\x01\0\0\0", 4));
    EXPECT_EQ(read("Execution.log"), std::string(4, '\0'));
    EXPECT_TRUE(m_stderr.empty()) << m_stderr;

    const ReadSection root = results();
    EXPECT_EQ(root.name, "XXXXX");
    ASSERT_EQ(root.children.size(), 2u);
    const ReadSection& res = root.children[0];
    const ReadSection& inputs = root.children[1];
    EXPECT_EQ(res.name, "Results");
    EXPECT_EQ(inputs.name, "Inputs");
    ASSERT_EQ(res.variables.size(), 29u);
    EXPECT_EQ(res.variables.front().name, "Condensation Temp.");
    EXPECT_EQ(res.variables[11].name, "EER");
    EXPECT_EQ(res.variables[11].unitKind, 36);
    EXPECT_EQ(res.variables.back().name, "Refrigerant");
    EXPECT_EQ(res.variables.back().type, 2);
    EXPECT_EQ(res.variables.back().plotFlag, 0);
    EXPECT_EQ(res.variables.back().texts, std::vector<std::string>{"R134a"});
    for (const auto& v : res.variables) {
        SCOPED_TRACE(v.name);
        EXPECT_TRUE(v.description.empty());
        EXPECT_EQ(v.reals.size() + v.texts.size(), 1u);
    }

    ASSERT_EQ(res.tables.size(), 1u);
    const auto& diagram = res.tables[0];
    EXPECT_EQ(diagram.kind, 1);
    EXPECT_EQ(diagram.name, "p-h diagram");
    ASSERT_EQ(diagram.subTables.size(), 11u);
    EXPECT_EQ(diagram.subTables[7].name, "Expansion valve oulet");
    for (const auto& sub : diagram.subTables) {
        SCOPED_TRACE(sub.name);
        ASSERT_EQ(sub.columns.size(), 6u);
        EXPECT_EQ(sub.columns[5].name, "Quality");
        EXPECT_EQ(sub.columns[5].description, "Nodos");
        EXPECT_EQ(sub.columns[5].unitKind, 36);
        EXPECT_EQ(sub.columns[0].reals.size(), 1u);
        EXPECT_GE(sub.columns[5].reals[0], 0.0);
        EXPECT_LE(sub.columns[5].reals[0], 1.0);
    }

    std::vector<std::string> inputNames;
    for (const auto& v : inputs.variables)
        inputNames.push_back(v.name);
    const std::vector<std::string> expected{
        "Condensation Temp.",    "Condenser pressure drop",  "Evaporation Temp.", "Evaporator pressure drop",
        "Compressor inlet",      "    Additional superheat", "Evaporator outlet", "    Superheat",
        "Expansion valve inlet", "    Subcooling",           "Compressor data",   "    Cooling capacity",
        "    Volumetric Eff.",   "    Compressor Eff.",      "    Heat losses"};
    EXPECT_EQ(inputNames, expected);
    EXPECT_EQ(inputs.variable("Compressor inlet").texts, std::vector<std::string>{""});
    EXPECT_EQ(inputs.variable("    Cooling capacity").reals, std::vector<double>{10000.0});
}

// In a folder that every user may write, the output files another user's
// run left, private to that user, are made anew for this one and left open
// to each user of the folder.
TEST_F(KestrelProgramTest, AnotherUsersOutputFilesAreMadeAnew) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run as another user";
    constexpr uid_t kUser = 61031;
    fs::permissions(m_dir, fs::perms::all);
    writeBytes("Cuatro_elementos.txt", writeKestrelInput(TestCycle{}));
    for (const char* name : {"Cases.rcr", "Execution.log", "Summary.bin"}) {
        writeBytes(name, "another user's");
        fs::permissions(m_dir / name, fs::perms::owner_read | fs::perms::owner_write);
    }
    ASSERT_EQ(run({}, RLIM_INFINITY, kUser), 0) << m_stderr;
    EXPECT_EQ(read("Cases.rcr"), std::string("\x01\0\0\0", 4));
    EXPECT_EQ(read("Execution.log"), std::string(4, '\0'));
    EXPECT_EQ(results().children.size(), 2u);
    for (const char* name : {"Cases.rcr", "Execution.log", "Summary.bin"}) {
        SCOPED_TRACE(name);
        struct stat status {};
        ASSERT_EQ(::stat((m_dir / name).c_str(), &status), 0);
        EXPECT_EQ(status.st_uid, kUser);
        EXPECT_EQ(status.st_mode & 0777, 0666);
    }
    EXPECT_EQ(entries(), (std::set<std::string>{"Cases.rcr", "Cuatro_elementos.txt", "Execution.log", "Fluids_int",
                                                "Summary.bin"}));
}

TEST_F(KestrelProgramTest, BaseNameFromTheCommandLine) {
    if (!haveFluid("R134a"))
        FAIL() << "no R134a fluid file staged";
    writeBytes("study1.txt", writeKestrelInput(TestCycle{}));
    ASSERT_EQ(run({"study1"}), 0) << m_stderr;
    EXPECT_EQ(read("study1.rcr"), std::string("\x01\0\0\0", 4));
    EXPECT_EQ(read("study1.log"), std::string(4, '\0'));
    EXPECT_EQ(results("study1.bin").children.size(), 2u);
    EXPECT_FALSE(exists("Summary.bin"));
    EXPECT_FALSE(exists("Execution.log"));
    EXPECT_EQ(read("Cases.rcr"), std::string(4, '\0'));

    // A base name of 80 characters keeps the extensions of all four names.
    const std::string longName(80, 'b');
    writeBytes(longName + ".txt", writeKestrelInput(TestCycle{}));
    ASSERT_EQ(run({longName + "ccc"}), 0) << m_stderr;
    EXPECT_EQ(read(longName + ".rcr"), std::string("\x01\0\0\0", 4));
    EXPECT_EQ(read(longName + ".log"), std::string(4, '\0'));
    EXPECT_TRUE(exists(longName + ".bin"));
    EXPECT_FALSE(exists(longName));
}

// Three cases, a varied condensing temperature and a varied refrigerant: the
// fluid is set up again for case 2 and every case lands in its own line.
TEST_F(KestrelProgramTest, ParametricCases) {
    if (!haveFluid("R22"))
        FAIL() << "no R22 fluid file staged";
    TestCycle cycle;
    cycle.cases = 3;
    cycle.perCase[1] = {quote("R134a"), quote("R22"), quote("R22")};
    cycle.perCase[2] = {formatE(313.15), formatE(318.15), formatE(323.15)};
    ASSERT_EQ(runCycle(cycle), 0) << m_stderr;
    EXPECT_EQ(read("Cases.rcr"), std::string("\x03\0\0\0", 4));
    EXPECT_EQ(read("Execution.log"), std::string(4, '\0'));

    const ReadSection root = results();
    const ReadSection& res = root.child("Results");
    EXPECT_EQ(res.variable("Refrigerant").texts, (std::vector<std::string>{"R134a", "R22", "R22"}));
    EXPECT_EQ(res.variable("Condensation Temp.").reals, (std::vector<double>{313.15, 318.15, 323.15}));
    EXPECT_EQ(root.child("Inputs").variable("Condensation Temp.").reals,
              (std::vector<double>{313.15, 318.15, 323.15}));
    const auto& pc = res.variable("Condensation Press.").reals;
    ASSERT_EQ(pc.size(), 3u);
    // R22 condenses at a higher pressure than R134a; a hotter condenser too.
    EXPECT_GT(pc[1], pc[0]);
    EXPECT_GT(pc[2], pc[1]);
    for (const auto& sub : res.tables.at(0).subTables)
        for (const auto& column : sub.columns)
            EXPECT_EQ(column.reals.size(), 3u) << sub.name << column.name;
    for (const auto& v : res.variables) {
        if (v.type != 0)
            continue;
        SCOPED_TRACE(v.name);
        EXPECT_EQ(v.reals.size(), 3u);
    }
    for (double capacity : res.variable("Cooling Capacity").reals)
        EXPECT_NEAR(capacity, 10000.0, 1e-6);

    // The main program's reader takes the file as it opens it, "summary.bin".
    framework::CResultsSet set;
    set.ReadTemporaryFile((m_dir / "summary.bin").string());
    EXPECT_EQ(set.GetName(), "XXXXX");
    EXPECT_EQ(set.GetCaseCount(), 3);
    ASSERT_EQ(set.GetNodes().size(), 2u);
    EXPECT_EQ(set.GetNodes()[0]->GetName(), "Results");
    EXPECT_EQ(set.GetNodes()[1]->GetName(), "Inputs");
    const auto& table = dynamic_cast<const framework::CDetailedResultTable&>(*set.GetNodes()[0]->GetTables().at(0));
    ASSERT_EQ(table.GetColumnCount(), 29);
    const auto& refrigerant =
        static_cast<const framework::CTypedResultVariable<std::string>&>(*table.GetColumns()[28].variable);
    EXPECT_EQ(refrigerant.GetCases(),
              (framework::CTypedResultVariable<std::string>::Cases{{"R134a"}, {"R22"}, {"R22"}}));
    ASSERT_EQ(table.GetChildNodeCount(), 1);
    const framework::CResultsNode& diagram = *table.GetChildNodes()[0];
    EXPECT_EQ(diagram.GetName(), "p-h diagram");
    ASSERT_EQ(diagram.GetTableCount(), 11);
    for (const auto& point : diagram.GetTables())
        EXPECT_EQ(point->GetColumnCount(), 6) << point->GetTitle();
}

// Every compressor mode with heat losses, against the invariants of the
// results: capacities as given, EER = 3.415179 COP, isentropic efficiency
// = compressor efficiency / (1 - losses), swept volume x volumetric
// efficiency = inlet flow.
TEST_F(KestrelProgramTest, CompressorModes) {
    if (!haveFluid("R134a"))
        FAIL() << "no R134a fluid file staged";
    struct Row {
        int mode;
        int inletOption;
        std::size_t inputCount;
    };
    for (const Row& row : {Row{0, 0, 15}, Row{1, 1, 15}, Row{2, 1, 15}, Row{3, 1, 21}}) {
        SCOPED_TRACE(row.mode);
        TestCycle cycle;
        cycle.mode = row.mode;
        cycle.heatLosses = 0.05;
        cycle.inletOption = row.inletOption;
        cycle.inletValue = row.inletOption == 0 ? 270.0 : 2.0;
        ASSERT_EQ(runCycle(cycle), 0) << m_stderr;
        const ReadSection root = results();
        const ReadSection& res = root.child("Results");
        const auto value = [&](const char* name) { return res.variable(name).reals.at(0); };
        EXPECT_EQ(root.child("Inputs").variables.size(), row.inputCount);
        EXPECT_NEAR(value("EER") / value("COP"), 3.415179, 1e-12);
        EXPECT_NEAR(value("EER(HPA)") / value("COP(HPA)"), 3.415179, 1e-12);
        EXPECT_NEAR(value("Isentropic Eff."), value("Compressor Eff.") / 0.95, 1e-14);
        EXPECT_NEAR(value("Swept Volume") * value("Volumetric Eff."), value("Inlet Flowrate"),
                    1e-12 * value("Inlet Flowrate"));
        EXPECT_NEAR(value("Cooling Capacity") / value("Power Input"), value("COP"), 1e-12 * value("COP"));
        const double suctionDensity = res.tables.at(0).subTables.at(10).columns.at(2).reals.at(0);
        EXPECT_NEAR(value("Inlet Flowrate"), value("Mass Flowrate") / suctionDensity,
                    1e-12 * value("Inlet Flowrate"));
        switch (row.mode) {
            case 0:
                EXPECT_NEAR(value("Cooling Capacity"), 10000.0, 1e-8);
                break;
            case 1:
                EXPECT_NEAR(value("Heating Capacity"), 10000.0, 1e-8);
                break;
            case 2:
                EXPECT_EQ(value("Swept Volume"), 0.004);
                break;
            case 3:
                EXPECT_EQ(value("Swept Volume"), 0.002);
                break;
        }
    }
}

// A catalogue rating taken at the cycle's own conditions, with the capacity,
// power input and swept volume of a mode 0 run, gives back that run's
// efficiencies and mass flow; a rating of another refrigerant runs too.
TEST_F(KestrelProgramTest, CatalogueRating) {
    if (!haveFluid("R134a") || !haveFluid("R22"))
        FAIL() << "no R134a or R22 fluid file staged";
    TestCycle reference;
    reference.volumetricEfficiency = 0.85;
    ASSERT_EQ(runCycle(reference), 0) << m_stderr;
    const ReadSection first = results();
    const auto value = [](const ReadSection& root, const char* name) {
        return root.child("Results").variable(name).reals.at(0);
    };

    TestCycle catalogue;
    catalogue.mode = 3;
    catalogue.ratingSuperheat = 5.0;
    catalogue.ratingSubcooling = 3.0;
    catalogue.ratingCapacity = value(first, "Cooling Capacity");
    catalogue.ratingPower = value(first, "Power Input");
    catalogue.catalogueSweptVolume = value(first, "Swept Volume");
    ASSERT_EQ(runCycle(catalogue), 0) << m_stderr;
    const ReadSection rebuilt = results();
    // The input file carries 7 significant digits of the rating values.
    EXPECT_NEAR(value(rebuilt, "Compressor Eff."), 0.7, 0.7 * 2e-6);
    EXPECT_NEAR(value(rebuilt, "Volumetric Eff."), 0.85, 0.85 * 2e-6);
    EXPECT_NEAR(value(rebuilt, "Mass Flowrate"), value(first, "Mass Flowrate"),
                2e-6 * value(first, "Mass Flowrate"));
    EXPECT_NEAR(value(rebuilt, "Cooling Capacity"), 10000.0, 10000.0 * 2e-6);

    catalogue.ratingRefrigerant = "R22";
    ASSERT_EQ(runCycle(catalogue), 0) << m_stderr;
    const ReadSection other = results();
    EXPECT_EQ(other.child("Results").variable("Refrigerant").texts, std::vector<std::string>{"R134a"});
    EXPECT_EQ(other.child("Inputs").variable("    Refrigerant").texts, std::vector<std::string>{"R22"});
    // R22 carries more heat per kilogram at the rating point: the same
    // capacity needs less mass flow, so the derived efficiencies differ.
    EXPECT_NE(value(other, "Volumetric Eff."), value(rebuilt, "Volumetric Eff."));
    EXPECT_EQ(value(other, "Evaporation Press."), value(rebuilt, "Evaporation Press."));
}

TEST_F(KestrelProgramTest, RunsThatEndOnAnError) {
    struct Row {
        const char* name;
        TestCycle cycle;
        std::string logText;
    };
    if (!haveFluid("R134a"))
        FAIL() << "no R134a fluid file staged";
    TestCycle unknownMode;
    unknownMode.mode = 7;
    TestCycle unknownFluid;
    unknownFluid.refrigerant = "NoSuchFluid";
    TestCycle lossesOfOne;
    lossesOfOne.heatLosses = 1.0;
    const Row rows[] = {
        {"unknown compressor mode", unknownMode, kCalculationsFailed},
        {"set-up failure", unknownFluid, "The refrigerant specified can not be selected for the calculations."},
        {"heat losses of 1", lossesOfOne,
         "Heat losses (1) is not at least 0 and below 1, calculations can\xB4t be performed. Check input values."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        writeBytes("Cases.rcr", std::string(4, '\0'));
        EXPECT_EQ(runCycle(row.cycle), 3) << m_stderr;
        const Log log = parseLog(read("Execution.log"));
        EXPECT_EQ(log.size, 4u + 512u);
        EXPECT_EQ(log.status, 2);
        EXPECT_EQ(log.errorText, row.logText);
        EXPECT_EQ(read("Summary.bin"), kRootOnly);
        EXPECT_EQ(read("Cases.rcr"), std::string(4, '\0'));
    }
}

// Inputs that cannot make a physical cycle, in the second case of two: the
// run ends before that case with a text naming the input and its value
// (status 2, exit 3); the first case stays in the results file. Each row
// gives item number (file order) and the second case's value text.
TEST_F(KestrelProgramTest, ImpossibleInputsEndTheRunBeforeTheirCase) {
    if (!haveFluid("R134a"))
        FAIL() << "no R134a fluid file staged";
    const std::string end = ", calculations can\xB4t be performed. Check input values.";
    struct Row {
        int item;
        std::string value;
        std::string text;
    };
    const Row rows[] = {
        {4, formatE(313.15), "Evaporation Temp. (313.15 K) is not below Condensation Temp. (313.15 K)" + end},
        {2, "NaN", "Condensation Temp. is not a number (NaN)" + end},
        {11, formatE(-2.0),
         "Expansion valve inlet Temperature (315.15 K) is above Condensation Temp. (313.15 K)" + end},
        {13, formatE(-10000.0), "Cooling capacity (-10000 W) is not positive" + end},
        {14, formatE(0.0), "Volumetric Eff. (0) is not above 0 and at most 1" + end},
        {15, formatE(1.2), "Compressor Eff. (1.2) is not above 0 and at most 1" + end},
        {16, formatE(-0.1), "Heat losses (-0.1) is not at least 0 and below 1" + end},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("item " + std::to_string(row.item) + " = " + row.value);
        writeBytes("Cases.rcr", std::string(4, '\0'));
        TestCycle cycle;
        cycle.cases = 2;
        const std::string values[] = {
            formatE(313.15), formatE(0.0), formatE(263.15),  formatE(0.0), "",           "",          "", "", "",
            formatE(3.0),    "",           formatE(10000.0), formatE(0.9), formatE(0.7), formatE(0.0)};
        cycle.perCase[row.item] = {values[row.item - 2], row.value};
        EXPECT_EQ(runCycle(cycle), 3) << m_stderr;
        const Log log = parseLog(read("Execution.log"));
        EXPECT_EQ(log.status, 2);
        EXPECT_EQ(log.errorText, row.text);
        EXPECT_EQ(read("Cases.rcr"), std::string("\x01\0\0\0", 4));
        const ReadSection root = results();
        EXPECT_EQ(root.child("Results").variable("COP").reals.size(), 1u);
    }
}

// R744 is supercritical at a condensing temperature of 50 C: its case is
// stored with whatever the engine returned, the run goes on, ends as an
// error, and the log names the case after its own fields, where a reader
// that takes only those fields never looks.
TEST_F(KestrelProgramTest, ACaseAboveTheCriticalPointIsNamedInTheLog) {
    for (const char* fluid : {"R22", "R744(CO2)", "R410A", "R404A"})
        if (!haveFluid(fluid))
            FAIL() << "no " << fluid << " fluid file staged";
    TestCycle cycle;
    cycle.cases = 4;
    cycle.condensingTemperature = 323.15;
    cycle.evaporatingTemperature = 273.15;
    cycle.perCase[1] = {quote("R22"), quote("R744(CO2)"), quote("R410A"), quote("R404A")};
    EXPECT_EQ(runCycle(cycle), 3) << m_stderr;
    EXPECT_EQ(read("Cases.rcr"), std::string("\x04\0\0\0", 4));
    const ReadSection root = ResultsFileReader::Parse(read("Summary.bin"));
    EXPECT_EQ(root.child("Results").variable("COP").reals.size(), 4u);

    const std::string bytes = read("Execution.log");
    const Log log = parseLog(bytes);
    EXPECT_EQ(log.status, 2);
    EXPECT_EQ(log.errorText, kCalculationsFailed);
    const std::string record = bytes.substr(4 + 512);
    EXPECT_TRUE(record.starts_with("\nCalyx failed cases\n2\tR744(CO2)\tCondenser saturated liquid\tSATT_INT\t5\t"))
        << record;

    const framework::ExecutionLogReport report = framework::ReadExecutionLog((m_dir / "Execution.log").string());
    EXPECT_EQ(report.result, 0);
    EXPECT_EQ(report.text, kCalculationsFailed);
    ASSERT_EQ(report.failedCases.size(), 1u);
    const framework::FailedCaseRecord& failed = report.failedCases[0];
    EXPECT_EQ(failed.caseNumber, 2);
    EXPECT_EQ(failed.refrigerant, "R744(CO2)");
    EXPECT_EQ(failed.point, "Condenser saturated liquid");
    EXPECT_EQ(failed.routine, "SATT_INT");
    ASSERT_EQ(failed.inputs.size(), 1u);
    EXPECT_EQ(failed.inputs[0].unitKind, 1);
    EXPECT_EQ(failed.inputs[0].value, 323.15);
    EXPECT_EQ(failed.engineError, 5);
    EXPECT_NE(failed.engineText.find("above the critical temperature"), std::string::npos) << failed.engineText;
    EXPECT_EQ(failed.solverText, "");
}

TEST_F(KestrelProgramTest, NoCases) {
    if (!haveFluid("R134a"))
        FAIL() << "no R134a fluid file staged";
    TestCycle cycle;
    cycle.cases = 0;
    ASSERT_EQ(runCycle(cycle), 0) << m_stderr;
    EXPECT_EQ(read("Execution.log"), std::string(4, '\0'));
    EXPECT_EQ(read("Summary.bin"), kRootOnly);
    EXPECT_EQ(read("Cases.rcr"), std::string(4, '\0'));
}

// The columns of the set's section as texts, one per column: its name and
// its values case by case; for "Results" the refrigerant only, the one
// input stored among the results.
std::vector<std::string> sectionColumns(const framework::CResultsSet& set, const std::string& section) {
    std::vector<std::string> out;
    for (const auto& node : set.GetNodes()) {
        if (node->GetName() != section || node->GetTables().empty())
            continue;
        for (const auto& column : node->GetTables().front()->GetColumns()) {
            const framework::CResultVariable& variable = *column.variable;
            if (section == "Results" && variable.GetName() != "Refrigerant")
                continue;
            std::string text = variable.GetName() + ":";
            if (const auto* reals = dynamic_cast<const framework::CRealResultVariable*>(&variable)) {
                for (const auto& values : reals->GetCases())
                    for (const double value : values)
                        text += " " + platform::formatRoundTrip(value);
            } else if (const auto* texts = dynamic_cast<const framework::CStringResultVariable*>(&variable)) {
                for (const auto& values : texts->GetCases())
                    for (const std::string& value : values)
                        text += " '" + value + "'";
            } else {
                text += " (of kind " + std::to_string(variable.GetValueKind()) + ")";
            }
            out.push_back(text);
        }
    }
    return out;
}

// The inputs a run stores, made without a run: every compressor mode and
// option, varied items (the refrigerant, a temperature, an efficiency, whose
// later cases set only the first coefficient), and a run that ended at its
// second case, which stored the first only.
TEST_F(KestrelProgramTest, AppliedInputsAreThoseARunStores) {
    if (!haveFluid("R134a") || !haveFluid("R22"))
        FAIL() << "no R134a or R22 fluid file staged";
    TestCycle temperatures;
    temperatures.inletOption = 0;
    temperatures.inletValue = 268.15;
    temperatures.outletOption = 0;
    temperatures.outletValue = 267.15;
    temperatures.valveOption = 0;
    temperatures.valveValue = 309.15;
    temperatures.condenserDrop = 0.5555556;
    temperatures.heatLosses = 0.05;
    TestCycle heating;
    heating.mode = 1;
    heating.capacity = 12345.678;
    TestCycle swept;
    swept.mode = 2;
    swept.sweptVolume = 1.2345678e-3;
    TestCycle catalogue;
    catalogue.mode = 3;
    catalogue.ratingRefrigerant = "R22";
    TestCycle varied;
    varied.cases = 3;
    varied.perCase[1] = {quote("R134a"), quote("R22"), quote("R22")};
    varied.perCase[2] = {formatE(313.15), formatE(318.15), formatE(323.15)};
    varied.perCase[14] = {formatE(0.9), formatE(0.8), formatE(0.85)};
    TestCycle endedEarly;
    endedEarly.cases = 3;
    endedEarly.perCase[4] = {formatE(263.15), formatE(313.15), formatE(263.15)};
    const struct {
        const char* name;
        TestCycle cycle;
        int exitCode;
        int storedCases;
    } rows[] = {
        {"cooling capacity, temperatures given", temperatures, 0, 1},
        {"heating capacity, differences given", heating, 0, 1},
        {"swept volume", swept, 0, 1},
        {"catalogue rating of another refrigerant", catalogue, 0, 1},
        {"three cases, three items varied", varied, 0, 3},
        {"a run that ended at its second case", endedEarly, 3, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        writeBytes("Cases.rcr", std::string(4, '\0'));
        ASSERT_EQ(runCycle(row.cycle), row.exitCode) << m_stderr;
        framework::CResultsSet run;
        run.ReadTemporaryFile((m_dir / "summary.bin").string());
        ASSERT_EQ(run.GetCaseCount(), row.storedCases);

        const AppliedInputs applied =
            ApplyInputCases("Cuatro_elementos.txt", writeKestrelInput(row.cycle), row.storedCases);
        EXPECT_EQ(applied.caseCount, row.cycle.cases);
        framework::CResultsSet now;
        now.ReadTemporaryData(applied.tree);
        EXPECT_EQ(now.GetCaseCount(), row.storedCases);
        for (const char* section : {"Inputs", "Results"}) {
            SCOPED_TRACE(section);
            const std::vector<std::string> stored = sectionColumns(run, section);
            EXPECT_FALSE(stored.empty());
            EXPECT_EQ(sectionColumns(now, section), stored);
        }
    }
}

// An input the solver would refuse is refused alike.
TEST(AppliedInputsTest, AnInputTheSolverRefusesThrowsAsItsReadingDoes) {
    TestCycle early;
    early.truncateAfterItems = 12;
    EXPECT_THROW(ApplyInputCases("Cuatro_elementos.txt", writeKestrelInput(early), 1), FreeFormatError);
    TestCycle undeclared;
    undeclared.cases = 2;
    undeclared.perCase[2] = {formatE(313.15), formatE(318.15)};
    std::string text = writeKestrelInput(undeclared);
    text.replace(text.find("parametros'\r\n1"), 14, "parametros'\r\n0");
    EXPECT_THROW(ApplyInputCases("Cuatro_elementos.txt", text, 1), KestrelInputError);
}

// Unreadable input: the error stop, exit code 2, one line on stderr, no log
// and no results file.
TEST_F(KestrelProgramTest, UnreadableInputStopsWithoutOutput) {
    TestCycle early;
    early.truncateAfterItems = 12;
    TestCycle tooManyParameters;
    tooManyParameters.cases = 2;
    tooManyParameters.perCase[2] = {formatE(313.15), formatE(318.15)};
    std::string declaredOne = writeKestrelInput(tooManyParameters);
    tooManyParameters.perCase[4] = {formatE(263.15), formatE(258.15)};
    std::string twoItemsForOne = writeKestrelInput(tooManyParameters);
    twoItemsForOne.replace(twoItemsForOne.find("parametros'\r\n2"), 14, "parametros'\r\n1");

    TestCycle endless;
    endless.cases = 2000000000;

    struct Row {
        const char* name;
        std::string input;  // empty: no input file at all
    };
    const Row rows[] = {
        {"a case count no study comes near", writeKestrelInput(endless)},
        {"missing file", ""},
        {"ends after item 12", writeKestrelInput(early)},
        {"a text where a real belongs",
         std::string(writeKestrelInput(TestCycle{}))
             .replace(writeKestrelInput(TestCycle{}).find("3.131500E+002"), 13, "'warm'")},
        {"more parametric items than declared", twoItemsForOne},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove(m_dir / "Cuatro_elementos.txt");
        if (!row.input.empty())
            writeBytes("Cuatro_elementos.txt", row.input);
        EXPECT_EQ(run(), 2);
        EXPECT_FALSE(m_stderr.empty());
        EXPECT_EQ(std::count(m_stderr.begin(), m_stderr.end(), '\n'), 1) << m_stderr;
        EXPECT_FALSE(exists("Execution.log"));
        EXPECT_FALSE(exists("Summary.bin"));
        EXPECT_EQ(read("Cases.rcr"), std::string(4, '\0'));
    }
}

// An output beyond the file-size limit is a failed write, reported as the
// error stop: the program is not ended by the signal the limit raises, and
// the output's temporary file does not stay behind. The limit (300 bytes)
// lets the line on stderr through, not a results file with a case nor the
// 516 bytes of a log with an error text (written before the results file).
TEST_F(KestrelProgramTest, AnOutputBeyondTheFileSizeLimitIsReported) {
    if (!haveFluid("R134a"))
        FAIL() << "no R134a fluid file staged";
    TestCycle unknownMode;
    unknownMode.mode = 7;
    struct Row {
        const char* failedFile;
        TestCycle cycle;
    };
    const Row rows[] = {{"Summary.bin", TestCycle{}}, {"Execution.log", unknownMode}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.failedFile);
        writeBytes("Cases.rcr", std::string(4, '\0'));
        writeBytes("Cuatro_elementos.txt", writeKestrelInput(row.cycle));
        const std::set<std::string> before = entries();
        EXPECT_EQ(run({}, 300), 2) << m_stderr;
        EXPECT_NE(m_stderr.find(std::string("cannot write \"") + row.failedFile + "\""), std::string::npos)
            << m_stderr;
        EXPECT_EQ(std::count(m_stderr.begin(), m_stderr.end(), '\n'), 1) << m_stderr;
        EXPECT_EQ(entries(), before);
    }
}

// ---- Physics against the reference cycles ----

// One reference cycle: rows of cycle_states.csv by state name, and the
// quantities of cycle_summary.csv.
struct ReferenceCycle {
    std::map<std::string, std::map<std::string, double>> states;
    std::map<std::string, double> summary;
};

std::vector<std::string> splitCsv(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, ','))
        fields.push_back(field);
    return fields;
}

double parseNumber(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

ReferenceCycle loadReference(const std::string& folder) {
    ReferenceCycle ref;
    const fs::path base = fs::path(CALYX_REFDATA_DIR) / folder;
    std::ifstream states(base / "cycle_states.csv");
    std::string line;
    std::getline(states, line);
    const auto columns = splitCsv(line);
    while (std::getline(states, line)) {
        const auto fields = splitCsv(line);
        for (std::size_t i = 2; i < fields.size() && i < columns.size(); ++i)
            if (!fields[i].empty())
                ref.states[fields[0]][columns[i]] = parseNumber(fields[i]);
    }
    std::ifstream summary(base / "cycle_summary.csv");
    std::getline(summary, line);
    while (std::getline(summary, line)) {
        const auto fields = splitCsv(line);
        if (fields.size() >= 2)
            ref.summary[fields[0]] = parseNumber(fields[1]);
    }
    return ref;
}

// The reference cycles: evaporator dew and condenser bubble temperatures,
// 5 K superheat at the evaporator outlet taken unchanged into the compressor,
// 3 K subcooling, no pressure drops, compressor efficiency 0.7 and no heat
// losses, so the compressor efficiency is the isentropic efficiency and
// COP = Qe / (m (h11 - h10) / 0.7) is the reference's (h1 - h4) / (h2 - h1).
// Tolerance 1e-6 relative: the engine evaluates the same equations of state
// as the reference; its quality is molar, as the reference's x4_molar.
TEST_F(KestrelProgramTest, CyclesAgreeWithReferenceData) {
    struct Row {
        const char* fluid;
        const char* folder;
        double evaporating;
        double condensing;
        bool blend;
    };
    const Row rows[] = {
        {"R134a", "R134a", 263.15, 313.15, false},
        {"R290(propane)", "R290", 263.15, 313.15, false},
        {"R744(CO2)", "R744", 243.15, 273.15, false},
        {"R410A", "R410A_mix", 263.15, 313.15, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fluid);
        // The build stages every fluid, blends included; a missing file is a fault.
        ASSERT_TRUE(haveFluid(row.fluid)) << "no fluid file staged";
        const ReferenceCycle ref = loadReference(row.folder);
        TestCycle cycle;
        cycle.refrigerant = row.fluid;
        cycle.evaporatingTemperature = row.evaporating;
        cycle.condensingTemperature = row.condensing;
        ASSERT_EQ(runCycle(cycle), 0) << m_stderr;
        const ReadSection root = results();
        const ReadSection& res = root.child("Results");
        const auto& subTables = res.tables.at(0).subTables;
        // Sub-table rows: 0 outlet (1), 1 isentropic (11), 3 sat. vapour (3),
        // 4 sat. liquid (4), 6 valve inlet (6), 7 valve outlet (7),
        // 8 evaporator sat. vapour (8), 9 evaporator outlet (9), 10 inlet (10).
        const auto cell = [&](int row, int column) {
            return subTables.at(static_cast<std::size_t>(row))
                .columns.at(static_cast<std::size_t>(column))
                .reals.at(0);
        };
        enum { P = 0, H = 1, D = 2, T = 3, S = 4, Q = 5 };
        const auto check = [&](double actual, double expected, const std::string& what) {
            EXPECT_NEAR(actual, expected, std::abs(expected) * 1e-6 + 1e-9) << what;
        };
        const auto checkState = [&](int tableRow, const std::string& state, bool withTemperature) {
            const auto& s = ref.states.at(state);
            check(cell(tableRow, P), s.at("p_kPa") * 1000, state + " p");
            check(cell(tableRow, H), s.at("h_kJ_kg") * 1000, state + " h");
            check(cell(tableRow, S), s.at("s_kJ_kgK") * 1000, state + " s");
            check(cell(tableRow, D), s.at("rho_kg_m3"), state + " rho");
            if (withTemperature)
                check(cell(tableRow, T), s.at("T_K"), state + " T");
        };
        checkState(8, "evap_dew", true);
        checkState(4, "cond_bub", true);
        checkState(3, "cond_dew", true);
        checkState(9, "1", true);
        checkState(10, "1", true);
        checkState(1, "2s", true);
        checkState(0, "2", true);
        checkState(6, "3", true);
        // The valve outlet carries the bubble temperature at the evaporating
        // pressure, not the flash temperature of the blend.
        checkState(7, "4", !row.blend);
        check(cell(7, Q), ref.summary.at("x4_molar"), "x4");
        check(res.variable("COP").reals.at(0), ref.summary.at("COP_cooling"), "COP");
        // The heating capacity counts from the condenser outlet, saturated
        // liquid; the subcooling after it is not part of it (the
        // reference's COP_heating counts from the subcooled liquid).
        const double h1 = ref.states.at("1").at("h_kJ_kg"), h2 = ref.states.at("2").at("h_kJ_kg");
        check(res.variable("COP(HPA)").reals.at(0), (h2 - ref.states.at("cond_bub").at("h_kJ_kg")) / (h2 - h1),
              "COP(HPA)");
        check(res.variable("Comp. Disch. Temp.").reals.at(0), ref.summary.at("T2"), "T2");
        check(res.variable("Evaporation Press.").reals.at(0), ref.summary.at("p_evap") * 1000, "p_evap");
        check(res.variable("Condensation Press.").reals.at(0), ref.summary.at("p_cond") * 1000, "p_cond");
        EXPECT_NEAR(res.variable("Condenser glide").reals.at(0), -ref.summary.at("cond_glide"), 1e-6);
    }
}

}  // namespace
}  // namespace auxiliary
