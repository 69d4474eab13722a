/*
 * Checks how input text ends up in CycleInputs, by writing it to a file in a temporary folder and
 * reading it back through ReadKestrelInputFile. One test spells out the whole text by hand, while
 * the others take it from writeKestrelInput, changing fields of a TestCycle or patching the
 * finished text. Together they cover the plain layout, the items that depend on the compressor
 * mode, and the liberties the free format allows.
 */
#include "auxiliary/kestrel/kestrel_input_file.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "auxiliary/kestrel/testdata/kestrel_input_writer.h"
#include "testing/temp_folder.h"

namespace auxiliary {
namespace {

namespace fs = std::filesystem;
using testing::formatE;
using testing::quote;
using testing::TestCycle;
using testing::writeKestrelInput;

class KestrelInputTest : public ::testing::Test {
protected:
    // Each call overwrites the same file, so a test may read several inputs in turn. The unnamed
    // stream is destroyed at the end of its statement, which flushes and closes the file before it
    // is read.
    KestrelInputFile read(const std::string& text) {
        const fs::path path = m_dir / "Cuatro_elementos.txt";
        std::ofstream(path, std::ios::binary) << text;
        return ReadKestrelInputFile(path.string());
    }

    // Must stay declared before m_dir, which is initialised from it.
    calyx::testing::TempFolder m_temp{"kestrel-input"};
    const fs::path m_dir = m_temp.path();
};

// The file a new study writes (all defaults, no parametric study): 54 lines.
TEST_F(KestrelInputTest, DefaultStudyFile) {
    // Six header lines, then 16 items of three lines each (caption, 0, value): 6 + 16 * 3 = 54.
    const std::string file =
        "'Version parte grafica'\r\n'3.03'\r\n'N\xFAmero de estudios'\r\n1\r\n'Numero de parametros'\r\n0\r\n"
        "'Refrigerant'\r\n0\r\n'R22'\r\n"
        "'Condensation Temperature'\r\n0\r\n3.231500E+002\r\n"
        "'Condensation Pressure Drop'\r\n0\r\n0.000000E+000\r\n"
        "'Evaporation Temperature'\r\n0\r\n2.731500E+002\r\n"
        "'Evaporation Pressure Drop'\r\n0\r\n0.000000E+000\r\n"
        "'Compressor Inlet Radio'\r\n0\r\n1\r\n"
        "'Compressor Inlet Additional Superheat'\r\n0\r\n0.000000E+000\r\n"
        "'evaporator Outlet Radio'\r\n0\r\n1\r\n"
        "'Evaporator Outlet Fixed Superheat'\r\n0\r\n5.000000E+000\r\n"
        "'Expansion Valve Radio'\r\n0\r\n1\r\n"
        "'Expansion Valve SubCooling'\r\n0\r\n0.000000E+000\r\n"
        "'Compressor Deffinition'\r\n0\r\n0\r\n"
        "'Cooling Capacity'\r\n0\r\n1.000000E+004\r\n"
        "'Volumetric Efficiency'\r\n0\r\n9.000000E-001\r\n"
        "'Compressor Efficiency'\r\n0\r\n8.000000E-001\r\n"
        "'Heat losses'\r\n0\r\n5.000000E-002\r\n";
    ASSERT_EQ(std::count(file.begin(), file.end(), '\n'), 54);
    const KestrelInputFile input = read(file);
    EXPECT_EQ(input.caseCount, 1);
    EXPECT_EQ(input.parameterCount, 0);
    const CycleInputs& v = *input.inputs;
    EXPECT_EQ(v.refrigerant, padText("R22", 80));
    EXPECT_EQ(v.condensingTemperature_K, 323.15);
    EXPECT_EQ(v.evaporatingTemperature_K, 273.15);
    EXPECT_EQ(v.compressorInletOption, 1);
    EXPECT_EQ(v.evaporatorOutletValue, 5.0);
    EXPECT_EQ(v.compressorMode, 0);
    EXPECT_EQ(v.capacity_W, 10000.0);
    EXPECT_EQ(v.volumetricEfficiency[0], 0.9);
    EXPECT_EQ(v.compressorEfficiency[0], 0.8);
    // Efficiencies are read with a count of 1, so later coefficients keep their initial zero.
    EXPECT_EQ(v.compressorEfficiency[1], 0.0);
    EXPECT_EQ(v.heatLosses, 0.05);
}

TEST_F(KestrelInputTest, CompressorBlockByMode) {
    TestCycle catalogue;
    catalogue.mode = 3;
    catalogue.ratingRefrigerant = "R22";
    catalogue.ratingPower = 1234.0;
    catalogue.heatLosses = 0.07;
    const KestrelInputFile three = read(writeKestrelInput(catalogue));
    EXPECT_EQ(three.inputs->ratingRefrigerant, padText("R22", 80));
    EXPECT_EQ(three.inputs->ratingPowerInput_W, 1234.0);
    // Not set above: 0.002 is the default of TestCycle.
    EXPECT_EQ(three.inputs->catalogueSweptVolume_m3s, 0.002);
    // Follows the eight catalogue items in the file, so one item too many or too few in that block
    // would show here.
    EXPECT_EQ(three.inputs->heatLosses, 0.07);

    // An unknown mode reads the heat losses right after the mode.
    TestCycle other;
    other.mode = 7;
    other.heatLosses = 0.03;
    const KestrelInputFile seven = read(writeKestrelInput(other));
    EXPECT_EQ(seven.inputs->heatLosses, 0.03);
    EXPECT_EQ(seven.inputs->capacity_W, 0.0);
}

// Values may stand one per line, the version text is not compared, a value
// line may carry more values than needed, and a doubled apostrophe inside a
// quoted text stands for one.
TEST_F(KestrelInputTest, FreeFormatVariants) {
    TestCycle cycle;
    cycle.cases = 3;
    cycle.refrigerant = "O''Brien";
    // Key 2 is the second item in file order, the condensing temperature. The three case values
    // form a single string, which puts each on its own line.
    cycle.perCase[2] = {formatE(313.15) + "\r\n" + formatE(318.15) + "\r\n" + formatE(323.15)};
    std::string text = writeKestrelInput(cycle);
    text.replace(text.find("'3.03'"), 6, "'9.99'");
    const std::string volumetric = "'Volumetric Efficiency'\r\n0\r\n" + formatE(0.9);
    // If the writer's layout changes and the search finds nothing, replace throws
    // std::out_of_range instead of leaving the text unpatched.
    text.replace(text.find(volumetric), volumetric.size(),
                 volumetric + ", 0.5, 0.6, 0.7, 0.8, 0.9, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1");
    const KestrelInputFile input = read(text);
    EXPECT_EQ(input.inputs->refrigerant, padText("O'Brien", 80));
    EXPECT_EQ(input.inputs->volumetricEfficiency[0], 0.9);
    // The surplus 0.5 is dropped, and the next item still starts at its own caption.
    EXPECT_EQ(input.inputs->volumetricEfficiency[1], 0.0);
    EXPECT_EQ(input.inputs->compressorEfficiency[0], 0.7);
    for (int i = 1; i <= 3; ++i) {
        input.parametric->ApplyCase(i);
        // Cases count from 1, giving 313.15, 318.15 and 323.15. Exact comparison works because
        // doubles between 256 and 512 are evenly spaced, so adding a whole number here causes no
        // rounding.
        EXPECT_EQ(input.inputs->condensingTemperature_K, 308.15 + 5.0 * i);
    }
}

}  // namespace
}  // namespace auxiliary
