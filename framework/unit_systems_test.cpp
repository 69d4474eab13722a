#include "framework/unit_systems.h"

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "framework/calyx_exception.h"
#include "framework/tools/unit_systems_table.h"
#include "framework/unit_systems_fixture.h"
#include "testing/temp_folder.h"

namespace framework {
namespace {

using testing::kLength;
using testing::kNone;
using testing::kScaled;
using testing::kTemperature;

std::string Scramble(const std::string& plain, unsigned char shift) { return ScrambleUnitText(plain, shift); }
std::string Num(const std::string& plain) { return Scramble(plain, kUnitNumberShift); }
std::string Txt(const std::string& plain) { return Scramble(plain, kUnitTextShift); }

// A one-system, one-kind file with the given plain fields.
std::string OneKindFile(const std::string& counts, const std::string& magnitude, const std::string& label,
                        const std::string& decimals, const std::string& factor, const std::string& offset) {
    return counts + "\n" + Txt("Sys") + "\n" + Txt(magnitude) + "\n" + Txt(label) + "\n" + Num(decimals) + "\n" +
           Num(factor) + "\n" + Num(offset) + "\n";
}

TEST(UnitSystemsTest, ConvertsWithFactorAndOffset) {
    CUnitSystems units = testing::MakeTestUnits(0);
    ASSERT_EQ(units.GetSystemCount(), 2);
    ASSERT_EQ(units.GetKindCount(), 4);
    EXPECT_EQ(units.GetSystemNames()[0], "Metric");

    EXPECT_DOUBLE_EQ(units.ToDisplay(273.15, kTemperature), 0.0);
    EXPECT_DOUBLE_EQ(units.FromDisplay(0.0, kTemperature), 273.15);
    EXPECT_DOUBLE_EQ(units.ToDisplay(0.0254, kLength), 25.4);
    EXPECT_EQ(units.GetDecimals(kTemperature), 2);
    EXPECT_EQ(units.GetUnitName(kTemperature),
              "\xB0"
              "C");
    EXPECT_EQ(units.GetUnitName(kNone), "") << "the label \"none\" means no unit";
    EXPECT_EQ(units.TextToDisplay("R134a", kTemperature), "R134a");

    units.SetCurrentSystem(1);
    EXPECT_EQ(units.GetCurrentSystem(), 1);
    EXPECT_NEAR(units.ToDisplay(373.15, kTemperature), 212.0, 1e-12);
    EXPECT_EQ(units.GetDecimals(kTemperature), 1);
    EXPECT_EQ(units.GetUnitName(kLength), "in");

    units.SetCurrentSystem(2);
    EXPECT_EQ(units.GetCurrentSystem(), 1) << "an index beyond the systems is ignored";
    units.SetCurrentSystem(-1);
    EXPECT_EQ(units.GetCurrentSystem(), 1);
}

TEST(UnitSystemsTest, IntegerConversionsTruncateTowardZero) {
    CUnitSystems units = testing::MakeTestUnits(0);
    struct Row {
        int in;
        int toDisplay;    // in * 1.8
        int fromDisplay;  // in / 1.8
    };
    const Row rows[] = {{3, 5, 1}, {-3, -5, -1}, {0, 0, 0}, {10, 18, 5}, {-10, -18, -5}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.in);
        EXPECT_EQ(units.IntToDisplay(row.in, kScaled), row.toDisplay);
        EXPECT_EQ(units.IntFromDisplay(row.in, kScaled), row.fromDisplay);
    }
    EXPECT_EQ(units.IntToDisplay(2000000000, kScaled), 2147483647) << "clamped, not undefined";
}

TEST(UnitSystemsTest, KindsOutsideTheFileConvertAsIdentity) {
    CUnitSystems empty;
    EXPECT_EQ(empty.GetSystemCount(), 0);
    EXPECT_DOUBLE_EQ(empty.ToDisplay(5.5, 1), 5.5);
    EXPECT_EQ(empty.GetUnitName(1), "");
    CUnitSystems units = testing::MakeTestUnits();
    EXPECT_DOUBLE_EQ(units.FromDisplay(7.0, 99), 7.0);
    EXPECT_EQ(units.GetDecimals(-1), 0);
}

TEST(UnitSystemsTest, LabelsAreKeptExactlyUpToEighteenBytes) {
    struct Row {
        std::string label;
        bool readable;
        std::string unitName;
    };
    const Row rows[] = {
        {"none", true, ""},
        {"None", true, "None"},
        {"NONE", true, "NONE"},
        {"kJ/(kg K)", true, "kJ/(kg K)"},
        {"%s%n%d", true, "%s%n%d"},
        {std::string(18, 'a'), true, std::string(18, 'a')},
        {std::string(19, 'a'), false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        CUnitSystems units;
        ASSERT_EQ(units.Parse(OneKindFile("1 1", "Mag", row.label, "2", "1", "0")), row.readable);
        if (row.readable) {
            EXPECT_EQ(units.GetUnitName(0), row.unitName);
        }
    }
}

TEST(UnitSystemsTest, DamagedFilesAreRefusedAndChangeNothing) {
    struct Row {
        const char* what;
        std::string file;
    };
    const std::string longMagnitude(30, 'm');
    const Row rows[] = {
        {"empty", ""},
        {"no systems", OneKindFile("0 1", "Mag", "K", "2", "1", "0")},
        {"negative kinds", OneKindFile("1 -1", "Mag", "K", "2", "1", "0")},
        {"count not a number", OneKindFile("x 1", "Mag", "K", "2", "1", "0")},
        {"count with letters", OneKindFile("1 1a", "Mag", "K", "2", "1", "0")},
        {"more kinds than the file holds", OneKindFile("1 2", "Mag", "K", "2", "1", "0")},
        {"huge count", OneKindFile("1 2000000000", "Mag", "K", "2", "1", "0")},
        {"magnitude of 30 bytes", OneKindFile("1 1", longMagnitude, "K", "2", "1", "0")},
        {"decimals not a number", OneKindFile("1 1", "Mag", "K", "two", "1", "0")},
        {"negative decimals", OneKindFile("1 1", "Mag", "K", "-1", "1", "0")},
        {"too many decimals", OneKindFile("1 1", "Mag", "K", "21", "1", "0")},
        {"factor not a number", OneKindFile("1 1", "Mag", "K", "2", "1.8x", "0")},
        {"zero factor", OneKindFile("1 1", "Mag", "K", "2", "0", "0")},
        {"infinite factor", OneKindFile("1 1", "Mag", "K", "2", "1e999", "0")},
        {"offset not a number", OneKindFile("1 1", "Mag", "K", "2", "1", "nan")},
        {"token of 104 bytes", OneKindFile("1 1", "Mag", "K", "2", "1" + std::string(103, '0'), "0")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CUnitSystems units = testing::MakeTestUnits(1);
        EXPECT_FALSE(units.Parse(row.file));
        EXPECT_EQ(units.GetSystemCount(), 2);
        EXPECT_EQ(units.GetCurrentSystem(), 1);
        EXPECT_EQ(units.GetUnitName(kLength), "in");
    }
}

TEST(UnitSystemsTest, EveryCutOfAFileBeforeItsLastNumberIsRefused) {
    const std::string file = testing::TestUnitSystemsFile();
    std::size_t lastToken = file.find_last_of('\n', file.size() - 2) + 1;
    for (std::size_t cut = 0; cut < lastToken; ++cut) {
        SCOPED_TRACE(cut);
        CUnitSystems units;
        EXPECT_FALSE(units.Parse(file.substr(0, cut)));
    }
    CUnitSystems units;
    EXPECT_TRUE(units.Parse(file));
}

TEST(UnitSystemsTest, FileWithCarriageReturnsReads) {
    std::string file = testing::TestUnitSystemsFile();
    std::string crlf;
    for (char c : file) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    CUnitSystems units;
    ASSERT_TRUE(units.Parse(crlf));
    EXPECT_EQ(units.GetUnitName(kLength), "mm");
}

class UnitSystemsFileTest : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& contents) {
        std::filesystem::path path = m_dir / name;
        std::ofstream(path, std::ios::binary) << contents;
        return path.string();
    }
    calyx::testing::TempFolder m_temp{"units"};
    const std::filesystem::path m_dir = m_temp.path();
};

TEST_F(UnitSystemsFileTest, LoadFailuresThrowTheStartUpError) {
    const std::string damaged = Write("damaged.bin", OneKindFile("1 1", "Mag", "K", "2", "0", "0"));
    const std::string missing = (m_dir / "missing.bin").string();
    const struct {
        std::string path;
        std::string why;
    } rows[] = {
        {damaged, "its content is not unit systems in their format"},
        {missing, std::generic_category().message(ENOENT)},
    };
    for (const auto& [path, why] : rows) {
        SCOPED_TRACE(path);
        CUnitSystems units = testing::MakeTestUnits(1);
        EXPECT_EQ(units.ReadFile(path), -1);
        try {
            units.Load(path);
            ADD_FAILURE() << "no exception";
        } catch (const CCalyxUtf8Exception& e) {
            EXPECT_EQ(e.GetMessage(), "An error ocucurred while loading the Units System.\n" + path + ": " + why);
            EXPECT_EQ(e.GetCode(), 2);
        }
        EXPECT_EQ(units.GetUnitName(kLength), "in") << "a failed load keeps what was loaded";
    }
    EXPECT_EQ(CUnitSystems().ReadFile(Write("good.bin", testing::TestUnitSystemsFile())), 0);
}

// The file shipped in the data folder, written by the build from
// data/unit_systems.txt. Expected values are the exact definitions of the
// units (1 lb = 0.45359237 kg, 1 in = 0.0254 m, g = 9.80665 m/s2,
// 1 Btu/lb = 2326 J/kg).
TEST(ShippedUnitSystemsTest, ConvertsBothWays) {
    CUnitSystems units;
    units.Load(CALYX_DATA_DIR "/bin/conf/UnitSystem.bin");
    ASSERT_EQ(units.GetSystemCount(), 2);
    EXPECT_EQ(units.GetSystemNames()[0], "International");
    EXPECT_EQ(units.GetSystemNames()[1], "Imperial");
    EXPECT_GE(units.GetKindCount(), 62);

    const double psi = 0.45359237 * 9.80665 / (0.0254 * 0.0254);  // Pa
    struct Row {
        const char* what;
        int system;
        int kind;
        double si;
        double shown;
        const char* unit;
    };
    const Row rows[] = {
        {"0 C", 0, 1, 273.15, 0.0,
         "\xB0"
         "C"},
        {"100 C", 0, 1, 373.15, 100.0,
         "\xB0"
         "C"},
        {"32 F", 1, 1, 273.15, 32.0,
         "\xB0"
         "F"},
        {"212 F", 1, 1, 373.15, 212.0,
         "\xB0"
         "F"},
        {"-40 F", 1, 1, 233.15, -40.0,
         "\xB0"
         "F"},
        {"10 K difference", 1, 2, 10.0, 18.0,
         "\xB0"
         "F"},
        {"kPa", 0, 3, 101325.0, 101.325, "kPa"},
        {"psi", 1, 3, psi, 1.0, "psi"},
        {"psi difference", 1, 42, 10.0 * psi, 10.0, "psi"},
        {"kJ/kg", 0, 7, 2326.0, 2.326, "kJ/kg"},
        {"Btu/lb", 1, 7, 2326.0, 1.0, "Btu/lb"},
        {"kg/s", 0, 33, 0.5, 0.5, "kg/s"},
        {"lb/h", 1, 33, 0.45359237 / 3600.0, 1.0, "lb/h"},
        {"mm", 0, 20, 0.0254, 25.4, "mm"},
        {"in", 1, 20, 0.0254, 1.0, "in"},
        {"none", 0, 0, 7.0, 7.0, ""},
        // Fractions (efficiencies, heat losses) in per cent, one decimal.
        {"per cent", 0, 16, 0.9, 90.0, "%"},
        {"per cent, Imperial", 1, 16, 0.05, 5.0, "%"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        units.SetCurrentSystem(row.system);
        EXPECT_NEAR(units.ToDisplay(row.si, row.kind), row.shown, 1e-12 * std::max(1.0, std::fabs(row.shown)));
        EXPECT_NEAR(units.FromDisplay(row.shown, row.kind), row.si, 1e-12 * std::max(1.0, std::fabs(row.si)));
        EXPECT_EQ(units.GetUnitName(row.kind), row.unit);
    }
    units.SetCurrentSystem(1);
    EXPECT_EQ(units.GetEntry(1, 33)->factor, 3600 / 0.45359237) << "the exact factor, not a rounded one";
    EXPECT_EQ(units.GetDecimals(16), 1);
}

TEST(ShippedUnitSystemsTest, MatchesItsReadableTableExactly) {
    std::ifstream in(CALYX_SOURCE_DIR "/data/unit_systems.txt", std::ios::binary);
    ASSERT_TRUE(in);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    tools::UnitSystemsTable table = tools::ParseUnitSystemsTable(text);

    CUnitSystems units;
    units.Load(CALYX_DATA_DIR "/bin/conf/UnitSystem.bin");
    ASSERT_EQ(units.GetKindCount(), static_cast<int>(table.kinds.size()));
    ASSERT_EQ(units.GetSystemNames(), table.systemNames);
    for (std::size_t k = 0; k < table.kinds.size(); ++k) {
        for (std::size_t s = 0; s < table.systemNames.size(); ++s) {
            SCOPED_TRACE("kind " + std::to_string(k) + " system " + std::to_string(s));
            const UnitEntry& expected = table.kinds[k][s];
            const UnitEntry* entry = units.GetEntry(static_cast<int>(s), static_cast<int>(k));
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->name, expected.name);
            EXPECT_EQ(entry->unit, expected.unit);
            EXPECT_EQ(entry->decimals, expected.decimals);
            EXPECT_EQ(entry->factor, expected.factor);
            EXPECT_EQ(entry->offset, expected.offset);
        }
    }
}

TEST(ShippedUnitSystemsTest, GlobalLoadsFromTheWorkingDirectory) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(CALYX_DATA_DIR "/bin");
    theUnitSystems.Load();
    std::filesystem::current_path(previous);
    EXPECT_EQ(theUnitSystems.GetSystemCount(), 2);
}

TEST(UnitSystemsTableTest, WriterRefusesWhatTheFormatCannotHold) {
    struct Row {
        const char* what;
        std::string table;
    };
    const Row rows[] = {
        {"label of 19 bytes", "systems | A\n0 | M | 1234567890123456789; 0; 1; 0\n"},
        {"kinds out of order", "systems | A\n1 | M | K; 0; 1; 0\n"},
        {"zero factor", "systems | A\n0 | M | K; 0; 1/0.5*0; 0\n"},
        {"character outside Latin-1", "systems | A\n0 | M | \xE2\x82\xAC; 0; 1; 0\n"},
        {"missing block", "systems | A | B\n0 | M | K; 0; 1; 0\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_THROW(tools::WriteUnitSystemsFile(tools::ParseUnitSystemsTable(row.table)), tools::TableError);
    }
    EXPECT_DOUBLE_EQ(tools::EvaluateFactor("3600/0.45359237"), 3600 / 0.45359237);
}

}  // namespace
}  // namespace framework
