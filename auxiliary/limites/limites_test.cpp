#include "auxiliary/limites/fluid_limits.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <vector>

#include "auxiliary/shared/fixed_text.h"
#include "auxiliary/shared/free_format_reader.h"
#include "auxiliary/shared/test_support.h"
#include "fluidcore/fluidcore.h"
#include "platform/c_numbers.h"
#include "platform/path_case.h"
#include "platform/testing/unreadable_file.h"
#include "testing/binding_permissions.h"

namespace auxiliary {
namespace {

using testing::Bytes;
using testing::TempDir;

// A fluid file head with limits L1 .. L6: each value after one unused byte,
// behind four unused (byte, integer) pairs and one more byte, followed by the
// eight (byte, real) pairs the program skips.
std::string fluidHead(const std::array<double, 6>& limits) {
    Bytes head;
    for (int i = 0; i < 4; ++i)
        head.byte(0xA0 + i).i32(1000 + i);
    for (double value : limits)
        head.byte(0xEE).real(value);
    for (int i = 0; i < 8; ++i)
        head.byte(0x55).real(-1.0 - i);
    return head.str();
}

struct ProgramRun {
    int exitCode = -1;
    std::string stderrText;
};

// Runs the staged program with `dir` as its current directory, under a
// file-size limit of that many bytes unless it is RLIM_INFINITY, with SIGXFSZ
// at its default action as a shell starts it, as user `user` (its group of
// the same number, umask 077) unless it is -1. Permissions bind it, the
// superuser's too.
ProgramRun runLimites(const std::filesystem::path& dir, rlim_t fileSizeLimit = RLIM_INFINITY,
                      uid_t user = static_cast<uid_t>(-1)) {
    const std::string errPath = (dir / "stderr.txt").string();
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || dup2(fd, 2) < 0 || chdir(dir.c_str()) != 0 || !calyx::testing::BindPermissionsForPrograms())
            _exit(127);
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = fileSizeLimit;
        if (fileSizeLimit != RLIM_INFINITY && setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(127);
        if (user != static_cast<uid_t>(-1)) {
            if (setgroups(0, nullptr) != 0 || setgid(user) != 0 || setuid(user) != 0)
                _exit(127);
            umask(077);
        }
        execl(LIMITES_PROGRAM, "limites", static_cast<char*>(nullptr));
        _exit(127);
    }
    ProgramRun run;
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    run.stderrText = testing::readFile(errPath);
    std::filesystem::remove(errPath);
    return run;
}

class LimitesProgramTest : public ::testing::Test {
protected:
    LimitesProgramTest() { std::filesystem::create_directory(m_dir.path() / "Fluids_int"); }
    void addFluid(const std::string& name, const std::string& bytes) {
        testing::writeFile(m_dir.path() / "Fluids_int" / name, bytes);
    }
    void list(const std::string& text) { testing::writeFile(m_dir.file("Refrigerantes.txt"), text); }
    std::string limitsFile() const { return testing::readFile(m_dir.file("Limites.txt")); }
    bool limitsFileExists() const { return std::filesystem::exists(m_dir.file("Limites.txt")); }

    TempDir m_dir;
};

std::string field(const std::string& number) { return "  " + std::string(20 - number.size(), ' ') + number; }

TEST_F(LimitesProgramTest, NoFluidsGiveAnEmptyFile) {
    list("0\r\n");
    const ProgramRun run = runLimites(m_dir.path());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.stderrText, "");
    EXPECT_TRUE(limitsFileExists());
    EXPECT_EQ(limitsFile(), "");
}

