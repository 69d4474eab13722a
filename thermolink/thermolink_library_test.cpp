// libthermolink.so as the desktop program uses it: loaded by absolute path
// with dlopen, exports resolved by name, called in a fresh working folder
// that holds the staged fluid folder, "RESPROPS.BIN" read back.
//
// Reference values: data/refdata (CoolProp 8.0.1dev HEOS with the
// same published equations of state; see its README), files named at each
// use. The tables store SI values; the reference files give kPa, kJ/kg, uPa s
// and mW/(m K), converted here.
#include <dlfcn.h>
#include <stdlib.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

#include "fluidcore/fluidcore.h"
#include "framework/result_variable.h"
#include "framework/results_set.h"
#include "platform/atomic_file.h"
#include "platform/c_numbers.h"
#include "platform/path_case.h"
#include "platform/testing/file_bytes.h"
#include "platform/vector_state_probe.h"
#include "testing/temp_folder.h"
#include "thermolink/results_file_test_reader.h"
#include "thermolink/thermolink.h"

namespace thermolink {
namespace {

namespace fs = std::filesystem;
using testing::Column;
using testing::ResultsFile;
using testing::ResultsFileTestReader;

// The argument lists the desktop program and other hosts declare for the
// exports they look up by name; the tests below call through the header's
// declarations, so a drift there would otherwise go unnoticed.
static_assert(std::is_same_v<decltype(&::info_intdll), void (*)(int, double*, double*, double*, double*, double*,
                                                                double*, double*, double*, double*, double*)>);
// Comparing the whole function pointer type catches a changed parameter type, count or return type
// at compile time. Two neighbouring parameters of the same type that change places are not caught
// here; only the value tests below can show that.
static_assert(std::is_same_v<decltype(&::leeinfo_intdll), void (*)(const char*, int*, int*, char*)>);
static_assert(std::is_same_v<decltype(&::setupint), void (*)(const char*, int*, int*, char*)>);
static_assert(std::is_same_v<decltype(&::saturacion), void (*)(double, int, double*, int*, char*)>);
static_assert(std::is_same_v<decltype(&::etiqsat), void (*)(int, char*, char*, int*)>);
static_assert(
    std::is_same_v<decltype(&::sobrecalentado), void (*)(double, double, int, int, double*, int*, char*)>);
static_assert(std::is_same_v<decltype(&::etiqvap), void (*)(char*, char*, int*)>);
static_assert(std::is_same_v<decltype(&::saturado), void (*)(int, double, double, double, int*, char*)>);
static_assert(std::is_same_v<decltype(&::monofasicopt), void (*)(double, double, double, double, int*, char*)>);
// The argument lists above fix types but not widths, and a host in another language passes plain
// 4-byte integers and 8-byte reals.
static_assert(sizeof(int) == 4 && sizeof(double) == 8);

// What the point exports subtract from kelvin. At 273.15 K the first value is therefore about
// 6.1e-6 degC and not 0, which a check to 1e-9 would notice if 273.15 were used here.
constexpr double kOffset = 273.1499938964844;
// Read after the fixture has changed the working folder, so the build must supply an absolute
// path.
const fs::path kRefData = fs::path(CALYX_REFDATA_DIR);

// Relative tolerances against the reference tables. The equations of state
// are the same, so thermodynamic values agree to the reference's printed 12
// digits less the engine's iteration tolerances; transport values come from
// correlations evaluated at the engine's densities.
constexpr double kThermoTolerance = 1e-8;
// Kept apart from the thermodynamic tolerance, although equal now, so that a transport correlation
// can be given more room without loosening the other checks.
constexpr double kTransportTolerance = 1e-8;

// A reference CSV: columns by name, blank cells as NaN, numbers read in the
// C locale whatever the process locale is.
class CsvTable {
public:
    // The first line gives the column names and empty lines are dropped. Cells are split at each
    // comma without regard to quotes, and line ends must be a bare line feed: a carriage return
    // would stay in the last cell and alter the last column's name.
    explicit CsvTable(const fs::path& path) : m_path(path.string()) {
        std::ifstream in(path);
        // The test framework reports an exception thrown in a test body as a failure of that test,
        // so a missing reference file cannot pass as a table with no rows.
        if (!in)
            throw std::runtime_error("cannot open " + m_path);
        std::string line;
        std::getline(in, line);
        m_names = split(line);
        while (std::getline(in, line)) {
            if (!line.empty())
                m_rows.push_back(split(line));
        }
    }
    std::size_t rows() const { return m_rows.size(); }
    // Throws for an unknown column, for a row too short to have the cell and for text that is not
    // wholly a number, so damaged reference data ends the test.
    double number(std::size_t row, const std::string& name) const {
        const std::string& cell = m_rows.at(row).at(index(name));
        // NaN survives the unit factors the callers apply, so expectRelative can still recognise a
        // blank cell after scaling and leave the comparison out. In rowOf a NaN cell matches no
        // value.
        if (cell.empty())
            return std::nan("");
        const std::optional<double> value = platform::parseDoubleStrict(cell);
        if (!value)
            throw std::runtime_error(m_path + ": '" + cell + "' is not a number");
        return *value;
    }
    std::string text(std::size_t row, const std::string& name) const { return m_rows.at(row).at(index(name)); }
    const std::string& path() const { return m_path; }

private:
    static std::vector<std::string> split(const std::string& line) {
        std::vector<std::string> cells;
        std::stringstream ss(line);
        std::string cell;
        while (std::getline(ss, cell, ','))
            cells.push_back(cell);
        // getline yields nothing after a final comma: "a,b," gives only "a" and "b". Adding the
        // blank third cell keeps the row as long as the header, so that at() does not throw for an
        // empty last column.
        if (!line.empty() && line.back() == ',')
            cells.emplace_back();
        return cells;
    }
    // A linear search by exact name; the first of two equal names would win. Throwing here makes a
    // misspelt column in the check tables below show up by name.
    std::size_t index(const std::string& name) const {
        for (std::size_t i = 0; i < m_names.size(); ++i) {
            if (m_names[i] == name)
                return i;
        }
        throw std::runtime_error(m_path + " has no column " + name);
    }
    std::string m_path;
    std::vector<std::string> m_names;
    std::vector<std::vector<std::string>> m_rows;
};

// A text argument as the desktop program passes it: the name blank-padded to
// 80, a zero byte, blanks to 255.
std::string nameField(const std::string& name) {
    // For "R134a" this gives 5 characters, 75 blanks, the zero byte at index 80 and 174 more
    // blanks, 255 in all. The same buffer later receives the message, so it needs the full length
    // from the start. A name over 80 characters is cut.
    std::string field = name;
    field.resize(80, ' ');
    field.push_back('\0');
    field.resize(255, ' ');
    return field;
}

// The form of a text the library composes itself: the text, one zero byte, then blanks to 255.
// Tests compare the whole field with it, so a leftover byte behind the message fails too. Its
// first 40 characters serve as an expected label.
std::string messageField(const std::string& message) {
    std::string field = message;
    field.push_back('\0');
    field.resize(255, ' ');
    return field;
}

// Exactly 80 characters with no zero byte among them, so an export that looked for a terminator
// instead of counting would read past the name. A longer path is cut.
std::string pathField(const std::string& path) {
    std::string field = path;
    field.resize(80, ' ');
    return field;
}

// The permitted difference scales with the expected value: 200 at a tolerance of 1e-8 allows 2e-6.
// An expected 0 allows no difference at all, and an actual NaN fails because no comparison with it
// holds.
void expectRelative(double actual, double expected, double tolerance, const std::string& what) {
    if (std::isnan(expected))
        return;  // blank in the reference
    EXPECT_NEAR(actual, expected, tolerance * std::abs(expected)) << what;
}

// The reference row whose `name` column holds `value` (within 1e-6), and
// whose `otherName` column holds `otherValue` when given.
std::size_t rowOf(const CsvTable& ref, const std::string& name, double value, const std::string& otherName = {},
                  double otherValue = 0) {
    // The first match wins. The window of 1e-6 absorbs the rounding of a temperature reached by
    // adding steps, while the second column is compared exactly: callers pass the literal as the
    // file prints it, such as 103.3, and both parse to the same double.
    for (std::size_t row = 0; row < ref.rows(); ++row) {
        if (std::abs(ref.number(row, name) - value) < 1e-6 &&
            (otherName.empty() || ref.number(row, otherName) == otherValue)) {
            return row;
        }
    }
    throw std::runtime_error(ref.path() + " has no row with " + name + " = " + std::to_string(value));
}

// Removes one trailing zero byte at most, so a text that ends in two still differs from the strict
// reader's.
std::string withoutZero(std::string text) {
    if (!text.empty() && text.back() == '\0')
        text.pop_back();
    return text;
}

// The file as the desktop program reads it, in the shape of the strict
// reader's result: each node's implicit table, one case per value.
ResultsFile readThroughFramework(const std::string& path) {
    // The strict reader and this one must end in equal structures, so names lose their zero byte,
    // the plot flag becomes 0 or 1 and the cases are strung together in table order.
    framework::CResultsSet set;
    set.ReadTemporaryFile(path);
    ResultsFile file;
    file.title = withoutZero(set.GetTitle());
    for (const auto& node : set.GetNodes()) {
        testing::Node converted;
        converted.name = withoutZero(node->GetName());
        // Only the first table of a node is taken; at(0) throws if a node has none.
        for (const framework::ResultColumn& c : node->GetTables().at(0)->GetColumns()) {
            Column column;
            column.name = withoutZero(c.variable->GetName());
            column.description = withoutZero(c.variable->GetDescription());
            column.type = c.variable->GetValueKind();
            column.unitKind = c.variable->GetUnitKind();
            column.plotFlag = c.variable->IsPlottable() ? 1 : 0;
            // The values are reachable only through the concrete variable class, hence the casts.
            // A variable of neither class leaves both lists empty, which the comparison in
            // readResults then shows as a difference if the strict reader found values.
            if (const auto* reals = dynamic_cast<const framework::CRealResultVariable*>(c.variable.get())) {
                for (const auto& values : reals->GetCases())
                    column.reals.insert(column.reals.end(), values.begin(), values.end());
            } else if (const auto* texts =
                           dynamic_cast<const framework::CStringResultVariable*>(c.variable.get())) {
                for (const auto& values : texts->GetCases()) {
                    for (const std::string& text : values)
                        column.texts.push_back(withoutZero(text));
                }
            }
            converted.columns.push_back(std::move(column));
        }
        file.nodes.push_back(std::move(converted));
    }
    return file;
}

// Searches the first node only and throws for an unknown name. The result refers into `file`, so a
// reference kept beyond the statement needs a named file; calling it on a temporary works only
// while the same expression uses it.
const Column& column(const ResultsFile& file, const std::string& name) {
    for (const Column& c : file.nodes.at(0).columns) {
        if (c.name == name)
            return c;
    }
    throw std::runtime_error("no column " + name);
}

// The library loaded in a fresh working folder, which holds the staged fluid
// folder when the build has one.
class LoadedLibraryTest : public ::testing::Test {
protected:
    // The tests that need no property data still run when this folder is absent;
    // ThermolinkLibraryTest makes it a requirement.
    static fs::path stagedFluids() { return fs::path(CALYX_DATA_DIR) / "bin" / "Fluids_int"; }

