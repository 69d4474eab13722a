
/*
 * Checks how CRealCycle reads files in the old layout. A test describes a file as a
 * LegacyFileOutline, LegacyCycleFile turns that into bytes, the cycle loads them, and the outcome
 * is either converted variables, read back by key, or a refusal that leaves the cycle as it was.
 * Most conversions are rows of one table, run one by one through a parameterised test; the tests
 * after it cover the diameter table, pipes, missing members, refusals and a save and reload. The
 * fixture registers a refrigerant name list before a test body runs and withdraws it afterwards.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/component_test_support.h"
#include "cycle/legacy_cycle_fixture.h"
#include "cycle/real_cycle.h"
#include "framework/calyx_exception.h"
#include "framework/refrigerant_names.h"
#include "framework/testing/file_writes.h"
#include "platform/archive.h"
#include "testing/row_name.h"
#include "testing/temp_folder.h"

namespace cycle {
namespace {

using testing::CompressorFields;
using testing::CountOnly;
using testing::FieldValues;
using testing::LegacyCopyOutline;
using testing::LegacyFileOutline;

// Compared for equality with the exception's message, so the wording must match the loader's
// exactly.
constexpr const char* kRefused = "The old versions of Working Cycle files cannot be loaded.";

// Stands in for the installed refrigerants. The rows depend on its content: "PROPANE" and
// "AMMONIA" must come out as the two long names listed here, and "R999", which is absent, must end
// as "R22".
class InstalledNames : public framework::RefrigerantNames {
public:
    bool Contains(const std::string& name) const override {
        // Built at the first call and then reused. The lookup is exact, so "PROPANE" itself is not
        // contained; the conversion has to arrive at "R290(propane)" by itself.
        static const std::set<std::string> names = {"R22", "R134a", "R404A", "R290(propane)", "R717(ammonia)"};
        return names.count(name) != 0;
    }
};

// Registers its own member by address, so the registration must not outlast the object. GoogleTest
// makes a new fixture for each test and calls TearDown before destroying it, which clears the
// pointer while m_names still exists.
class RealCycleLegacyTest : public ::testing::Test {
protected:
    void SetUp() override { framework::SetRefrigerantNames(&m_names); }
    void TearDown() override { framework::SetRefrigerantNames(nullptr); }

private:
    InstalledNames m_names;
};

// Converts one outline in the given cycle. The bytes sit in a local declared before the reader, so
// they last for the whole load. Nothing is caught here: a refused file throws through Load and
// fails the calling test.
void Load(CRealCycle& cycle, const LegacyFileOutline& outline) {
    const std::string bytes = testing::LegacyCycleFile(outline);
    platform::ArchiveReader reader(bytes);
    cycle.LoadFromArchive(reader);
}

// Gives the cycle's saved form as a string, which the tests use to compare two cycles as a whole.
// It takes a const cycle, so asking for it between two steps of a test does not disturb them.
std::string SavedCycle(const CRealCycle& cycle) {
    platform::ArchiveWriter writer;
    cycle.SaveToArchive(writer);
    return writer.take();
}

// Real, Integer and Text dereference the lookup at once, so the key must exist on that component
// with that kind. The kind matters: "LiquidVolume" and "NominalSH" are each read below both as a
// real and as an integer, with different values.
double Real(const framework::CComponent* c, const char* key) { return c->FindRealVariable(key)->value; }
int Integer(const framework::CComponent* c, const char* key) { return c->FindIntegerVariable(key)->value; }
std::string Text(const framework::CComponent* c, const char* key) { return c->FindStringVariable(key)->value; }
// Returns the case list and expects the variable to be marked varied. The expectation does not
// stop the test, so the caller still compares the list and a failure shows both facts.
std::vector<double> RealCases(const framework::CComponent* c, const char* key) {
    const framework::CRealVariable* v = c->FindRealVariable(key);
    EXPECT_TRUE(v->varied) << key;
    return v->caseValues;
}
std::vector<int> IntegerCases(const framework::CComponent* c, const char* key) {
    const framework::CIntegerVariable* v = c->FindIntegerVariable(key);
    EXPECT_TRUE(v->varied) << key;
    return v->caseValues;
}
// Tries the kinds in the order real, integer, string. A key that exists as both a real and an
// integer is answered by the real one, and a key missing from the first two must be a string
// variable.
bool Varied(const framework::CComponent* c, const char* key) {
    if (const auto* v = c->FindRealVariable(key))
        return v->varied;
    if (const auto* v = c->FindIntegerVariable(key))
        return v->varied;
    return c->FindStringVariable(key)->varied;
}

// A file with a condenser "Cond", an evaporator "Evap" and a compressor
// "Comp" listed and named current, and `cases` copies after copy 0.
LegacyFileOutline Defined(int cases) {
    LegacyFileOutline outline;
    outline.parametric = 1;
    outline.condenserName = "Cond";
    outline.evaporatorName = "Evap";
    outline.compressorName = "Comp";
    // Field 4 is the model code. The rows below show 3 as the coil, 2 as "Plates" and 1 as
    // "TotArea".
    outline.exchangers = {{"Cond", {{4, 3}, {149, 0}}}, {"Evap", {{4, 3}, {149, 1}}}};
    outline.compressors = {CompressorFields("Comp")};
    // Copy 0 carries the base values and copies 1 to `cases` carry the case values. Defined(2)
    // therefore has three copies and yields case lists of two entries, while Defined(0) has copy 0
    // alone and yields none.
    outline.copies.resize(static_cast<std::size_t>(cases) + 1);
    return outline;
}

// Tolerance of values computed from the file's numbers with one product or
// sum (a few units in the last place).
constexpr double kRelative = 1e-12;
// The tolerance scales with the expected value: 314.15 may be off by about 3e-10, and an expected
// 0 would have to match exactly. The size check returns from this helper before the loop could
// index past the shorter list; the calling test goes on.
void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], std::abs(expected[i]) * kRelative) << "case " << i;
}

// One file and what must come of it. The outline is a function, so the file's content is put
// together when its test runs. `what` also becomes the test's name through RowName, so two rows
// must not reduce to the same name.
struct ConversionRow {
    const char* what;
    std::function<LegacyFileOutline()> outline;
    std::function<void(const CRealCycle&)> check;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's text in its messages;
// without it the parameter would appear as raw bytes.
void PrintTo(const ConversionRow& row, std::ostream* out) { *out << row.what; }

// The table is a static inside a function: it is built at the first call, and the returned
// reference stays valid for the rest of the run. A new row becomes a new test without further
// registration.
const std::vector<ConversionRow>& ConversionRows() {
    static const std::vector<ConversionRow> rows = {
        {"no cases: copy 0 only, flags without effect",
         [] {
             LegacyFileOutline outline = Defined(0);
             outline.copies[0].refrigerant = "PROPANE";
             // These flags mark quantities as varied, but Defined(0) has no copy after copy 0 to
             // take case values from. The check expects the variables to stay unvaried with empty
             // case lists.
             outline.flags = {"r0", "q2", "c0", "p0"};
             return outline;
         },
         [](const CRealCycle& cycle) {
             // The version is taken from the file. A cycle that has loaded nothing reports "3.03",
             // as the refusal test below shows.
             EXPECT_EQ(cycle.GetVersion(), "2.15");
             EXPECT_EQ(Integer(&cycle, "RealCycleParametric"), 1);
             EXPECT_EQ(Text(&cycle, "RealCycleRefrigerant"), "R290(propane)");
             EXPECT_FALSE(Varied(&cycle, "RealCycleRefrigerant"));
             EXPECT_TRUE(cycle.FindStringVariable("RealCycleRefrigerant")->caseValues.empty());
             EXPECT_FALSE(Varied(cycle.GetCurrentCompressor(), "CompDataDisp"));
             EXPECT_TRUE(cycle.GetCurrentCompressor()->FindRealVariable("CompDataDisp")->caseValues.empty());
             EXPECT_FALSE(Varied(cycle.GetCurrentCondenser(), "SecFluidInletTemperature"));
             EXPECT_FALSE(Varied(cycle.GetSuctionPipe(), "ExtDiameter"));
         }},
        {"two cases, flags in every table",
         [] {
             LegacyFileOutline outline = Defined(2);
             // A flag is a table letter and a row number. The letter picks the target: r and q
             // reach the cycle and its compressor, p the pipes, c the condenser and e the
             // evaporator. The c and e tables share their numbering: c54 here and e54 in the last
             // test both vary CoilNumberCirc from field 72.
             outline.flags = {"r0", "r1",  "r2",  "r3", "r4",  "q0", "q1", "q2",  "q3",  "q4",  "q5", "q6",
                              "p0", "p11", "p21", "p3", "p19", "c0", "c2", "c21", "c54", "e12", "e63"};
             // Copy 0 gets values too, each one step below those of case 1. A list that wrongly
             // began with copy 0 would show it: field 16 of the evaporator is 6, 7, 8 over the
             // three copies, and the superheat cases must be 7 and 8.
             for (int k = 0; k <= 2; ++k) {
                 LegacyCopyOutline& copy = outline.copies[static_cast<std::size_t>(k)];
                 copy.refrigerant = k == 1 ? "AMMONIA" : "R134a";
                 // Temperatures are in degrees Celsius and become kelvins: field 9 is 31 in case 1
                 // and gives 304.15. Field 16 is taken as the subcooling here, so 5 and 6 pass
                 // unchanged.
                 copy.condenser = {{4, 3},       {9, 30.0 + k}, {13, 35.0 + k}, {16, 4.0 + k},
                                   {42, 10 + k}, {72, 4 + k},   {147, 2.0 + k}};
                 copy.evaporator = {{4, 3}, {16, 6.0 + k}, {17, 1.5 + k}, {144, 1.25 + k}};
                 // Units differ from field to field. In case 1, field 3 is 6 degrees Celsius and
                 // gives 279.15 K, field 6 is 21 cubic centimetres and gives 21e-6, field 7 is
                 // 3001 per minute and gives 3001/60, and field 8 is 6 percent and gives 0.06.
                 // Fields 18 and 24 are lists whose first number is a percentage: 71 gives a
                 // CECompEff of 0.71 and 81 a CEVolumetEff of 0.81.
                 copy.compressorPart = {{3, 5.0 + k},
                                        {4, 1.0 + k},
                                        {6, 20.0 + k},
                                        {7, 3000.0 + k},
                                        {8, 5.0 + k},
                                        {18, std::vector<double>{70.0 + k, 1.0}},
                                        {24, std::vector<double>{80.0 + k, 1.0}}};
                 // Field 5 is a diameter in millimetres: 12.7 + 1 is 13.7 and gives 0.0137 m.
                 // Field 14, the insulation, is in millimetres as well, while field 27 of the
                 // discharge pipe passes unchanged.
                 copy.suctionPipe = {{5, 12.7 + k}, {14, 9.0 + k}};
                 copy.dischargePipe = {{5, 9.52 + k}, {27, 2.0 + k}};
                 copy.liquidPipe = {{5, 6.35 + k}};
                 copy.valveInletTemperatureC = 40.0 + k;
                 copy.valveInletSubcoolingK = 1.0 + k;
             }
             return outline;
         },
         [](const CRealCycle& cycle) {
             EXPECT_EQ(Text(&cycle, "RealCycleRefrigerant"), "R134a");
             EXPECT_EQ(cycle.FindStringVariable("RealCycleRefrigerant")->caseValues,
                       (std::vector<std::string>{"R717(ammonia)", "R134a"}));
             // Values that are copied without arithmetic are compared exactly. Those that go
             // through a unit conversion use ExpectNear, since the result may differ from the
             // literal in its last digits.
             EXPECT_EQ(RealCases(&cycle, "RealCycSuperheat"), (std::vector<double>{7, 8}));
             EXPECT_EQ(RealCases(&cycle, "RealCycSubcooling"), (std::vector<double>{5, 6}));
             ExpectNear(RealCases(&cycle, "AccExpValvInletFixedTemp"), {314.15, 315.15});
             EXPECT_EQ(RealCases(&cycle, "AccExpValvInletAddSc"), (std::vector<double>{2, 3}));
             ExpectNear(RealCases(&cycle, "AccCompressorInletSuctionTemperature"), {279.15, 280.15});
             EXPECT_EQ(RealCases(&cycle, "AccCompressorInletAdditionalSuperheat"), (std::vector<double>{2, 3}));
             const components::CCompressor* comp = cycle.GetCurrentCompressor();
             ExpectNear(RealCases(comp, "CompDataDisp"), {21e-6, 22e-6});
             ExpectNear(RealCases(comp, "CompDataNomSp"), {3001.0 / 60, 3002.0 / 60});
             ExpectNear(RealCases(comp, "CEVolumetEff"), {0.81, 0.82});
             ExpectNear(RealCases(comp, "CECompEff"), {0.71, 0.72});
             ExpectNear(RealCases(comp, "CompDataHeatLos"), {0.06, 0.07});
             ExpectNear(RealCases(cycle.GetSuctionPipe(), "ExtDiameter"), {0.0137, 0.0147});
             ExpectNear(RealCases(cycle.GetDischargePipe(), "ExtDiameter"), {0.01052, 0.01152});
             ExpectNear(RealCases(cycle.GetLiquidPipe(), "ExtDiameter"), {0.00735, 0.00835});
             ExpectNear(RealCases(cycle.GetSuctionPipe(), "InsulationThickness"), {0.010, 0.011});
             EXPECT_EQ(RealCases(cycle.GetDischargePipe(), "Extra"), (std::vector<double>{3, 4}));
             EXPECT_FALSE(Varied(cycle.GetLiquidPipe(), "Length"));
             const components::CHeatExchanger* cond = cycle.GetCurrentCondenser();
             ExpectNear(RealCases(cond, "SecFluidInletTemperature"), {304.15, 305.15});
             ExpectNear(RealCases(cond, "SecFluidOutletTemperature"), {309.15, 310.15});
             // Field 42 counts channels, and the plates are twice that plus two: 11 gives 24 and
             // 12 gives 26.
             EXPECT_EQ(IntegerCases(cond, "PlateNumberPlates"), (std::vector<int>{24, 26}));
             EXPECT_EQ(IntegerCases(cond, "CoilNumberCirc"), (std::vector<int>{5, 6}));
             const components::CHeatExchanger* evap = cycle.GetCurrentEvaporator();
             EXPECT_EQ(RealCases(evap, "TAHeatTransferArea"), (std::vector<double>{2.5, 3.5}));
             ExpectNear(RealCases(evap, "CoilCapTubeDiameter"), {0.00225, 0.00325});
             // The flags name e63 but not c63, and c0 but not e0. A quantity varied on one
             // exchanger must not become varied on the other.
             EXPECT_FALSE(Varied(cond, "CoilCapTubeDiameter"));
             EXPECT_FALSE(Varied(evap, "SecFluidInletTemperature"));
             // Whatever is not varied holds copy 0's value in each case.
             EXPECT_EQ(cycle.FindRealVariable("RealCycRefCharge")->caseValues, (std::vector<double>{5, 5}));
             EXPECT_EQ(evap->FindRealVariable("TAPressureDrop")->caseValues.size(), 2u);
             EXPECT_EQ(cycle.GetCaseCount(), 2);
         }},
        {"condenser outlet 1: liquid receiver",
         [] {
             LegacyFileOutline outline = Defined(1);
             outline.flags = {"r2"};
             // Field 18 of copy 0 decides what field 16 means: 1 makes it the receiver volume, 2
             // the charge and 5 the subcooling. Copy 1 says 2 here, yet its 15.0 still becomes a
             // receiver volume of 0.015, because the case copies' code is not consulted. Volumes
             // are in litres, so 12.0 gives 0.012.
             outline.copies[0].condenser = {{18, 1}, {16, 12.0}};
             outline.copies[1].condenser = {{18, 2}, {16, 15.0}};
             return outline;
         },
         [](const CRealCycle& cycle) {
             EXPECT_EQ(Text(&cycle, "RealCycleCondenserOutlet"), "RealCycLiqReceiver");
             EXPECT_NEAR(Real(&cycle, "RealCycLiqReceiver"), 0.012, 1e-15);
             ExpectNear(RealCases(&cycle, "RealCycLiqReceiver"), {0.015});
             EXPECT_FALSE(Varied(&cycle, "RealCycSubcooling"));
             // Field 16 was used for the receiver, so the subcooling keeps the value it had before
             // the load.
             EXPECT_EQ(Real(&cycle, "RealCycSubcooling"), 5.0);
         }},
        {"condenser outlet 2: refrigerant charge",
         [] {
             LegacyFileOutline outline = Defined(1);
             outline.flags = {"r2"};
             // The same r2 flag and field 16 now feed the charge, which needs no conversion: 3.5
             // is the base value and 4.5 the case. Copy 1 carries no field 18 at all.
             outline.copies[0].condenser = {{18, 2}, {16, 3.5}};
             outline.copies[1].condenser = {{16, 4.5}};
             return outline;
         },
         [](const CRealCycle& cycle) {
             EXPECT_EQ(Text(&cycle, "RealCycleCondenserOutlet"), "RealCycRefCharge");
             EXPECT_EQ(Real(&cycle, "RealCycRefCharge"), 3.5);
             EXPECT_EQ(RealCases(&cycle, "RealCycRefCharge"), (std::vector<double>{4.5}));
             EXPECT_FALSE(Varied(&cycle, "RealCycSubcooling"));
         }},
        {"condenser outlet 5: subcooling",
         [] {
             LegacyFileOutline outline = Defined(0);
             outline.copies[0].condenser = {{18, 5}, {16, 7.25}};
             return outline;
         },
         [](const CRealCycle& cycle) {
             EXPECT_EQ(Text(&cycle, "RealCycleCondenserOutlet"), "RealCycSubcooling");
             EXPECT_EQ(Real(&cycle, "RealCycSubcooling"), 7.25);
         }},
        {"device 0: superheat",
         [] {
             LegacyFileOutline outline = Defined(0);
             // Field 1 of the final block selects the expansion device, and with 0 the superheat
             // is read from field 3. The next rows show how the same selector redirects both the
             // base values and the r1 cases.
             outline.finalBlock = {{1, 0}, {3, 8.5}};
             return outline;
         },
         [](const CRealCycle& cycle) {
             EXPECT_EQ(Text(&cycle, "RealCycleExpansionDevice"), "RealCycSuperheat");
             EXPECT_EQ(Real(&cycle, "RealCycSuperheat"), 8.5);
         }},
        {"device 1: capillary tube, method 0",
         [] {
             LegacyFileOutline outline = Defined(1);
             outline.flags = {"r1"};
             // With device 1 the tube's own fields are read. The diameter in field 6 is in
             // millimetres, 1.2 giving 0.0012, and the rugosity in field 11 is in micrometres, 1.5
             // giving 1.5e-6. The lengths in fields 5, 7 and 8 are in metres already. Method 0 in
             // field 9 becomes "ASHRAE"; the next row has 3 become "TwoPhase".
             outline.finalBlock = {{1, 1}, {4, 1}, {5, 2.5}, {6, 1.2}, {7, 0.75}, {8, 1.75}, {9, 0}, {11, 1.5}};
             // A case value of the expansion device is stored in the evaporator's field 16
             // whatever the device is. Copy 0's device gives it a meaning: CapTubeLength here, the
             // superheat for devices 0 and 4, and ShortTubeDiameter, in millimetres, for device 2.
             outline.copies[1].evaporator = {{16, 2.25}};
             return outline;
         },
         [](const CRealCycle& cycle) {
             const components::CCapillaryTube* tube = cycle.GetCapillaryTube();
             EXPECT_EQ(Text(&cycle, "RealCycleExpansionDevice"), "RealCycCapTube");
             EXPECT_EQ(Integer(tube, "Type"), 1);
             EXPECT_EQ(Real(tube, "CapTubeInitialLength"), 2.5);
             EXPECT_NEAR(Real(tube, "CapTubeDiameter"), 0.0012, 1e-16);
             EXPECT_EQ(Real(tube, "CapTubeHeatExLength"), 0.75);
             EXPECT_EQ(Real(tube, "CapTubeLength"), 1.75);
             EXPECT_EQ(Text(tube, "CapTubeCalcMethodID"), "ASHRAE");
             EXPECT_NEAR(Real(tube, "CapTubeRugosity"), 1.5e-6, 1e-20);
             EXPECT_EQ(Integer(tube, "CapTubeRugosityDef"), 0);
             EXPECT_EQ(RealCases(tube, "CapTubeLength"), (std::vector<double>{2.25}));
             EXPECT_FALSE(Varied(&cycle, "RealCycSuperheat"));
         }},
        {"device 1: capillary tube, another method",
         [] {
             LegacyFileOutline outline = Defined(0);
             outline.finalBlock = {{1, 1}, {9, 3}};
             return outline;
         },
         [](const CRealCycle& cycle) {
             EXPECT_EQ(Text(cycle.GetCapillaryTube(), "CapTubeCalcMethodID"), "TwoPhase");
         }},
        {"device 2: short tube",
         [] {
             LegacyFileOutline outline = Defined(1);
             outline.flags = {"r1"};
             // The two sizes have different units: the diameter in field 12 is in millimetres, 1.5
             // giving 0.0015, and the length in field 13 is in centimetres, 1.25 giving 0.0125.
             outline.finalBlock = {{1, 2}, {12, 1.5}, {13, 1.25}};
             outline.copies[1].evaporator = {{16, 1.75}};
             return outline;
         },
         [](const CRealCycle& cycle) {
             const components::CShortTube* tube = cycle.GetShortTube();
             EXPECT_EQ(Text(&cycle, "RealCycleExpansionDevice"), "RealCycShortTube");
             EXPECT_NEAR(Real(tube, "ShortTubeDiameter"), 0.0015, 1e-16);
             EXPECT_NEAR(Real(tube, "ShortTubeLength"), 0.0125, 1e-16);
             ExpectNear(RealCases(tube, "ShortTubeDiameter"), {0.00175});
             EXPECT_FALSE(Varied(cycle.GetCapillaryTube(), "CapTubeLength"));
         }},
        {"device 4: superheat branch without its field",
         [] {
             LegacyFileOutline outline = Defined(1);
             outline.flags = {"r1"};
             // Code 4 ends in the superheat branch, but the block has no field 3, so the base
             // value stays at its default of 5.0. The case value comes from copy 1 and is applied
             // all the same. Field 15 turns the liquid-suction exchanger on.
             outline.finalBlock = {{1, 4}, {15, 1}};
             outline.copies[1].evaporator = {{16, 9.0}};
             return outline;
         },
         [](const CRealCycle& cycle) {
             EXPECT_EQ(Text(&cycle, "RealCycleExpansionDevice"), "RealCycSuperheat");
             EXPECT_EQ(Real(&cycle, "RealCycSuperheat"), 5.0);  // the default
             EXPECT_EQ(RealCases(&cycle, "RealCycSuperheat"), (std::vector<double>{9.0}));
             EXPECT_EQ(Integer(&cycle, "AccUseLiquidSuct"), 1);
         }},
        {"inlet quantity by copy 0's model codes",
         [] {
             LegacyFileOutline outline = Defined(1);
             // Row 1 of the c and e tables varies field 12, which can mean a flow or a velocity.
             // For a coil, field 11 of copy 0 settles it: 1 is flow, 0 is velocity.
             outline.flags = {"c1", "e1"};
             outline.copies[0].condenser = {{4, 3}, {11, 1}};   // coil given by flow
             outline.copies[0].evaporator = {{4, 3}, {11, 0}};  // coil given by velocity
             // The case copies' own codes do not count.
             outline.copies[1].condenser = {{4, 3}, {11, 0}, {12, 7200.0}};
             outline.copies[1].evaporator = {{4, 1}, {12, 2.5}};
             return outline;
         },
         [](const CRealCycle& cycle) {
             // Flows are stored per hour, so 7200 gives 2.0 per second. The velocity of 2.5 needs
             // no conversion. A variable of the other meaning must stay unvaried on each
             // exchanger.
             ExpectNear(RealCases(cycle.GetCurrentCondenser(), "SecFluidInletFlow"), {2.0});
             EXPECT_FALSE(Varied(cycle.GetCurrentCondenser(), "SecFluidInletVelocity"));
             EXPECT_EQ(RealCases(cycle.GetCurrentEvaporator(), "SecFluidInletVelocity"),
                       (std::vector<double>{2.5}));
             EXPECT_FALSE(Varied(cycle.GetCurrentEvaporator(), "SecFluidInletFlow"));
         }},
        {"inlet quantity of models 1, 2 and 4",
         [] {
             LegacyFileOutline outline = Defined(1);
             outline.flags = {"c1", "e1"};
             // Model 2 takes field 12 as a flow without any field 11, and 360 per hour gives 0.1.
             // Model 4 takes it as a velocity even though field 11 is 1, which would mean flow for
             // a coil.
             outline.copies[0].condenser = {{4, 2}};
             outline.copies[0].evaporator = {{4, 4}, {11, 1}};
             outline.copies[1].condenser = {{12, 360.0}};
             outline.copies[1].evaporator = {{12, 3.0}};
             return outline;
         },
         [](const CRealCycle& cycle) {
             ExpectNear(RealCases(cycle.GetCurrentCondenser(), "SecFluidInletFlow"), {0.1});
             EXPECT_EQ(RealCases(cycle.GetCurrentEvaporator(), "SecFluidInletVelocity"),
                       (std::vector<double>{3.0}));
         }},
        {"fin pitch or density by copy 0's field 102",
         [] {
             LegacyFileOutline outline = Defined(1);
             // Row 62 varies either the pitch or the density of the fins. With 0 in copy 0's field
             // 102 the value comes from field 81 in millimetres, 2.5 giving 0.0025; with 1 it
             // comes from field 104 as a whole number. Copy 1 holds the opposite code in both
             // exchangers to show that it has no say.
             outline.flags = {"c62", "e62"};
             outline.copies[0].condenser = {{102, 0}};
             outline.copies[0].evaporator = {{102, 1}};
             outline.copies[1].condenser = {{81, 2.5}, {104, 11}, {102, 1}};
             outline.copies[1].evaporator = {{81, 3.0}, {104, 12}, {102, 0}};
             return outline;
         },
         [](const CRealCycle& cycle) {
             ExpectNear(RealCases(cycle.GetCurrentCondenser(), "CoilFinPitch"), {0.0025});
             EXPECT_FALSE(Varied(cycle.GetCurrentCondenser(), "CoilFinDensity"));
             EXPECT_EQ(IntegerCases(cycle.GetCurrentEvaporator(), "CoilFinDensity"), (std::vector<int>{12}));
             EXPECT_FALSE(Varied(cycle.GetCurrentEvaporator(), "CoilFinPitch"));
         }},
        {"model codes 2 and 1 with old correlation names",
         [] {
             LegacyFileOutline outline = Defined(0);
             // The same old correlation name converts differently by model: for plates it becomes
             // code 23302, for the total-area model -1. The plate exchanger's "Air" ends as
             // "Water". Neither exchanger is called "Cond", so the cycle is left without a current
             // condenser.
             outline.exchangers = {
                 {"Plate", {{4, 2}, {149, 1}, {5, std::string("Air")}, {23, std::string("Chen Correlation")}}},
                 {"Area", {{4, 1}, {149, 1}, {23, std::string("Chen Correlation")}, {17, 4.5}}}};
             return outline;
         },
         [](const CRealCycle& cycle) {
             const components::CHeatExchanger* plate = cycle.GetExchangers()->Find("Plate");
             // Returns from the check when the exchanger was not found, so the lines below never
             // dereference null.
             ASSERT_NE(plate, nullptr);
             EXPECT_EQ(Text(plate, "ExchangerType"), "Plates");
             EXPECT_EQ(Integer(plate, "HTCBifCorr"), 23302);  // "Adapted Chen correlation"
             EXPECT_EQ(Text(plate, "SecondaryFluid"), "Water");
             const components::CHeatExchanger* area = cycle.GetExchangers()->Find("Area");
             ASSERT_NE(area, nullptr);
             EXPECT_EQ(Text(area, "ExchangerType"), "TotArea");
             EXPECT_EQ(Integer(area, "HTCBifCorr"), -1);
             EXPECT_EQ(Real(area, "TAHeatTransferArea"), 4.5);
             EXPECT_EQ(cycle.GetCurrentCondenser(), nullptr);
         }},
        {"the list's secondary-fluid fields",
         [] {
             LegacyFileOutline outline = Defined(0);
             // These fields belong to the exchanger's list record, not to a copy, and so give base
             // values. Field 12 is per hour, 3600 giving 1.0, field 14 is in kilopascals, 150
             // giving 150000, and field 61 is in percent, 40 giving 0.4. In field 10 a 1 turns
             // into OutletFlow 0.
             outline.exchangers = {{"Cond",
                                    {{4, 3},
                                     {5, std::string("Water")},
                                     {9, 25.0},
                                     {10, 1},
                                     {11, 1},
                                     {12, 3600.0},
                                     {13, 30.0},
                                     {14, 150.0},
                                     {61, 40.0}}}};
             return outline;
         },
         [](const CRealCycle& cycle) {
             const components::CHeatExchanger* cond = cycle.GetCurrentCondenser();
             ASSERT_NE(cond, nullptr);
             EXPECT_EQ(Text(cond, "SecondaryFluid"), "Water");
             EXPECT_NEAR(Real(cond, "SecFluidInletTemperature"), 298.15, 1e-12);
             EXPECT_EQ(Integer(cond, "OutletFlow"), 0);
             EXPECT_EQ(Text(cond, "SecFluidFlowInlet"), "FlowRate");
             EXPECT_EQ(Real(cond, "SecFluidInletFlow"), 1.0);
             EXPECT_NEAR(Real(cond, "SecFluidOutletTemperature"), 303.15, 1e-12);
             EXPECT_EQ(Real(cond, "SecFluidPressure"), 150000.0);
             EXPECT_NEAR(Real(cond, "SecFluidHumidity"), 0.4, 1e-15);
         }},
        {"\"Rotative\" compressor and a long name",
         [] {
             LegacyFileOutline outline = Defined(1);
             outline.flags = {"q2"};
             const std::string name(34, 'C');
             // The current compressor is named by the first 30 characters, while the listed record
             // is given all 34. The loaded compressor must carry the 30-character name, or the
             // current one would not be found and the q2 case would have no target.
             outline.compressorName = name.substr(0, 30);
             FieldValues compressor = CompressorFields(name);
             compressor[20] = 2;
             compressor[21] = std::string("Rotative");
             outline.compressors = {compressor};
             outline.copies[1].compressorPart = {{6, 30.0}};
             return outline;
         },
         [](const CRealCycle& cycle) {
             const components::CCompressor* comp = cycle.GetCurrentCompressor();
             ASSERT_NE(comp, nullptr);
             EXPECT_EQ(comp->GetName(), std::string(30, 'C'));
             EXPECT_EQ(Text(comp, "DEType"), "Rotary");
             ExpectNear(RealCases(comp, "CompDataDisp"), {30e-6});
         }},
        {"valve inlet 3",
         [] {
             LegacyFileOutline outline = Defined(0);
             // The valve inlet option sets two switches at once. Over this row and the next three,
             // options 3 and 4 turn AccUsePipes on and 0 and 1 leave it off, while 0 and 4 set
             // AccExpValv to 1 and 1 and 3 set it to 0.
             outline.copies[0].valveInletOption = 3;
             outline.copies[0].compressorPart = {{2, 0}, {3, 10.0}, {4, 2.5}};
             outline.copies[0].valveInletTemperatureC = 35.0;
             outline.copies[0].valveInletSubcoolingK = 1.5;
             return outline;
         },
         [](const CRealCycle& cycle) {
             EXPECT_EQ(Integer(&cycle, "AccUsePipes"), 1);
             EXPECT_EQ(Integer(&cycle, "AccExpValv"), 0);
             EXPECT_EQ(Integer(&cycle, "AccCompInlet"), 0);
             EXPECT_NEAR(Real(&cycle, "AccExpValvInletFixedTemp"), 308.15, 1e-12);
             EXPECT_EQ(Real(&cycle, "AccExpValvInletAddSc"), 1.5);
             EXPECT_NEAR(Real(&cycle, "AccCompressorInletSuctionTemperature"), 283.15, 1e-12);
             EXPECT_EQ(Real(&cycle, "AccCompressorInletAdditionalSuperheat"), 2.5);
         }},
        {"valve inlet 0, compressor inlet 0", [] { return Defined(0); },
         [](const CRealCycle& cycle) {
             // The outline sets neither option itself, so these results come from the fixture's
             // default copy.
             EXPECT_EQ(Integer(&cycle, "AccUsePipes"), 0);
             EXPECT_EQ(Integer(&cycle, "AccExpValv"), 1);
             EXPECT_EQ(Integer(&cycle, "AccCompInlet"), 1);
         }},
        {"valve inlet 1, compressor inlet 1",
         [] {
             LegacyFileOutline outline = Defined(0);
             outline.copies[0].valveInletOption = 1;
             outline.copies[0].compressorPart = {{2, 1}};
             return outline;
         },
         [](const CRealCycle& cycle) {
             EXPECT_EQ(Integer(&cycle, "AccUsePipes"), 0);
             EXPECT_EQ(Integer(&cycle, "AccExpValv"), 0);
             EXPECT_EQ(Integer(&cycle, "AccCompInlet"), 0);
         }},
        {"valve inlet 4, compressor inlet 2",
         [] {
             LegacyFileOutline outline = Defined(0);
             outline.copies[0].valveInletOption = 4;
             outline.copies[0].compressorPart = {{2, 2}};
             return outline;
         },
         [](const CRealCycle& cycle) {
             EXPECT_EQ(Integer(&cycle, "AccUsePipes"), 1);
             EXPECT_EQ(Integer(&cycle, "AccExpValv"), 1);
             EXPECT_EQ(Integer(&cycle, "AccCompInlet"), 1);
         }},
        {"accessories, rating conditions inside the list",
         [] {
             LegacyFileOutline outline = Defined(0);
             // Fields 15 to 27 describe the liquid-suction exchanger and 28 to 44 the four-way
             // valve. Capacities in fields 22 and 38 are in kilowatts, 3.5 giving 3500, the
             // pressure in field 30 is in kilopascals, and the volume in field 26 is in cubic
             // centimetres.
             outline.finalBlock = {{15, 1},
                                   {16, 1},
                                   {17, 4},
                                   {18, 45.0},
                                   {19, 2.0},
                                   {20, -5.0},
                                   {21, std::string("PROPANE")},
                                   {22, 3.5},
                                   {23, 4.0},
                                   {24, 6.0},
                                   {25, 12.5},
                                   {26, 250.0},
                                   {27, 1},
                                   {28, 1},
                                   {29, 2},
                                   {30, 15.0},
                                   {31, 3.0},
                                   {32, 0},
                                   {33, 50.0},
                                   {34, 7.0},
                                   {35, 0.0},
                                   {36, 20.0},
                                   {37, 3},
                                   {38, 2.0},
                                   {39, std::string("R404A")},
                                   {40, 5.5},
                                   {41, 3.0},
                                   {42, 8.0},
                                   {43, 1},
                                   {44, 2}};
             return outline;
         },
         [](const CRealCycle& cycle) {
             const components::CLiquidSuctionExchanger* ls = cycle.GetLiquidSuction();
             EXPECT_EQ(Integer(&cycle, "AccUseLiquidSuct"), 1);
             // The model codes do not carry over as they are: field 16 holds 1 here and gives
             // option 2, and in the next row 2 gives option 1. The valve's field 29 does keep its
             // 2.
             EXPECT_EQ(Integer(ls, "SelectedOption"), 2);
             EXPECT_EQ(Text(ls, "Condition"), "ASERCOM HT");
             EXPECT_NEAR(Real(ls, "CondTemp"), 318.15, 1e-12);
             EXPECT_EQ(Real(ls, "ConstantExtraSC"), 2.0);
             EXPECT_NEAR(Real(ls, "EvapTemp"), 268.15, 1e-12);
             EXPECT_EQ(Text(ls, "Refrigerant"), "R290(propane)");
             EXPECT_EQ(Real(ls, "RefCapacity"), 3500.0);
             EXPECT_EQ(Real(ls, "Subcooling"), 4.0);
             EXPECT_EQ(Real(ls, "Superheat"), 6.0);
             EXPECT_EQ(Real(ls, "UA"), 12.5);
             EXPECT_NEAR(Real(ls, "LiquidVolume"), 250e-6, 1e-18);
             EXPECT_EQ(Integer(ls, "LiquidVolume"), 1);
             const components::CFourWayValve* valve = cycle.GetFourWayValve();
             EXPECT_EQ(Integer(&cycle, "AccUse4waysvale"), 1);
             EXPECT_EQ(Integer(valve, "SelectedOption"), 2);
             EXPECT_EQ(Real(valve, "APNominal"), 15000.0);
             // The leakage is per minute in the file. The expected number equals 3.0 times
             // 1.666667e-8, a factor rounded to seven digits. An exact 3 / 6e7 would be 5e-8, off
             // by 1e-14 and far outside the tolerance of 1e-20.
             EXPECT_NEAR(Real(valve, "IntLeakage"), 5.000001e-08, 1e-20);
             EXPECT_EQ(Text(valve, "Condition"), "User Defined");
             EXPECT_NEAR(Real(valve, "CondTemp"), 323.15, 1e-12);
             EXPECT_EQ(Real(valve, "ConstantSH"), 7.0);
             EXPECT_EQ(Real(valve, "EvapTemp"), 273.15);
             // Index 3 in field 37 picks this diameter from a table, so the 20.0 in field 36 goes
             // unused.
             EXPECT_EQ(Real(valve, "SucInDiameter"), 0.00792);
             EXPECT_EQ(Real(valve, "RefCapacity"), 2000.0);
             EXPECT_EQ(Text(valve, "Refrigerant"), "R404A");
             EXPECT_EQ(Real(valve, "NominalSH"), 5.5);
             EXPECT_EQ(Real(valve, "SubCooling"), 3.0);
             EXPECT_EQ(Real(valve, "Superheat"), 8.0);
             EXPECT_EQ(Integer(valve, "OptionLeakage"), 1);
             EXPECT_EQ(Integer(valve, "NominalSH"), 2);
         }},
        {"rating conditions outside the list, liquid-suction model 2",
         [] {
             LegacyFileOutline outline = Defined(0);
             // Codes 7 and -1 match no rating condition, and both components keep "ARI HT" instead
             // of the file being refused. An unknown refrigerant is treated just as mildly and
             // ends as "R22".
             outline.finalBlock = {{16, 2}, {17, 7}, {32, -1}, {21, std::string("R999")}};
             return outline;
         },
         [](const CRealCycle& cycle) {
             EXPECT_EQ(Integer(cycle.GetLiquidSuction(), "SelectedOption"), 1);
             EXPECT_EQ(Text(cycle.GetLiquidSuction(), "Condition"), "ARI HT");  // the default
             EXPECT_EQ(Text(cycle.GetFourWayValve(), "Condition"), "ARI HT");
             EXPECT_EQ(Text(cycle.GetLiquidSuction(), "Refrigerant"), "R22");
         }},
    };
    return rows;
}

// Each file of the table converts as a test of its own.
class FilesConvertAsTheirLayoutSays : public RealCycleLegacyTest,
                                      public ::testing::WithParamInterface<ConversionRow> {};

// Each row gets a cycle of its own, so a value left at its default is really untouched and not a
// leftover of an earlier row.
TEST_P(FilesConvertAsTheirLayoutSays, File) {
    CRealCycle cycle;
    Load(cycle, GetParam().outline());
    GetParam().check(cycle);
}

// GoogleTest accepts only letters, digits and underscores in a parameter's name, so RowName has to
// turn the row's free text into such a name.
INSTANTIATE_TEST_SUITE_P(RealCycleLegacyTest, FilesConvertAsTheirLayoutSays, ::testing::ValuesIn(ConversionRows()),
                         [](const auto& info) { return calyx::testing::RowName(info.param.what); });

TEST_F(RealCycleLegacyTest, SuctionInletDiameterByIndex) {
    struct Row {
        std::int32_t index;
        double expected;  // m, from the table of suction-inlet diameters
    };
    // Indexes 0 and 3 and 15 pick table entries, 16 and 99 both give 0.105, and -1 falls back to
    // field 36, whose 12.5 mm give 0.0125. Field 36 is present in every row, so the others also
    // show that the table goes before it.
    const Row rows[] = {{0, 0.00318}, {3, 0.00792}, {15, 0.0921}, {16, 0.105}, {99, 0.105}, {-1, 0.0125}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        LegacyFileOutline outline = Defined(0);
        outline.finalBlock = {{36, 12.5}, {37, row.index}};
        CRealCycle cycle;
        Load(cycle, outline);
        EXPECT_NEAR(Real(cycle.GetFourWayValve(), "SucInDiameter"), row.expected, 1e-15);
    }
}

TEST_F(RealCycleLegacyTest, PipesOfCopyZero) {
    LegacyFileOutline outline = Defined(0);
    // Diameter, wall and insulation are in millimetres and the temperature is in degrees Celsius.
    // The rugosity in field 13 is in millimetres too, so 0.0015 gives 1.5e-6 m, whereas the
    // capillary tube writes the same rugosity as 1.5. Conductivities, length, heights and factors
    // pass unchanged.
    outline.copies[0].suctionPipe = {{2, std::string("Steel")},
                                     {4, 45.0},
                                     {5, 22.2},
                                     {6, 1.14},
                                     {7, 3.5},
                                     {8, std::string("Foam")},
                                     {9, std::string("Forced convection")},
                                     {10, 25.0},
                                     {11, 2.0},
                                     {13, 0.0015},
                                     {14, 9.0},
                                     {15, 0.04},
                                     {16, 1.0},
                                     {17, 2.5},
                                     {18, 2},
                                     {19, 0},
                                     {20, 1},
                                     {21, 3},
                                     {22, 0},
                                     {23, 4},
                                     {24, 1.1},
                                     {26, 1.2},
                                     {27, 0.5}};
    CRealCycle cycle;
    Load(cycle, outline);
    const components::CPipe* pipe = cycle.GetSuctionPipe();
    EXPECT_EQ(Text(pipe, "Material"), "Steel");
    EXPECT_EQ(Real(pipe, "ThermalConductivity"), 45.0);
    EXPECT_NEAR(Real(pipe, "ExtDiameter"), 0.0222, 1e-15);
    EXPECT_NEAR(Real(pipe, "PipeThick"), 0.00114, 1e-15);
    EXPECT_EQ(Real(pipe, "Length"), 3.5);
    EXPECT_EQ(Text(pipe, "Insulation"), "Foam");
    EXPECT_EQ(Text(pipe, "ExtHeatTransf"), "Forced convection");
    EXPECT_NEAR(Real(pipe, "ExtTemperature"), 298.15, 1e-12);
    EXPECT_EQ(Real(pipe, "AirVelocity"), 2.0);
    EXPECT_NEAR(Real(pipe, "SupRugosity"), 1.5e-6, 1e-18);
    EXPECT_NEAR(Real(pipe, "InsulationThickness"), 0.009, 1e-15);
    EXPECT_EQ(Real(pipe, "InsThermalConductivity"), 0.04);
    EXPECT_EQ(Real(pipe, "InletHeight"), 1.0);
    EXPECT_EQ(Real(pipe, "OutletHeight"), 2.5);
    EXPECT_EQ(Real(pipe, "FricPressLoss"), 1.1);
    EXPECT_EQ(Real(pipe, "HeatTransfer"), 1.2);
    EXPECT_EQ(Real(pipe, "Extra"), 0.5);
    struct Fitting {
        const char* use;
        const char* count;
        int expected;
    };
    // The counts come from fields 18 to 23 in the order of this table. The "Use" switches have no
    // field in this outline: each must be 1 exactly when its count is above zero, so the glove and
    // tee-branch fittings are off.
    const Fitting fittings[] = {{"UseAngle", "Angle", 2},         {"UseGlove", "Glove", 0},
                                {"UseLong", "Long", 1},           {"UseShort", "Short", 3},
                                {"UseTeeBranch", "TeeBranch", 0}, {"UseTeeLine", "TeeLine", 4}};
    for (const Fitting& f : fittings) {
        SCOPED_TRACE(f.count);
        EXPECT_EQ(Integer(pipe, f.use), f.expected > 0 ? 1 : 0);
        EXPECT_EQ(Integer(pipe, f.count), f.expected);
    }
    // The fittings' losses are totalled for the fittings now in use.
    components::CPipe expected("Suction");
    // The expected loss is worked out on a copy of the converted pipe, reset to zero first so that
    // a stale value cannot pass. Both sides do the same arithmetic on the same numbers, hence the
    // exact comparison.
    expected.CopyFrom(*pipe);
    expected.FindRealVariable("Perdidas")->SetValue(0.0);
    expected.ComputeFittingsLoss();
    // Without this check the comparison below would also hold if neither side had computed a loss.
    EXPECT_GT(Real(pipe, "Perdidas"), 0.0);
    EXPECT_EQ(Real(pipe, "Perdidas"), Real(&expected, "Perdidas"));
    // A pipe without fittings has none in use and no loss.
    EXPECT_EQ(Integer(cycle.GetLiquidPipe(), "UseGlove"), 0);
    EXPECT_EQ(Real(cycle.GetLiquidPipe(), "Perdidas"), 0.0);
}

// A current name that matches no member is not an error. The file loads, the current name ends
// empty and the cases meant for that member are dropped, while the lists themselves stay complete.
TEST_F(RealCycleLegacyTest, MissingCurrentMembersSkipTheirCases) {
    LegacyFileOutline outline = Defined(1);
    outline.condenserName = "Nobody";
    outline.evaporatorName = "EVAP";  // names are compared byte for byte
    outline.compressorName = "Other";
    outline.flags = {"c0", "e0", "q2", "q0"};
    outline.copies[1].compressorPart = {{3, 12.0}};
    CRealCycle cycle;
    Load(cycle, outline);
    EXPECT_EQ(Text(&cycle, "CurrentCondenser"), "");
    EXPECT_EQ(Text(&cycle, "CurrentEvaporator"), "");
    EXPECT_EQ(Text(&cycle, "CurrentCompressor"), "");
    EXPECT_EQ(cycle.GetExchangers()->GetCount(), 2u);
    // The dropped cases must not land on some other member of the list either, so both exchangers
    // are checked.
    for (const auto& member : cycle.GetExchangers()->GetElements())
        EXPECT_FALSE(Varied(member.get(), "SecFluidInletTemperature"));
    EXPECT_FALSE(Varied(cycle.GetCompressors()->Find("Comp"), "CompDataDisp"));
    // The cycle's own rows still apply.
    ExpectNear(RealCases(&cycle, "AccCompressorInletSuctionTemperature"), {285.15});
}

// A cycle away from its defaults, with members, cases and results.
void Edit(CRealCycle& cycle) {
    // The same edits must give the same saved form each time, because the refusal test compares
    // cycles that were edited separately. The local exchanger is added as a copy and then found
    // again by its name.
    components::CHeatExchanger hx("Kept");
    cycle.GetExchangers()->AddCopy(hx);
    cycle.SetCurrentCondenser("Kept");
    cycle.SetName("Mine");
    cycle.FindRealVariable("RealCycSubcooling")->SetValue(7.5);
    cycle.FindRealVariable("RealCycSuperheat")->varied = true;
    cycle.FindRealVariable("RealCycSuperheat")->caseValues = {1, 2, 3};
    components::testing::ChangeEveryValue(*cycle.GetFourWayValve());
    cycle.SetResults(std::make_unique<framework::CResultsSet>());
}

TEST_F(RealCycleLegacyTest, RefusedFilesLeaveTheCycleAsItWas) {
    // A file that reaches every kind of part (kept short: every cut reads
    // up to its length).
    LegacyFileOutline whole = Defined(0);
    // Keeps the condenser alone, so the file has one exchanger record and its current evaporator
    // is not in the list.
    whole.exchangers.resize(1);
    FieldValues compressor = CompressorFields("Comp");
    compressor[13] = std::vector<double>{1.0, 2.0};
    whole.compressors = {compressor};
    whole.finalBlock = {{1, 1}, {8, 2.0}};
    const std::string bytes = testing::LegacyCycleFile(whole);

    // Loads a file that must fail into a freshly edited cycle. It checks the message, the code,
    // the name, the version and that the results survive, and returns whether the saved form is
    // unchanged. The comparison before the load shows that the edits were reproduced, so a later
    // difference can only come from the failed load.
    const auto refused = [](const std::string& file, const std::string& before) {
        CRealCycle cycle;
        Edit(cycle);
        EXPECT_EQ(SavedCycle(cycle), before);
        platform::ArchiveReader reader(file);
        try {
            cycle.LoadFromArchive(reader);
            ADD_FAILURE() << "loaded";
        } catch (const framework::CCalyxException& e) {
            EXPECT_EQ(e.GetMessage(), kRefused);
            EXPECT_EQ(e.GetCode(), framework::kCodeLoadFailed);
        }
        // Still the cycle's own version: a file that fails part way must not leave its "2.15"
        // behind.
        EXPECT_EQ(cycle.GetVersion(), "3.03");
        EXPECT_EQ(cycle.GetName(), "Mine");
        EXPECT_NE(cycle.GetResults(), nullptr);
        return SavedCycle(cycle) == before;
    };
    CRealCycle reference;
    Edit(reference);
    const std::string before = SavedCycle(reference);

    // Cut anywhere after the marker.
    const std::size_t marker = 13;
    // One cycle takes all the quick cuts in turn, so a refused load must also leave it fit for the
    // next attempt.
    CRealCycle scratch;
    // Starts with the first 13 bytes alone and stops one byte short of the whole file, which would
    // load. No shorter length may be taken for a complete file.
    for (std::size_t length = marker; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        // Comparing whole documents at every length would be slow; the
        // outcome and the name and version are checked at every length, the
        // whole state at a stride and at the ends.
        if (length % 503 == 0 || length + 1 == bytes.size() || length == marker) {
            EXPECT_TRUE(refused(bytes.substr(0, length), before));
        } else {
            // Reads a view into `bytes`, so the prefix is not copied for each length. The quick
            // check asks for the exception type; the message, the code and the state are left to
            // `refused`.
            platform::ArchiveReader reader(std::string_view(bytes).substr(0, length));
            EXPECT_THROW(scratch.LoadFromArchive(reader), framework::CCalyxException);
        }
    }

    struct Row {
        const char* what;
        LegacyFileOutline outline;
    };
    std::vector<Row> rows;
    // The two values just outside the accepted range, one at each end.
    for (const std::int32_t n : {-1, 20}) {
        LegacyFileOutline outline = Defined(0);
        outline.lastCopy = n;
        rows.push_back({"N outside 0 to 19", outline});
    }
    LegacyFileOutline hugeExchangers = Defined(0);
    // Announces far more exchangers than the file holds. The load must end in the ordinary refusal
    // and not in some other exception, such as a failed allocation, which `refused` would not
    // catch.
    hugeExchangers.exchangerCount = 0x7fffffff;
    rows.push_back({"huge exchanger count", hugeExchangers});
    LegacyFileOutline hugeCompressors = Defined(0);
    hugeCompressors.compressorCount = 0x7fffffff;
    rows.push_back({"huge compressor count", hugeCompressors});
    LegacyFileOutline hugeList = Defined(0);
    // The same two dangers, a count far too large and a negative one, inside a list field of a
    // compressor record.
    hugeList.compressors[0][16] = CountOnly{0x7fffffff};
    rows.push_back({"huge counted list", hugeList});
    LegacyFileOutline negativeList = Defined(0);
    negativeList.compressors[0][15] = CountOnly{-1};
    rows.push_back({"negative counted list", negativeList});
    // A plate count that no int holds, in the list and in a case.
    LegacyFileOutline channels = Defined(0);
    // Twice this count plus two is 4294967296, beyond the largest int; in 32 bits it would wrap to
    // 0 and look like a valid number. The file must be refused instead.
    channels.exchangers[0].second[42] = 0x7fffffff;
    rows.push_back({"a listed exchanger's channel count", channels});
    LegacyFileOutline caseChannels = Defined(1);
    // The flag is needed for this row: it marks the plate count as varied, so that the conversion
    // is applied to the case copy's field 42.
    caseChannels.flags = {"c21"};
    caseChannels.copies[1].condenser = {{42, 0x7fffffff}};
    rows.push_back({"a case's channel count", caseChannels});
    // The compressor's conversion refuses constant efficiencies without
    // their values.
    LegacyFileOutline unconvertible = Defined(0);
    // Here the bytes can be read in full and the failure comes later, in the conversion. It must
    // still give the same message and code and leave the cycle untouched.
    unconvertible.compressors[0].erase(16);
    rows.push_back({"a compressor record its conversion refuses", unconvertible});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_TRUE(refused(testing::LegacyCycleFile(row.outline), before));
    }
}

// Follows a converted cycle through a save to disk and a second load. Comparing the saved forms
// shows that nothing changed on the way, and the checks on single values show that the cases were
// there to begin with, as two cycles that both lost them would also be equal.
TEST_F(RealCycleLegacyTest, ConvertedCycleSavesAndLoadsAsItself) {
    LegacyFileOutline outline = Defined(2);
    outline.flags = {"r0", "r1", "q2", "c12", "e54", "p13"};
    // Device 2 sends the r1 cases to the short tube's diameter, so the evaporator's field 16, 2.0
    // and 3.0 in the two cases, must come back as 0.002 and 0.003.
    outline.finalBlock = {{1, 2}, {12, 1.5}, {13, 2.0}, {15, 1}, {28, 1}};
    for (int k = 0; k <= 2; ++k) {
        LegacyCopyOutline& copy = outline.copies[static_cast<std::size_t>(k)];
        copy.refrigerant = k == 2 ? "R404A" : "R134a";
        copy.evaporator = {{16, 1.0 + k}, {72, 4 + k}};
        copy.condenser = {{17, 2.0 + k}};
        copy.compressorPart = {{6, 20.0 + k}};
        copy.dischargePipe = {{7, 1.5 + k}};
    }
    const calyx::testing::TempFolder folder("legacy-cycle");
    const std::string oldFile = folder.file("old.rcf");
    const std::string newFile = folder.file("new.rcf");
    {
        // Binary mode keeps the bytes as they are on platforms that translate line ends. The inner
        // scope closes, and so flushes, the file before it is loaded.
        std::ofstream out(oldFile, std::ios::binary);
        out << testing::LegacyCycleFile(outline);
    }
    CRealCycle converted;
    // LoadFromFile reports success as 0. The test stops here on a failure, since the later steps
    // need the converted cycle.
    ASSERT_EQ(converted.LoadFromFile(oldFile), 0);
    EXPECT_EQ(converted.GetVersion(), "2.15");
    ASSERT_EQ(framework::testing::SaveFileOf(converted, newFile), 0);
    CRealCycle loaded;
    ASSERT_EQ(loaded.LoadFromFile(newFile), 0);

    EXPECT_EQ(SavedCycle(loaded), SavedCycle(converted));
    EXPECT_EQ(loaded.GetExchangers()->GetCount(), 2u);
    EXPECT_EQ(loaded.GetCompressors()->GetCount(), 1u);
    EXPECT_EQ(loaded.FindStringVariable("RealCycleRefrigerant")->caseValues,
              (std::vector<std::string>{"R134a", "R404A"}));
    // From here on the values are read from the reloaded cycle, one for each kind of owner: short
    // tube, condenser, evaporator, discharge pipe and compressor.
    ExpectNear(RealCases(loaded.GetShortTube(), "ShortTubeDiameter"), {0.002, 0.003});
    EXPECT_EQ(RealCases(loaded.GetCurrentCondenser(), "TAHeatTransferArea"), (std::vector<double>{3.0, 4.0}));
    EXPECT_EQ(IntegerCases(loaded.GetCurrentEvaporator(), "CoilNumberCirc"), (std::vector<int>{5, 6}));
    EXPECT_EQ(RealCases(loaded.GetDischargePipe(), "Length"), (std::vector<double>{2.5, 3.5}));
    ExpectNear(RealCases(loaded.GetCurrentCompressor(), "CompDataDisp"), {21e-6, 22e-6});
}

}  // namespace
}  // namespace cycle