TEST_F(LimitesProgramTest, OneLinePerListedFluidInOrder) {
    addFluid("R22.idx", fluidHead({550.0, 115.73, 4990.0, 0.5, 369.295, 115.73}) + std::string(500, 'x'));
    addFluid("R134A.idx", fluidHead({455.0, 169.85, 70000.0, 0.38956, 374.21, 1e17}));
    list("2\r\nR22.idx\r\n'r134a.IDX'  trailing\r\n");
    const ProgramRun run = runLimites(m_dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const std::string expected = field("550.0000") + field("115.7300") + field("4990000.0000") + field("500.0000") +
                                 field("369.2950") + field("115.7300") + "\r\n" + field("455.0000") +
                                 field("169.8500") + field("70000000.0000") + field("389.5600") +
                                 field("374.2100") + std::string(2, ' ') + std::string(20, '*') + "\r\n";
    EXPECT_EQ(limitsFile(), expected);
    EXPECT_EQ(expected.size(), 2u * (132u + 2u));
}

TEST_F(LimitesProgramTest, FailuresStopWithTheErrorStopAndKeepEarlierLines) {
    struct Row {
        const char* listText;
        const char* message;     // part of the one line on stderr
        bool limitsFileCreated;  // and then holding the first fluid's line
    };
    const Row rows[] = {
        {"3\nGood.idx\nShort.idx\nGood.idx\n",
         "Short.idx: cannot read the fluid file head: the file ends after 100 of 146 bytes", true},
        {"2\nGood.idx\nMissing.idx\n", "Missing.idx: cannot open the fluid file", true},
        {"2\nGood.idx\n", "end of file while reading the name of fluid 2", true},
        {"3\nGood.idx\n,\nGood.idx\n", "Fluids_int: cannot open the fluid file: Is a directory", true},
        {"two\n", "cannot read the number of fluids", false},
        {nullptr, "Refrigerantes.txt: cannot open the file", false},
    };
    addFluid("Good.idx", fluidHead({1, 2, 3, 4, 5, 6}));
    addFluid("Short.idx", fluidHead({1, 2, 3, 4, 5, 6}).substr(0, 100));
    const std::string goodLine = FluidLimits::FormatLine({1, 2, 3, 4, 5, 6});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        std::filesystem::remove(m_dir.file("Limites.txt"));
        std::filesystem::remove(m_dir.file("Refrigerantes.txt"));
        if (row.listText != nullptr)
            list(row.listText);
        const ProgramRun run = runLimites(m_dir.path());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.stderrText.find(row.message), std::string::npos) << run.stderrText;
        EXPECT_EQ(std::count(run.stderrText.begin(), run.stderrText.end(), '\n'), 1) << run.stderrText;
        ASSERT_EQ(limitsFileExists(), row.limitsFileCreated);
        if (row.limitsFileCreated) {
            EXPECT_EQ(limitsFile(), goodLine);
        }
    }
}

// A fluid file that exists but cannot be read stops the run at once, naming
// it from the root and saying why, the earlier lines kept; a pipe that a
// writer holds open is not waited on.
TEST_F(LimitesProgramTest, AFluidFileThatCannotBeReadIsNamedWithTheReason) {
    using platform::testing::Unreadable;
    const struct {
        const char* name;
        Unreadable kind;
        std::string reason;
    } rows[] = {
        {"mode 0200", Unreadable::writeOnly, ::strerrordesc_np(EACCES)},
        {"a folder", Unreadable::folder, ::strerrordesc_np(EISDIR)},
        {"a pipe with a writer", Unreadable::busyPipe, "Is a named pipe"},
    };
    addFluid("Good.idx", fluidHead({1, 2, 3, 4, 5, 6}));
    list("3\nGood.idx\nr134a.idx\nGood.idx\n");
    const std::filesystem::path fluid = m_dir.path() / "Fluids_int" / "R134A.idx";
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove(m_dir.file("Limites.txt"));
        const platform::testing::UnreadableFile obstacle(fluid, row.kind, fluidHead({1, 2, 3, 4, 5, 6}));
        const ProgramRun run = runLimites(m_dir.path());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.stderrText.find(fluid.string() + ": cannot open the fluid file: " + row.reason),
                  std::string::npos)
            << run.stderrText;
        EXPECT_EQ(std::count(run.stderrText.begin(), run.stderrText.end(), '\n'), 1) << run.stderrText;
        EXPECT_EQ(limitsFile(), FluidLimits::FormatLine({1, 2, 3, 4, 5, 6}));
        std::filesystem::permissions(fluid, std::filesystem::perms::owner_all);
        std::filesystem::remove(fluid);
    }
}