    void SetUp() override {
        // A link rather than a copy, so each test gets its own folder without duplicating the
        // fluid files. Without staged files no link is made, and the folder starts empty.
        if (fs::exists(stagedFluids())) {
            fs::create_directory_symlink(stagedFluids(), m_dir / "Fluids_int");
        }
        // The library looks for the fluid folder and writes its results file relative to the
        // current folder, so this must come before any export is called.
        m_temp.Enter();

        // RTLD_NOW makes a missing dependency or symbol fail here, with a reason, and not in the
        // middle of a test. RTLD_LOCAL keeps the library's symbols out of the global scope, so
        // they are reached through the handle alone.
        m_handle = dlopen(THERMOLINK_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_handle, nullptr) << dlerror();
        // A fatal failure inside resolve leaves only resolve, so the remaining names are still
        // tried and reported. The framework then skips the test body, and no null pointer gets
        // called.
        resolve(info_intdll_, "info_intdll");
        resolve(leeinfo_intdll_, "leeinfo_intdll");
        resolve(setupint_, "setupint");
        resolve(saturacion_, "saturacion");
        resolve(etiqsat_, "etiqsat");
        resolve(sobrecalentado_, "sobrecalentado");
        resolve(etiqvap_, "etiqvap");
        resolve(saturado_, "saturado");
        resolve(monofasicopt_, "monofasicopt");
    }

    void TearDown() override {
        // TearDown also runs after a SetUp that failed, when the handle may still be null. The
        // library is closed here, before the members and with them the temporary folder are
        // destroyed; the resolved pointers must not be used after this.
        if (m_handle != nullptr)
            dlclose(m_handle);
    }

    // F is deduced from the member, whose type comes from the header's declaration, so the cast
    // cannot drift from the signature the static assertions check.
    template <typename F>
    void resolve(F*& function, const char* name) {
        function = reinterpret_cast<F*>(dlsym(m_handle, name));
        ASSERT_NE(function, nullptr) << name << ": " << dlerror();
    }

    // A routine of the fluid library, found through the loaded library's
    // dependencies.
    template <typename F>
    F* engineRoutine(const char* name) {
        // dlsym on a handle also searches the libraries it depends on. The routine found is thus
        // in the copy that the exports use, and it works on the fluid they made current. EXPECT is
        // used because ASSERT cannot stand in a function that returns a value.
        auto* function = reinterpret_cast<F*>(dlsym(m_handle, name));
        EXPECT_NE(function, nullptr) << name;
        return function;
    }

    // Wraps the export for a host-style call: the one field carries the fluid name in and the
    // message out. Pass `text` to see what the field holds afterwards.
    int saturado(int kind, double from, double to, double step, const std::string& fluid,
                 std::string* text = nullptr) {
        std::string field = nameField(fluid);
        // A start value that is neither 0 nor one of the codes the tests expect, so an export that
        // returns without writing the code cannot look like a success.
        int code = -99;
        saturado_(kind, from, to, step, &code, field.data());
        if (text != nullptr)
            *text = field;
        return code;
    }

