// The solver's input file of a theoretical-cycle study, line by line against
// the layout the solver reads: header, records in file order, CR LF endings,
// numbers in the C locale.
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/calyx_exception.h"
#include "platform/atomic_file.h"
#include "platform/testing/file_bytes.h"
#include "studies/theoretical_cycle.h"
#include "testing/temp_folder.h"

namespace studies {
namespace {

namespace fs = std::filesystem;

// One record of the file: quoted label, flag, value line.
struct KestrelRecord {
    // Label and text values carry their single quotes here, because the comparison is on the raw
    // bytes of the file.
    std::string label;
    // "1" when the value line holds one value per case, "0" when it holds the single current
    // value.
    std::string flag;
    // One line even for several cases: the values are joined by commas without spaces, as in
    // 'R22','R134a','R22'.
    std::string values;
};

// The records of a new study, as the file layout lists them.
std::vector<KestrelRecord> defaultRecords() {
    // The order matters twice: it is the order in the file, and the test cases below edit these
    // records by index (1 condensation temperature, 5 to 10 the three options with their values,
    // 11 the compressor mode, 12 to 14 its block, 15 heat losses). A record added in the middle
    // shifts those indexes. Reals have six decimals and a three-digit exponent, so 323.15 reads
    // 3.231500E+002.
    return {
        {"'Refrigerant'", "0", "'R22'"},
        {"'Condensation Temperature'", "0", "3.231500E+002"},
        {"'Condensation Pressure Drop'", "0", "0.000000E+000"},
        {"'Evaporation Temperature'", "0", "2.731500E+002"},
        {"'Evaporation Pressure Drop'", "0", "0.000000E+000"},
        {"'Compressor Inlet Radio'", "0", "1"},
        {"'Compressor Inlet Additional Superheat'", "0", "0.000000E+000"},
        {"'evaporator Outlet Radio'", "0", "1"},
        {"'Evaporator Outlet Fixed Superheat'", "0", "5.000000E+000"},
        {"'Expansion Valve Radio'", "0", "1"},
        {"'Expansion Valve SubCooling'", "0", "0.000000E+000"},
        {"'Compressor Deffinition'", "0", "0"},
        {"'Cooling Capacity'", "0", "1.000000E+004"},
        {"'Volumetric Efficiency'", "0", "9.000000E-001"},
        {"'Compressor Efficiency'", "0", "8.000000E-001"},
        {"'Heat losses'", "0", "5.000000E-002"},
    };
}

// Builds the expected file independently of the study: the six header lines with the two counts
// passed in, then three lines per record, each closed by CR LF, the last one included.
std::string fileText(const std::string& cases, const std::string& parameters,
                     const std::vector<KestrelRecord>& records) {
    // The escape \xFA ends at the m, which is no hexadecimal digit, so it stays a single byte.
    std::string text = "'Version parte grafica'\r\n'3.03'\r\n'N\xFAmero de estudios'\r\n" + cases +
                       "\r\n'Numero de parametros'\r\n" + parameters + "\r\n";
    for (const KestrelRecord& r : records)
        text += r.label + "\r\n" + r.flag + "\r\n" + r.values + "\r\n";
    return text;
}

// The key must name an integer variable of the study, since the pointer found is used directly.
void setOption(CTheoreticalCycle& study, const char* key, int value) {
    study.FindIntegerVariable(key)->value = value;
}

// Sets the flag and the list but leaves the current value and the study's case count alone. For
// the list to reach the file, the caller also has to switch TheoCycParametrics on and set a case
// count equal to the length of the list.
void vary(framework::CScalarVariable<double>* v, std::vector<double> values) {
    v->varied = true;
    v->caseValues = std::move(values);
}

// Six header lines plus 16 records of three lines give 6 + 48 = 54.
TEST(KestrelInput, NewStudyHasFiftyFourLines) {
    const CTheoreticalCycle study;
    const std::string bytes = study.BuildKestrelInput();
    EXPECT_EQ(bytes, fileText("1", "0", defaultRecords()));
    std::size_t lineEnds = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ++lineEnds;
            EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at " << i;
        }
    }
    EXPECT_EQ(lineEnds, 54u);
    // The first such byte must sit directly before the first "mero", which is the one in the
    // header's third line; the parameter caption holds a later one.
    EXPECT_EQ(bytes.find("\xFA"), bytes.find("mero") - 1) << "the only byte above ASCII is the u of line 3";
}

