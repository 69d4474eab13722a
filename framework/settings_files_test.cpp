#include "framework/settings_files.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>

#include "framework/calyx_exception.h"
#include "framework/recording_presenter.h"
#include "platform/testing/scoped_owners.h"
#include "testing/temp_folder.h"

namespace framework {
namespace {

using testing::RecordingPresenter;

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string Shifted(std::string text, int shift) {
    for (char& c : text) {
        if (c != '\n')
            c = static_cast<char>(static_cast<unsigned char>(c) + shift);
    }
    return text;
}

// A protected file built by hand: plain header and markers, scrambled key
// lines, CR LF line ends.
std::string ProtectedFile(const std::vector<std::string>& keyLines, bool withEnd = true) {
    std::string bytes = std::string(kSettingsHeader) + "\r\n\r\n" + kBeginProtected + "\r\n";
    for (const std::string& line : keyLines)
        bytes += Shifted(line, kSettingsShift) + "\r\n";
    if (withEnd)
        bytes += std::string(kEndProtected) + "\r\n";
    return bytes;
}

// Expects the load to throw the given text and code.
template <typename Load>
void ExpectFailure(Load load, const std::string& text, int code) {
    try {
        load();
        ADD_FAILURE() << "no exception, expected: " << text;
    } catch (const CCalyxException& e) {
        EXPECT_EQ(e.GetMessage(), text);
        EXPECT_EQ(e.GetCode(), code);
    }
}

const char* const kCorrupted = "The configuration file is corrupted. The application can not be opened.";

CConfiguration SampleConfiguration() {
    CConfiguration c;
    c.PROGRAMTITLE = "Calyx";
    c.PROGRAMSUBTITLE = "Sub = title";
    c.SPLASHWINDOW = 1;
    c.SPLASHPATH = "./res/splash \xE9.gif";
    c.COILDRAVEL = 2;
    c.COILNORMAL = 3;
    c.PROGRAMVERSION = "1.0";
    c.CORVEXDRAVEL = 4;
    c.SHOWSTANDALONECORVEX = 5;
    c.SHOWSATURATION = 6;
    c.SHOWSUPERHEAT = 7;
    c.SHOWTHEOCYCLE = 8;
    c.SHOWPLATES = 9;
    c.SHOWTOTALAREA = 10;
    c.SHOWDETAILEDCOMP = 11;
    c.SHOWSINGLEPOINTCOMP = 12;
    c.SHOWPIPES = 13;
    c.SHOWRECUPERATOR = 14;
    c.SHOW4WAYVALVE = 15;
    c.SHOWCAPILLARYTUBE = 16;
    c.SHOWSHORTTUBE = 17;
    c.ABOUTTYPE = -18;
    c.SHOWDETAILSUMMARY = 19;
    c.SHOWDETAILEXCHANGER = 20;
    c.SHOWCONSTANTTEMP = 21;
    c.EMAIL = "a@b.example";
    c.COMPANY = "ACME";
    return c;
}

void ExpectSameConfiguration(const CConfiguration& a, const CConfiguration& b) {
    EXPECT_EQ(a.PROGRAMTITLE, b.PROGRAMTITLE);
    EXPECT_EQ(a.PROGRAMSUBTITLE, b.PROGRAMSUBTITLE);
    EXPECT_EQ(a.SPLASHWINDOW, b.SPLASHWINDOW);
    EXPECT_EQ(a.SPLASHPATH, b.SPLASHPATH);
    EXPECT_EQ(a.COILDRAVEL, b.COILDRAVEL);
    EXPECT_EQ(a.COILNORMAL, b.COILNORMAL);
    EXPECT_EQ(a.PROGRAMVERSION, b.PROGRAMVERSION);
    EXPECT_EQ(a.CORVEXDRAVEL, b.CORVEXDRAVEL);
    EXPECT_EQ(a.SHOWSTANDALONECORVEX, b.SHOWSTANDALONECORVEX);
    EXPECT_EQ(a.SHOWSATURATION, b.SHOWSATURATION);
    EXPECT_EQ(a.SHOWSUPERHEAT, b.SHOWSUPERHEAT);
    EXPECT_EQ(a.SHOWTHEOCYCLE, b.SHOWTHEOCYCLE);
    EXPECT_EQ(a.SHOWPLATES, b.SHOWPLATES);
    EXPECT_EQ(a.SHOWTOTALAREA, b.SHOWTOTALAREA);
    EXPECT_EQ(a.SHOWDETAILEDCOMP, b.SHOWDETAILEDCOMP);
    EXPECT_EQ(a.SHOWSINGLEPOINTCOMP, b.SHOWSINGLEPOINTCOMP);
    EXPECT_EQ(a.SHOWPIPES, b.SHOWPIPES);
    EXPECT_EQ(a.SHOWRECUPERATOR, b.SHOWRECUPERATOR);
    EXPECT_EQ(a.SHOW4WAYVALVE, b.SHOW4WAYVALVE);
    EXPECT_EQ(a.SHOWCAPILLARYTUBE, b.SHOWCAPILLARYTUBE);
    EXPECT_EQ(a.SHOWSHORTTUBE, b.SHOWSHORTTUBE);
    EXPECT_EQ(a.ABOUTTYPE, b.ABOUTTYPE);
    EXPECT_EQ(a.SHOWDETAILSUMMARY, b.SHOWDETAILSUMMARY);
    EXPECT_EQ(a.SHOWDETAILEXCHANGER, b.SHOWDETAILEXCHANGER);
    EXPECT_EQ(a.SHOWCONSTANTTEMP, b.SHOWCONSTANTTEMP);
    EXPECT_EQ(a.EMAIL, b.EMAIL);
    EXPECT_EQ(a.COMPANY, b.COMPANY);
}

class SettingsFilesTest : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& bytes) {
        std::filesystem::path path = m_dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    std::string Path(const std::string& name) const { return (m_dir / name).string(); }