// The limits file another user's run left, private to that user, is made
// anew in a folder that every user may write, and left open to each of
// them; where the folder's sticky bit keeps it, the run stops naming the
// file and the reason, and the file stays as it was.
TEST_F(LimitesProgramTest, AnotherUsersLimitsFileIsMadeAnew) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run as another user";
    constexpr uid_t kUser = 61041;
    struct Row {
        const char* name;
        std::filesystem::perms folder;
        int exitCode;
    };
    using std::filesystem::perms;
    const Row rows[] = {
        {"a folder every user may write", perms::all, 0},
        {"the same with its sticky bit", perms::all | perms::sticky_bit, 2},
    };
    addFluid("Good.idx", fluidHead({1, 2, 3, 4, 5, 6}));
    list("1\nGood.idx\n");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::permissions(m_dir.path(), row.folder);
        std::filesystem::remove(m_dir.file("Limites.txt"));
        testing::writeFile(m_dir.file("Limites.txt"), "another user's");
        std::filesystem::permissions(m_dir.file("Limites.txt"), perms::owner_read | perms::owner_write);
        const ProgramRun run = runLimites(m_dir.path(), RLIM_INFINITY, kUser);
        EXPECT_EQ(run.exitCode, row.exitCode) << run.stderrText;
        struct stat status {};
        ASSERT_EQ(::stat(m_dir.file("Limites.txt").c_str(), &status), 0);
        if (row.exitCode == 0) {
            EXPECT_EQ(limitsFile(), FluidLimits::FormatLine({1, 2, 3, 4, 5, 6}));
            EXPECT_EQ(status.st_uid, kUser);
            EXPECT_EQ(status.st_mode & 0777, 0666);
        } else {
            EXPECT_NE(run.stderrText.find("\"Limites.txt\""), std::string::npos) << run.stderrText;
            // In the program's own words, of the C locale it runs in.
            EXPECT_NE(run.stderrText.find(::strerrordesc_np(EPERM)), std::string::npos) << run.stderrText;
            EXPECT_EQ(limitsFile(), "another user's");
            EXPECT_EQ(status.st_uid, 0u);
        }
    }
}

// A "Limites.txt" beyond the file-size limit (200 bytes: one line of 134 and
// the line on stderr fit) is a failed write, reported as the error stop, not
// a program ended by the signal the limit raises; the first line stays.
TEST_F(LimitesProgramTest, AFileBeyondTheFileSizeLimitIsReported) {
    addFluid("Good.idx", fluidHead({1, 2, 3, 4, 5, 6}));
    list("2\nGood.idx\nGood.idx\n");
    const ProgramRun run = runLimites(m_dir.path(), 200);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.stderrText.find("cannot write \"Limites.txt\""), std::string::npos) << run.stderrText;
    EXPECT_EQ(std::count(run.stderrText.begin(), run.stderrText.end(), '\n'), 1) << run.stderrText;
    EXPECT_TRUE(limitsFile().starts_with(FluidLimits::FormatLine({1, 2, 3, 4, 5, 6})));
}

