/*
 * Checks the geometry functions, the coil-pattern lookups, the fin pitch update and the
 * enhancement factor record against tables of expected values. Most tests loop over rows and name
 * the row with SCOPED_TRACE, so a failure shows which input caused it. The sizing functions are
 * called without an exchanger, while the lookups and the variable-based methods run on a
 * CHeatExchanger built in the test. Written output is captured in memory and compared as whole
 * text.
 */
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "components/heat_exchanger.h"

namespace components {
namespace {

// Runs a writer against an in-memory stream and returns what it wrote, so that no temporary file
// is needed.
std::string WrittenGeometry(const std::function<void(std::FILE*)>& write) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    write(out);
    // The buffer pointer and size are only dependable after a flush or close, so the stream is
    // closed before either is read.
    std::fclose(out);
    std::string text(buffer, size);
    // open_memstream allocates the buffer with malloc and leaves it to the caller; the text has
    // been copied by now.
    std::free(buffer);
    return text;
}

TEST(HeatExchangerGeometryTest, TubesPerCircuitAndCoreSize) {
    struct Row {
        int rows, circuits, tubesPerRow;
        int perCircuit, remainder;
    };
    // The rows cover an even split (114 / 6 = 19), two splits with tubes left over (114 / 4 = 28
    // and 252 / 5 = 50, both with remainder 2) and zero circuits.
    const Row rows[] = {
        {3, 6, 38, 19, 0},
        {3, 4, 38, 28, 2},
        {3, 0, 38, 0, 0},
        {6, 5, 42, 50, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.rows) + "x" + std::to_string(row.tubesPerRow) + "/" +
                     std::to_string(row.circuits));
        // Starts at a value no row expects, so a remainder that is never written shows up, also in
        // the zero-circuits row.
        int remainder = -1;
        EXPECT_EQ(CHeatExchanger::ComputeTubesPerCircuit(&remainder, row.rows, row.circuits, row.tubesPerRow),
                  row.perCircuit);
        EXPECT_EQ(remainder, row.remainder);
    }

    double height = 0.0;
    double depth = 0.0;
    // The two spacings differ, so swapping them or the two counts would change the results: height
    // goes with tubes per row, depth with rows.
    CHeatExchanger::ComputeCoilCoreSize(&height, &depth, 38, 3, 0.0254, 0.022);
    EXPECT_DOUBLE_EQ(height, 38 * 0.0254);
    EXPECT_DOUBLE_EQ(depth, 3 * 0.022);
}

TEST(HeatExchangerGeometryTest, MicroChannelCoresWidthsLengthsAndTubeParts) {
    // The two cores' fixed dimensions (m): choice 1 is the "22 mm" core, any
    // other choice the "30 mm" core.
    struct Core {
        int choice;
        double depthValue;
        int selection;
        double headerOD, headerID, tubeMajor, finDepth;
    };
    // Choices 0 and 2 share their expected values, which pins the fallback to the larger core on
    // both sides of choice 1.
    const Core cores[] = {
        {1, 0.022, 0, 0.023, 0.0195, 0.019, 0.0215},
        {0, 0.03, 1, 0.031, 0.0275, 0.027, 0.0295},
        {2, 0.03, 1, 0.031, 0.0275, 0.027, 0.0295},
    };
    for (const Core& core : cores) {
        SCOPED_TRACE(core.choice);
        double depthValue = 0, headerOD = 0, headerID = 0, tubeMajor = 0, finDepth = 0;
        int selection = -1;
        CHeatExchanger::GetCorvexCoreDimensions(core.choice, &depthValue, &selection, &headerOD, &headerID,
                                                &tubeMajor, &finDepth);
        // Exact comparison is fine here, because the function assigns the same literals without
        // any arithmetic.
        EXPECT_EQ(depthValue, core.depthValue);
        EXPECT_EQ(selection, core.selection);
        EXPECT_EQ(headerOD, core.headerOD);
        EXPECT_EQ(headerID, core.headerID);
        EXPECT_EQ(tubeMajor, core.tubeMajor);
        EXPECT_EQ(finDepth, core.finDepth);
    }

    // ((n - 1) x 10 + 18.5) mm for n tubes.
    const std::pair<int, double> widths[] = {{19, 0.1985}, {86, 0.8685}, {30, 0.3085}, {0, 0.0085}};
    // The row with 0 tubes pins the plain formula, with no clamping: -10 + 18.5 = 8.5 mm. The
    // others follow the same sum, such as 85 x 10 + 18.5 = 868.5 mm for 86 tubes.
    for (const auto& [tubes, width] : widths) {
        SCOPED_TRACE(tubes);
        double coreWidth = 0.0;
        CHeatExchanger::ComputeCorvexCoreWidth(tubes, &coreWidth);
        EXPECT_NEAR(coreWidth, width, 1e-12);
    }

    double length = 0.0;
    // 0.5 m of finned length plus two headers of 0.023 m plus the fixed 0.006 m makes 0.552 m.
    CHeatExchanger::ComputeCorvexCoreLength(0.5, 0.023, &length);
    EXPECT_NEAR(length, 0.552, 1e-12);

    // Three distinct six-character codes; the 22 mm core with triangular
    // ports gives the default of CorvexTubePart.
    const CHeatExchanger hx("Evaporator");
    std::string triangular, other22, core30, core30Triangular;
    CHeatExchanger::GetCorvexTubePart(1, 1, &triangular);
    CHeatExchanger::GetCorvexTubePart(1, 0, &other22);
    CHeatExchanger::GetCorvexTubePart(0, 0, &core30);
    // The design is 1 here as in the triangular call, but with a choice other than 1 it must not
    // matter, so the code has to equal core30.
    CHeatExchanger::GetCorvexTubePart(2, 1, &core30Triangular);
    EXPECT_EQ(triangular, hx.FindStringVariable("CorvexTubePart")->defaultValue);
    EXPECT_EQ(core30, core30Triangular);
    for (const std::string& part : {triangular, other22, core30})
        EXPECT_EQ(part.size(), 6u) << part;
    EXPECT_NE(triangular, other22);
    EXPECT_NE(triangular, core30);
    EXPECT_NE(other22, core30);
}