    calyx::testing::TempFolder m_temp{"settings"};
    const std::filesystem::path m_dir = m_temp.path();
    RecordingPresenter m_presenter;
};

TEST(SettingsSectionTest, ScrambleThenUnscrambleGivesTheTextBack) {
    std::string text = std::string(kSettingsHeader) + "\n\n" + kBeginProtected + "\n";
    const std::size_t start = text.size();
    CProtectedSettingsFile::AppendKeyValue(text, "UNITSYSTEM", "1");
    CProtectedSettingsFile::AppendKeyValue(text, "THEODEFAULTPATH", "/home/a b/Data");
    text += std::string(kEndProtected) + "\n";
    const std::string plain = text;

    std::string scrambled = text;
    EXPECT_EQ(CProtectedSettingsFile::ScrambleProtectedSection(scrambled), scrambled.size());
    EXPECT_EQ(scrambled.substr(0, start), plain.substr(0, start)) << "header and begin marker stay plain";
    EXPECT_EQ(scrambled.substr(start, 14), Shifted("UNITSYSTEM=1\nT", kSettingsShift));
    EXPECT_EQ(scrambled.substr(scrambled.size() - 17), std::string(kEndProtected) + "\n");

    EXPECT_EQ(CProtectedSettingsFile::UnscrambleProtectedSection(scrambled), start);
    EXPECT_EQ(scrambled, plain);
}

TEST(SettingsSectionTest, NextBufferValueTakesEverythingAfterTheFirstEquals) {
    const std::string text = "A=b=c\r\nKEY=\nno equals here\nX= y \n";
    std::size_t position = 0;
    EXPECT_EQ(CProtectedSettingsFile::NextBufferValue(text, position), "b=c");
    EXPECT_EQ(position, 6u);
    EXPECT_EQ(CProtectedSettingsFile::NextBufferValue(text, position), "");
    EXPECT_EQ(CProtectedSettingsFile::NextBufferValue(text, position), " y ");
    EXPECT_EQ(CProtectedSettingsFile::NextBufferValue(text, position), "");
    EXPECT_EQ(position, text.size());
}

TEST_F(SettingsFilesTest, ProtectedConfigurationRoundTrip) {
    CConfiguration written = SampleConfiguration();
    written.WriteProtectedFileTo(Path("Configuration.bin"));
    const std::string bytes = ReadBytes(m_dir / "Configuration.bin");
    const std::string head = std::string(kSettingsHeader) + "\r\n\r\n" + kBeginProtected + "\r\n";
    ASSERT_EQ(bytes.substr(0, head.size()), head);
    EXPECT_EQ(bytes.substr(head.size(), 20), Shifted("PROGRAMTITLE=Calyx", kSettingsShift) + "\r\n");
    EXPECT_EQ(bytes.substr(bytes.size() - 18), std::string(kEndProtected) + "\r\n");
    EXPECT_EQ(bytes, written.BuildProtectedText());

    CConfiguration read;
    read.ReadProtectedFileFrom(Path("Configuration.bin"));
    ExpectSameConfiguration(read, written);
    EXPECT_TRUE(m_presenter.boxes.empty());
}

TEST_F(SettingsFilesTest, ProtectedPreferencesByteForByte) {
    CPreferences p;
    p.UNITSYSTEM = 1;
    p.THEODEFAULTPATH = "/home/a b/Data \xE9";
    p.REALDEFAULTPATH = "";
    p.WriteProtectedFileTo(Path("Preferences.bin"));
    EXPECT_EQ(ReadBytes(m_dir / "Preferences.bin"),
              ProtectedFile({"UNITSYSTEM=1", "THEODEFAULTPATH=/home/a b/Data \xE9", "REALDEFAULTPATH="}));
    EXPECT_TRUE(m_presenter.boxes.empty());
}

TEST_F(SettingsFilesTest, ValuesAreTakenByPosition) {
    std::vector<std::string> lines;
    for (int i = 0; i < 27; ++i)
        lines.push_back("K" + std::to_string(i) + "=" + std::to_string(i));
    lines[0] = "WHATEVER=Title = with equals";
    lines[2] = "X=12abc";
    lines[4] = "Y=abc";
    lines[25] = "EMAIL=";
    CConfiguration c;
    c.ReadProtectedFileFrom(Write("c.bin", ProtectedFile(lines)));
    EXPECT_EQ(c.PROGRAMTITLE, "Title = with equals");
    EXPECT_EQ(c.PROGRAMSUBTITLE, "1");
    EXPECT_EQ(c.SPLASHWINDOW, 12) << "leading digits";
    EXPECT_EQ(c.COILDRAVEL, 0) << "no digits read as 0";
    EXPECT_EQ(c.SHOWCONSTANTTEMP, 24);
    EXPECT_EQ(c.EMAIL, "");
    EXPECT_EQ(c.COMPANY, "26");
    c.ApplyDefaults();
    EXPECT_EQ(c.EMAIL, "support@calyx.example");
}

TEST_F(SettingsFilesTest, DamagedProtectedFilesAreRefusedAndChangeNothing) {
    std::vector<std::string> three{"UNITSYSTEM=1", "THEODEFAULTPATH=/a", "REALDEFAULTPATH=/b"};
    std::string noBegin = ProtectedFile(three);
    noBegin.replace(noBegin.find(kBeginProtected), 18, "**BEGINPROTECTEX**");
    struct Row {
        const char* what;
        std::string bytes;
        std::string why;  // after the text, the file and ": "
    };
    const std::string noBeginLine = "no **BEGINPROTECTED** line";
    const Row rows[] = {
        {"too few equals signs", ProtectedFile({"UNITSYSTEM=1", "THEODEFAULTPATH=/a", "REALDEFAULTPATH /b"}),
         "it holds 2 of its 3 settings"},
        {"equals only after the end marker", ProtectedFile({"UNITSYSTEM=1", "THEODEFAULTPATH=/a"}) + "Z=1\r\n",
         "it holds 2 of its 3 settings"},
        {"no end marker", ProtectedFile(three, false), "no **ENDPROTECTED** line"},
        {"no begin marker", noBegin, noBeginLine},
        {"empty file", "", noBeginLine},
        {"longer than 300000 bytes", ProtectedFile(three) + std::string(300000, ' '),
         std::generic_category().message(EFBIG)},
        {"only blanks", std::string(200000, ' '), noBeginLine},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CPreferences p;
        p.UNITSYSTEM = 7;
        ExpectFailure([&] { p.ReadProtectedFileFrom(Write("p.bin", row.bytes)); },
                      std::string(kCorrupted) + "\n" + (m_dir / "p.bin").string() + ": " + row.why, 2);
        EXPECT_EQ(p.UNITSYSTEM, 7);
        EXPECT_EQ(p.THEODEFAULTPATH, "");
    }
    // The marker's bytes inside a key line are a value, not the end of the
    // section: all three values are read.
    {
        CPreferences p;
        p.ReadProtectedFileFrom(
            Write("inline.bin",
                  ProtectedFile({"UNITSYSTEM=1", "THEODEFAULTPATH=''BKAMOLQB@QBA''", "REALDEFAULTPATH=/b"})));
        EXPECT_EQ(p.UNITSYSTEM, 1);
        EXPECT_EQ(p.THEODEFAULTPATH, "''BKAMOLQB@QBA''");
        EXPECT_EQ(p.REALDEFAULTPATH, "/b");
    }
    const std::string good = ProtectedFile(three);
    const std::size_t endMarker = good.find(kEndProtected);
    for (std::size_t cut = 0; cut < endMarker; ++cut) {
        SCOPED_TRACE(cut);
        CPreferences p;
        EXPECT_THROW(p.ReadProtectedFileFrom(Write("cut.bin", good.substr(0, cut))), CCalyxException);
        EXPECT_EQ(p.UNITSYSTEM, 0);
    }
}

TEST_F(SettingsFilesTest, MissingFilesThrowTheStoresTexts) {
    CConfiguration c;
    CPreferences p;
    const std::string missing = Path("missing");
    ExpectFailure([&] { c.ReadProtectedFileFrom(missing); }, "Cannot open Configuration File.", 2);
    ExpectFailure([&] { c.ReadPlainFileFrom(missing); }, "Cannot open Configuration File (Plain text version).", 2);
    ExpectFailure([&] { p.ReadProtectedFileFrom(missing); }, "Cannot open Preferences File (Encrypted version).",
                  1);
    ExpectFailure([&] { p.ReadPlainFileFrom(missing); }, "Cannot open Preferences File (Plain text version).", 1);
}

TEST_F(SettingsFilesTest, PlainFiles) {
    CPreferences p;
    p.UNITSYSTEM = 1;
    p.THEODEFAULTPATH = "/data/theo";
    p.REALDEFAULTPATH = "";
    p.WritePlainFileTo(Path("Preferences.txt"));
    EXPECT_EQ(
        ReadBytes(m_dir / "Preferences.txt"),
        std::string(kSettingsHeader) +
            "\r\n\r\n**BEGINPROTECTED**\r\nUNITSYSTEM=1\r\nTHEODEFAULTPATH=/data/theo\r\nREALDEFAULTPATH=\r\n")
        << "the preferences' plain form has no end marker";
    CPreferences back;
    back.ReadPlainFileFrom(Path("Preferences.txt"));
    EXPECT_EQ(back.UNITSYSTEM, 1);
    EXPECT_EQ(back.THEODEFAULTPATH, "/data/theo");

    CConfiguration c = SampleConfiguration();
    c.WritePlainFileTo(Path("Configuration.txt"));
    const std::string plain = ReadBytes(m_dir / "Configuration.txt");
    EXPECT_EQ(plain.substr(plain.size() - 18), "**ENDPROTECTED**\r\n");
    CConfiguration cBack;
    cBack.ReadPlainFileFrom(Path("Configuration.txt"));
    ExpectSameConfiguration(cBack, c);

    // No begin marker: message 1011 or 1004, values unchanged.
    cBack.PROGRAMTITLE = "kept";
    cBack.ReadPlainFileFrom(Write("noBegin.txt", "HEADER\r\n\r\nPROGRAMTITLE=x\r\n"));
    back.ReadPlainFileFrom(Write("noBegin.txt", "HEADER\r\n"));
    EXPECT_EQ(cBack.PROGRAMTITLE, "kept");
    ASSERT_EQ(m_presenter.boxes.size(), 2u);
    EXPECT_EQ(m_presenter.boxes[0].text.substr(0, 39), "The configuration file is corrupted. Pl");
    EXPECT_EQ(m_presenter.boxes[1].text.substr(0, 37), "The preferences file is corrupted. Pl");

    const std::string head = std::string(kSettingsHeader) + "\r\n\r\n**BEGINPROTECTED**\r\n";
    const auto corrupted = [&](const char* file, const std::string& why) {
        return std::string(kCorrupted) + "\n" + (m_dir / file).string() + ": " + why;
    };
    ExpectFailure([&] { back.ReadPlainFileFrom(Write("bad.txt", head + "UNITSYSTEM=1\r\nno equals\r\nR=\r\n")); },
                  corrupted("bad.txt", "the line of setting 2 has no \"=\""), 2);
    ExpectFailure([&] { back.ReadPlainFileFrom(Write("short.txt", head + "UNITSYSTEM=1\r\n")); },
                  corrupted("short.txt", "it holds 1 of its 3 settings"), 2);
    ExpectFailure(
        [&] {
            back.ReadPlainFileFrom(Write("long.txt", head + "U=1\r\nT=" + std::string(500, 'x') + "\r\nR=\r\n"));
        },
        corrupted("long.txt", "the line of setting 2 is longer than 499 characters"), 2);
    EXPECT_EQ(back.UNITSYSTEM, 1);
    EXPECT_EQ(back.THEODEFAULTPATH, "/data/theo");
}

TEST_F(SettingsFilesTest, FailedWritesKeepTheOldFileAndReport) {
    const std::string unwritable = Path("no/such/folder/file.bin");
    CPreferences p;
    p.WriteProtectedFileTo(unwritable);
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text, "Error opening preferences file.\n" + unwritable + ": " +
                                             std::generic_category().message(ENOENT));

