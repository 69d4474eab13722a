/*
 * Checks how exchanger files of version 2.15 are turned into the current variables. Most tests
 * build the bytes of an old file with OldFile, setting fields by number, load them into an
 * exchanger and compare its variables with values worked out by hand. Others fill a
 * COldExchangerRecord and call a conversion method directly, which bypasses reading and renaming.
 * The suite shares one loaded correlations catalogue, because the identifiers expected here are
 * those left after the catalogue check. Refused loads are tested by comparing the whole saved
 * state before and after.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "components/correlations_database.h"
#include "components/heat_exchanger.h"
#include "components/legacy_files_test_support.h"
#include "components/old_exchanger_record.h"
#include "framework/calyx_exception.h"
#include "framework/component_name.h"
#include "framework/record_bytes.h"
#include "framework/testing/file_writes.h"
#include "platform/archive.h"
#include "platform/atomic_file.h"
#include "testing/temp_folder.h"

namespace components {
namespace {

namespace fs = std::filesystem;
using framework::testing::RecordBytes;
using OldFile = testing::OldExchangerFile;

// The catalogue is loaded once for the suite and reached through the global
// theCorrelationsDatabase. Without it ConvertOldRecord would skip its check and the tests that
// call ValidateSelectionArray would have no object to call it on.
class HeatExchangerLegacyTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LoadCorrelationsCatalogue(fs::path(CALYX_DATA_DIR) / "bin"); }
    static void TearDownTestSuite() { ReleaseCorrelationsCatalogue(); }
};

// Loads from memory. The path is not opened here; it supplies the name the exchanger takes, and an
// empty one means that there is no file behind the archive.
void LoadBytes(CHeatExchanger& hx, const std::string& bytes, const std::string& path = "") {
    platform::ArchiveReader reader(bytes);
    reader.setSourcePath(path);
    hx.LoadFromArchive(reader);
}

// Puts name, version and saved bytes into one string, so a single comparison shows whether a
// refused load changed any of them.
std::string SavedExchanger(const CHeatExchanger& hx) {
    platform::ArchiveWriter writer;
    hx.SaveToArchive(writer);
    return hx.GetName() + "|" + hx.GetVersion() + "|" + writer.take();
}

// These three helpers do not check the lookup. The key must name a variable of the matching kind,
// or the test crashes instead of failing.
double Real(const CHeatExchanger& hx, const char* key) { return hx.FindRealVariable(key)->value; }
int Int(const CHeatExchanger& hx, const char* key) { return hx.FindIntegerVariable(key)->value; }
std::string Text(const CHeatExchanger& hx, const char* key) { return hx.FindStringVariable(key)->value; }

// With every field zero, the test shows what the conversion does with values that select nothing,
// then saves the result, loads it again, and tries a file that is one byte too long.
TEST_F(HeatExchangerLegacyTest, AllZeroRecordBecomesACoilNamedAfterItsFile) {
    const calyx::testing::TempFolder folder("old-exc");
    // The extra dot shows that just the last extension is removed from the name.
    const fs::path file = folder.path() / "Old Coil.v1.exc";
    platform::writeFileAtomically(file, OldFile{}.Bytes());

    CHeatExchanger hx("Before");
    // Set before loading, to show that the conversion works on top of the exchanger's present
    // values.
    hx.FindStringVariable("SecondaryFluid")->SetValue("Air");
    ASSERT_EQ(hx.LoadFromFile(file.string()), 0);
    EXPECT_EQ(hx.GetName(), "Old Coil.v1");
    EXPECT_EQ(hx.GetVersion(), "2.15");
    EXPECT_EQ(Text(hx, "ExchangerType"), "Coil");
    // This 1 is not in the record: LoadLegacyArchive sets it ahead of the conversion.
    EXPECT_EQ(Int(hx, "OutletFlow"), 1);
    EXPECT_EQ(Text(hx, "SecondaryFluid"), "Air") << "only plate exchangers turn Air into Water";
    EXPECT_EQ(Real(hx, "CoilOuterDiameter"), 0.00475) << "standard tube 0";
    EXPECT_EQ(Int(hx, "PlateChannelTypeID"), 2) << "old channel type 0";
    // No channels still give 2 * 0 + 2 = 2 plates.
    EXPECT_EQ(Int(hx, "PlateNumberPlates"), 2);
    EXPECT_EQ(Int(hx, "CoilFinType"), 0);
    // Only 1 is co-current, so a zero in the record turns into 1.
    EXPECT_EQ(Int(hx, "CoilDravelFlow"), 1);
    EXPECT_EQ(Real(hx, "SFFreezingTemperature"), 273.15);
    EXPECT_EQ(Text(hx, "TAOptionCorrelation"), "UMassFlow") << "an empty option means mass flow";
    // Model 0 names no correlation: every selection takes the catalogue's
    // default for a coil condenser fed with air.
    CHeatExchanger check("check");
    // The check is repeated on a copy with the same type, mode and fluid, starting from the six -1
    // entries that the conversion also starts from for model 0.
    check.CopyFrom(hx);
    std::array<std::int32_t, kSelectionKindCount> defaults{-1, -1, -1, -1, -1, -1};
    theCorrelationsDatabase->ValidateSelectionArray(check, defaults);
    for (int kind = 0; kind < kSelectionKindCount; ++kind)
        EXPECT_EQ(Int(hx, kSelectionKeys[kind]), defaults[kind]) << kind;
    // Without this the loop above would also pass if the catalogue had left every entry at -1.
    EXPECT_NE(defaults[0], -1);

    // SavedExchanger again it is a current record with its seven lists.
    const fs::path saved = folder.path() / "again.exc";
    ASSERT_EQ(framework::testing::SaveFileOf(hx, saved.string()), 0);
    CHeatExchanger reloaded("x");
    ASSERT_EQ(reloaded.LoadFromFile(saved.string()), 0);
    EXPECT_EQ(reloaded.GetVersion(), "3.03");
    // The text from the second bar on is compared, which leaves out name and version. The versions
    // do differ: 2.15 before saving and 3.03 after loading again.
    EXPECT_EQ(
        SavedExchanger(reloaded).substr(SavedExchanger(reloaded).find('|', SavedExchanger(reloaded).find('|') + 1)),
        SavedExchanger(hx).substr(SavedExchanger(hx).find('|', SavedExchanger(hx).find('|') + 1)));

    // Nothing follows the record in its file: a file with more is another
    // kind's or damaged, and changes nothing.
    const fs::path longer = folder.path() / "longer.exc";
    // One byte too many. The conversion looks for trailing bytes only while LoadingFile() is true,
    // so this case goes through a real file and not through LoadBytes.
    platform::writeFileAtomically(longer, OldFile{}.Bytes() + "x");
    const std::string before = SavedExchanger(reloaded);
    try {
        reloaded.LoadFromFile(longer.string());
        // Reached when nothing was thrown; without it a load that succeeds would pass unnoticed.
        ADD_FAILURE() << "loaded";
    } catch (const framework::CCalyxException& e) {
        EXPECT_EQ(e.GetMessage(), "The old versions of Heat Exchangers files cannot be loaded.");
        EXPECT_EQ(e.GetCode(), 1);
    }
    EXPECT_EQ(SavedExchanger(reloaded), before);
}

// First the naming function on its own, then its use while loading.
TEST_F(HeatExchangerLegacyTest, NamesComeFromTheLastComponentOfThePath) {
    struct Row {
        const char* path;
        const char* name;
    };
    // The rows cover both kinds of slash, also mixed, a second dot in the name, a dot in the
    // folder with none in the file name, an extension in capitals, and an empty path.
    for (const Row& row : {Row{"C:\\old\\cond.exc", "cond"}, Row{"cond.v2.exc", "cond.v2"},
                           Row{"/data/a.b/noext", "noext"}, Row{"dir\\sub/evap.EXC", "evap"}, Row{"", ""}}) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(framework::ComponentNameFromPath(row.path), row.name);
    }
    CHeatExchanger hx("Kept");
    LoadBytes(hx, OldFile{}.Bytes());
    EXPECT_EQ(hx.GetName(), "Kept") << "no file behind the archive: the name stays";
    // The same exchanger loads again, now with a path, so the change of name can come from the
    // path alone.
    LoadBytes(hx, OldFile{}.Bytes(), "C:\\Calyx\\evap 3.exc");
    EXPECT_EQ(hx.GetName(), "evap 3");
}

// A plate evaporator whose fields each reach a special case: a renamed correlation, a name in
// mixed case, swapped channel types, the choice between two sets, and a tube given by its own
// diameter.
TEST_F(HeatExchangerLegacyTest, PlateExchangerConversion) {
    OldFile old;
    // Field 3 is the model and 140 the working mode. Fields 121 and 126 are the distributor
    // diameters of sets A and B; they differ so that a value from the wrong set shows.
    old.fields = {{3, 2},
                  {15, std::string("Chen Correlation")},       // two-phase HTC, renamed first
                  {16, std::string("standard SINGLE phase")},  // compared without regard to case
                  {19, std::string("Default 2")},
                  {34, 22},
                  {37, 1},
                  {101, 2},
                  {140, 1},
                  {111, 1},
                  {121, 3.0},
                  {126, 9.0},
                  {96, -1},
                  {62, 9.52}};
    CHeatExchanger hx("P");
    hx.FindStringVariable("SecondaryFluid")->SetValue("Air");
    LoadBytes(hx, old.Bytes());
    EXPECT_EQ(Text(hx, "ExchangerType"), "Plates");
    EXPECT_EQ(Text(hx, "SecondaryFluid"), "Water");
    EXPECT_EQ(Int(hx, "HTCBifCorr"), 23302) << "Chen -> Adapted Chen, an evaporator";
    // Found although the file writes "standard SINGLE phase".
    EXPECT_EQ(Int(hx, "HTCMonoCorr"), 23004);
    EXPECT_EQ(Int(hx, "PDBifCorr"), 13104);
    // 2 * 22 + 2.
    EXPECT_EQ(Int(hx, "PlateNumberPlates"), 46);
    EXPECT_EQ(Int(hx, "PlateChannelTypeID"), 0) << "old 2 becomes 0";
    EXPECT_EQ(Int(hx, "CoilDravelFlow"), 0) << "co-current";
    EXPECT_EQ(Int(hx, "PlateRefDist"), 1) << "an evaporator takes set A";
    // 3.0 mm from set A; set B would have given 0.009.
    EXPECT_DOUBLE_EQ(Real(hx, "PlateRefDistDiameter"), 0.003);
    EXPECT_DOUBLE_EQ(Real(hx, "CoilOuterDiameter"), 0.00952) << "index -1: the record's own diameter";

    // The same two-phase name in a coil file matches nothing: the default.
    old.fields[3] = 3;
    CHeatExchanger coil("C");
    LoadBytes(coil, old.Bytes());
    // Starting from -1 for every kind gives the catalogue's own choice for this coil, which is
    // what an unmatched name should end as.
    std::array<std::int32_t, kSelectionKindCount> ids{-1, -1, -1, -1, -1, -1};
    theCorrelationsDatabase->ValidateSelectionArray(coil, ids);
    EXPECT_EQ(Int(coil, "HTCBifCorr"), ids[1]);
    // Makes sure that the default is not by chance the plate identifier the name would have found.
    EXPECT_NE(ids[1], 23302);
}

// Every field of an old file that the conversion uses holds a value of its
// own (double field n holds n + 0.25, the integers and texts differ from each
// other), so a field read from the wrong place, converted with the wrong
// factor or taken from the other working mode's set shows. Expected values
// follow the conversion rules of the old exchanger files: mm x 0.001, % x
// 0.01, degrees C + 273.15; the condenser (type 0) takes the capillary and
// distributor set B, any other type set A.
TEST_F(HeatExchangerLegacyTest, EveryConvertedFieldComesFromItsOwnPlace) {
    OldFile old;
    // Every double field but 86 gets its own number plus a quarter: field 62 holds 62.25, which
    // has to arrive as a tube diameter of 0.06225. The integer and text fields follow below.
    for (int n = 1; n <= 143; ++n)
        if (n != 86 && testing::OldExchangerFieldType(n) == 'd')
            old.fields[n] = n + 0.25;
    const std::map<int, OldFile::Value> given = {
        {3, 2},  // plate exchanger
        {5, 1},  // freezing temperature given
        {14, std::string("U.vs.Heat Flux")},
        {23, 1},   // U by points
        {32, 4},   // points
        {33, 6},   // degree (not used with points)
        {34, 11},  // channels
        {37, 1},   // co-current
        {63, 17},  // circuits
        {67, 5},   // rows
        {68, 23},  // tubes per row
        {91, std::string("Wavy")},
        {93, 1},    // fin density given
        {94, 480},  // fin density
        {96, -1},   // the record's own tube diameter
        {98, 3},    // inner surface
        {101, 1},   // plate channel type 1 stays 1
        {102, std::string("Fin alloy")},
        {103, std::string("Tube alloy")},
        {110, 1},  // refrigerant inlet port
        {111, 0},  // distributor A
        {112, 2},  // refrigerant outlet port: not 1, so none
        {113, 1},  // distributor B
        {114, 0},  // secondary inlet port
        {115, 1},  // secondary outlet port
        {116, 1},  // capillary tubes A
        {117, 0},  // capillary tubes B
    };
    // Runs after the loop above, so an entry given here wins if both set a field.
    for (const auto& [field, value] : given)
        old.fields[field] = value;
    // The columns are x, y and coefficient. Their different thousands show at once if one is read
    // in place of another.
    for (int k = 0; k < 20; ++k)
        old.curve[k] = {1000.0 + k, 2000.0 + k, 3000.0 + k};
    // Gives the value the loop above stored in a field, so the expectations can name the field
    // they come from.
    auto d = [](int field) { return field + 0.25; };

    // Integers are kept as double too and cast back when compared; they are small enough to be
    // exact.
    struct Expected {
        const char* key;
        double value;
    };
    // What does not depend on the working mode. Some fields appear more than once because one old
    // value feeds several variables: 87 goes to the plate, coil and total area factors, and 53 to
    // both HTCSecLiquid and HTCSecVapor.
    const Expected common[] = {
        {"SFTempConc", 0},
        {"SFFreezingTemperature", d(6) + 273.15},
        {"SFConcentration", d(4) * 0.01},
        {"CoilDravelFlow", 0},
        {"PlateNumberPlates", 2 * 11 + 2},
        {"PlateHPCD", d(38)},
        {"PlateVPCD", d(39)},
        {"PlatePD", d(100) * 0.001},
        {"PlatePP", d(40) * 0.001},
        {"PlateChannelTypeID", 1},
        {"PlatePressureLoss", d(36)},
        {"PlateRefInPort", 1},
        {"PlateRefInPortDiameter", d(119) * 0.001},
        {"PlateRefInPortEnh", d(120)},
        {"PlateRefOutPort", 0},
        {"PlateRefOutPortDiameter", d(124) * 0.001},
        {"PlateRefOutPortEnh", d(125)},
        {"PlateSecInPort", 0},
        {"PlateSecInDiameter", d(129) * 0.001},
        {"PlateSecInEnhFac", d(130)},
        {"PlateSecOutPort", 1},
        {"PlateSecOutDiameter", d(132) * 0.001},
        {"PlateSecOutEnh", d(133)},
        {"PlateHeatTransfRef", d(87)},
        {"PlateHeatTransfSecFluid", d(88)},
        {"PlatePressDropRef", d(89)},
        {"PlatePressDropSec", d(90)},
        {"CoilNumberRows", 5},
        {"CoilNumberTubes", 23},
        {"CoilExchangerWidth", d(65)},
        {"CoilLongitSpacing", d(66) * 0.001},
        {"CoilTransSpacing", d(64) * 0.001},
        {"CoilNumberCirc", 17},
        {"CoilTubeMatThermCond", d(105)},
        {"CoilTubeMatSupRugosity", d(104) * 0.001},
        {"CoilOuterDiameter", d(62) * 0.001},
        {"CoilThickness", d(97) * 0.001},
        {"CoilInnerSurface", 3},
        {"CoilFinThickness", d(71) * 0.001},
        {"CoilFinP/D", 1},
        {"CoilFinPitch", d(72) * 0.001},
        {"CoilFinDensity", 480},
        {"CoilFinType", 2},
        {"CoilFinMatThermCond", d(73)},
        {"CoilIOPressLosses", d(36)},
        {"CoilHeatTransfRef", d(87)},
        {"CoilHeatTransfSec", d(88)},
        {"CoilPressDropRef", d(89)},
        {"CoilPressDropSec", d(90)},
        {"TAHeatTransferArea", d(9)},
        {"TAPressureDrop", d(7)},
        {"TAEnhancementFactor", d(87)},
        {"TACorrelation", 0},
        {"TANPoints", 4},
        {"TAHeatFluxXmin", d(12)},
        {"TAHeatFluxXmax", d(13)},
        {"HTCMonoLiquid", d(52)},
        {"HTCMonoVapor", d(51)},
        {"HTCBifLiquid", d(50)},
        {"HTCSecLiquid", d(53)},
        {"HTCSecVapor", d(53)},
        {"PDMonoLiquid", d(57)},
        {"PDMonoVapor", d(56)},
        {"PDBifLiquid", d(55)},
        {"PDSecLiquid", d(58)},
        {"OutletFlow", 1},
    };
    struct Mode {
        std::int32_t type;
        std::vector<Expected> bySet;
    };
    // Type 3 is used in place of 1 to show that any number but 0 reads set A. The two flags are
    // opposite in the sets (distributor 0 in A and 1 in B, capillary tubes 1 in A and 0 in B), so
    // a flag from the wrong set shows as well.
    const Mode modes[] = {
        {0,
         {{"PlateRefDist", 1},
          {"PlateRefDistDiameter", d(126) * 0.001},
          {"PlateRefDistEnh", d(127)},
          {"CoilCapTubeCheck", 0},
          {"CoilCapTubeLength", d(137)},
          {"CoilCapTubeDiameter", d(138) * 0.001},
          {"CoilCapTubeEnhFactor", d(139)}}},
        {3,
         {{"PlateRefDist", 0},
          {"PlateRefDistDiameter", d(121) * 0.001},
          {"PlateRefDistEnh", d(122)},
          {"CoilCapTubeCheck", 1},
          {"CoilCapTubeLength", d(134)},
          {"CoilCapTubeDiameter", d(135) * 0.001},
          {"CoilCapTubeEnhFactor", d(136)}}},
    };
    for (const Mode& mode : modes) {
        SCOPED_TRACE("type " + std::to_string(mode.type));
        // The mode is the one field that changes between the rounds; both use a new exchanger.
        old.fields[140] = mode.type;
        CHeatExchanger hx("E");
        LoadBytes(hx, old.Bytes());
        EXPECT_EQ(Int(hx, "Type"), mode.type);
        EXPECT_EQ(Text(hx, "ExchangerType"), "Plates");
        EXPECT_EQ(Text(hx, "TAOptionCorrelation"), "UHeatFlux");
        EXPECT_EQ(Text(hx, "CoilTubeMaterial"), "Tube alloy");
        EXPECT_EQ(Text(hx, "CoilFinMaterial"), "Fin alloy");
        // Field 32 asks for four points, so the other sixteen rows of the curve must not appear.
        EXPECT_EQ(hx.TAHeatFluxPoints->values, (std::vector<double>{1000, 1001, 1002, 1003}));
        EXPECT_EQ(hx.TUAHeatFluxPoints->values, (std::vector<double>{2000, 2001, 2002, 2003}));
        std::vector<Expected> rows(std::begin(common), std::end(common));
        rows.insert(rows.end(), mode.bySet.begin(), mode.bySet.end());
        for (const Expected& row : rows) {
            SCOPED_TRACE(row.key);
            // A key is looked up as a real variable first and otherwise must be an integer
            // variable.
            if (const auto* real = hx.FindRealVariable(row.key)) {
                EXPECT_DOUBLE_EQ(real->value, row.value);
            } else {
                // An ASSERT, because Int would dereference the null pointer of an unknown key. It
                // ends the whole test, not just this row.
                ASSERT_NE(hx.FindIntegerVariable(row.key), nullptr);
                EXPECT_EQ(Int(hx, row.key), static_cast<int>(row.value));
            }
        }
    }
}

// Every row of the old files' correlation names (model 2 plate exchanger, 3
// coil; type 0 condenser, 1 evaporator) keeps its identifier once converted
// and checked against the shipped catalogue.
TEST_F(HeatExchangerLegacyTest, EveryOldCorrelationNameKeepsItsIdentifier) {
    struct Row {
        std::int32_t model, type;
        int kind;
        const char* name;
        std::int32_t id;
    };
    // The rows repeat the conversion's table by hand and do not read it, so a changed identifier
    // there fails here. Names valid in either mode are tried with one of the two. The last row
    // checks the constant correlation and that capitals do not matter.
    const Row rows[] = {
        {2, 0, 0, "Standard single phase", 23004},
        {3, 1, 0, "Gnielinski correlation", 21000},
        {2, 0, 1, "Default", 23400},
        {2, 0, 1, "Yan-Lio-Lin correlation", 23401},
        {3, 0, 1, "Shah correlation", 21402},
        {3, 0, 1, "Cavallini correlation", 21400},
        {3, 0, 1, "Dobson-Chato correlation", 21401},
        {2, 1, 1, "Adapted Chen correlation", 23302},
        {2, 1, 1, "Default 1", 23306},
        {2, 1, 1, "Adapted Thonon correlation", 23303},
        {2, 1, 1, "Cooper correlation", 21300},
        {2, 1, 1, "Hsieh-Lin correlation", 23301},
        {2, 1, 1, "Yan-Lin correlation", 23304},
        {3, 1, 1, "Cooper correlation", 21300},
        {3, 1, 1, "VDI correlation", 21301},
        {3, 1, 1, "VDI forced convective", 21307},
        {3, 1, 1, "VDI nucleate boiling", 21302},
        {3, 1, 1, "Gorenflo correlation", 21305},
        {3, 1, 1, "Steiner-Taborek correlation", 21304},
        {2, 1, 2, "Standard Single Phase", 23004},
        {3, 0, 2, "Chi Chuan Wang Correlation", 24000},
        {2, 0, 3, "Standard single phase", 13003},
        {3, 1, 3, "Standard Single Phase", 11000},
        {2, 1, 4, "Default 1", 13103},
        {2, 0, 4, "Default 2", 13104},
        {3, 0, 4, "Chisholm correlation", 11102},
        {3, 1, 4, "Friedel correlation", 11101},
        {2, 0, 5, "Standard Single Phase", 13003},
        {3, 1, 5, "Chi Chuan Wang Correlation", 14000},
        {3, 1, 0, "CONSTANT", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " model " + std::to_string(row.model) + " kind " +
                     std::to_string(row.kind));
        // A record built directly does not pass LoadLegacyArchive, so no name is replaced and the
        // table's own spelling is what gets tested.
        COldExchangerRecord record;
        record.model = row.model;
        record.type = row.type;
        // Indexed by kind, in the order that ConvertOldRecord uses.
        std::string* names[] = {&record.htcSinglePhaseName, &record.htcTwoPhaseName, &record.htcSecondaryName,
                                &record.pdSinglePhaseName,  &record.pdTwoPhaseName,  &record.pdSecondaryName};
        *names[row.kind] = row.name;
        CHeatExchanger hx("E");
        hx.ConvertOldRecord(record);
        // Just the kind under test is compared. The identifier has also passed the catalogue
        // check, so this shows that it is accepted for that model and mode.
        EXPECT_EQ(Int(hx, kSelectionKeys[row.kind]), row.id);
    }
}

TEST_F(HeatExchangerLegacyTest, StandardTubeDiameters) {
    struct Row {
        std::int32_t index;
        double expected;
    };
    // The diameters do not rise with the index: 15 gives 0.105 and 16 gives 0.00318. Index -1
    // ignores the table and converts the 12.5 mm passed in.
    for (const Row& row : {Row{0, 0.00475}, Row{5, 0.0159}, Row{15, 0.105}, Row{16, 0.00318}, Row{-1, 0.0125}}) {
        SCOPED_TRACE(row.index);
        EXPECT_DOUBLE_EQ(OldStandardTubeDiameter(row.index, 12.5), row.expected);
    }
}

// Each load carries points, degree and kind together, with one of them out of range where it is
// not used, to show which of them the chosen option reads.
TEST_F(HeatExchangerLegacyTest, UCurveOptions) {
    // The curve has x from 100, y from 200 and coefficients 0, 0.5, 1 and so on, with limits 5 and
    // 50. Kind 1 asks for points and 0 for a polynomial.
    auto load = [](const std::string& option, std::int32_t kind, std::int32_t points, std::int32_t degree) {
        OldFile old;
        old.fields = {{3, 1}, {14, option}, {23, kind}, {32, points}, {33, degree}, {12, 5.0}, {13, 50.0}};
        for (int k = 0; k < 20; ++k)
            old.curve[k] = {100.0 + k, 200.0 + k, 0.5 * k};
        auto hx = std::make_unique<CHeatExchanger>("T");
        LoadBytes(*hx, old.Bytes());
        return hx;
    };
    auto constant = load("Constant", 1, 3, 2);
    EXPECT_EQ(Text(*constant, "ExchangerType"), "TotArea");
    EXPECT_EQ(Int(*constant, "TACorrelation"), 1) << "Constant: a polynomial whatever the kind";
    // Degree 2 takes the first three coefficients.
    EXPECT_EQ(constant->TAConstantDegree->values, (std::vector<double>{0.0, 0.5, 1.0}));
    EXPECT_EQ(Real(*constant, "TAHeatFluxXmin"), 0.0) << "no range for Constant";

    // Degree 25 would be refused for a polynomial but is not looked at when the curve is given by
    // points.
    auto flux = load("U.vs.Heat Flux", 1, 3, 25);
    EXPECT_EQ(Text(*flux, "TAOptionCorrelation"), "UHeatFlux");
    EXPECT_EQ(Int(*flux, "TACorrelation"), 0);
    EXPECT_EQ(Int(*flux, "TANPoints"), 3);
    EXPECT_EQ(flux->TAHeatFluxPoints->values, (std::vector<double>{100.0, 101.0, 102.0}));
    EXPECT_EQ(flux->TUAHeatFluxPoints->values, (std::vector<double>{200.0, 201.0, 202.0}));
    EXPECT_EQ(Real(*flux, "TAHeatFluxXmax"), 50.0);

    // The reverse case: 40 points are too many, yet with kind 0 the count is not read.
    auto mass = load("U.vs.Mass Flow", 0, 40, -1);
    EXPECT_EQ(Text(*mass, "TAOptionCorrelation"), "UMassFlow");
    EXPECT_TRUE(mass->TAMassFlowDegree->values.empty()) << "a negative degree gives an empty list";
    EXPECT_EQ(Real(*mass, "TAMassFlowXmin"), 5.0);
}

TEST_F(HeatExchangerLegacyTest, RefusalsAndCutFilesLeaveTheExchangerAsItWas) {
    CHeatExchanger hx("Mine");
    // A value set by hand, so that an exchanger reset to its initial state would not compare
    // equal.
    hx.FindRealVariable("CoilExchangerWidth")->SetValue(1.25);
    const std::string before = SavedExchanger(hx);
    auto expectRefused = [&](const std::string& bytes) {
        try {
            // The path would rename the exchanger to "other". As the saved state includes the
            // name, the comparison also shows that a refused load does not rename it.
            LoadBytes(hx, bytes, "/x/other.exc");
            ADD_FAILURE() << "loaded";
        } catch (const framework::CCalyxException& e) {
            EXPECT_EQ(e.GetMessage(), "The old versions of Heat Exchangers files cannot be loaded.");
            EXPECT_EQ(e.GetCode(), 1);
        }
        // The same exchanger goes through every refusal, so a change made by one of them would
        // also fail those that follow.
        EXPECT_EQ(SavedExchanger(hx), before);
    };
    // One point more than the record can hold.
    OldFile tooManyPoints;
    tooManyPoints.fields = {{14, std::string("U.vs.Heat Flux")}, {23, 1}, {32, 21}};
    expectRefused(tooManyPoints.Bytes());
    // Degree 20 needs 21 coefficients, one more than there are.
    OldFile tooHighDegree;
    tooHighDegree.fields = {{14, std::string("Constant")}, {33, 20}};
    expectRefused(tooHighDegree.Bytes());
    // Both ends of the range: the plate counts would be 4294967296 and -4294967292, and neither
    // fits an int.
    for (const std::int32_t channels : {0x7fffffff, -0x7fffffff}) {
        OldFile tooManyChannels;
        tooManyChannels.fields = {{34, channels}};
        expectRefused(tooManyChannels.Bytes());
    }

    const std::string full = OldFile{}.Bytes();
    // The size of the version text as it stands at the start of the file. Cutting no earlier than
    // this leaves the version readable, so the cut falls in the old record.
    const std::size_t marker = RecordBytes().text("Version 2.15").str().size();
    // Tries every length short of the full one; the whole file would load.
    for (std::size_t length = marker; length < full.size(); ++length) {
        SCOPED_TRACE(length);
        expectRefused(full.substr(0, length));
    }
}

// Calls ConvertOldSecondaryFluid directly, as loading an exchanger file does not go through it.
TEST_F(HeatExchangerLegacyTest, SecondaryFluidOfOldCycleFiles) {
    // Velocity and flow are both expected in every row, so that the one the record does not give
    // is seen to stay as it was.
    struct Row {
        std::int32_t model, flowInputMode;
        double inletFlow;
        const char* flowInlet;
        double velocity, flow;
    };
    // 2.5 is a velocity and is not converted; the hourly flows 3600 and 7200 become 1 and 2. The
    // remaining numbers, 1.388889 and the velocity 1.0, are those of a new exchanger.
    const Row rows[] = {
        {3, 0, 2.5, "InletVeloc", 2.5, 1.388889},
        {3, 1, 3600.0, "FlowRate", 1.0, 1.0},
        {2, 0, 7200.0, "FlowRate", 1.0, 2.0},  // not a coil: the flow rate only
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.model * 10 + row.flowInputMode);
        // New for each row, since values left by the row before would hide which variables the
        // conversion leaves alone.
        CHeatExchanger hx("S");
        COldExchangerRecord record;
        record.model = row.model;
        record.secondaryFluid = "Ethylene Glycol";
        record.freezingMode = 1;
        record.freezingTemperatureC = -10.0;
        record.outletFlowMode = 1;
        record.flowInputMode = row.flowInputMode;
        record.inletFlow = row.inletFlow;
        record.inletTemperatureC = 20.0;
        record.pressureKPa = 101.325;
        record.humidityPercent = 40.0;
        hx.ConvertOldSecondaryFluid(record);
        EXPECT_EQ(Text(hx, "SecondaryFluid"), "Ethylene Glycol");
        // Mode 1 turns into 0, here and for OutletFlow below.
        EXPECT_EQ(Int(hx, "SFTempConc"), 0);
        EXPECT_DOUBLE_EQ(Real(hx, "SFFreezingTemperature"), 263.15);
        EXPECT_DOUBLE_EQ(Real(hx, "SecFluidInletTemperature"), 293.15);
        EXPECT_DOUBLE_EQ(Real(hx, "SecFluidPressure"), 101325.0);
        EXPECT_EQ(Int(hx, "OutletFlow"), 0);
        EXPECT_EQ(Text(hx, "SecFluidFlowInlet"), row.flowInlet);
        EXPECT_DOUBLE_EQ(Real(hx, "SecFluidInletVelocity"), row.velocity);
        EXPECT_DOUBLE_EQ(Real(hx, "SecFluidInletFlow"), row.flow);
        EXPECT_EQ(Int(hx, "InletAir"), 0);
        // 40 percent as a fraction.
        EXPECT_DOUBLE_EQ(Real(hx, "SecFluidHumidity"), 0.4);
    }
}

}  // namespace
}  // namespace components