    int monofasicopt(double p, double from, double to, double step, const std::string& fluid,
                     std::string* text = nullptr) {
        // Same shared field and start code as in saturado; the pressure is in Pa and the
        // temperatures in K.
        std::string field = nameField(fluid);
        int code = -99;
        monofasicopt_(p, from, to, step, &code, field.data());
        if (text != nullptr)
            *text = field;
        return code;
    }

    // The results file as the desktop program opens it: "RESPROPS.BIN".
    std::optional<std::string> resultsBytes() const {
        // An empty result means that no spelling of the name exists. Since optionals compare by
        // content, a test can hold the bytes from before a call and check afterwards that the file
        // is unchanged.
        const auto path = platform::resolvePathIgnoringCase(".", "RESPROPS.BIN");
        if (!path)
            return std::nullopt;
        return platform::testing::fileBytes(*path);
    }

    // Read by the strict layout reader of this folder and, where the build has
    // it, also by the desktop program's reader, which must see the same.
    ResultsFile readResults() const {
        // A missing file throws, while a disagreement between the two readers is recorded as a
        // failure and the strict reader's table is still returned, so the test's own checks add
        // their detail.
        const auto bytes = resultsBytes();
        if (!bytes)
            throw std::runtime_error("no RESPROPS.BIN");
        ResultsFile file = ResultsFileTestReader::Read(*bytes);
        EXPECT_TRUE(readThroughFramework("RESPROPS.BIN") == file)
            << "the program's results reader sees another table";
        return file;
    }

    // Must stay declared before m_dir, which is initialised from it; members are built in order of
    // declaration.
    calyx::testing::TempFolder m_temp{"thermolink"};
    const fs::path m_dir = m_temp.path();
    void* m_handle = nullptr;
    // Taking the types from the header means a changed declaration reaches each call in the tests
    // at compile time.
    decltype(&::info_intdll) info_intdll_ = nullptr;
    decltype(&::leeinfo_intdll) leeinfo_intdll_ = nullptr;
    decltype(&::setupint) setupint_ = nullptr;
    decltype(&::saturacion) saturacion_ = nullptr;
    decltype(&::etiqsat) etiqsat_ = nullptr;
    decltype(&::sobrecalentado) sobrecalentado_ = nullptr;
    decltype(&::etiqvap) etiqvap_ = nullptr;
    decltype(&::saturado) saturado_ = nullptr;
    decltype(&::monofasicopt) monofasicopt_ = nullptr;
};

// The same with the fluid files of the engine, which the property checks need.
class ThermolinkLibraryTest : public LoadedLibraryTest {
protected:
    void SetUp() override {
        // Missing fluid files are a failure and not a skip, so a build without them cannot appear
        // to have passed the property checks. FAIL returns before the base SetUp, so nothing is
        // loaded and TearDown finds a null handle.
        if (!platform::resolvePathIgnoringCase(stagedFluids(), "R134a.idx")) {
            FAIL() << "no staged fluid file " << (stagedFluids() / "R134a.idx")
                   << ": the engine's fluid files are not built";
        }
        LoadedLibraryTest::SetUp();
    }
};

// One table column against one reference column. The reference number is multiplied by `factor`
// before comparing, so 200 kJ/kg with factor 1000 is expected as 200000 J/kg in the table.
struct SaturationCheck {
    const char* column;     // table column
    const char* reference;  // reference column
    double factor;          // reference unit to SI
    double tolerance;
};

// The column names must match the file letter for letter, because column() throws for an unknown
// one. Temperatures and pressures are left to the tests, since they change places between the two
// kinds of series, and the latent heat is derived in expectSaturationRow.
const SaturationCheck kSaturationChecks[] = {
    {"Liquid density", "rhoL_kg_m3", 1, kThermoTolerance},
    {"Vapor density", "rhoV_kg_m3", 1, kThermoTolerance},
    {"Liquid enthalpy", "hL_kJ_kg", 1000, kThermoTolerance},
    {"Vapor enthalpy", "hV_kJ_kg", 1000, kThermoTolerance},
    {"Liquid entropy", "sL_kJ_kgK", 1000, kThermoTolerance},
    {"Vapor entropy", "sV_kJ_kgK", 1000, kThermoTolerance},
    {"Liquid Cv", "cvL_kJ_kgK", 1000, kThermoTolerance},
    {"Vapor Cv", "cvV_kJ_kgK", 1000, kThermoTolerance},
    {"Liquid Cp", "cpL_kJ_kgK", 1000, kThermoTolerance},
    {"Vapor Cp", "cpV_kJ_kgK", 1000, kThermoTolerance},
    {"Liquid sound speed", "wL_m_s", 1, kThermoTolerance},
    {"Vapor sound speed", "wV_m_s", 1, kThermoTolerance},
    {"Liquid viscosity", "etaL_uPa_s", 1e-6, kTransportTolerance},
    {"Vapor viscosity", "etaV_uPa_s", 1e-6, kTransportTolerance},
    {"Liquid thermal cond.", "lambdaL_mW_mK", 1e-3, kTransportTolerance},
    {"Vapor thermal cond.", "lambdaV_mW_mK", 1e-3, kTransportTolerance},
};

// `point` counts in the results table and `row` in the reference; the two differ whenever the
// reference holds states that are not on the series. The trace names the reference row in each
// failure below it.
void expectSaturationRow(const ResultsFile& file, std::size_t point, const CsvTable& ref, std::size_t row) {
    SCOPED_TRACE(ref.path() + " row T = " + ref.text(row, "T_K"));
    for (const SaturationCheck& check : kSaturationChecks) {
        expectRelative(column(file, check.column).reals.at(point), ref.number(row, check.reference) * check.factor,
                       check.tolerance, check.column);
    }
    // Formed from the two reference enthalpies before scaling. If either cell is blank the
    // difference is NaN and the check is left out.
    const double latent = ref.number(row, "hV_kJ_kg") - ref.number(row, "hL_kJ_kg");
    expectRelative(column(file, "Latent Heat").reals.at(point), latent * 1000, kThermoTolerance, "Latent Heat");
}

TEST_F(ThermolinkLibraryTest, SaturationTableLayoutForTemperatureSeries) {
    // The range is exchanged first: 250, 260, ..., 300 K.
    ASSERT_EQ(saturado(1, 300, 250, 10, "R134a"), 0);
    const ResultsFile file = readResults();
    EXPECT_EQ(file.title, "XXXXX");
    ASSERT_EQ(file.nodes.size(), 1u);
    EXPECT_EQ(file.nodes[0].name, "Results");

    struct Expected {
        const char* name;
        int type, unitKind, plotFlag;
    };
    // The order is part of the file's layout, so columns are compared by position and not looked
    // up. Type 2 goes with the text column and 0 with the numeric ones; only the text column has
    // no unit kind and is not plottable.
    const Expected expected[] = {
        {"Refrigerant", 2, 0, 0},
        {"Temperature", 0, 1, 1},
        {"Bubble Pressure", 0, 3, 1},
        {"Dew Pressure", 0, 3, 1},
        {"Liquid density", 0, 11, 1},
        {"Vapor density", 0, 11, 1},
        {"Liquid enthalpy", 0, 7, 1},
        {"Vapor enthalpy", 0, 7, 1},
        {"Latent Heat", 0, 7, 1},
        {"Liquid entropy", 0, 8, 1},
        {"Vapor entropy", 0, 8, 1},
        {"Liquid Cv", 0, 8, 1},
        {"Vapor Cv", 0, 8, 1},
        {"Liquid Cp", 0, 8, 1},
        {"Vapor Cp", 0, 8, 1},
        {"Liquid sound speed", 0, 9, 1},
        {"Vapor sound speed", 0, 9, 1},
        {"Liquid viscosity", 0, 12, 1},
        {"Vapor viscosity", 0, 12, 1},
        {"Liquid thermal cond.", 0, 10, 1},
        {"Vapor thermal cond.", 0, 10, 1},
    };
    const auto& columns = file.nodes[0].columns;
    // Must stop the test on a mismatch, since the loop indexes `expected` by the file's column
    // count.
    ASSERT_EQ(columns.size(), std::size(expected));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(columns[i].name, expected[i].name);
        EXPECT_EQ(columns[i].description, "");
        EXPECT_EQ(columns[i].type, expected[i].type);
        EXPECT_EQ(columns[i].unitKind, expected[i].unitKind);
        EXPECT_EQ(columns[i].plotFlag, expected[i].plotFlag);
        // A column fills one of the two lists according to its type, so the sum is its number of
        // cases: 250 to 300 K by 10 K is 6 points.
        EXPECT_EQ(columns[i].reals.size() + columns[i].texts.size(), 6u);
    }
    // The name is repeated for each point and comes back without the blanks that padded it to 80
    // characters.
    EXPECT_EQ(columns[0].texts, std::vector<std::string>(6, "R134a"));
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(columns[1].reals[i], 250.0 + 10.0 * i, 1e-9);
        // A pure fluid: bubble and dew pressures coincide.
        EXPECT_DOUBLE_EQ(columns[2].reals[i], columns[3].reals[i]);
    }
}