// Values of the coil-pattern table: spacings and tube walls by letter.
TEST(HeatExchangerGeometryTest, PatternLookups) {
    const CHeatExchanger hx("Coil");
    // Upper and lower case are both accepted and text after the letter is ignored: "b (1.00 x
    // 0.87)" gives 1 and "kx" gives 6. The unlisted letter "M" falls back to 0.
    const std::pair<const char*, int> positions[] = {
        {"A", 0}, {"b (1.00 x 0.87)", 1}, {"H", 5}, {"l", 7}, {"M", 0}, {"", 0}, {"kx", 6}};
    for (const auto& [text, position] : positions) {
        SCOPED_TRACE(text);
        int index = -1;
        hx.FindPatternIndex(text, &index);
        EXPECT_EQ(index, position);
    }

    struct Spacing {
        const char* text;
        double vert, horiz;  // m
    };
    // Here "KK" does not get the spacings of "k": its horizontal spacing is 0.0254 m, not 0.01905
    // m. Extra text after the letter is thus not always ignored, unlike in the index rows above.
    const Spacing spacings[] = {
        {"k", 0.0254, 0.01905}, {"F", 0.03175, 0.0274828}, {"KK", 0.0254, 0.0254}, {"", 0.0254, 0.0254}};
    for (const Spacing& row : spacings) {
        SCOPED_TRACE(row.text);
        // Both pointers start null, and the ASSERT_NE checks end the test before a pointer that
        // was not set is dereferenced.
        const framework::CRealVariable* vert = nullptr;
        const framework::CRealVariable* horiz = nullptr;
        hx.GetPatternSpacings(row.text, vert, horiz);
        ASSERT_NE(vert, nullptr);
        ASSERT_NE(horiz, nullptr);
        EXPECT_EQ(vert->value, row.vert);
        EXPECT_EQ(horiz->value, row.horiz);
    }

    struct Walls {
        const char* text;
        int index;
        std::vector<std::pair<double, int>> walls;  // thickness (m), type (0 smooth, 1 rifled)
    };
    // A wall thickness may appear twice in a list, once smooth and once rifled, so entries are
    // told apart by the pair and not by thickness alone. "Z" expects index 0 and a list of its own
    // four walls.
    const Walls walls[] = {
        {"h (1.00 x 0.63)", 5, {{0.000254, 0}, {0.0003048, 0}, {0.0003048, 1}, {0.0004064, 0}, {0.000508, 0}}},
        {"F", 4, {{0.0004318, 0}, {0.0004318, 1}, {0.0005588, 1}}},
        {"Z", 0, {{0.0003048, 0}, {0.0003048, 1}, {0.0004064, 0}, {0.0004318, 0}}},
    };
    for (const Walls& row : walls) {
        SCOPED_TRACE(row.text);
        int index = -1;
        // The list starts with nine entries, more than any row expects, so the size check fails if
        // the method appends to it instead of replacing its content.
        std::vector<framework::ThicknessEntry> out(9);
        hx.ListPatternTubeWalls(row.text, &out, &index);
        EXPECT_EQ(index, row.index);
        // The loop below indexes both lists by the same i, so a size mismatch has to end the test
        // first.
        ASSERT_EQ(out.size(), row.walls.size());
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(out[i].thickness->value, row.walls[i].first) << i;
            EXPECT_EQ(out[i].type->value, row.walls[i].second) << i;
        }
    }
}