// Each case changes a new study in setup and makes the matching edits to the default records in
// expect, so a case states only what differs from a new study and the comparison still covers the
// whole file.
TEST(KestrelInput, RecordsFollowOptionsAndParametricSettings) {
    struct Case {
        const char* name;
        std::function<void(CTheoreticalCycle&)> setup;
        std::string cases;
        std::string parameters;
        std::function<void(std::vector<KestrelRecord>&)> expect;  // edits of the default records
    };
    const Case cases[] = {
        {"condensation temperature varied over three cases",
         [](CTheoreticalCycle& s) {
             setOption(s, "TheoCycParametrics", 1);
             s.SetCaseCount(3);
             vary(s.FindRealVariable("TheoCycCondTemp"), {313.15, 318.15, 323.15});
         },
         "3", "1",
         [](std::vector<KestrelRecord>& r) {
             // Only this record gets flag 1; the others keep flag 0 and their single value
             // although the header announces three cases.
             r[1] = {"'Condensation Temperature'", "1", "3.131500E+002,3.181500E+002,3.231500E+002"};
         }},
        {"parametric studies off while values stay varied",
         [](CTheoreticalCycle& s) {
             s.SetCaseCount(3);
             vary(s.FindRealVariable("TheoCycCondTemp"), {313.15, 318.15, 323.15});
             // A current value that is not in the list shows which of the two was written. With
             // the option off the header also falls back to one case and no varied parameters.
             s.FindRealVariable("TheoCycCondTemp")->value = 300.0;
         },
         "1", "0", [](std::vector<KestrelRecord>& r) { r[1].values = "3.000000E+002"; }},
        {"refrigerant varied over three cases",
         [](CTheoreticalCycle& s) {
             setOption(s, "TheoCycParametrics", 1);
             s.SetCaseCount(3);
             auto* ref = s.FindStringVariable("TheoCycRef");
             ref->varied = true;
             // The repeated R22 must stay: the list is positional, one entry per case, not a set
             // of distinct refrigerants.
             ref->caseValues = {"R22", "R134a", "R22"};
         },
         "3", "1",
         [](std::vector<KestrelRecord>& r) {
             r[0] = {"'Refrigerant'", "1", "'R22','R134a','R22'"};
         }},
        {"fixed temperatures at the compressor inlet, evaporator outlet and valve",
         [](CTheoreticalCycle& s) {
             setOption(s, "TheoCycCompInlet", 0);
             setOption(s, "TheoCycEvapOutlet", 0);
             setOption(s, "TheoCycExpValve", 0);
         },
         "1", "0",
         [](std::vector<KestrelRecord>& r) {
             r[5].values = "0";
             // Option 0 selects another variable, so label and value change together while the
             // record keeps its place in the file.
             r[6] = {"'Compressor Inlet Fixed Temperature'", "0", "2.781500E+002"};
             r[7].values = "0";
             r[8] = {"'Evaporator Outlet Fixed Temperature'", "0", "2.731500E+002"};
             r[9].values = "0";
             r[10] = {"'Expansion Valve Fixed Temperature'", "0", "3.231500E+002"};
         }},
        {"an option value other than 0 or 1 takes the difference",
         [](CTheoreticalCycle& s) { setOption(s, "TheoCycCompInlet", 4); }, "1", "0",
         [](std::vector<KestrelRecord>& r) { r[5].values = "4"; }},
        {"heating capacity",
         [](CTheoreticalCycle& s) {
             setOption(s, "TheoCycCompDeff", 1);
             // Mode 1 takes this variable for the first record of the block; the two efficiencies
             // after it are the same as in mode 0.
             s.FindRealVariable("TheoHeatingCapacity")->value = 12345.5;
         },
         "1", "0",
         [](std::vector<KestrelRecord>& r) {
             r[11].values = "1";
             r[12] = {"'Heating Capacity'", "0", "1.234550E+004"};
         }},
        {"swept volume", [](CTheoreticalCycle& s) { setOption(s, "TheoCycCompDeff", 2); }, "1", "0",
         [](std::vector<KestrelRecord>& r) {
             r[11].values = "2";
             r[12] = {"'Swept Volume'", "0", "2.777800E-003"};
         }},
        {"catalogue data: the rating point is never per case",
         [](CTheoreticalCycle& s) {
             setOption(s, "TheoCycParametrics", 1);
             setOption(s, "TheoCycCompDeff", 3);
             // Differs from the rating refrigerant, which stays R22, so the expected file tells
             // the two 'Refrigerant' records apart.
             s.FindStringVariable("TheoCycRef")->value = "R134a";
             s.SetCaseCount(2);
             vary(s.FindRealVariable("TheoCycCompRefCap"), {2000.0, 3000.0});
         },
         "2", "1",
         [](std::vector<KestrelRecord>& r) {
             r[0].values = "'R134a'";
             r[11].values = "3";
             // Takes out capacity and both efficiencies; the eight catalogue records go in at the
             // same place, and heat losses moves from index 15 to 20.
             r.erase(r.begin() + 12, r.begin() + 15);
             r.insert(r.begin() + 12, {{"'Swept Volume'", "0", "2.777800E-003"},
                                       {"'Refrigerant'", "0", "'R22'"},
                                       {"'Evaporation Temperature'", "0", "2.803700E+002"},
                                       {"'Condensation Temperature'", "0", "3.275944E+002"},
                                       {"'Subcooling'", "0", "8.333333E+000"},
                                       {"'Superheat'", "0", "1.111111E+001"},
                                       {"'Refrigeration Capacity'", "1", "2.000000E+003,3.000000E+003"},
                                       {"'Power Input'", "0", "8.000000E+002"}});
         }},
        {"an unknown compressor definition writes no block",
         [](CTheoreticalCycle& s) { setOption(s, "TheoCycCompDeff", 7); }, "1", "0",
         [](std::vector<KestrelRecord>& r) {
             r[11].values = "7";
             // Heat losses then follows the mode directly, leaving 13 records.
             r.erase(r.begin() + 12, r.begin() + 15);
         }},
        {"an apostrophe in a text is doubled, negative and tiny reals keep their form",
         [](CTheoreticalCycle& s) {
             s.FindStringVariable("TheoCycRef")->value = "O'Hare";
             s.FindRealVariable("TheoCycCondPressureDrop")->value = -1.5;
             // An exponent that needs all three digits: 1.25e-120 becomes 1.250000E-120.
             s.FindRealVariable("TheoCycCompHeatLosses")->value = 1.25e-120;
         },
         "1", "0",
         [](std::vector<KestrelRecord>& r) {
             r[0].values = "'O''Hare'";
             r[2].values = "-1.500000E+000";
             r[15].values = "1.250000E-120";
         }},
        {"case lists of one value give one case",
         [](CTheoreticalCycle& s) {
             setOption(s, "TheoCycParametrics", 1);
             s.SetCaseCount(1);
             vary(s.FindRealVariable("TheoCycCompEff"), {0.7});
         },
         "1", "1",
         [](std::vector<KestrelRecord>& r) {
             // A varied parameter keeps flag 1 even when its list has a single value.
             r[14] = {"'Compressor Efficiency'", "1", "7.000000E-001"};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new study for each case, so no option or list carries over to the next one.
        CTheoreticalCycle study;
        c.setup(study);
        std::vector<KestrelRecord> records = defaultRecords();
        c.expect(records);
        EXPECT_EQ(study.BuildKestrelInput(), fileText(c.cases, c.parameters, records));
    }
}

// Runs each test in a fresh current folder.
class KestrelInputFile : public ::testing::Test {
protected:
    // WriteKestrelInput uses a bare file name, so the current folder decides where the file lands.
    void SetUp() override { m_temp.Enter(); }
    std::string read() const {
        return platform::testing::fileBytes(m_dir / "Cuatro_elementos.txt").value_or("<none>");
    }
    // Lets a test see files left beside the input file. The iteration order is unspecified, which
    // does not matter while one name is expected.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(m_dir))
            names.push_back(e.path().filename().string());
        return names;
    }

    calyx::testing::TempFolder m_temp{"kestrel-input"};
    // Must stay declared after m_temp, because members are initialised in declaration order and
    // this one reads its path.
    const fs::path m_dir = m_temp.path();
};

// The system's reason takes the place of the text's guess at the cause.
constexpr const char* kCannotWrite = "Couldn't generate temporary output file.";

// Passes only when a CCalyxException with exactly this text and code 1 arrives; another exception
// type leaves the function and fails the calling test.
void expectRefused(const CTheoreticalCycle& study, const std::string& text) {
    try {
        study.WriteKestrelInput();
        ADD_FAILURE() << "no exception";
    } catch (const framework::CCalyxException& e) {
        EXPECT_EQ(e.GetMessage(), text);
        EXPECT_EQ(e.GetCode(), 1);
    }
}

TEST_F(KestrelInputFile, WritingAgainReplacesTheWholeFile) {
    CTheoreticalCycle study;
    // The catalogue mode writes 21 records, 69 lines, against 54 for the second write, so a tail
    // left from the longer file would show in the comparison.
    setOption(study, "TheoCycCompDeff", 3);
    study.WriteKestrelInput();
    EXPECT_NE(read().find("'Power Input'"), std::string::npos);
    setOption(study, "TheoCycCompDeff", 0);
    study.WriteKestrelInput();
    EXPECT_EQ(read(), fileText("1", "0", defaultRecords()));
    EXPECT_EQ(entries(), std::vector<std::string>{"Cuatro_elementos.txt"});
}

TEST_F(KestrelInputFile, CaseListsOfAnotherLengthAreRefusedBeforeWriting) {
    platform::writeFileAtomically("Cuatro_elementos.txt", "earlier run");
    CTheoreticalCycle study;
    setOption(study, "TheoCycParametrics", 1);
    study.SetCaseCount(3);
    // Two values for three cases. The length check runs while the records are collected, before
    // the file is touched, so the earlier content must survive.
    vary(study.FindRealVariable("TheoCycEvapTemp"), {263.15, 268.15});
    expectRefused(study, "You have to introduce values for all cases of selected variables.");
    EXPECT_EQ(read(), "earlier run");

    // Off, the current values are written whatever the lists hold.
    setOption(study, "TheoCycParametrics", 0);
    // With the option off no record counts as per case, so the length check passes over the
    // two-value list.
    EXPECT_NO_THROW(study.WriteKestrelInput());
}

TEST_F(KestrelInputFile, FolderThatIsGoneGivesTheFileMessage) {
    const CTheoreticalCycle study;
    // This removes the current folder itself, which works only while it is empty. The current path
    // can then no longer be determined, and the message falls back to the bare file name.
    fs::remove(m_dir);
    // No folder left to name: the file as written.
    expectRefused(study, std::string(kCannotWrite) + "\nCuatro_elementos.txt: " + std::strerror(ENOENT));
}

TEST_F(KestrelInputFile, FailedWriteLeavesNoPartialFile) {
    platform::writeFileAtomically("Cuatro_elementos.txt", "earlier run");
    const CTheoreticalCycle study;
    // A file-size limit makes the write fail part-way, as a full disk would.
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Exceeding the limit raises SIGXFSZ, whose default action ends the process; ignored, the
    // write returns EFBIG instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    // Only the soft limit is lowered, so the old value can be set again without privileges. The
    // input file is well over 100 bytes.
    limited.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    expectRefused(study, std::string(kCannotWrite) + "\n" + (m_dir / "Cuatro_elementos.txt").string() + ": " +
                             std::strerror(EFBIG));
    // Limit and signal handler apply to the whole process, so both are put back before the checks
    // below and the tests that follow.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(read(), "earlier run");
    EXPECT_EQ(entries(), std::vector<std::string>{"Cuatro_elementos.txt"});
}

}  // namespace
}  // namespace studies