    const std::string existing = Write("Preferences.bin", "old");
    p.THEODEFAULTPATH = "two\nlines";
    p.WriteProtectedFileTo(existing);
    EXPECT_EQ(m_presenter.boxes.size(), 2u);
    EXPECT_EQ(ReadBytes(existing), "old");
    p.THEODEFAULTPATH = "x **ENDPROTECTED** y";
    p.WriteProtectedFileTo(existing);
    EXPECT_EQ(m_presenter.boxes.size(), 3u) << "a value that would end the section early is refused";
    EXPECT_EQ(ReadBytes(existing), "old");
    // The marker shifted down by the scramble: in the file it would be the
    // marker word itself.
    p.THEODEFAULTPATH = "''BKAMOLQB@QBA''";
    p.WriteProtectedFileTo(existing);
    EXPECT_EQ(m_presenter.boxes.size(), 4u) << "a value whose stored bytes spell the end marker is refused";
    EXPECT_EQ(ReadBytes(existing), "old");

    ExpectFailure([&] { p.WritePlainFileTo(unwritable); }, "Cannot open Preferences File (Text version).", 1);
    CConfiguration c;
    ExpectFailure([&] { c.WriteProtectedFileTo(unwritable); }, "Cannot open Configuration File.", 2);
    ExpectFailure([&] { c.WritePlainFileTo(unwritable); }, "Cannot open Configuration File (Plain text version).",
                  2);
}