TEST_F(ThermolinkLibraryTest, SaturationTemperatureSeriesMatchesReference) {
    // R134a/saturation_T_mass.csv: 213.15 K to 372.21 K in 11 steps of
    // 14.46 K (273.15 K, sorted in among them, is not on the series).
    const CsvTable ref(kRefData / "R134a" / "saturation_T_mass.csv");
    ASSERT_EQ(saturado(1, 213.15, 372.21, 14.46, "R134a"), 0);
    // 213.15 + 11 x 14.46 is 372.21, so the end point belongs to the series and 12 points are due.
    // The quotient of range and step may round to just under 11, and a count that simply cut off
    // the fraction would then lose the last point.
    const ResultsFile file = readResults();
    const auto& temperatures = column(file, "Temperature").reals;
    ASSERT_EQ(temperatures.size(), 12u);
    for (std::size_t i = 0; i < temperatures.size(); ++i) {
        EXPECT_NEAR(temperatures[i], 213.15 + 14.46 * i, 1e-9);
        // Looked up by temperature because the extra 273.15 K row shifts the reference rows
        // against the table's points.
        const std::size_t row = rowOf(ref, "T_K", temperatures[i]);
        expectRelative(column(file, "Bubble Pressure").reals[i], ref.number(row, "p_bubble_kPa") * 1000,
                       kThermoTolerance, "Bubble Pressure");
        expectRelative(column(file, "Dew Pressure").reals[i], ref.number(row, "p_dew_kPa") * 1000, kThermoTolerance,
                       "Dew Pressure");
        expectSaturationRow(file, i, ref, row);
    }
}

TEST_F(ThermolinkLibraryTest, SaturationPressureSeriesTakesAndStoresPascal) {
    // One point per reference state, given by its bubble pressure:
    // R134a/saturation_T_mass.csv.
    const CsvTable ref(kRefData / "R134a" / "saturation_T_mass.csv");
    for (std::size_t row = 0; row < ref.rows(); ++row) {
        // Equal ends make a table of one point. The step plays no part in it but must still be
        // positive, or the series is refused.
        const double p_Pa = ref.number(row, "p_bubble_kPa") * 1000;
        ASSERT_EQ(saturado(2, p_Pa, p_Pa, 1000, "R134a"), 0);
        const ResultsFile file = readResults();
        ASSERT_EQ(column(file, "Pressure").reals.size(), 1u);
        // Compared exactly: the stored pressure must be the one given. A conversion to kPa and
        // back may change the last bit and would show here.
        EXPECT_EQ(column(file, "Pressure").reals[0], p_Pa);
        // Both temperatures are compared with the one T_K of the row, because bubble and dew
        // temperature coincide for a pure fluid.
        EXPECT_NEAR(column(file, "Bubble Temp.").reals[0], ref.number(row, "T_K"), 1e-6);
        EXPECT_NEAR(column(file, "Dew Temp.").reals[0], ref.number(row, "T_K"), 1e-6);
        expectSaturationRow(file, 0, ref, row);
    }

    // A series of ten pressures, 100 to 1000 kPa.
    ASSERT_EQ(saturado(2, 1e5, 1e6, 1e5, "R134a"), 0);
    const ResultsFile file = readResults();
    // In a pressure series the three columns after the name hold the pressure and the two
    // temperatures, where a temperature series holds the temperature and the two pressures; the
    // later columns keep their names.
    EXPECT_EQ(file.nodes[0].columns[1].name, "Pressure");
    EXPECT_EQ(file.nodes[0].columns[1].unitKind, 3);
    EXPECT_EQ(file.nodes[0].columns[2].name, "Bubble Temp.");
    EXPECT_EQ(file.nodes[0].columns[2].unitKind, 1);
    EXPECT_EQ(file.nodes[0].columns[3].name, "Dew Temp.");
    const auto& pressures = column(file, "Pressure").reals;
    ASSERT_EQ(pressures.size(), 10u);
    for (std::size_t i = 0; i < pressures.size(); ++i)
        EXPECT_DOUBLE_EQ(pressures[i], 1e5 * (i + 1));
}

// R410A, a true mixture with glide: bubble-side values from the bubble-point
// liquid, dew-side values from the dew-point vapour. Reference:
// R410A_mix/saturation_T_mass.csv and saturation_p_mass.csv (the same
// multi-fluid model at the nominal composition, reference state IIR at blend
// level), 1e-8 relative; temperatures within 1e-6 K. The blend's transport is
// a predictive mixing rule the reference does not report: only finite and
// positive.
constexpr double kBlendTolerance = 1e-8;