TEST(FluidLimitsTest, LinesAreFortranF204Fields) {
    struct Row {
        std::array<double, 6> limits;
        std::string line;
    };
    const Row rows[] = {
        {{0, -1.5, 0.0000123, 1e-3, 12345678901234.5, -0.00004},
         field("0.0000") + field("-1.5000") + field("0.0123") + field("1.0000") + field("12345678901234.5000") +
             field("0.0000") + "\r\n"},
        {{1e17, -1e16, 1e14, 0, 0, 0},
         std::string(2, ' ') + std::string(20, '*') + std::string(2, ' ') + std::string(20, '*') +
             std::string(2, ' ') + std::string(20, '*') + field("0.0000") + field("0.0000") + field("0.0000") +
             "\r\n"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(FluidLimits::FormatLine(row.limits), row.line);
    }
}

// A head cut at any length is refused with the file named; the whole head
// gives its six limits, whatever follows it.
TEST(FluidLimitsTest, HeadCutAtEveryLength) {
    TempDir dir;
    const std::string head = fluidHead({1.5, 2.5, 3.5, 4.5, 5.5, 6.5});
    ASSERT_EQ(head.size(), FluidLimits::kHeadSize);
    const std::string path = dir.file("F.idx");
    for (std::size_t length = 0; length < head.size(); ++length) {
        testing::writeFile(path, head.substr(0, length));
        try {
            FluidLimits::ReadHead(path);
            ADD_FAILURE() << "no error for " << length << " bytes";
        } catch (const FreeFormatError& e) {
            EXPECT_NE(std::string(e.what()).find("F.idx: cannot read the fluid file head: the file ends after " +
                                                 std::to_string(length) + " of 146 bytes"),
                      std::string::npos)
                << e.what();
        }
    }
    testing::writeFile(path, head + "engine body");
    EXPECT_EQ(FluidLimits::ReadHead(path), (std::array<double, 6>{1.5, 2.5, 3.5, 4.5, 5.5, 6.5}));
}

// The staged fluid folder, once the engine ships fluid files: one line per
// fluid, agreeing with the library's own limits (pmin = L4, pmax = L3,
// tmax = L1, tmin = L6) to the four decimals written.
TEST(LimitesStagedFluidsTest, LinesAgreeWithTheLibrarysLimits) {
    const std::filesystem::path bin = std::filesystem::path(CALYX_DATA_DIR) / "bin";
    const auto folder = platform::resolvePathIgnoringCase(bin, "Fluids_int");
    std::vector<std::string> names;
    if (folder) {
        for (const auto& entry : std::filesystem::directory_iterator(*folder)) {
            std::string extension = entry.path().extension().string();
            std::transform(extension.begin(), extension.end(), extension.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (extension == ".idx") {
                names.push_back(entry.path().filename().string());
            }
        }
    }
    if (names.empty())
        FAIL() << "no fluid files staged in " << bin;
    std::sort(names.begin(), names.end());

    TempDir dir;
    std::filesystem::create_directory_symlink(*folder, dir.path() / "Fluids_int");
    std::string listText = std::to_string(names.size()) + "\r\n";
    for (const std::string& name : names)
        listText += name + "\r\n";
    testing::writeFile(dir.file("Refrigerantes.txt"), listText);
    const ProgramRun run = runLimites(dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const std::string limits = testing::readFile(dir.file("Limites.txt"));
    ASSERT_EQ(limits.size(), names.size() * 134);

    dir.Enter();
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const std::string line = limits.substr(i * 134, 134);
        double fields[6];
        for (int f = 0; f < 6; ++f)
            fields[f] = platform::parseDouble(line.substr(2 + 22 * f, 20));
        const std::string stem = names[i].substr(0, names[i].size() - 4);
        const FixedText<80> path = fixedText<80>("./Fluids_int/" + stem);
        int ncomp = 0, ierr = 0;
        FixedText<255> herr;
        SETUP_INT(path.data(), 80, &ncomp, &ierr, herr.data(), 255);
        ASSERT_EQ(ierr, 0) << trimRight(view(herr));
        double pmin = 0, pmax = 0, tmax = 0, tmin = 0;
        LIMITES_INT(&pmin, &pmax, &tmax, &tmin);
        EXPECT_NEAR(fields[0], tmax, 5e-5);
        EXPECT_NEAR(fields[2], pmax * 1000.0, 5e-5 + 1e-12 * pmax * 1000.0);
        EXPECT_NEAR(fields[3], pmin * 1000.0, 5e-5 + 1e-12 * pmin * 1000.0);
        EXPECT_NEAR(fields[5], tmin, 5e-5);
    }
}

}  // namespace
}  // namespace auxiliary