// The file system refuses the preferences, or the save refuses what it
// meets: message 1003 names the file, and the file behind a link, and gives
// the system's reason or the step and what was met; what was there stays.
// Another member's link is played.
TEST_F(SettingsFilesTest, ARefusedPreferencesFileIsNamedWithTheReason) {
    namespace fs = std::filesystem;
    constexpr uid_t kOtherMember = 61011;
    fs::create_directories(m_dir / "conf" / "Preferences.bin" / "inside");
    fs::create_symlink("../gone/Preferences.bin", m_dir / "conf" / "link.bin");
    ASSERT_EQ(::mkfifo((m_dir / "conf" / "pipe.bin").c_str(), 0600), 0);
    platform::testing::ScopedOwners owners;
    fs::create_symlink("../gone/Preferences.bin", m_dir / "conf" / "planted.bin");
    owners.give(m_dir / "conf" / "planted.bin", kOtherMember);
    fs::create_symlink("planted.bin", m_dir / "conf" / "mine.bin");
    const auto reason = [](int error) { return std::generic_category().message(error); };
    const struct {
        const char* what;
        std::string path;   // written, as the program names it
        std::string named;  // as the message names it
        std::string reason;
    } rows[] = {
        {"a folder that is not there", "gone/Preferences.bin", Path("gone/Preferences.bin"), reason(ENOENT)},
        {"a folder at its name", "./conf/Preferences.bin", Path("conf/Preferences.bin"), reason(EISDIR)},
        {"a link into a folder that is not there", "conf/link.bin",
         Path("conf/link.bin") + " (a link to " + Path("conf/../gone/Preferences.bin") + ")", reason(ENOENT)},
        {"a pipe at its name", "conf/pipe.bin", Path("conf/pipe.bin"),
         "checking what is there: a pipe (FIFO), not a regular file"},
        {"another member's link behind the engineer's", "conf/mine.bin", Path("conf/mine.bin"),
         "following the links: a symbolic link made by another user at " + Path("conf/planted.bin")},
    };
    m_temp.Enter();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        m_presenter.boxes.clear();
        CPreferences p;
        p.UNITSYSTEM = 1;
        p.WriteProtectedFileTo(row.path, owners.played());
        ASSERT_EQ(m_presenter.boxes.size(), 1u);
        EXPECT_EQ(m_presenter.boxes[0].text, "Error opening preferences file.\n" + row.named + ": " + row.reason);
        EXPECT_TRUE(m_presenter.boxes[0].utf8);
    }
    EXPECT_TRUE(fs::is_directory(m_dir / "conf" / "Preferences.bin" / "inside"));
    EXPECT_TRUE(fs::is_symlink(m_dir / "conf" / "link.bin"));
    EXPECT_EQ(fs::symlink_status(m_dir / "conf" / "pipe.bin").type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_symlink(m_dir / "conf" / "mine.bin"));
    EXPECT_TRUE(fs::is_symlink(m_dir / "conf" / "planted.bin"));
    EXPECT_FALSE(fs::exists(m_dir / "gone"));
}

