#include "fluids/refrigerant_database.h"

#include <gtest/gtest.h>
#include <libintl.h>

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "framework/calyx_exception.h"
#include "framework/context.h"
#include "framework/record_bytes.h"
#include "framework/recording_presenter.h"
#include "framework/settings_files.h"
#include "platform/atomic_file.h"
#include "platform/c_numbers.h"
#include "platform/testing/file_bytes.h"
#include "platform/testing/unreadable_file.h"
#include "platform/working_files_lock.h"
#include "testing/binding_permissions.h"
#include "testing/process_ends.h"
#include "testing/temp_folder.h"

namespace fluids {
namespace {

namespace fs = std::filesystem;

const fs::path kStagedBin = fs::path(CALYX_DATA_DIR) / "bin";

// A fresh bin/ folder as the current directory for one test; the previous
// current directory comes back at the end.
class BinFolder {
public:
    BinFolder() {
        fs::create_directories(m_dir / "Fluids_int");
        m_temp.Enter();
    }
    const fs::path& dir() const { return m_dir; }

    void LinkStaged(const char* name) { fs::create_symlink(kStagedBin / name, m_dir / name); }
    void LinkProgramAndLibrary() {
        LinkStaged("limites");
        LinkStaged("libthermolink.so");
        LinkStaged("libfluidcore.so");
    }
    void CopyFluid(const std::string& from, const std::string& to) {
        fs::copy_file(kStagedBin / "Fluids_int" / from, m_dir / "Fluids_int" / to);
    }
    void Write(const fs::path& relative, const std::string& bytes) {
        platform::writeFileAtomically(m_dir / relative, bytes);
    }
    std::string Read(const fs::path& relative) const {
        return platform::testing::fileBytes(m_dir / relative).value();
    }

private:
    calyx::testing::TempFolder m_temp{"refdb"};
    const fs::path m_dir = m_temp.path();
};

std::string MixFile(const std::vector<std::pair<std::string, double>>& components, int count) {
    framework::testing::RecordBytes b;
    b.int32(count);
    std::string bytes = b.str();
    for (const auto& [name, fraction] : components) {
        std::string field = name;
        field.resize(15, '\0');
        std::uint64_t bits = 0;
        std::memcpy(&bits, &fraction, sizeof bits);
        for (int i = 0; i < 8; ++i)
            field.push_back(static_cast<char>(bits >> (8 * i)));
        bytes += field;
    }
    return bytes;
}

class RecordingCombo : public framework::ResultComboBox {
public:
    void ResetContent() override { items.clear(); }
    int AddString(const std::string& text) override {
        items.push_back(text);
        return static_cast<int>(items.size()) - 1;
    }
    std::vector<std::string> items{"stale"};
};

// The limits line that `limites` writes for one fluid file, read back.
std::vector<double> LimitsOf(const std::string& fluidFile) {
    BinFolder folder;
    folder.LinkStaged("limites");
    folder.CopyFluid(fluidFile, fluidFile);
    folder.Write("Refrigerantes.txt", "1\r\n" + fluidFile + "\r\n");
    EXPECT_EQ(std::system("./limites"), 0);
    const std::string line = folder.Read("Limites.txt");
    std::vector<double> values;
    for (std::size_t at = line.find_first_not_of(' '); values.size() < 6 && at != std::string::npos;
         at = line.find_first_not_of(' ', line.find(' ', at)))
        values.push_back(platform::parseDouble(line.substr(at)));
    EXPECT_EQ(values.size(), 6u);
    values.resize(6);
    return values;
}

TEST(RefrigerantDatabaseTest, LoadsPureFluidsAndABlendInByteOrder) {
    const std::vector<double> r22Limits = LimitsOf("R22.idx");
    BinFolder folder;
    folder.LinkProgramAndLibrary();
    folder.CopyFluid("R22.idx", "R22.idx");
    folder.CopyFluid("R134A.idx", "R134A.idx");
    folder.CopyFluid("R410A.idx", "M.idx");
    folder.CopyFluid("R410A.mix", "M.mix");
    folder.Write("Limites.txt", "stale limits of an earlier run\r\n");

    CRefrigerantDatabase db;
    ASSERT_EQ(db.LoadFluids(), 0);
    EXPECT_EQ(folder.Read("Refrigerantes.txt"), "3\r\nM.idx\r\nR134A.idx\r\nR22.idx\r\n");

    RecordingCombo combo;
    db.FillComboBox(combo);
    EXPECT_EQ(combo.items, (std::vector<std::string>{"M", "R134a", "R22"}));
    EXPECT_EQ(db.Find("M")->GetComposition(), "R32 (50.00%) - R125 (50.00%)");
    EXPECT_EQ(db.Find("R134a")->GetComposition(), "R134a (100%)");
    EXPECT_EQ(db.Find("R22")->GetComposition(), "R22 (100%)");
    EXPECT_EQ(db.Find("r22"), nullptr) << "names keep their case";
    EXPECT_FALSE(db.Contains("r22"));
    EXPECT_EQ(db.FindOrdered("R134"), db.GetRefrigerants().end());
    ASSERT_NE(db.FindOrdered("R22"), db.GetRefrigerants().end());
    EXPECT_EQ((*db.FindOrdered("R22"))->GetName(), "R22");

    // Limits equal the line that limites writes for the same file; the
    // constants are R22's published ones (Kamei et al. 1995: Tc 369.295 K,
    // pc 4.99 MPa, rho_c 523.84 kg/m3; M 86.468 g/mol), within the equation's
    // own critical point.
    const CRefrigerant& r22 = *db.Find("R22");
    const char* limitKeys[] = {"TempSobreCalentado", "TempMinSaturacion", "PressureMax",
                               "PressureMin",        "TempMaxSaturacion", "TempSubEnfriado"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(r22.GetReal(limitKeys[i]), r22Limits[i]) << limitKeys[i];
    EXPECT_NEAR(r22.GetReal("PesoMolecular"), 86.468, 1e-3);
    EXPECT_NEAR(r22.GetReal("TempCritica"), 369.295, 0.05);
    EXPECT_NEAR(r22.GetReal("PresionCritica"), 4.99e6, 0.01e6);
    EXPECT_NEAR(r22.GetReal("DensidadCritica"), 523.84, 5.0);
    EXPECT_EQ(r22.GetReal("FactorAcentrico"), 5.0);
    EXPECT_EQ(r22.GetNameVariable()->GetLabel(), "Refrigerant");
    EXPECT_EQ(r22.realVariables.size(), 11u);
    EXPECT_TRUE(r22.integerVariables.empty());
}

// Another copy of the program starting on the same data folder is building
// its fluid list and limits: this start-up waits for it, touching neither
// file, then builds and reads its own; or, when the other copy holds them
// past the limit, gives up saying so, still touching nothing.
TEST(RefrigerantDatabaseTest, AnotherCopysStartUpIsWaitedFor) {
    using std::chrono::milliseconds;
    BinFolder folder;
    folder.LinkProgramAndLibrary();
    folder.CopyFluid("R22.idx", "R22.idx");
    auto other = std::make_unique<platform::WorkingFilesLock>(folder.dir() / platform::kFluidListLock, false);
    ASSERT_EQ(other->state(), platform::WorkingFilesLock::State::Held);
    const std::string othersList = "1\r\nOther.idx\r\n";
    folder.Write("Refrigerantes.txt", othersList);

    framework::CConfiguration configuration;
    configuration.PROGRAMTITLE = "Frigus";
    const framework::ScopedContext context({.configuration = &configuration});
    CRefrigerantDatabase db;
    FluidLoadWaits waits;
    waits.otherCopyLimit = milliseconds(1000);
    int turns = 0;
    waits.waiting = [&](FluidLoadWaits::For what, milliseconds waited, milliseconds limit) {
        ++turns;
        EXPECT_EQ(what, FluidLoadWaits::For::OtherCopy);
        EXPECT_LT(waited, limit);
        EXPECT_EQ(limit, milliseconds(1000));
    };
    try {
        db.LoadFluids(waits);
        ADD_FAILURE() << "loaded";
    } catch (const framework::CCalyxUtf8Exception& e) {
        EXPECT_EQ(e.GetMessage(), "Another copy of Frigus is starting in the data folder\n" +
                                      folder.dir().string() +
                                      "\nand has held its list of fluids for 1 s. Start again once it has "
                                      "started, or end it first.");
        EXPECT_EQ(e.GetCode(), 2);
    }
    EXPECT_GT(turns, 1);
    EXPECT_EQ(folder.Read("Refrigerantes.txt"), othersList);
    EXPECT_EQ(db.Find("R22"), nullptr);

    // The other copy lets go at this one's third turn of waiting.
    turns = 0;
    waits.otherCopyLimit = kFluidListWaitLimit;
    waits.waiting = [&](FluidLoadWaits::For what, milliseconds, milliseconds) {
        if (what != FluidLoadWaits::For::OtherCopy)
            return;
        EXPECT_EQ(folder.Read("Refrigerantes.txt"), othersList);
        if (++turns == 3)
            other.reset();
    };
    EXPECT_EQ(db.LoadFluids(waits), 0);
    EXPECT_EQ(turns, 3);
    EXPECT_EQ(folder.Read("Refrigerantes.txt"), "1\r\nR22.idx\r\n");
    EXPECT_NE(db.Find("R22"), nullptr);
}

// The pid that `file` of the bin/ folder holds, or 0.
pid_t PidIn(const fs::path& file) {
    const std::optional<std::string> text = platform::testing::fileBytes(file);
    return text ? static_cast<pid_t>(std::atol(text->c_str())) : 0;
}

// The load on a thread of its own, come back within a few times the limit of
// limites, as it must: a limites that never ends is stopped at its limit.
// Otherwise the test fails, and the processes whose pids the bin/ folder's
// `pidFiles` hold are killed, so that the load comes back.
std::future<int> LoadWithin(CRefrigerantDatabase& db, const FluidLoadWaits& waits, const BinFolder& folder,
                            const std::vector<const char*>& pidFiles) {
    std::future<int> load = std::async(std::launch::async, [&db, waits] { return db.LoadFluids(waits); });
    const std::chrono::milliseconds bound = 5 * waits.limitesLimit;
    if (load.wait_for(bound) != std::future_status::ready) {
        ADD_FAILURE() << "the load did not come back within " << bound.count() << " ms";
        for (const char* file : pidFiles)
            if (const pid_t pid = PidIn(folder.dir() / file); pid > 0)
                ::kill(pid, SIGKILL);
        load.wait();
    }
    return load;
}

// A limites that never ends is stopped at its limit, its words kept, and
// the load fails; the process is gone, so nothing waits for it later.
TEST(RefrigerantDatabaseTest, AHungLimitesIsStoppedAtItsLimit) {
    using std::chrono::milliseconds;
    BinFolder folder;
    folder.CopyFluid("R22.idx", "R22.idx");
    folder.Write("limites", "#!/bin/sh\necho $$ > limites.pid\necho 'reading R22.idx' >&2\nexec sleep infinity\n");
    fs::permissions(folder.dir() / "limites", fs::perms::owner_all);

    CRefrigerantDatabase db;
    FluidLoadWaits waits;
    waits.limitesLimit = milliseconds(1000);
    int turns = 0;
    waits.waiting = [&](FluidLoadWaits::For what, milliseconds waited, milliseconds limit) {
        ++turns;
        EXPECT_EQ(what, FluidLoadWaits::For::Limites);
        EXPECT_LT(waited, limit);
    };
    std::future<int> load = LoadWithin(db, waits, folder, {"limites.pid"});
    try {
        load.get();
        ADD_FAILURE() << "loaded";
    } catch (const framework::CCalyxErrorException& e) {
        EXPECT_EQ(e.GetMessage(), std::string(kLimitsFileFailed) +
                                      "\nlimites did not end within 1 s and was stopped.\nreading R22.idx");
    }
    EXPECT_GT(turns, 1);
    EXPECT_TRUE(db.GetRefrigerants().empty());
    const pid_t pid = PidIn(folder.dir() / "limites.pid");
    EXPECT_EQ(::kill(pid, 0), -1) << "limites still runs";
    EXPECT_EQ(errno, ESRCH);
}

// Every process limites started ends with it, whether it is stopped at its
// limit or ends by itself: none of them goes on writing the limits file.
TEST(RefrigerantDatabaseTest, AStoppedLimitesEndsWithWhatItStarted) {
    const std::string goodLine =
        "      400.0000      200.0000     5000.0000       10.0000      360.0000      200.0000\r\n";
    const struct {
        const char* name;
        const char* end;  // of the stand-in, once it has started its process
        bool loads;
    } rows[] = {
        {"stopped at its limit", "wait", false},
        {"ended by itself", "cp limites.out Limites.txt\nexit 0", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        BinFolder folder;
        folder.CopyFluid("R22.idx", "R22.idx");
        folder.LinkStaged("libthermolink.so");
        folder.LinkStaged("libfluidcore.so");
        folder.Write("limites.out", goodLine);
        folder.Write("limites", std::string("#!/bin/sh\necho $$ > limites.pid\nsleep infinity &\n") +
                                    "echo $! > started.pid\n" + row.end + "\n");
        fs::permissions(folder.dir() / "limites", fs::perms::owner_all);

        CRefrigerantDatabase db;
        FluidLoadWaits waits;
        waits.limitesLimit = std::chrono::milliseconds(500);
        std::future<int> load = LoadWithin(db, waits, folder, {"limites.pid", "started.pid"});
        if (row.loads) {
            EXPECT_EQ(load.get(), 0);
            EXPECT_NE(db.Find("R22"), nullptr);
        } else {
            EXPECT_THROW(load.get(), framework::CCalyxErrorException);
        }
        const pid_t started = PidIn(folder.dir() / "started.pid");
        ASSERT_GT(started, 0);
        const bool ended = calyx::testing::EndsSoon(started);
        EXPECT_TRUE(ended) << "the process limites started still runs";
        if (!ended)
            ::kill(started, SIGKILL);
    }
}

TEST(RefrigerantDatabaseTest, CompositionTexts) {
    struct Row {
        const char* name;
        std::string bytes;
        int result;
        std::string text;
    };
    const double third = 1.0 / 3.0;
    const Row rows[] = {
        {"thirds", MixFile({{"A", third}, {"B", third}, {"C", third}}, 3), 2,
         "A (33.33%) - B (33.33%) - C (33.34%)"},
        {"halves", MixFile({{"R32", 0.5}, {"R125", 0.5}}, 2), 2, "R32 (50.00%) - R125 (50.00%)"},
        {"one component", MixFile({{"R744", 1.0}}, 1), 2, "R744 (100.00%)"},
        {"long name cut at 15", MixFile({{"ABCDEFGHIJKLMNOPQ", 1.0}}, 1), 2, "ABCDEFGHIJKLMNO (100.00%)"},
        {"count 0", MixFile({{"A", 1.0}}, 0), 1, "X (100%)"},
        {"negative count", MixFile({{"A", 1.0}}, -3), 1, "X (100%)"},
        {"fewer records than counted", MixFile({{"A", 0.5}}, 2), 1, "X (100%)"},
        {"cut in a record", MixFile({{"A", 0.5}, {"B", 0.5}}, 2).substr(0, 40), 1, "X (100%)"},
        {"cut in the count", std::string("\x02\x00", 2), 1, "X (100%)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BinFolder folder;
        folder.Write("Fluids_int/x.MIX", row.bytes);  // found without regard to case
        std::string composition;
        EXPECT_EQ(CRefrigerantDatabase::ReadComposition("X", composition, folder.dir().string()), row.result);
        EXPECT_EQ(composition, row.text);
    }
    BinFolder none;
    std::string composition;
    EXPECT_EQ(CRefrigerantDatabase::ReadComposition("R22", composition, none.dir().string()), 1);
    EXPECT_EQ(composition, "R22 (100%)");
}

TEST(RefrigerantDatabaseTest, NamesAreNormalisedOnlyOnAnExactMatch) {
    EXPECT_EQ(CRefrigerantDatabase::NormaliseName("R134A"), "R134a");
    EXPECT_EQ(CRefrigerantDatabase::NormaliseName("R245FA"), "R245fa");
    EXPECT_EQ(CRefrigerantDatabase::NormaliseName("r134A"), "r134A");
    EXPECT_EQ(CRefrigerantDatabase::NormaliseName("R134AX"), "R134AX");
}

// A stand-in for limites: a shell script writing the given lines, then
// ending with `end` (a successful run by default).
void WriteStandInLimites(BinFolder& folder, const std::string& limitsText, const std::string& end = "exit 0") {
    folder.Write("limites.out", limitsText);
    folder.Write("limites", "#!/bin/sh\ncp limites.out Limites.txt\n" + end + "\n");
    fs::permissions(folder.dir() / "limites", fs::perms::owner_all);
}

TEST(RefrigerantDatabaseTest, EachFailureGivesItsTextAndAnEmptyDatabase) {
    const std::string goodLine =
        "      400.0000      200.0000     5000.0000       10.0000      360.0000      200.0000\r\n";
    struct Row {
        const char* name;
        std::function<void(BinFolder&)> prepare;
        std::string text;
    };
    // A failed run keeps the lines it wrote before it stopped; a cut list
    // must not pass for the whole one.
    const auto failingLimites = [&](const std::string& end) {
        return [&goodLine, end](BinFolder& f) {
            f.CopyFluid("R32.idx", "R32.idx");
            WriteStandInLimites(f, goodLine, end);
            f.LinkStaged("libthermolink.so");
            f.LinkStaged("libfluidcore.so");
        };
    };
    const std::string limitsFailed = std::string(kLimitsFileFailed) + "\n";
    // "{bin}" stands for the row's bin/ folder.
    const Row rows[] = {
        {"refrigerants file not creatable",
         [](BinFolder& f) { fs::create_directory(f.dir() / "Refrigerantes.txt"); },
         std::string(kRefrigerantsFileFailed) +
             "\n{bin}/Refrigerantes.txt: " + std::generic_category().message(EISDIR)},
        {"an earlier limits file that cannot be removed",
         [](BinFolder& f) {
             fs::create_directories(f.dir() / "Limites.txt" / "inside");
             f.LinkProgramAndLibrary();
         },
         limitsFailed + "{bin}/Limites.txt: " + std::generic_category().message(ENOTEMPTY)},
        {"limites missing", [](BinFolder&) {},
         std::string(kLimitesStartFailed) + "\n{bin}/limites: " + std::generic_category().message(ENOENT)},
        {"limites whose interpreter is missing",
         [](BinFolder& f) {
             f.Write("limites", "#!/no/such/sh\nexit 0\n");
             fs::permissions(f.dir() / "limites", fs::perms::owner_all);
         },
         std::string(kLimitesStartFailed) + "\n{bin}/limites: its interpreter /no/such/sh is missing"},
        {"limites writes nothing",
         [&](BinFolder& f) {
             f.Write("limites", "#!/bin/sh\nexit 0\n");
             fs::permissions(f.dir() / "limites", fs::perms::owner_all);
             f.Write("Limites.txt", goodLine);  // an earlier run's file must not count
         },
         limitsFailed + "{bin}/Limites.txt: " + std::generic_category().message(ENOENT)},
        {"limites stopping with its message",
         failingLimites("echo 'Limites.txt: writing: No space left on device' >&2\nexit 2"),
         limitsFailed + "Limites.txt: writing: No space left on device"},
        {"limites failing without a word", failingLimites("exit 3"),
         limitsFailed + "limites ended with exit code 3."},
        {"limites killed", failingLimites("kill -KILL $$"), limitsFailed + "limites was ended by signal 9."},
        // The system loader's words, which name the file.
        {"library missing", [&](BinFolder& f) { WriteStandInLimites(f, goodLine); },
         std::string(kLibraryFailed) + "\n{bin}/libthermolink.so: " +
             dgettext("libc", "cannot open shared object file") + ": " +
             std::generic_category().message(ENOENT)},
        {"library without the exports",
         [&](BinFolder& f) {
             WriteStandInLimites(f, goodLine);
             fs::create_symlink(CALYX_TEST_LIBRARY_WITHOUT_EXPORTS, f.dir() / "libthermolink.so");
         },
         std::string(kLibraryFailed) + "\n{bin}/libthermolink.so: undefined symbol: leeinfo_intdll"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BinFolder folder;
        folder.CopyFluid("R22.idx", "R22.idx");
        row.prepare(folder);
        CRefrigerantDatabase db;
        std::string text = row.text;
        if (const std::size_t at = text.find("{bin}"); at != std::string::npos)
            text.replace(at, 5, folder.dir().string());
        try {
            db.LoadFluids();
            ADD_FAILURE() << "loaded";
        } catch (const framework::CCalyxException& e) {
            EXPECT_EQ(e.GetMessage(), text);
            EXPECT_EQ(e.GetCode(), 2);
        }
        EXPECT_TRUE(db.GetRefrigerants().empty());
    }

    BinFolder empty;
    CRefrigerantDatabase db;
    EXPECT_EQ(db.LoadFluids(), -1) << "no fluid file";
    RecordingCombo combo;
    db.FillComboBox(combo);
    EXPECT_TRUE(combo.items.empty());
}

// A fluid file that exists but cannot be read ends the load with the
// message of limites, which names the file and why; a pipe that a writer
// holds open is refused, not waited on until limites is stopped.
TEST(RefrigerantDatabaseTest, AFluidFileThatCannotBeReadIsNamedWithTheReason) {
    using platform::testing::Unreadable;
    const struct {
        const char* name;
        Unreadable kind;
        std::string reason;  // in the words of limites, of the C locale
    } rows[] = {
        {"mode 0200", Unreadable::writeOnly, ::strerrordesc_np(EACCES)},
        {"a folder", Unreadable::folder, ::strerrordesc_np(EISDIR)},
        {"a pipe with a writer", Unreadable::busyPipe, "Is a named pipe"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        BinFolder folder;
        folder.LinkProgramAndLibrary();
        folder.CopyFluid("R22.idx", "R22.idx");
        const fs::path fluid = folder.dir() / "Fluids_int" / "R134A.idx";
        const platform::testing::UnreadableFile obstacle(fluid, row.kind, folder.Read("Fluids_int/R22.idx"));
        CRefrigerantDatabase db;
        std::string failure;
        // On a thread whose permissions bind limites too, the superuser's.
        std::thread([&] {
            if (!calyx::testing::BindPermissionsForPrograms()) {
                failure = "permissions do not bind";
                return;
            }
            try {
                db.LoadFluids();
                failure = "loaded";
            } catch (const framework::CCalyxErrorException& e) {
                failure = e.GetMessage();
            }
        }).join();
        EXPECT_EQ(failure, std::string(kLimitsFileFailed) + "\n" + fluid.string() +
                               ": cannot open the fluid file: " + row.reason);
        EXPECT_TRUE(db.GetRefrigerants().empty());
    }
}

// A blend's ".mix" that is there but cannot be read leaves the blend in
// the list as one fluid, and the engineer is told which file and why, once
// the load is done; a pipe that a writer holds open is not waited on.
TEST(RefrigerantDatabaseTest, ABlendsCompositionThatCannotBeReadIsNamedWithTheReason) {
    for (const platform::testing::UnreadableRow& row : platform::testing::UnreadableRows()) {
        SCOPED_TRACE(row.name);
        BinFolder folder;
        folder.LinkProgramAndLibrary();
        folder.CopyFluid("R22.idx", "R22.idx");
        folder.CopyFluid("R410A.idx", "M.idx");
        const fs::path mix = folder.dir() / "Fluids_int" / "M.mix";
        const calyx::testing::BindingPermissions permissions;
        if (row.needsBindingPermissions && !permissions.binding()) {
            std::printf("skipped (permissions do not bind): %s\n", row.name);
            continue;
        }
        platform::testing::UnreadableFile obstacle(mix, row.kind, folder.Read("Fluids_int/M.idx").substr(0, 8));
        framework::testing::RecordingPresenter presenter;
        CRefrigerantDatabase db;
        ASSERT_EQ(db.LoadFluids(), 0);
        ASSERT_NE(db.Find("M"), nullptr);
        EXPECT_EQ(db.Find("M")->GetComposition(), "M (100%)");
        EXPECT_NE(db.Find("R22"), nullptr);
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_TRUE(presenter.boxes[0].plain);
        EXPECT_EQ(presenter.boxes[0].text, std::string(kCompositionsUnread) + "\n" + mix.string() + ": " + row.reason);
        EXPECT_TRUE(obstacle.Kept());
    }
}

// A lock on the fluid list that cannot be held, or is lost while limites
// runs, leaves the list unbuilt or unread, saying so: another copy
// starting on the folder would write the same files.
TEST(RefrigerantDatabaseTest, ALockThatCannotBeHeldLoadsNoFluid) {
    const std::string goodLine =
        "      400.0000      200.0000     5000.0000       10.0000      360.0000      200.0000\r\n";
    struct Row {
        const char* name;
        std::function<void(BinFolder&)> prepare;
        std::string text;  // "{lock}" stands for the lock file
    };
    const std::string head = "The working files of the data folder ";
    const Row rows[] = {
        {"a folder at the lock's name",
         [](BinFolder& f) {
             fs::create_directory(f.dir() / platform::kFluidListLock);
             f.LinkProgramAndLibrary();
         },
         head + "cannot be locked against other copies of Frigus: the list of fluids was not built.\n{lock}: " +
             std::generic_category().message(EISDIR)},
        {"the lock file removed while limites runs",
         [&](BinFolder& f) {
             WriteStandInLimites(f, goodLine, std::string("rm ") + platform::kFluidListLock);
             f.LinkStaged("libthermolink.so");
             f.LinkStaged("libfluidcore.so");
         },
         head + "did not stay locked against other copies of Frigus: the list of fluids was not read.\n{lock}: "
                "removed while it was held"},
        {"the lock file replaced while limites runs",
         [&](BinFolder& f) {
             WriteStandInLimites(
                 f, goodLine, std::string("rm ") + platform::kFluidListLock + "\n: > " + platform::kFluidListLock);
             f.LinkStaged("libthermolink.so");
             f.LinkStaged("libfluidcore.so");
         },
         head + "did not stay locked against other copies of Frigus: the list of fluids was not read.\n{lock}: "
                "replaced while it was held"},
    };
    framework::CConfiguration configuration;
    configuration.PROGRAMTITLE = "Frigus";
    const framework::ScopedContext context({.configuration = &configuration});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BinFolder folder;
        folder.CopyFluid("R22.idx", "R22.idx");
        row.prepare(folder);
        std::string text = row.text;
        text.replace(text.find("{lock}"), 6, (folder.dir() / platform::kFluidListLock).string());
        CRefrigerantDatabase db;
        try {
            db.LoadFluids();
            ADD_FAILURE() << "loaded";
        } catch (const framework::CCalyxUtf8Exception& e) {
            EXPECT_EQ(e.GetMessage(), text);
            EXPECT_EQ(e.GetCode(), 2);
        }
        EXPECT_TRUE(db.GetRefrigerants().empty());
    }
}

TEST(RefrigerantDatabaseTest, LinesThatAreNotSixNumbersSkipTheirFluidOnly) {
    BinFolder folder;
    folder.LinkStaged("libthermolink.so");
    folder.LinkStaged("libfluidcore.so");
    for (const char* fluid : {"R125.idx", "R134A.idx", "R22.idx", "R32.idx"})
        folder.CopyFluid(fluid, fluid);
    const std::string good = "400.0 200.0 5000.0 10.0 360.0 200.0\r\n";
    WriteStandInLimites(folder, good + "****************** 200.0 5000.0 10.0 360.0 200.0\r\n" +
                                    "400.0 200.0 5000.0 10.0 360.0\r\n" + good);
    framework::testing::RecordingPresenter presenter;
    CRefrigerantDatabase db;
    ASSERT_EQ(db.LoadFluids(), 0);
    RecordingCombo combo;
    db.FillComboBox(combo);
    EXPECT_EQ(combo.items, (std::vector<std::string>{"R125", "R32"}));
    EXPECT_EQ(db.Find("R32")->GetReal("PressureMax"), 5000.0);
    const std::string fluids = (folder.dir() / "Fluids_int").string();
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text,
              std::string(kFluidsLeftOut) + "\n" + fluids +
                  "/R134A.idx: its limits in Limites.txt are not six numbers: "
                  "\"****************** 200.0 5000.0 10.0 360.0 200.0\"\n" +
                  fluids + "/R22.idx: its limits in Limites.txt are not six numbers: "
                           "\"400.0 200.0 5000.0 10.0 360.0\"");
}

// The little-endian 4-byte integer at `at` of `bytes`.
std::int32_t Int32At(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return static_cast<std::int32_t>(value);
}

// A fluid file the start-up cannot use, or a blend's composition it cannot
// read, is named with why in one box once the load is done; the fluid is
// left out, the blend stays as one fluid, and every other fluid loads.
TEST(RefrigerantDatabaseTest, EveryFluidFileThatCannotBeUsedIsNamedWithWhy) {
    // The fluid file's head holds its body's length at offset 16 (after
    // the marker byte at 15); the head is 146 bytes.
    const std::string r22 = platform::testing::fileBytes(kStagedBin / "Fluids_int" / "R22.idx").value();
    const std::string r22Body = std::to_string(Int32At(r22, 16));
    const std::string r22Half = std::to_string(r22.size() / 2);
    ASSERT_EQ(r22.size(), 146u + static_cast<std::size_t>(Int32At(r22, 16)));
    const std::uintmax_t sparseSize = std::uintmax_t{64} << 30;
    const std::string goodLine = "400.0 200.0 5000.0 10.0 360.0 200.0\r\n";
    struct Row {
        const char* name;
        std::function<void(BinFolder&)> prepare;
        std::vector<std::string> loaded;
        std::string text;  // "{fluids}" stands for the fluid folder
    };
    const std::string leftOut = std::string(kFluidsLeftOut) + "\n{fluids}/";
    const std::string compositions = std::string(kCompositionsUnread) + "\n{fluids}/";
    const Row rows[] = {
        {"a fluid file cut behind its head",
         [&](BinFolder& f) {
             f.LinkProgramAndLibrary();
             fs::resize_file(f.dir() / "Fluids_int" / "R22.idx", r22.size() / 2);
         },
         {"M", "R134a"},
         leftOut + "R22.idx: body of " + r22Body + " bytes announced, file ends at byte " + r22Half},
        {"a fluid file beyond the reader's limit (64 GiB, sparse)",
         [&](BinFolder& f) {
             f.LinkProgramAndLibrary();
             fs::resize_file(f.dir() / "Fluids_int" / "R22.idx", sparseSize);
         },
         {"M", "R134a"},
         leftOut + "R22.idx: fluid file of " + std::to_string(sparseSize) + " bytes is too large"},
        {"a limits line that does not parse",
         [&](BinFolder& f) {
             WriteStandInLimites(f, goodLine + goodLine + "400.0 200.0 x 10.0 360.0 200.0\r\n");
             f.LinkStaged("libthermolink.so");
             f.LinkStaged("libfluidcore.so");
         },
         {"M", "R134a"},
         leftOut + "R22.idx: its limits in Limites.txt are not six numbers: \"400.0 200.0 x 10.0 360.0 200.0\""},
        {"no limits line",
         [&](BinFolder& f) {
             WriteStandInLimites(f, goodLine + goodLine);
             f.LinkStaged("libthermolink.so");
             f.LinkStaged("libfluidcore.so");
         },
         {"M", "R134a"},
         leftOut + "R22.idx: no line of limits in Limites.txt"},
        // Two components announced (the staged R410A.mix): its 16 bytes
        // hold the count (4) and no whole record (23 bytes each).
        {"a blend's composition cut to 16 bytes",
         [&](BinFolder& f) {
             f.LinkProgramAndLibrary();
             fs::resize_file(f.dir() / "Fluids_int" / "M.mix", 16);
         },
         {"M", "R134a", "R22"},
         compositions + "M.mix: cut short: 2 components announced, 0 whole in its 16 bytes"},
        {"a blend's composition cut in its count",
         [&](BinFolder& f) {
             f.LinkProgramAndLibrary();
             fs::resize_file(f.dir() / "Fluids_int" / "M.mix", 3);
         },
         {"M", "R134a", "R22"},
         compositions + "M.mix: cut short: 3 bytes, too few for the count of components"},
        {"a fluid file cut and a blend's composition cut, in one box",
         [&](BinFolder& f) {
             f.LinkProgramAndLibrary();
             fs::resize_file(f.dir() / "Fluids_int" / "R22.idx", r22.size() / 2);
             fs::resize_file(f.dir() / "Fluids_int" / "M.mix", 16);
         },
         {"M", "R134a"},
         leftOut + "R22.idx: body of " + r22Body + " bytes announced, file ends at byte " + r22Half + "\n\n" +
             compositions + "M.mix: cut short: 2 components announced, 0 whole in its 16 bytes"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BinFolder folder;
        folder.CopyFluid("R22.idx", "R22.idx");
        folder.CopyFluid("R134A.idx", "R134A.idx");
        folder.CopyFluid("R410A.idx", "M.idx");
        folder.CopyFluid("R410A.mix", "M.mix");
        row.prepare(folder);
        std::string text = row.text;
        for (std::size_t at = text.find("{fluids}"); at != std::string::npos; at = text.find("{fluids}"))
            text.replace(at, 8, (folder.dir() / "Fluids_int").string());

        framework::testing::RecordingPresenter presenter;
        CRefrigerantDatabase db;
        ASSERT_EQ(db.LoadFluids(), 0);
        RecordingCombo combo;
        db.FillComboBox(combo);
        EXPECT_EQ(combo.items, row.loaded);
        EXPECT_EQ(presenter.boxes.size(), 1u);
        if (presenter.boxes.size() != 1u)
            continue;
        EXPECT_TRUE(presenter.boxes[0].plain);
        EXPECT_EQ(presenter.boxes[0].text, text);
        if (const CRefrigerant* blend = db.Find("M"); blend != nullptr && text.find(".mix") != std::string::npos) {
            EXPECT_EQ(blend->GetComposition(), "M (100%)");
        }
    }
}

TEST(RefrigerantDatabaseTest, EveryStagedFluidFileBecomesOneRefrigerant) {
    BinFolder folder;
    folder.LinkProgramAndLibrary();
    fs::remove(folder.dir() / "Fluids_int");
    fs::create_directory_symlink(kStagedBin / "Fluids_int", folder.dir() / "Fluids_int");
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(kStagedBin / "Fluids_int"))
        files += entry.path().extension() == ".idx";

    CRefrigerantDatabase db;
    ASSERT_EQ(db.LoadFluids(), 0);
    EXPECT_EQ(db.GetRefrigerants().size(), files);
    for (const auto& refrigerant : db.GetRefrigerants()) {
        SCOPED_TRACE(refrigerant->GetName());
        EXPECT_GT(refrigerant->GetReal("TempCritica"), 0);
        EXPECT_GT(refrigerant->GetReal("PresionCritica"), 0);
        EXPECT_GT(refrigerant->GetReal("DensidadCritica"), 0);
        EXPECT_GT(refrigerant->GetReal("PesoMolecular"), 0);
        const std::string composition = refrigerant->GetComposition();
        if (composition.find(" - ") == std::string::npos)
            continue;
        // A blend's percentages add up to 100.00.
        double sum = 0;
        for (std::size_t open = composition.find('('); open != std::string::npos;
             open = composition.find('(', open + 1))
            sum += platform::parseDouble(composition.substr(open + 1));
        EXPECT_NEAR(sum, 100.0, 1e-9);
    }
    // Loaded, the database answers for the names of older files.
    EXPECT_EQ(framework::ConvertOldRefrigerantName("PROPANE"), "R290(propane)");
}

}  // namespace
}  // namespace fluids
