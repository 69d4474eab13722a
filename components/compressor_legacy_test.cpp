
/*
 * Checks how CCompressor takes over records of the older format "Version 2.15". A test starts from
 * an old record with usable defaults, alters a few fields, turns it into bytes and loads it,
 * usually from memory and in two tests' cases through other routes such as a real file or a save
 * and reload. Results are read back by variable key through R, N and T, or from the public
 * coefficient lists. For refused input the compressor's Snapshot before and after must be equal.
 * The fixture installs its own fluid names around each test, because the stored refrigerant name
 * is looked up during the load.
 */
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/compressor.h"
#include "components/legacy_files_test_support.h"
#include "components/old_compressor_record.h"
#include "framework/calyx_exception.h"
#include "framework/component_name.h"
#include "framework/record_bytes.h"
#include "framework/refrigerant_names.h"
#include "numcore/en12900_map.h"
#include "platform/archive.h"
#include "testing/temp_folder.h"

namespace components {
namespace {

using framework::testing::RecordBytes;

// The one text expected for a refused old record, whatever is wrong with it. It is compared whole,
// so rewording the message in the loader means changing it here too.
const char* const kRefused = "The old versions of Compressors files cannot be loaded.";

using LegacyCompressorFile = testing::OldCompressorFile;

std::string Bytes(const LegacyCompressorFile& f) { return f.Bytes(); }

// A set of fluid names in place of the refrigerant database.
class FakeNames : public framework::RefrigerantNames {
public:
    explicit FakeNames(std::set<std::string> names) : m_names(std::move(names)) {}
    // The lookup is exact and heeds case: "R22" is found, "r22" is not.
    bool Contains(const std::string& name) const override { return m_names.count(name) != 0; }

private:
    std::set<std::string> m_names;
};

// The names are registered by pointer, and the registration is shared by the whole program. The
// set is a member, so it lives through the test body, and TearDown takes the pointer back before
// the fixture is destroyed.
class CompressorLegacyTest : public ::testing::Test {
protected:
    void SetUp() override { framework::SetRefrigerantNames(&m_names); }
    void TearDown() override { framework::SetRefrigerantNames(nullptr); }

    // Loads the file's bytes into c as the component loader does, from a
    // file of that path.
    static void Load(CCompressor& c, const std::string& bytes, const std::string& path = "/data/Comp A.cmp") {
        platform::ArchiveReader reader(bytes);
        // Must come before the load: the compressor's name is expected from the path, not from the
        // record. The default path gives "Comp A".
        reader.setSourcePath(path);
        c.LoadFromArchive(reader);
    }

    // Joins all that a failed load could have changed into one comparable string. The version is
    // added apart from the saved bytes because saving writes the current format: a compressor that
    // holds "2.15" is reloaded as "3.03".
    static std::string Snapshot(const CCompressor& c) {
        platform::ArchiveWriter writer;
        c.SaveToArchive(writer);
        return c.GetName() + "|" + c.GetVersion() + "|" + writer.take();
    }