// Compared in both kinds of series. The transport columns are missing on purpose: expectBlendRow
// tests them without a reference.
const SaturationCheck kBlendThermoChecks[] = {
    {"Liquid density", "rhoL_kg_m3", 1, kBlendTolerance},   {"Vapor density", "rhoV_kg_m3", 1, kBlendTolerance},
    {"Liquid enthalpy", "hL_kJ_kg", 1000, kBlendTolerance}, {"Vapor enthalpy", "hV_kJ_kg", 1000, kBlendTolerance},
    {"Liquid entropy", "sL_kJ_kgK", 1000, kBlendTolerance}, {"Vapor entropy", "sV_kJ_kgK", 1000, kBlendTolerance},
    {"Liquid Cp", "cpL_kJ_kgK", 1000, kBlendTolerance},     {"Vapor Cp", "cpV_kJ_kgK", 1000, kBlendTolerance},
};
// Compared only where the caller says that the rows come from the temperature-series file.
const SaturationCheck kBlendTemperatureSeriesChecks[] = {
    {"Liquid Cv", "cvL_kJ_kgK", 1000, kBlendTolerance},
    {"Vapor Cv", "cvV_kJ_kgK", 1000, kBlendTolerance},
    {"Liquid sound speed", "wL_m_s", 1, kBlendTolerance},
    {"Vapor sound speed", "wV_m_s", 1, kBlendTolerance},
};

// The caller must pass the flag that fits the reference file: with `temperatureSeries` set, a file
// without the Cv and sound speed columns would make number() throw.
void expectBlendRow(const ResultsFile& file, std::size_t point, const CsvTable& ref, std::size_t row,
                    bool temperatureSeries) {
    for (const SaturationCheck& check : kBlendThermoChecks) {
        expectRelative(column(file, check.column).reals.at(point), ref.number(row, check.reference) * check.factor,
                       check.tolerance, check.column);
    }
    if (temperatureSeries) {
        for (const SaturationCheck& check : kBlendTemperatureSeriesChecks) {
            expectRelative(column(file, check.column).reals.at(point),
                           ref.number(row, check.reference) * check.factor, check.tolerance, check.column);
        }
    }
    for (const char* name :
         {"Liquid viscosity", "Vapor viscosity", "Liquid thermal cond.", "Vapor thermal cond."}) {
        // Testing for a positive value already rejects NaN, but infinity would pass it, hence the
        // separate test for a finite one.
        const double value = column(file, name).reals.at(point);
        EXPECT_TRUE(std::isfinite(value) && value > 0) << name << " = " << value;
    }
}

TEST_F(ThermolinkLibraryTest, BlendSaturationTablesShowGlide) {
    const std::string blend = "R410A";
    // The fixture has only made sure of R134a, so the blend's own file is looked for here to give
    // a clear message instead of a set-up error code.
    if (!platform::resolvePathIgnoringCase(stagedFluids(), blend + ".idx")) {
        FAIL() << "no staged fluid file for " << blend;
    }

    // Temperature series 213.15 K to 248.43 K by 11.76 K: four reference rows.
    {
        const CsvTable ref(kRefData / "R410A_mix" / "saturation_T_mass.csv");
        ASSERT_EQ(saturado(1, 213.15, 248.43, 11.76, blend), 0);
        const ResultsFile file = readResults();
        const auto& temperatures = column(file, "Temperature").reals;
        ASSERT_EQ(temperatures.size(), 4u);
        for (std::size_t i = 0; i < temperatures.size(); ++i) {
            // The row is looked up by the computed temperature and not the stored one, which comes
            // from a calculation and may itself be off by nearly 1e-6 K, the whole width of
            // rowOf's window.
            const double T = 213.15 + 11.76 * i;
            const std::size_t row = rowOf(ref, "T_K", T);
            SCOPED_TRACE(ref.path() + " row T = " + ref.text(row, "T_K"));
            // The bubble temperature at the bubble pressure: the given one.
            EXPECT_NEAR(temperatures[i], T, 1e-6);
            const double bubble = column(file, "Bubble Pressure").reals[i];
            const double dew = column(file, "Dew Pressure").reals[i];
            expectRelative(bubble, ref.number(row, "p_bubble_kPa") * 1000, kBlendTolerance, "Bubble Pressure");
            expectRelative(dew, ref.number(row, "p_dew_kPa") * 1000, kBlendTolerance, "Dew Pressure");
            // In Pa, so the two pressures must lie more than 0.1 kPa apart. A library that treated
            // the blend as a pure fluid would give a difference of about zero.
            EXPECT_GT(bubble - dew, 100.0) << "a blend's bubble pressure lies above its dew pressure";
            expectBlendRow(file, i, ref, row, true);
        }
    }

    // Pressure series 64 kPa to 125 kPa by 30.5 kPa: the rows 64 and 94.5 kPa.
    {
        const CsvTable ref(kRefData / "R410A_mix" / "saturation_p_mass.csv");
        ASSERT_EQ(saturado(2, 64e3, 125e3, 30.5e3, blend), 0);
        const ResultsFile file = readResults();
        const auto& pressures = column(file, "Pressure").reals;
        ASSERT_EQ(pressures.size(), 3u);
        // The series has three points, 64, 94.5 and 125 kPa. The last one is only counted; the
        // first two are compared with reference rows.
        for (std::size_t i = 0; i < 2; ++i) {
            const std::size_t row = rowOf(ref, "p_kPa", pressures[i] / 1000);
            SCOPED_TRACE(ref.path() + " row p = " + ref.text(row, "p_kPa") + " kPa");
            const double bubbleT = column(file, "Bubble Temp.").reals[i];
            const double dewT = column(file, "Dew Temp.").reals[i];
            EXPECT_NEAR(bubbleT, ref.number(row, "T_bubble_K"), 1e-6);
            EXPECT_NEAR(dewT, ref.number(row, "T_dew_K"), 1e-6);
            // Each temperature may be off by 1e-6 K, so their difference may be off by twice that.
            EXPECT_NEAR(dewT - bubbleT, ref.number(row, "glide_K"), 2e-6);
            expectBlendRow(file, i, ref, row, false);
            // At one pressure the latent heat spans the glide: dew vapour
            // less bubble liquid.
            expectRelative(column(file, "Latent Heat").reals[i],
                           (ref.number(row, "hV_kJ_kg") - ref.number(row, "hL_kJ_kg")) * 1000, kBlendTolerance,
                           "Latent Heat");
        }
    }
}

struct SinglePhaseCheck {
    const char* column;
    const char* reference;
    double factor;
    double tolerance;
};

// Temperature and pressure are not listed because they are inputs, which expectSinglePhaseRow
// compares directly. The reference conductivity is in mW/(m K), hence 1e-3.
const SinglePhaseCheck kSinglePhaseChecks[] = {
    {"Density", "rho_kg_m3", 1, kThermoTolerance},
    {"Enthalpy", "h_kJ_kg", 1000, kThermoTolerance},
    {"Entropy", "s_kJ_kgK", 1000, kThermoTolerance},
    {"Cp", "cp_kJ_kgK", 1000, kThermoTolerance},
    {"Cv", "cv_kJ_kgK", 1000, kThermoTolerance},
    {"Sound speed", "w_m_s", 1, kThermoTolerance},
    {"Viscosity", "eta_uPa_s", 1e-6, kTransportTolerance},
    {"Thermal cond.", "lambda_mW_mK", 1e-3, kTransportTolerance},
};