// conf/Preferences.bin kept elsewhere through a link: the file behind the
// link gets the preferences, the link stays.
TEST_F(SettingsFilesTest, PreferencesAreWrittenBehindALink) {
    std::filesystem::create_directories(m_dir / "Kälte" / "shared");
    const std::string target = Write("Kälte/shared/Preferences.bin", "old");
    std::filesystem::create_directories(m_dir / "conf");
    std::filesystem::create_symlink("../Kälte/shared/Preferences.bin", m_dir / "conf" / "Preferences.bin");
    CPreferences p;
    p.UNITSYSTEM = 1;
    p.THEODEFAULTPATH = "/data/theo";
    p.WriteProtectedFileTo(Path("conf/Preferences.bin"));
    EXPECT_TRUE(m_presenter.boxes.empty());
    EXPECT_TRUE(std::filesystem::is_symlink(m_dir / "conf" / "Preferences.bin"));
    EXPECT_EQ(ReadBytes(target), ProtectedFile({"UNITSYSTEM=1", "THEODEFAULTPATH=/data/theo", "REALDEFAULTPATH="}));
}

TEST_F(SettingsFilesTest, PreferencesDefaultToTheDataFolder) {
    const std::filesystem::path bin = m_dir / "Data" / "bin";
    std::filesystem::create_directories(bin / "conf");
    std::ofstream(bin / "conf" / "Preferences.bin", std::ios::binary)
        << ProtectedFile({"UNITSYSTEM=1", "THEODEFAULTPATH=", "REALDEFAULTPATH=/kept"});
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(bin);
    CPreferences p;
    p.Load();
    std::filesystem::current_path(previous);
    EXPECT_EQ(p.UNITSYSTEM, 1);
    EXPECT_EQ(p.THEODEFAULTPATH, (m_dir / "Data").string());
    EXPECT_EQ(p.REALDEFAULTPATH, "/kept");
}