    // R, N and T read a real, an integer and a text variable. The key must exist among the
    // variables of that kind, since the pointer found is dereferenced directly.
    static double R(const CCompressor& c, const char* key) { return c.FindRealVariable(key)->value; }
    static int N(const CCompressor& c, const char* key) { return c.FindIntegerVariable(key)->value; }
    static std::string T(const CCompressor& c, const char* key) { return c.FindStringVariable(key)->value; }

private:
    // Holds R22, which is the fallback, and the long forms that PROPANE and AMMONIA turn into. R12
    // must stay out, as the RefrigerantNames test expects it to fall back to R22.
    FakeNames m_names{{"R22", "R404A", "R134a", "R290(propane)", "R717(ammonia)"}};
};

// Constant mode: data and catalogue point in SI; the compressor correlation
// 2 means the efficiencies are given, anything else a catalogue point.
// Conversion factors are exact definitions; compared within 4 ulp.
TEST_F(CompressorLegacyTest, ConstantModeAndUnitConversions) {
    struct Row {
        std::int32_t mode;
        std::int32_t compressorCorrelation;
        int constantKind;
    };
    // Modes 7 and -3 are no known modes and are expected to load as constant mode, like 0 and 1.
    // Only the correlation decides the last column: 2 gives 0, while 0, 1, 3 and 4 give 1.
    const Row rows[] = {{0, 2, 0}, {0, 1, 1}, {0, 4, 1}, {1, 0, 1}, {7, 2, 0}, {-3, 3, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE("mode " + std::to_string(row.mode) + ", correlation " +
                     std::to_string(row.compressorCorrelation));
        LegacyCompressorFile f;
        f.efficiencyMode = row.mode;
        f.compressorCorrelation = row.compressorCorrelation;
        CCompressor c("New");
        Load(c, Bytes(f));
        EXPECT_EQ(c.GetName(), "Comp A");
        EXPECT_EQ(c.GetVersion(), "2.15");
        EXPECT_DOUBLE_EQ(R(c, "CompDataDisp"), 0.000015);
        // Speed goes from per minute to per second: 2900 / 60 is about 48.33.
        EXPECT_DOUBLE_EQ(R(c, "CompDataNomSp"), 2900.0 / 60.0);
        EXPECT_DOUBLE_EQ(R(c, "CompDataOilVol"), 0.0015);
        EXPECT_DOUBLE_EQ(R(c, "CompDataHeatLos"), 0.05);
        EXPECT_DOUBLE_EQ(R(c, "CompDataOilCirc"), 0.02);
        EXPECT_EQ(R(c, "CompScaleFactor"), 1.0);
        EXPECT_EQ(N(c, "CETipoCompresor"), 0);
        EXPECT_EQ(N(c, "CEConstantCompressor"), row.constantKind);
        // Constant mode needs a compressor and a volumetric polynomial in the record, and the
        // refusal test below shows an empty one being rejected. The efficiencies are held as
        // fractions of 1.
        EXPECT_DOUBLE_EQ(R(c, "CECompEff"), 0.75);
        EXPECT_DOUBLE_EQ(R(c, "CEVolumetEff"), 0.9);
        EXPECT_EQ(T(c, "CERefrigerant"), "R404A");
        EXPECT_EQ(T(c, "CECondition"), "ASERCOM HT");
        // Temperatures are shifted by 273.15, so 263.15 K is -10 °C and 318.15 K is 45 °C.
        EXPECT_DOUBLE_EQ(R(c, "CECatEvapTemp"), 263.15);
        EXPECT_DOUBLE_EQ(R(c, "CECatCondenTemp"), 318.15);
        // Subcooling and superheat are temperature differences, so they keep their number and get
        // no 273.15. Being unconverted, they can be compared exactly.
        EXPECT_EQ(R(c, "CECatSubcooling"), 5.0);
        EXPECT_EQ(R(c, "CECatCompSuperheat"), 10.0);
        EXPECT_DOUBLE_EQ(R(c, "CECatCompRefCapacity"), 3500.0);
        EXPECT_DOUBLE_EQ(R(c, "CECatPowerInput"), 1250.0);
        // Lists and other modes keep what the compressor held.
        EXPECT_EQ(c.CompressorPoly->values, std::vector<double>{0.8});
        EXPECT_EQ(T(c, "SPCondition"), "ARI HT");
    }
}

// Old mode 3 becomes CETipoCompresor 1. Old and new numbers differ in general: 2 stays 2, and 4
// becomes 3.
TEST_F(CompressorLegacyTest, SinglePointModeAndConditionNames) {
    struct Row {
        std::int32_t kind;
        int spEffComp;
        std::int32_t condition;
        const char* conditionName;
    };
    // Only kind 1 gives SPEffComp 0; the values 0, 2 and -1 all give 1. The condition codes run
    // from 0 to 6. Code 4 is not in this table; the name left for it, ASERCOM HT, is the one the
    // constant mode test expects.
    const Row rows[] = {{1, 0, 0, "User Defined"}, {0, 1, 1, "ARI HT"},     {2, 1, 2, "ARI MT"},
                        {-1, 1, 3, "ARI LT"},      {1, 0, 5, "ASERCOM MT"}, {0, 1, 6, "ASERCOM LT"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.conditionName);
        LegacyCompressorFile f;
        f.efficiencyMode = 3;
        f.singlePointKind = row.kind;
        f.conditionCode = row.condition;
        f.compressorType = "Rotative";
        // In this mode the map lists carry the catalogue point: the first compressor value is the
        // capacity and the first volumetric value the power input, both in kW. So 4.5 is expected
        // as 4500 W and 1.75 as 1750 W.
        f.compressorMap = {4.5};
        f.volumetricMap = {1.75};
        // Empty polynomials do no harm here, though constant mode refuses them.
        f.compressorPoly = {};
        f.volumetricPoly = {};
        // The point is read from the first slot of the point tables. Percentages become fractions,
        // 62 to 0.62 and 81 to 0.81, while the ratio 3.5 is kept as it is.
        f.compressorRatios[0] = 3.5;
        f.compressorEfficiencies[0] = 62;
        f.volumetricEfficiencies[0] = 81;
        f.refrigerantName = "PROPANE";
        CCompressor c("New");
        Load(c, Bytes(f));
        EXPECT_EQ(N(c, "CETipoCompresor"), 1);
        EXPECT_EQ(T(c, "SPType"), "Rotary");
        EXPECT_EQ(N(c, "SPEffComp"), row.spEffComp);
        EXPECT_DOUBLE_EQ(R(c, "SPPresCompEff"), 0.62);
        EXPECT_DOUBLE_EQ(R(c, "SPPresVolEff"), 0.81);
        EXPECT_EQ(R(c, "SPPresPressRat"), 3.5);
        EXPECT_EQ(T(c, "SPRefrigerant"), "R290(propane)");
        EXPECT_EQ(T(c, "SPCondition"), row.conditionName);
        EXPECT_DOUBLE_EQ(R(c, "SPCatEvapTemp"), 263.15);
        EXPECT_DOUBLE_EQ(R(c, "SPCatCondTemp"), 318.15);
        EXPECT_EQ(R(c, "SPCatSubCooling"), 5.0);
        EXPECT_EQ(R(c, "SPCatDataSuperHeat"), 10.0);
        EXPECT_DOUBLE_EQ(R(c, "SPCatRefCapacity"), 4500.0);
        EXPECT_DOUBLE_EQ(R(c, "SPCatPowerInput"), 1750.0);
        // The record's condition goes to the single point page alone; the constant page keeps the
        // value of a new compressor, whichever code the row has.
        EXPECT_EQ(T(c, "CECondition"), "ARI HT");
    }
}

// Type labels become keys by exact comparison; the default mode takes no
// condition, so its code is not looked at.
TEST_F(CompressorLegacyTest, DefaultModeTypeLabels) {
    struct Row {
        const char* label;
        const char* key;
    };
    // "Rotative" and "Rotary" share a key. A label that differs only in case ("screw") or by a
    // trailing blank ("Rotative ") matches nothing and gives an empty key, yet the record still
    // loads.
    const Row rows[] = {{"Scroll-Hermetic", "ScrollHerm"},
                        {"Reciprocating-Semihermetic", "RecipSemiHerm"},
                        {"Reciprocating-Hermetic", "RecipHerm"},
                        {"Screw", "Screw"},
                        {"Rotary", "Rotary"},
                        {"Rotative", "Rotary"},
                        {"screw", ""},
                        {"Rotative ", ""},
                        {"", ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        LegacyCompressorFile f;
        f.efficiencyMode = 2;
        f.compressorType = row.label;
        // Condition 99 lies outside the codes 0 to 6, and constant mode would refuse it.
        f.conditionCode = 99;
        f.compressorPoly = {};
        CCompressor c("New");
        Load(c, Bytes(f));
        EXPECT_EQ(N(c, "CETipoCompresor"), 2);
        EXPECT_EQ(T(c, "DEType"), row.key);
        // The label is written to the key of its own mode only, so SPType still has the value of a
        // new compressor.
        EXPECT_EQ(T(c, "SPType"), "ScrollHerm");
    }
}

// Detailed mode, each correlation code on each page.
TEST_F(CompressorLegacyTest, DetailedModeByCorrelation) {
    // One record with data for points, polynomials and maps at once. A page must then pick by its
    // correlation code alone and leave the other two kinds of data behind.
    LegacyCompressorFile base;
    base.efficiencyMode = 4;
    base.refrigerantName = "AMMONIA";
    base.compressorPoly = {70, -2.5, 0.125};
    base.volumetricPoly = {95, -1.5};
    // Only the constant term is set, so the change from °C to K leaves the numbers as they are.
    // The volumetric 360 per hour becomes 360 / 3600 = 0.1 per second, and the eleventh value, 99,
    // must be dropped.
    base.compressorMap = {1000, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    base.volumetricMap = {360, 0, 0, 0, 0, 0, 0, 0, 0, 0, 99};
    base.compressorPointCount = 3;
    base.volumetricPointCount = 2;
    // Fills all ten slots of each table, though the counts are 3 and 2, so that a load that
    // ignored the counts would give lists that are too long.
    for (int i = 0; i < 10; ++i) {
        base.compressorRatios[i] = 1.5 + i;
        base.compressorEfficiencies[i] = 50 + i;
        base.volumetricRatios[i] = 2 + i;
        base.volumetricEfficiencies[i] = 80 - i;
    }
    // The expected state of one page. Fields that the correlation doesn't touch carry the defaults
    // of a new compressor, so a stray write shows up as well.
    struct Page {
        int coeff, pointsCorr, points, degree;
        std::vector<double> ratios, efficiencies, poly, map;
    };
    // What a new compressor holds. The correlations 3 and 0 select no data, and their pages must
    // stay exactly like this.
    const Page compressorDefaults = {0, 1, 3, 0, {}, {}, {0.8}, std::vector<double>(10, 0.0)};
    const Page volumetricDefaults = {0, 1, 3, 0, {}, {}, {0.9}, std::vector<double>(10, 0.0)};
    struct Row {
        std::int32_t compressorCorrelation, volumetricCorrelation;
        Page compressor, volumetric;
    };
    // Code 1 takes the points and clears the points flag. Code 2 takes the polynomial, with a
    // degree one below the number of coefficients: {70, -2.5, 0.125} gives degree 2 and, divided
    // by 100, {0.7, -0.025, 0.00125}. Code 4 takes the map and sets the coefficient flag.
    const Row rows[] = {
        {1,
         1,
         {0, 0, 3, 0, {1.5, 2.5, 3.5}, {0.5, 0.51, 0.52}, {0.8}, std::vector<double>(10, 0.0)},
         {0, 0, 2, 0, {2, 3}, {0.8, 0.79}, {0.9}, std::vector<double>(10, 0.0)}},
        {2,
         2,
         {0, 1, 3, 2, {}, {}, {0.7, -0.025, 0.00125}, std::vector<double>(10, 0.0)},
         {0, 1, 3, 1, {}, {}, {0.95, -0.015}, std::vector<double>(10, 0.0)}},
        {4,
         4,
         {1, 1, 3, 0, {}, {}, {0.8}, {1000, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
         {1, 1, 3, 0, {}, {}, {0.9}, {0.1, 0, 0, 0, 0, 0, 0, 0, 0, 0}}},
        {3, 0, compressorDefaults, volumetricDefaults},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("correlations " + std::to_string(row.compressorCorrelation) + "/" +
                     std::to_string(row.volumetricCorrelation));
        LegacyCompressorFile f = base;
        f.compressorCorrelation = row.compressorCorrelation;
        f.volumetricCorrelation = row.volumetricCorrelation;
        CCompressor c("New");
        Load(c, Bytes(f));
        EXPECT_EQ(N(c, "CETipoCompresor"), 3);
        EXPECT_EQ(T(c, "DERefrigerant1"), "R717(ammonia)");
        EXPECT_EQ(T(c, "DERefrigerant2"), "R717(ammonia)");
        // Ties the expected page to the variables that hold it, so one loop serves both pages. It
        // keeps a reference and plain pointers, which stay valid because row and c outlive it.
        struct Check {
            const char* name;
            const Page& expected;
            const char *coeff, *pointsCorr, *points, *degree;
            const framework::CRealArrayVariable *ratios, *efficiencies, *poly, *map;
        };
        // Keys ending in 1 belong to the compressor page, those ending in 2 to the volumetric
        // page. The lists are numbered otherwise: PressureRatio1 holds the ratios and
        // PressureRatio2 the efficiencies of a page.
        const Check checks[] = {
            {"compressor", row.compressor, "DECoeff1", "DEPointsCorr1", "DENumbPoint1", "DEPolyDegree1",
             c.CompPressureRatio1.get(), c.CompPressureRatio2.get(), c.CompressorPoly.get(), c.CompressorARI.get()},
            {"volumetric", row.volumetric, "DECoeff2", "DEPointsCorr2", "DENumbPoint2", "DEPolyDegree2",
             c.VolPressureRatio1.get(), c.VolPressureRatio2.get(), c.VolumetricPoly.get(), c.VolumetricARI.get()},
        };
        for (const Check& check : checks) {
            SCOPED_TRACE(check.name);
            EXPECT_EQ(N(c, check.coeff), check.expected.coeff);
            EXPECT_EQ(N(c, check.pointsCorr), check.expected.pointsCorr);
            EXPECT_EQ(N(c, check.points), check.expected.points);
            EXPECT_EQ(N(c, check.degree), check.expected.degree);
            // A failed ASSERT returns from the lambda only. A list of the wrong length is
            // therefore not indexed, and the remaining lists are still checked.
            auto near = [](const std::vector<double>& actual, const std::vector<double>& expected) {
                ASSERT_EQ(actual.size(), expected.size());
                for (std::size_t i = 0; i < expected.size(); ++i)
                    EXPECT_DOUBLE_EQ(actual[i], expected[i]) << "at " << i;
            };
            near(check.ratios->values, check.expected.ratios);
            near(check.efficiencies->values, check.expected.efficiencies);
            near(check.poly->values, check.expected.poly);
            near(check.map->values, check.expected.map);
        }
    }
}

// An empty old polynomial gives the degree -1, stored as it is.
TEST_F(CompressorLegacyTest, EmptyPolynomialGivesDegreeMinusOne) {
    LegacyCompressorFile f;
    f.efficiencyMode = 4;
    // Detailed mode accepts empty polynomials, unlike constant mode. The degree is the number of
    // coefficients less one, hence 0 - 1 = -1.
    f.compressorPoly = {};
    f.volumetricPoly = {};
    CCompressor c("New");
    Load(c, Bytes(f));
    EXPECT_EQ(N(c, "DEPolyDegree1"), -1);
    EXPECT_EQ(N(c, "DEPolyDegree2"), -1);
    // The empty list replaces the {0.8} of a new compressor instead of leaving it in place.
    EXPECT_TRUE(c.CompressorPoly->values.empty());
}

// The rewritten maps give, at temperatures in K, what the old maps gave at
// the same temperatures in °C (oracle: an independent evaluation of both
// maps; tolerance 1e-9 of the sum of the terms' magnitudes, for rounding in
// the expansion). The volumetric map is also turned from per hour to per
// second.
TEST_F(CompressorLegacyTest, MapsRewrittenForKelvin) {
    // The fixed seed repeats the same maps and points on each run with the same standard library,
    // so a failure can be reproduced. Adding or reordering draws changes all the cases after them.
    std::mt19937 random(20261214);
    std::uniform_real_distribution<double> coefficient(-1.0, 1.0);
    // In K: evaporating from -50 to 15 °C, condensing from 10 to 70 °C.
    std::uniform_real_distribution<double> evaporating(223.15, 288.15), condensing(283.15, 343.15);
    // Typical magnitudes of each term's coefficient for temperatures in °C.
    const double scale[10] = {1e3, 50, 30, 1, 1, 0.5, 1e-2, 1e-2, 1e-2, 1e-3};
    for (int map = 0; map < 20; ++map) {
        SCOPED_TRACE(map);
        LegacyCompressorFile f;
        f.efficiencyMode = 4;
        f.compressorCorrelation = 4;
        f.volumetricCorrelation = 4;
        f.compressorMap.resize(10);
        f.volumetricMap.resize(10);
        for (int i = 0; i < 10; ++i) {
            f.compressorMap[i] = scale[i] * coefficient(random);
            f.volumetricMap[i] = scale[i] * coefficient(random);
        }
        CCompressor c("New");
        Load(c, Bytes(f));
        // Stops the test here if a list is short, before the evaluations below that work with ten
        // coefficients.
        ASSERT_EQ(c.CompressorARI->values.size(), 10u);
        ASSERT_EQ(c.VolumetricARI->values.size(), 10u);
        for (int point = 0; point < 5; ++point) {
            // Two declarators are evaluated from left to right, so the evaporating temperature is
            // drawn first. As two arguments of one call their order would be unspecified.
            const double s = evaporating(random), d = condensing(random);
            const double sc = s - 273.15, dc = d - 273.15;
            // Evaluates the map with the absolute values of coefficients and temperatures, which
            // adds up the sizes of its terms. The map's own value can't serve as the scale: large
            // terms of opposite sign may cancel to nearly zero, while their rounding errors
            // remain.
            auto magnitude = [&](const std::vector<double>& m) {
                std::vector<double> absolute(m.size());
                for (std::size_t i = 0; i < m.size(); ++i)
                    absolute[i] = std::fabs(m[i]);
                return numcore::EvaluateEn12900Map(std::fabs(dc), std::fabs(sc), absolute);
            };
            // The condensing temperature is the first argument. The new map gets K and the old one
            // °C for the same physical point.
            EXPECT_NEAR(numcore::EvaluateEn12900Map(d, s, c.CompressorARI->values),
                        numcore::EvaluateEn12900Map(dc, sc, f.compressorMap), 1e-9 * magnitude(f.compressorMap));
            // The tolerance is divided by 3600 like the value; otherwise the check would be 3600
            // times looser than the one above.
            EXPECT_NEAR(numcore::EvaluateEn12900Map(d, s, c.VolumetricARI->values),
                        numcore::EvaluateEn12900Map(dc, sc, f.volumetricMap) / 3600,
                        1e-9 * magnitude(f.volumetricMap) / 3600);
        }
    }

    // One-coefficient maps: c1 alone stays k1; c2 = 1 gives k1 = -273.15, k2 = 1.
    struct Row {
        std::vector<double> old, rewritten;
    };
    // For the second row, the old term 1 * (s - 273.15) is -273.15 + 1 * s. At 263.15 K both forms
    // give -10.
    const Row rows[] = {{{7.5, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {7.5, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                        {{0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, {-273.15, 1, 0, 0, 0, 0, 0, 0, 0, 0}}};
    for (const Row& row : rows) {
        LegacyCompressorFile f;
        f.efficiencyMode = 4;
        f.compressorCorrelation = 4;
        f.compressorMap = row.old;
        CCompressor c("New");
        Load(c, Bytes(f));
        // An exact comparison is possible here, as products with 1 or 0 bring in no rounding.
        EXPECT_EQ(c.CompressorARI->values, row.rewritten);
    }
}

TEST_F(CompressorLegacyTest, NamesFromPaths) {
    struct Row {
        const char* path;
        const char* name;
    };
    // The name starts after the last separator, be it "/" or "\", and ends before the last dot, so
    // "comp.old.cmp" keeps its inner dot. A dot in a folder name, as in "/x.y/noext", cuts
    // nothing, and "dir/.cmp" leaves an empty name. The last two rows go from UTF-8 to one byte
    // per character: the two bytes of Ä become \xC4, and the Cyrillic letters vanish, leaving "
    // 2".
    const Row rows[] = {{"/data/Comp A.cmp", "Comp A"},
                        {"comp.old.cmp", "comp.old"},
                        {"C:\\cmp\\Comp B.cmp", "Comp B"},
                        {"/x.y/noext", "noext"},
                        {"a\\b/c.d", "c"},
                        {"dir/.cmp", ""},
                        // A name as the code page has it, without what it lacks.
                        {"/data/K\xC3\xA4lte/Verdichter \xC3\x84.cmp", "Verdichter \xC4"},
                        {"/x/\xD0\xA6\xD0\xB8\xD0\xBA\xD0\xBB 2.cmp", " 2"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        // Checked twice: the function on its own, then the name that a loaded compressor ends up
        // with.
        EXPECT_EQ(framework::ComponentNameFromPath(row.path), row.name);
        CCompressor c("New");
        Load(c, Bytes(LegacyCompressorFile()), row.path);
        EXPECT_EQ(c.GetName(), row.name);
    }

    // Through a real file: the component loader hands its path on.
    const calyx::testing::TempFolder folder("compressor-legacy");
    // Where the file system allows a backslash within a file name, "Comp\C.cmp" is a single file,
    // yet the name is still cut at the backslash and becomes "C".
    for (const char* fileName : {"comp.old.cmp", "Comp\\C.cmp", "plain"}) {
        SCOPED_TRACE(fileName);
        const std::filesystem::path path = folder.path() / fileName;
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before it is loaded.
        std::ofstream(path, std::ios::binary) << Bytes(LegacyCompressorFile());
        CCompressor c("New");
        ASSERT_EQ(c.LoadFromFile(path.string()), 0);
        EXPECT_EQ(c.GetName(), framework::ComponentNameFromPath(fileName));
    }

    // Nothing follows the record in its file: a file with more is another
    // kind's or damaged, and changes nothing.
    const std::filesystem::path longer = folder.path() / "longer.cmp";
    std::ofstream(longer, std::ios::binary) << Bytes(LegacyCompressorFile()) << "x";
    CCompressor c("New");
    const std::string before = Snapshot(c);
    try {
        c.LoadFromFile(longer.string());
        // Records a failure without throwing, so the handler below doesn't see it and the test
        // goes on to the snapshot.
        ADD_FAILURE() << "loaded";
    } catch (const framework::CCalyxException& e) {
        EXPECT_EQ(e.GetMessage(), kRefused);
        EXPECT_EQ(e.GetCode(), 1);
    }
    EXPECT_EQ(Snapshot(c), before);
}

// Names of the older format are converted; a name the fluids do not hold
// falls back to R22.
TEST_F(CompressorLegacyTest, RefrigerantNames) {
    struct Row {
        const char* stored;
        const char* converted;
    };
    // Conversion heeds case: "PROPANE" is converted, while "propane" is just an unknown name and
    // ends as R22. A name that is already current and held, such as R134a, passes unchanged.
    const Row rows[] = {{"PROPANE", "R290(propane)"},
                        {"AMMONIA", "R717(ammonia)"},
                        {"R134a", "R134a"},
                        {"propane", "R22"},
                        {"BUTANE", "R22"},
                        {"R12", "R22"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        LegacyCompressorFile f;
        f.refrigerantName = row.stored;
        CCompressor c("New");
        Load(c, Bytes(f));
        EXPECT_EQ(T(c, "CERefrigerant"), row.converted);
    }
}

// Each row spoils one thing in a record that otherwise loads. Rows with refused set to false mark
// the accepted side of a limit, or bad data that the chosen mode never reads.
TEST_F(CompressorLegacyTest, RefusedRecordsChangeNothing) {
    struct Row {
        const char* name;
        std::function<void(LegacyCompressorFile&)> damage;
        bool refused;
    };
    // Switches a record to detailed mode with a correlation for each page, as the checks on maps
    // and points depend on that page's code.
    auto detailed = [](LegacyCompressorFile& f, int compressorCorrelation, int volumetricCorrelation) {
        f.efficiencyMode = 4;
        f.compressorCorrelation = compressorCorrelation;
        f.volumetricCorrelation = volumetricCorrelation;
    };
    const Row rows[] = {
        {"spare text of 49", [](LegacyCompressorFile& f) { f.spareText1 = std::string(49, 'x'); }, false},
        {"spare text of 50", [](LegacyCompressorFile& f) { f.spareText1 = std::string(50, 'x'); }, true},
        {"second spare text of 70", [](LegacyCompressorFile& f) { f.spareText2 = std::string(70, 'x'); }, true},
        {"type of 31", [](LegacyCompressorFile& f) { f.compressorType = std::string(31, 'x'); }, false},
        {"type of 32", [](LegacyCompressorFile& f) { f.compressorType = std::string(32, 'x'); }, true},
        {"refrigerant of 32", [](LegacyCompressorFile& f) { f.refrigerantName = std::string(32, 'R'); }, true},
        {"array count beyond the file",
         [](LegacyCompressorFile& f) {
             // Writes two values but states 100000, so the count itself is wrong while the list is
             // fine. A negative count, in the next row, is accepted.
             f.volumetricMap = {1, 2};
             f.volumetricMapCount = 100000;
         },
         true},
        {"array count negative", [](LegacyCompressorFile& f) { f.volumetricMapCount = -5; }, false},
        {"constant mode without compressor polynomial", [](LegacyCompressorFile& f) { f.compressorPoly = {}; },
         true},
        {"constant mode without volumetric polynomial", [](LegacyCompressorFile& f) { f.volumetricPoly = {}; },
         true},
        {"constant mode, condition 7", [](LegacyCompressorFile& f) { f.conditionCode = 7; }, true},
        {"constant mode, condition -1", [](LegacyCompressorFile& f) { f.conditionCode = -1; }, true},
        {"single point without capacity",
         [](LegacyCompressorFile& f) {
             // Only the power is given; the capacity would have to come from the compressor map.
             f.efficiencyMode = 3;
             f.volumetricMap = {1};
         },
         true},
        {"single point without power",
         [](LegacyCompressorFile& f) {
             f.efficiencyMode = 3;
             f.compressorMap = {1};
         },
         true},
        {"single point, condition 7",
         [](LegacyCompressorFile& f) {
             // Capacity and power are both present, which leaves the condition as the only ground
             // for refusal.
             f.efficiencyMode = 3;
             f.compressorMap = {1};
             f.volumetricMap = {1};
             f.conditionCode = 7;
         },
         true},
        {"detailed, nine map coefficients",
         [&](LegacyCompressorFile& f) {
             // Only the volumetric page uses its map here, and nine coefficients are one short of
             // the ten needed.
             detailed(f, 2, 4);
             f.volumetricMap.assign(9, 1.0);
         },
         true},
        {"detailed, compressor map missing", [&](LegacyCompressorFile& f) { detailed(f, 4, 2); }, true},
        {"detailed, eleven points",
         [&](LegacyCompressorFile& f) {
             // A point table has ten slots, so a count of 11 reaches past its end.
             detailed(f, 1, 2);
             f.compressorPointCount = 11;
         },
         true},
        {"detailed, -1 points",
         [&](LegacyCompressorFile& f) {
             detailed(f, 2, 1);
             f.volumetricPointCount = -1;
         },
         true},
        {"detailed, ten points and condition 9",
         [&](LegacyCompressorFile& f) {
             // Ten and zero are the limits of a valid count, and both pass. Condition 9 passes as
             // well, because detailed mode takes no condition.
             detailed(f, 1, 1);
             f.compressorPointCount = 10;
             f.volumetricPointCount = 0;
             f.conditionCode = 9;
         },
         false},
        {"detailed, polynomial with eleven points",
         [&](LegacyCompressorFile& f) {
             // With polynomials on both pages the point count isn't used, so 11 is no reason to
             // refuse.
             detailed(f, 2, 2);
             f.compressorPointCount = 11;
         },
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LegacyCompressorFile f;
        row.damage(f);
        // The name and displacement differ from those of the record, which would give "Comp A"
        // and, unless altered, 0.000015. A load that failed halfway would therefore show in the
        // snapshot.
        CCompressor c("Before");
        c.FindRealVariable("CompDataDisp")->SetValue(0.00002);
        const std::string before = Snapshot(c);
        // An accepted row is only required not to throw; the values it gives are the business of
        // the other tests.
        if (!row.refused) {
            EXPECT_NO_THROW(Load(c, Bytes(f)));
            continue;
        }
        try {
            Load(c, Bytes(f));
            ADD_FAILURE() << "loaded";
        } catch (const framework::CCalyxException& e) {
            EXPECT_EQ(e.GetMessage(), kRefused);
            EXPECT_EQ(e.GetCode(), framework::kCodeLoadFailed);
        }
        EXPECT_EQ(Snapshot(c), before);
    }
}

// Every cut after the header "Version 2.15" is refused with the same text,
// and the compressor keeps its name, version and values.
TEST_F(CompressorLegacyTest, FileCutAnywhereChangesNothing) {
    LegacyCompressorFile f;
    f.efficiencyMode = 4;
    // Full maps make the record longer, so that cuts also fall inside the coefficient lists.
    f.compressorMap.assign(10, 1.0);
    f.volumetricMap.assign(10, 2.0);
    const std::string bytes = Bytes(f);
    // Measures the version text as the record stores it. Shorter cuts are left out, since without
    // a whole version the bytes no longer announce the old format.
    const std::size_t header = RecordBytes().text("Version 2.15").str().size();
    CCompressor c("Before");
    // A value that no new compressor has, so that a list cleared or reset by a failed load is
    // noticed.
    c.CompressorPoly->SetValues({0.5});
    const std::string before = Snapshot(c);
    // The first cut leaves the header alone and the last one lacks a single byte; the whole record
    // is not tried.
    for (std::size_t length = header; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        try {
            Load(c, bytes.substr(0, length));
            ADD_FAILURE() << "loaded";
        } catch (const framework::CCalyxException& e) {
            EXPECT_EQ(e.GetMessage(), kRefused);
            EXPECT_EQ(e.GetCode(), framework::kCodeLoadFailed);
        }
        // Ends the test at the first difference: the same compressor is used for all cuts, so
        // later comparisons would only repeat that failure.
        ASSERT_EQ(Snapshot(c), before);
    }
}

// Once converted, a compressor is stored in the current format, lists included.
TEST_F(CompressorLegacyTest, ConvertedCompressorSavesCurrentFormat) {
    LegacyCompressorFile f;
    f.efficiencyMode = 4;
    // The two pages use different kinds of data, points here and a map below, so that both kinds
    // of list pass through saving.
    f.compressorCorrelation = 1;
    f.compressorPointCount = 2;
    f.compressorRatios[0] = 2;
    f.compressorRatios[1] = 4;
    f.volumetricCorrelation = 4;
    // 3600 per hour becomes 1 per second, a value that is easy to recognise after the reload.
    f.volumetricMap = {3600, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    CCompressor old("New");
    Load(old, Bytes(f));
    platform::ArchiveWriter writer;
    old.SaveToArchive(writer);
    const std::string saved = writer.take();

    // This name must be replaced. The reader below is given no path, so "Comp A" can only come
    // from the saved record.
    CCompressor reloaded("Other");
    platform::ArchiveReader reader(saved);
    reloaded.LoadFromArchive(reader);
    // The reader has used up all the bytes, so saving and loading agree on the length of the
    // record.
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(reloaded.GetVersion(), "3.03");
    EXPECT_EQ(reloaded.GetName(), "Comp A");
    EXPECT_EQ(reloaded.CompPressureRatio1->values, (std::vector<double>{2, 4}));
    EXPECT_EQ(reloaded.VolumetricARI->values, (std::vector<double>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(N(reloaded, "DECoeff2"), 1);
}

}  // namespace
}  // namespace components