void expectSinglePhaseRow(const ResultsFile& file, std::size_t point, const CsvTable& ref, std::size_t row) {
    SCOPED_TRACE(ref.path() + " row p = " + ref.text(row, "p_kPa") + " kPa, T = " + ref.text(row, "T_K") + " K");
    EXPECT_NEAR(column(file, "Temperature").reals.at(point), ref.number(row, "T_K"), 1e-9);
    // Allows a few last-place units rather than none, since 103.3 x 1000 need not be the same
    // double as the 103300 a test passes to the library.
    EXPECT_DOUBLE_EQ(column(file, "Pressure").reals.at(point), ref.number(row, "p_kPa") * 1000);
    for (const SinglePhaseCheck& check : kSinglePhaseChecks) {
        expectRelative(column(file, check.column).reals.at(point), ref.number(row, check.reference) * check.factor,
                       check.tolerance, check.column);
    }
}

TEST_F(ThermolinkLibraryTest, SinglePhaseTableMatchesReference) {
    // Every state of R134a/single_phase_mass.csv, one single-point table each.
    const CsvTable ref(kRefData / "R134a" / "single_phase_mass.csv");
    // A table has one pressure but the reference states have several, so each state gets a table
    // of its own. Its start and end are equal, and the step only has to be positive.
    for (std::size_t row = 0; row < ref.rows(); ++row) {
        const double T = ref.number(row, "T_K");
        ASSERT_EQ(monofasicopt(ref.number(row, "p_kPa") * 1000, T, T, 1, "R134a"), 0) << "row " << row;
        expectSinglePhaseRow(readResults(), 0, ref, row);
    }

    // A series: the vapour at 103.3 kPa from 248.5 K by 28.07 K to 445 K
    // (8 points); its first four temperatures are reference states.
    ASSERT_EQ(monofasicopt(103300, 445, 248.5, 28.07, "R134a"), 0);
    const ResultsFile file = readResults();
    struct Expected {
        const char* name;
        int unitKind;
    };
    const Expected expected[] = {
        {"Refrigerant", 0},   {"Temperature", 1}, {"Pressure", 3}, {"Density", 11},    {"Enthalpy", 7},
        {"Entropy", 8},       {"Cp", 8},          {"Cv", 8},       {"Sound speed", 9}, {"Viscosity", 12},
        {"Thermal cond.", 10}};
    const auto& columns = file.nodes.at(0).columns;
    ASSERT_EQ(columns.size(), std::size(expected));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        EXPECT_EQ(columns[i].name, expected[i].name);
        EXPECT_EQ(columns[i].unitKind, expected[i].unitKind);
        EXPECT_EQ(columns[i].plotFlag, i == 0 ? 0 : 1);
    }
    // 248.5 + 7 x 28.07 is 444.99, still within 445, and one more step would reach 473.06; so 8
    // points. The call gives the higher temperature first, and the series must still rise.
    const auto& temperatures = column(file, "Temperature").reals;
    ASSERT_EQ(temperatures.size(), 8u);
    for (std::size_t i = 0; i < 4; ++i) {
        // The pressure is needed as well, since a reference temperature may occur at more than one
        // pressure.
        const std::size_t row = rowOf(ref, "T_K", temperatures[i], "p_kPa", 103.3);
        expectSinglePhaseRow(file, i, ref, row);
    }
}

TEST_F(ThermolinkLibraryTest, RangeOutsideLimitsIsRefusedAndKeepsEarlierFile) {
    // A valid table is written first, so that each refusal below can be checked against its bytes:
    // a refused call must neither replace the file nor remove it.
    ASSERT_EQ(saturado(1, 250, 300, 10, "R134a"), 0);
    const auto earlier = resultsBytes();
    ASSERT_TRUE(earlier);

    struct Row {
        bool saturation;
        int kind;
        double pressure, from, to;
        int code;
        const char* message;
    };
    // Codes 1 and 2 are the low and high pressure limit, 3 and 4 the low and high temperature
    // limit, for both exports. `kind` counts only for the saturation rows and `pressure` only for
    // the others. The wording is compared byte for byte, so it has to stay as it is.
    const Row rows[] = {
        {true, 1, 0, 50, 300, 3, "The saturation temperature is lower than of the minimum temperature allowed."},
        {true, 1, 0, 250, 5000, 4, "The saturation temperature is higher than of the maximum temperature allowed."},
        {true, 2, 0, 1, 1e5, 1, "The saturation pressure is lower than of the minimum pressure allowed."},
        {true, 2, 0, 1e5, 1e10, 2, "The saturation pressure is higher than of the maximum pressure allowed."},
        {false, 0, 1, 250, 300, 1, "The pressure is lower than of the minimum pressure allowed."},
        {false, 0, 1e10, 250, 300, 2, "The pressure is higher than of the maximum pressure allowed."},
        {false, 0, 1e5, 50, 300, 3, "The temperature is lower than of the minimum temperature allowed."},
        {false, 0, 1e5, 300, 5000, 4, "The temperature is higher than of the maximum temperature allowed."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        std::string text;
        // The saturation ranges are passed high end first. The ends must be put in order before
        // the limits are tested: 300 down to 50 K has to be reported as too low, code 3, exactly
        // as 50 up to 300 K would be.
        const int code = row.saturation ? saturado(row.kind, row.to, row.from, 10, "R134a", &text)
                                        : monofasicopt(row.pressure, row.from, row.to, 10, "R134a", &text);
        EXPECT_EQ(code, row.code);
        EXPECT_EQ(text, messageField(row.message));
        EXPECT_EQ(resultsBytes(), earlier);
    }
}

TEST_F(ThermolinkLibraryTest, PropertyFailureEndsTableWithoutFile) {
    ASSERT_EQ(saturado(1, 250, 300, 10, "R134a"), 0);
    const auto earlier = resultsBytes();
    // Within the fluid's temperature limits but above its critical point
    // (374.21 K), where no saturation exists: the fluid library's error.
    std::string text;
    // The series is 360, 370 and 380 K. The first two lie below the critical temperature and only
    // the third fails, so this also shows that points already calculated are not written as a
    // shortened table.
    const int code = saturado(1, 360, 380, 10, "R134a", &text);
    EXPECT_EQ(code, FLUIDCORE_ERR_ABOVE_CRITICAL);
    // Only that some text arrived is tested, because its wording belongs to the fluid library.
    EXPECT_NE(text, std::string(255, ' '));
    EXPECT_EQ(resultsBytes(), earlier);
}

TEST_F(ThermolinkLibraryTest, SeriesKeepsOnlyWholeSteps) {
    struct Row {
        double from, to, step;
        std::size_t points;
    };
    // 250 to 299 by 10 stops at 290, which makes 5 points; 253.15 to 333.15 by 20 ends on its last
    // step, also 5, although neither end is exact in binary; equal ends give 1.
    const Row rows[] = {{250, 299, 10, 5}, {253.15, 333.15, 20, 5}, {260, 260, 10, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.from) + ".." + std::to_string(row.to));
        ASSERT_EQ(saturado(1, row.from, row.to, row.step, "R134a"), 0);
        const ResultsFile file = readResults();
        EXPECT_EQ(column(file, "Temperature").reals.size(), row.points);
        ASSERT_EQ(monofasicopt(1e5, row.from, row.to, row.step, "R134a"), 0);
        EXPECT_EQ(column(readResults(), "Temperature").reals.size(), row.points);
    }
}