// The files shipped in the data folder, written by the build from
// data/configuration.txt and data/preferences.txt.
TEST(ShippedSettingsTest, ConfigurationAndPreferencesLoad) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(CALYX_DATA_DIR "/bin");
    CConfiguration c;
    CPreferences p;
    c.Load();
    p.ReadProtectedFile();
    std::filesystem::current_path(previous);

    EXPECT_EQ(c.PROGRAMTITLE, "Calyx");
    EXPECT_EQ(c.PROGRAMVERSION, "1.0");
    EXPECT_EQ(c.SPLASHWINDOW, 0);
    EXPECT_EQ(c.EMAIL, "support@calyx.example");
    EXPECT_EQ(c.ABOUTTYPE, 0);
    for (int value : {c.COILDRAVEL, c.COILNORMAL, c.CORVEXDRAVEL, c.SHOWSTANDALONECORVEX, c.SHOWSATURATION,
                      c.SHOWSUPERHEAT, c.SHOWTHEOCYCLE, c.SHOWPLATES, c.SHOWTOTALAREA, c.SHOWDETAILEDCOMP,
                      c.SHOWSINGLEPOINTCOMP, c.SHOWPIPES, c.SHOWRECUPERATOR, c.SHOW4WAYVALVE, c.SHOWCAPILLARYTUBE,
                      c.SHOWSHORTTUBE, c.SHOWDETAILSUMMARY, c.SHOWDETAILEXCHANGER, c.SHOWCONSTANTTEMP}) {
        EXPECT_EQ(value, 1);
    }
    EXPECT_EQ(p.UNITSYSTEM, 0);
    EXPECT_EQ(p.THEODEFAULTPATH, "");
    EXPECT_EQ(p.REALDEFAULTPATH, "");
    EXPECT_EQ(ReadBytes(CALYX_DATA_DIR "/bin/conf/Preferences.bin"),
              ProtectedFile({"UNITSYSTEM=0", "THEODEFAULTPATH=", "REALDEFAULTPATH="}));
}

TEST_F(SettingsFilesTest, ConfigurationFallsBackToTheProgramsFolder) {
    const std::filesystem::path beside =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "Configuration.bin";
    ASSERT_FALSE(std::filesystem::exists(beside));
    SampleConfiguration().WriteProtectedFileTo(beside.string());
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(m_dir);
    CConfiguration c;
    c.ReadProtectedFile();
    std::filesystem::remove(beside);
    ExpectFailure([&] { c.ReadProtectedFile(); }, "Cannot open Configuration File.", 2);
    std::filesystem::current_path(previous);
    EXPECT_EQ(c.COMPANY, "ACME");
}

}  // namespace
}  // namespace framework