// Each row sets up a density and a pitch, runs the update once and checks the pitch's value,
// varied flag and case values.
TEST(HeatExchangerGeometryTest, FinPitchFromDensity) {
    struct Row {
        const char* name;
        int density;
        bool densityVaried;
        std::vector<int> densityCases;
        bool pitchVaried0;               // before
        std::vector<double> pitchCases;  // before
        double pitch;                    // after
        bool pitchVaried;                // after
        std::vector<double> expectedCases;
    };
    // CoilFinDensity and CoilHiddenFinPitch are both parametric; the pitch
    // starts at 0.0021 m. 0.0254 m per inch.
    const Row rows[] = {
        {"density 12",
         12,
         false,
         {12, 12},
         false,
         {0.0021, 0.0021},
         0.0254 / 12,
         false,
         {0.0254 / 12, 0.0254 / 12}},
        {"varied density", 12, true, {10, 20}, false, {0.0021, 0.0021}, 0.0254 / 12, true, {0.00254, 0.00127}},
        {"zero density keeps the pitch",
         0,
         false,
         {0, 0},
         false,
         {0.0021, 0.0021},
         0.0021,
         false,
         {0.0021, 0.0021}},
        // A varied pitch keeps its case values through SetValue; past its
        // last case value its value stands in.
        {"a case density of 0 or less keeps that case's pitch",
         10,
         true,
         {0, 20, -5},
         true,
         {0.003, 0.004},
         0.00254,
         true,
         {0.003, 0.00127, 0.00254}},
    };
    // The exchanger is rebuilt for each row, so the pitch value starts from its default again,
    // which the zero density row relies on.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CHeatExchanger hx("Coil");
        framework::CIntegerVariable* density = hx.FindIntegerVariable("CoilFinDensity");
        framework::CRealVariable* pitch = hx.FindRealVariable("CoilHiddenFinPitch");
        // The fields are assigned directly rather than through SetValue, so the starting state is
        // just what the row says.
        density->value = row.density;
        density->varied = row.densityVaried;
        density->caseValues = row.densityCases;
        pitch->varied = row.pitchVaried0;
        pitch->caseValues = row.pitchCases;
        hx.SetFinPitchFromDensity("CoilFinDensity", "CoilHiddenFinPitch");
        EXPECT_DOUBLE_EQ(pitch->value, row.pitch);
        EXPECT_EQ(pitch->varied, row.pitchVaried);
        ASSERT_EQ(pitch->caseValues.size(), row.expectedCases.size());
        for (std::size_t i = 0; i < row.expectedCases.size(); ++i)
            EXPECT_DOUBLE_EQ(pitch->caseValues[i], row.expectedCases[i]) << i;
    }
}

TEST(HeatExchangerGeometryTest, EnhancementFactorFollowsTheType) {
    struct Row {
        const char* type;
        std::string expected;
    };
    // The types are compared case-sensitively, so "plates" writes nothing, just like a type
    // without such a factor.
    const Row rows[] = {
        {"Plates", "'Refrigerant HTC EnhF'\n0\n1.100000E+000\n"},
        {"Coil", "'Refrigerant HTC EnhF'\n0\n2.200000E+000\n"},
        {"TotArea", ""},
        {"plates", ""},
    };
    CHeatExchanger hx("Condenser");
    // Both records carry the same label, so only the differing values 1.1 and 2.2 show which
    // variable was written.
    hx.FindRealVariable("PlateHeatTransfRef")->value = 1.1;
    hx.FindRealVariable("CoilHeatTransfRef")->value = 2.2;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        EXPECT_EQ(WrittenGeometry([&](std::FILE* out) {
                      hx.WriteEnhancementFactor(out, false, row.type, "PlateHeatTransfRef", "CoilHeatTransfRef");
                  }),
                  row.expected);
    }
}

}  // namespace
}  // namespace components