TEST_F(LoadedLibraryTest, UnknownFluidReportsSetupFailureWithoutFile) {
    std::string text;
    EXPECT_EQ(saturado(1, 250, 300, 10, "NoSuchFluid", &text), FLUIDCORE_ERR_SETUP);
    // The text must be a message of at least one character, one zero byte and then nothing but
    // blanks, so no remainder of the fluid name may be left behind it.
    const std::size_t zero = text.find('\0');
    ASSERT_NE(zero, std::string::npos);
    EXPECT_GT(zero, 0u);
    EXPECT_EQ(text.find_first_not_of(' ', zero + 1), std::string::npos);
    EXPECT_EQ(text.size(), 255u);
    EXPECT_FALSE(resultsBytes());

    EXPECT_EQ(monofasicopt(1e5, 250, 300, 10, "NoSuchFluid"), FLUIDCORE_ERR_SETUP);
    EXPECT_FALSE(resultsBytes());
}

TEST_F(ThermolinkLibraryTest, LibraryKeptLoadedWritesTheSameFileAgain) {
    ASSERT_EQ(saturado(1, 250, 300, 10, "R134a"), 0);
    const auto first = resultsBytes();
    // A table of the other kind in between would expose data that one export leaves behind for the
    // next. Equal bytes also require that the file holds nothing that varies from run to run.
    ASSERT_EQ(monofasicopt(1e5, 250, 300, 10, "R134a"), 0);
    ASSERT_EQ(saturado(1, 250, 300, 10, "R134a"), 0);
    EXPECT_EQ(resultsBytes(), first);
}

TEST_F(ThermolinkLibraryTest, NameEndsAtZeroByteOfACHost) {
    // A host that passes a C string: the name ends at its zero byte and the
    // file stays readable.
    std::string text = std::string("R134a") + '\0' + "garbage";
    // Everything from the zero byte to the end is filled with visible characters, so any byte read
    // beyond the name would turn up in the Refrigerant column or make the set-up fail.
    text.resize(255, 'x');
    int code = -1;
    // Called through the pointer itself, because the fixture's wrapper would build a blank-padded
    // field.
    saturado_(1, 250, 260, 10, &code, text.data());
    ASSERT_EQ(code, 0);
    EXPECT_EQ(column(readResults(), "Refrigerant").texts, std::vector<std::string>(2, "R134a"));
}

TEST_F(ThermolinkLibraryTest, SuccessLeavesBlankText) {
    std::string text;
    ASSERT_EQ(saturado(1, 250, 300, 10, "R134a", &text), 0);
    // No zero byte here, unlike a message: the whole field, including the fluid name passed in,
    // must have become blanks.
    EXPECT_EQ(text, std::string(255, ' '));
    ASSERT_EQ(monofasicopt(1e5, 250, 300, 10, "R134a", &text), 0);
    EXPECT_EQ(text, std::string(255, ' '));
}

TEST_F(ThermolinkLibraryTest, ResultsFileThatCannotBeWrittenIsReported) {
    // A folder under the file's own name blocks the write whatever rights the test runs with;
    // withdrawing write permission would not stop a privileged user.
    fs::create_directory("ResProps.bin");
    // The text, then the file and the system's reason.
    const std::string message = "Error opening temporary file.\n" + (fs::current_path() / "ResProps.bin").string() +
                                ": " + std::generic_category().message(EISDIR);
    std::string text;
    EXPECT_EQ(saturado(1, 250, 300, 10, "R134a", &text), 5);
    EXPECT_EQ(text, messageField(message));
    EXPECT_EQ(monofasicopt(1e5, 250, 300, 10, "R134a", &text), 5);
    EXPECT_EQ(text, messageField(message));
}

TEST_F(ThermolinkLibraryTest, ResultsFileOfAnotherCaseIsReplaced) {
    // Stale results files under other spellings: whichever spelling the host
    // opens, it must find the new table, so one results file remains.
    const std::vector<std::vector<std::string>> rows{
        {"RESPROPS.BIN"},
        {"ResProps.bin", "RESPROPS.BIN"},
        {"resprops.bin", "RESPROPS.BIN", "ResProps.BIN"},
    };
    for (const auto& staleNames : rows) {
        std::string names;
        for (const std::string& name : staleNames)
            names += name + " ";
        SCOPED_TRACE(names);
        // The content is no valid results file, so reading six points back further down proves
        // that the new table was found and not a leftover.
        for (const std::string& name : staleNames)
            platform::writeFileAtomically(name, "stale");
        ASSERT_EQ(saturado(1, 250, 300, 10, "R134a"), 0);
        // The working folder holds the link to the fluid folder and must hold one other entry.
        // Counting entries catches a stale file of any spelling that was left beside the new one.
        EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 2)
            << "one results file and the fluid folder";
        EXPECT_EQ(column(readResults(), "Temperature").reals.size(), 6u);
        // Clears the folder for the next set of names. The link has to stay, as the next table
        // needs the fluid files.
        for (const auto& entry : fs::directory_iterator(".")) {
            if (entry.path().filename() != "Fluids_int")
                fs::remove(entry.path());
        }
    }
}

TEST_F(ThermolinkLibraryTest, FluidConstantsInPascalAndKilogramPerCubicMetre) {
    // R134a and R22 in refdata/fluids.csv, to 1e-8 relative.
    const CsvTable ref(kRefData / "fluids.csv");
    for (std::size_t row = 0; row < ref.rows(); ++row) {
        const std::string name = ref.text(row, "dir");
        if (name != "R134a" && name != "R22")
            continue;
        SCOPED_TRACE(name);
        // Backslashes and an upper-case folder, while the staged folder is "Fluids_int": the
        // library must translate the separators and find the folder whatever its letter case.
        std::string path = pathField(".\\FLUIDS_INT\\" + name);
        std::string text(255, ' ');
        int a = -1, b = -1;
        // Must come before info_intdll, which takes no fluid name and reports on whichever fluid
        // is current.
        leeinfo_intdll_(path.data(), &a, &b, text.data());
        double c[10] = {};
        info_intdll_(1, &c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6], &c[7], &c[8], &c[9]);
        const double M = ref.number(row, "M_kg_kmol");
        expectRelative(c[0], M, 1e-8, "molar mass");
        expectRelative(c[3], ref.number(row, "Tc_K"), 1e-8, "critical temperature");
        expectRelative(c[4], ref.number(row, "pc_kPa") * 1000, 1e-8, "critical pressure");
        // mol/dm3 equals kmol/m3, so multiplying by kg/kmol gives kg/m3 with no further factor: 5
        // mol/dm3 at 100 kg/kmol is 500 kg/m3.
        expectRelative(c[5], ref.number(row, "rhoc_mol_dm3") * M, 1e-8, "critical density");
    }
}

// The exports clear the upper vector state that the desktop program's own
// libraries leave in use; the probe reads it right after each call.
TEST_F(ThermolinkLibraryTest, ExportsLeaveNoUpperVectorStateInUse) {
    // Where the processor offers no way to ask, neither outcome could be observed, so the test is
    // skipped and not failed.
    if (!platform::probe::canProbeUpperVectorState())
        GTEST_SKIP() << "the processor cannot say whether the upper vector state is in use";
    std::string path = pathField(".\\FLUIDS_INT\\R134a");
    std::string text(255, ' ');
    int a = -1, b = -1;
    // Repeated before each export, because a call that did its work leaves the state clear and
    // would hide a later export that does not clear it.
    platform::probe::dirtyUpperVectorState();
    leeinfo_intdll_(path.data(), &a, &b, text.data());
    EXPECT_FALSE(platform::probe::upperVectorStateInUse()) << "leeinfo_intdll";
    double c[10] = {};
    platform::probe::dirtyUpperVectorState();
    // Shows that the state really counts as in use before the call. Without this the checks for a
    // clear state could pass without proving anything.
    ASSERT_TRUE(platform::probe::upperVectorStateInUse());
    info_intdll_(1, &c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6], &c[7], &c[8], &c[9]);
    EXPECT_FALSE(platform::probe::upperVectorStateInUse()) << "info_intdll";
    double values[10] = {};
    int code = -1;
    platform::probe::dirtyUpperVectorState();
    sobrecalentado_(300.0, 100.0, 0, 0, values, &code, text.data());
    // The probe comes before the test of the error code, so that no other code runs between the
    // call and the reading.
    EXPECT_FALSE(platform::probe::upperVectorStateInUse()) << "sobrecalentado";
    EXPECT_EQ(code, 0);
}

TEST_F(ThermolinkLibraryTest, PointExportsMatchReference) {
    std::string path = pathField("./Fluids_int/R134a");
    std::string text(255, '#');
    int components = 0, code = -1;
    // Makes R134a the current fluid for both point exports below, which take no fluid name.
    setupint_(path.data(), &components, &code, text.data());
    ASSERT_EQ(code, 0);
    EXPECT_EQ(components, 1);

    // R134a/saturation_T_mass.csv at 273.15 K, and the IIR reference state
    // h = 200 kJ/kg, s = 1 kJ/(kg K) there.
    const CsvTable sat(kRefData / "R134a" / "saturation_T_mass.csv");
    // This row also marks the reference state, so the enthalpy and entropy below can be checked
    // against the fixed numbers 200 and 1 as well as against a table.
    const std::size_t row = rowOf(sat, "T_K", 273.15);
    double v[20] = {};
    saturacion_(273.15, 1, v, &code, text.data());
    ASSERT_EQ(code, 0);
    EXPECT_NEAR(v[0], 273.15 - kOffset, 1e-9);
    // The point values are in kPa, kJ and uPa s like the reference, so no factor is needed here,
    // unlike in the tables. Only the conductivity differs, W against mW, and takes 1e-3.
    expectRelative(v[1], sat.number(row, "p_bubble_kPa"), kThermoTolerance, "bubble pressure");
    expectRelative(v[5], 200.0, kThermoTolerance, "liquid enthalpy");
    expectRelative(v[8], 1.0, kThermoTolerance, "liquid entropy");
    expectRelative(v[12], sat.number(row, "cpL_kJ_kgK"), kThermoTolerance, "liquid cp");
    expectRelative(v[16], sat.number(row, "etaL_uPa_s"), kTransportTolerance, "liquid viscosity");
    expectRelative(v[19], sat.number(row, "lambdaV_mW_mK") * 1e-3, kTransportTolerance, "vapour conductivity");

    // R134a/single_phase_mass.csv row 0: 26.55 kPa, 181.39 K, liquid.
    const CsvTable one(kRefData / "R134a" / "single_phase_mass.csv");
    double w[10] = {};
    // This export takes the pressure in kPa, whereas monofasicopt takes Pa.
    sobrecalentado_(one.number(0, "T_K"), one.number(0, "p_kPa"), 0, 0, w, &code, text.data());
    ASSERT_EQ(code, 0);
    expectRelative(w[2], one.number(0, "rho_kg_m3"), kThermoTolerance, "density");
    // Cp comes before Cv here, while the saturation point has Cv at 10 and 11 and Cp from 12. The
    // label test checks the same position 5 for "Cp".
    expectRelative(w[5], one.number(0, "cp_kJ_kgK"), kThermoTolerance, "value 5 = cp");
    expectRelative(w[6], one.number(0, "cv_kJ_kgK"), kThermoTolerance, "value 6 = cv");
    expectRelative(w[8], one.number(0, "eta_uPa_s"), kTransportTolerance, "viscosity");
}

TEST_F(ThermolinkLibraryTest, SinglePhaseAtSaturationTemperatureIsRefused) {
    std::string path = pathField("./Fluids_int/R134a");
    std::string text(255, ' ');
    int components = 0, code = -1;
    setupint_(path.data(), &components, &code, text.data());
    ASSERT_EQ(code, 0);
    const double p_kPa = 300.0;
    double tb = 0, td = 0, r[12] = {};
    // The refusal applies only at exactly the bubble temperature, so the value must come from the
    // fluid library itself, bit for bit; a printed reference value would miss it. The final 255 is
    // the length of the text, which this routine takes by value and the exports do not.
    engineRoutine<decltype(::SATPALL)>("SATPALL")(&p_kPa, &tb, &td, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6],
                                                  &r[7], &r[8], &r[9], &r[10], &r[11], &code, text.data(), 255);
    ASSERT_EQ(code, 0);

    const std::string message = "The temperature is equal to the saturation temperature.";
    double v[10];
    // Marks each value, so that a refused call which had already written some of them is noticed.
    std::fill(std::begin(v), std::end(v), -1.0);
    sobrecalentado_(tb, p_kPa, 0, 0, v, &code, text.data());
    EXPECT_EQ(code, 1);
    EXPECT_EQ(text, messageField(message));
    for (double value : v)
        EXPECT_EQ(value, -1.0);

    // 300 kPa and 300000 Pa are both whole numbers that a double holds exactly, so the conversion
    // does not spoil the exact match. A series of this single point must end with the point's own
    // code and text.
    EXPECT_EQ(monofasicopt(p_kPa * 1000, tb, tb, 1, "R134a", &text), 1);
    EXPECT_EQ(text, messageField(message));
    EXPECT_FALSE(resultsBytes());
}

TEST_F(LoadedLibraryTest, LabelExportsFillEveryField) {
    // The filler is a character that no label or unit contains, so any '#' left afterwards is a
    // byte the export did not write. No fluid is set up: the labels do not depend on one.
    std::string labels(20 * 40, '#'), units(20 * 40, '#');
    int decimals[20] = {};
    etiqsat_(1, labels.data(), units.data(), decimals);
    // Field 10 starts at byte 400. The expected 40 bytes are the text, one zero byte and blanks,
    // which the start of a message field supplies.
    EXPECT_EQ(labels.substr(10 * 40, 40), messageField("Cv(l)").substr(0, 40));
    EXPECT_EQ(labels.find('#'), std::string::npos);
    EXPECT_EQ(units.find('#'), std::string::npos);
    std::string vLabels(10 * 40, '#'), vUnits(10 * 40, '#');
    // The array of 20 counts is used again; this export fills only the first 10.
    etiqvap_(vLabels.data(), vUnits.data(), decimals);
    EXPECT_EQ(vLabels.substr(5 * 40, 40), messageField("Cp").substr(0, 40));
    EXPECT_EQ(vUnits.find('#'), std::string::npos);
}

}  // namespace
}  // namespace thermolink
