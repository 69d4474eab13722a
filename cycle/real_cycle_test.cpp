/*
 * Checks a working cycle from construction through its variables, case counts, copies and
 * parameter groups to its saved document. The fixture pins the unit systems and configuration
 * switches that construction reads, then AddMembers and EditCycle bring a cycle to a known state.
 * Saved, SavedRealCycle and CycleRecord turn cycles or their parts into bytes, and Load reads
 * bytes back. Test documents are spliced from such byte pieces, so those tests depend on the order
 * of the parts: cycle record, pipes, compressors, exchangers, tubes, accessories, results flag,
 * results.
 */
#include "cycle/real_cycle.h"

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/component_test_support.h"
#include "framework/record_bytes.h"
#include "framework/result_variable.h"
#include "framework/settings_files.h"
#include "framework/tools/unit_systems_table.h"
#include "framework/unit_systems.h"
#include "platform/archive.h"
#include "testing/scoped_value.h"

namespace cycle {
namespace {

using components::testing::Kind;
using components::testing::VariableRow;
using framework::VariableEntry;
using framework::testing::RecordBytes;

constexpr double kMax = std::numeric_limits<double>::max();

components::testing::Limits Bounds(double min, double max, bool minExclusive, bool maxExclusive) {
    return components::testing::Exclusive(min, max, minExclusive, maxExclusive);
}

// The cycle's variables as the study's tables define them.
const std::vector<VariableRow>& CycleRows() {
    // Built once and shared by reference. Both the definition check and the expected bytes of a
    // new document use these rows, so a changed default or an added variable has to be entered
    // here for either test to pass.
    static const std::vector<VariableRow> rows = {
        {Kind::LimitedReal, "RealCycSubcooling", "Subcooling", 2, 5, "", Bounds(0, 40, false, true), "PD"},
        {Kind::LimitedReal, "RealCycLiqReceiver", "Liquid receiver", 18, 0.005, "", Bounds(0, kMax, true, true),
         "PD"},
        {Kind::LimitedReal, "RealCycRefCharge", "Refrigerant charge", 19, 5, "", Bounds(0, kMax, true, true), "PD"},
        {Kind::LimitedReal, "RealCycSuperheat", "Superheat", 2, 5, "", Bounds(0, kMax, false, true), "PD"},
        {Kind::LimitedReal, "AccExpValvInletFixedTemp", "Fixed Temperature", 1, 315.15, "",
         Bounds(176.8, 473.15, true, true), "PDN"},
        {Kind::LimitedReal, "AccExpValvInletAddSc", "Additional Subcooling", 2, 0, "", Bounds(0, 40, false, true),
         "PD"},
        {Kind::LimitedReal, "AccCompressorInletSuctionTemperature", "Suction Temperature", 1, 280.15, "",
         Bounds(-kMax, 377.5, true, true), "PDN"},
        {Kind::LimitedReal, "AccCompressorInletAdditionalSuperheat", "Additional Superheat", 2, 0, "",
         Bounds(0, 10, false, true), "PD"},
        {Kind::Integer, "RealCycleParametric", "Enable Parametrics", 0, 0, "", {}, ""},
        {Kind::Integer, "AccUsePipes", "Pipes", 0, 0, "", {}, ""},
        {Kind::Integer, "AccExpValv", "Accesories Exp Valve", 0, 1, "", {}, ""},
        {Kind::Integer, "AccCompInlet", "Accesories Compressor Inlet", 0, 1, "", {}, ""},
        {Kind::Integer, "AccUseLiquidSuct", "Liquid to Suction HE", 0, 0, "", {}, ""},
        {Kind::Integer, "AccUse4waysvale", "4-ways Valve", 0, 0, "", {}, ""},
        {Kind::Text, "RealCycleRefrigerant", "Refrigerant", 0, 0, "R22", {}, "PF"},
        {Kind::Text, "RealCycleCondenserOutlet", "", 0, 0, "RealCycSubcooling", {}, "F"},
        {Kind::Text, "RealCycleExpansionDevice", "", 0, 0, "RealCycSuperheat", {}, "F"},
        {Kind::Text, "CurrentCompressor", "", 0, 0, "", {}, "F"},
        {Kind::Text, "CurrentEvaporator", "", 0, 0, "", {}, "F"},
        {Kind::Text, "CurrentCondenser", "", 0, 0, "", {}, "F"},
        {Kind::Text, "LoadFileName", "", 0, 0, "", {}, "F"},
        {Kind::Text, "LoadFilePath", "", 0, 0, "", {}, "F"},
    };
    return rows;
}

// Integer variables get a "#" after the key, so a comparison with expected keys checks the kind
// too: "NumberTubes#" matches only when the entry is marked as an integer.
std::vector<std::string> Keys(const std::vector<VariableEntry>& entries) {
    std::vector<std::string> keys;
    for (const VariableEntry& e : entries)
        keys.push_back(e.variable->key + (e.kind == framework::kIntegerKind ? "#" : ""));
    return keys;
}

// Construction reads the configuration switches and the current unit system:
// each test sets them and puts them back.
class RealCycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Three systems of one kind each, so that system 2 exists.
        framework::CUnitSystems units;
        // The table is put into file form and parsed from there, into a local object. Its single
        // kind has the unit "none" in systems A, B and C, which are selected by 0, 1 and 2.
        units.Parse(framework::tools::WriteUnitSystemsFile(framework::tools::ParseUnitSystemsTable(
            "systems | A | B | C\n0 | None | none; 0; 1; 0 | none; 0; 1; 0 | none; 0; 1; 0\n")));
        framework::theUnitSystems = units;
        framework::theUnitSystems.SetCurrentSystem(0);
    }

    // A cycle with condensers "Cond A", "cond b", evaporator "Evap A" and
    // compressor "Comp A", the first of each current.
    static void AddMembers(CRealCycle& cycle) {
        // Types 0 and 1 mark condensers and evaporators. "cond b" is not made current, so it can
        // show whether a call reaches the current condenser alone or the other members of its type
        // as well.
        for (const auto& [name, type] :
             std::vector<std::pair<std::string, int>>{{"Cond A", 0}, {"cond b", 0}, {"Evap A", 1}}) {
            components::CHeatExchanger hx(name);
            // Set before AddCopy, as the list stores a copy and later changes to hx would not
            // reach it.
            hx.FindIntegerVariable("Type")->SetValue(type);
            ASSERT_EQ(cycle.GetExchangers()->AddCopy(hx), 0);
        }
        ASSERT_EQ(cycle.GetCompressors()->AddCopy(components::CCompressor("Comp A")), 0);
        cycle.SetCurrentCondenser("Cond A");
        cycle.SetCurrentEvaporator("Evap A");
        cycle.SetCurrentCompressor("Comp A");
    }

private:
    // The three keepers are initialized with the fixture object, before SetUp runs, and so hold
    // the values from before the test. GoogleTest makes a new fixture for each test and destroys
    // it afterwards, which puts the values back even when an assertion ended the test early.
    const calyx::testing::ScopedValue<framework::CUnitSystems> keepUnits_{framework::theUnitSystems};
    const calyx::testing::ScopedValue<int> keepCapillary_{framework::theConfiguration.SHOWCAPILLARYTUBE};
    const calyx::testing::ScopedValue<int> keepShort_{framework::theConfiguration.SHOWSHORTTUBE};
};

TEST_F(RealCycleTest, VariablesMembersAndTables) {
    CRealCycle cycle;
    EXPECT_EQ(cycle.GetName(), "Working Cycle");
    components::testing::ExpectDefinitions(cycle, CycleRows());

    // The option labels are texts of their own: "Liquid Receiver" and "Refrigerant Charge" have a
    // capital that the variables' labels in CycleRows lack. The keys are the same, and
    // SetCondenserOutlet takes them.
    const std::vector<framework::KeyLabelPair> outlets = {{"RealCycSubcooling", "Subcooling"},
                                                          {"RealCycLiqReceiver", "Liquid Receiver"},
                                                          {"RealCycRefCharge", "Refrigerant Charge"}};
    EXPECT_EQ(cycle.GetCondenserOutletOptions(), outlets);

    const struct {
        const framework::CComponent* component;
        std::string name;
    } members[] = {{cycle.GetDischargePipe(), "Discharge"}, {cycle.GetLiquidPipe(), "Liquid"},
                   {cycle.GetSuctionPipe(), "Suction"},     {cycle.GetLiquidSuction(), "LiquidSuction"},
                   {cycle.GetFourWayValve(), "4waysvalve"}, {cycle.GetCapillaryTube(), "Capillary"},
                   {cycle.GetShortTube(), "Short"}};
    for (const auto& member : members) {
        ASSERT_NE(member.component, nullptr) << member.name;
        EXPECT_EQ(member.component->GetName(), member.name);
    }
    EXPECT_EQ(cycle.GetDischargePipe()->FindRealVariable("Extra")->label, "Desuperheat");
    EXPECT_EQ(cycle.GetLiquidPipe()->FindRealVariable("Extra")->label, "Extra SC");
    EXPECT_EQ(cycle.GetSuctionPipe()->FindRealVariable("Extra")->label, "Extra SH");
    EXPECT_EQ(cycle.GetCompressors()->GetListName(), "Compressors List");
    EXPECT_EQ(cycle.GetExchangers()->GetListName(), "Exchangers List");
    EXPECT_EQ(cycle.GetResults(), nullptr);
}

TEST_F(RealCycleTest, OptionsAndTubeSizesFollowTheSettingsAtConstruction) {
    struct Row {
        int capillary, shortTube, system;
        std::vector<std::string> devices;
        std::string firstText, lastText;  // empty: no tube sizes
    };
    // The superheat is the first device whatever the switches say. A switch adds its tube at 1;
    // the third row shows that 2 does not count as on for the capillary tube. The unit system
    // picks the size texts: 0 gives millimetres with inches, 1 inches alone, and 2 an empty size
    // table.
    const Row rows[] = {
        {0, 0, 0, {"RealCycSuperheat"}, "3.18 (1/8'')", "105.00 (4 1/8'')"},
        {1, 1, 1, {"RealCycSuperheat", "RealCycCapTube", "RealCycShortTube"}, "(1/8'')", "(4 1/8'')"},
        {2, 1, 2, {"RealCycSuperheat", "RealCycShortTube"}, "", ""},
        {1, 0, 0, {"RealCycSuperheat", "RealCycCapTube"}, "3.18 (1/8'')", "105.00 (4 1/8'')"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.system);
        framework::theConfiguration.SHOWCAPILLARYTUBE = row.capillary;
        framework::theConfiguration.SHOWSHORTTUBE = row.shortTube;
        framework::theUnitSystems.SetCurrentSystem(row.system);
        CRealCycle cycle;
        framework::theConfiguration.SHOWCAPILLARYTUBE = 0;  // later changes do not reach the cycle
        framework::theUnitSystems.SetCurrentSystem(0);
        std::vector<std::string> devices;
        for (const auto& [key, label] : cycle.GetExpansionDeviceOptions())
            devices.push_back(key);
        EXPECT_EQ(devices, row.devices);
        const auto& sizes = cycle.GetTubeSizes();
        if (row.firstText.empty()) {
            EXPECT_TRUE(sizes.empty());
            continue;
        }
        ASSERT_EQ(sizes.size(), 17u);
        EXPECT_EQ(sizes.front().text, row.firstText);
        EXPECT_EQ(sizes.back().text, row.lastText);
        // Compared without tolerance, so the table must hold these very numbers and not ones
        // converted from inches. They are metres, against millimetres in the texts: the last
        // entry's 0.105 goes with "105.00 (4 1/8'')".
        EXPECT_EQ(sizes[6].outerDiameter, 0.0159);
        EXPECT_EQ(sizes[6].wallThickness, 0.000889);
        EXPECT_EQ(sizes[10].wallThickness, 0.0014);
        EXPECT_EQ(sizes.back().outerDiameter, 0.105);
    }
}

TEST_F(RealCycleTest, ActiveVariablesFollowTheChoices) {
    struct Row {
        const char* what;
        std::function<void(CRealCycle&)> set;
        std::vector<std::string> keys;
    };
    // In each row the cycle's own variables stand in the order of their labels, not of their keys:
    // "Fixed Temperature", "Liquid receiver", "Refrigerant", "Suction Temperature", "Superheat" in
    // the third. Variables of the chosen tube follow after them.
    const Row rows[] = {
        {"new cycle",
         [](CRealCycle&) {},
         {"AccExpValvInletAddSc", "AccCompressorInletAdditionalSuperheat", "RealCycleRefrigerant",
          "RealCycSubcooling", "RealCycSuperheat"}},
        {"pipes",
         [](CRealCycle& c) { c.FindIntegerVariable("AccUsePipes")->SetValue(1); },
         {"RealCycleRefrigerant", "RealCycSubcooling", "RealCycSuperheat"}},
        {"fixed temperatures, receiver",
         [](CRealCycle& c) {
             // 0 swaps the additional subcooling for the fixed temperature, and AccCompInlet does
             // the same on the suction side. The new cycle above has both at 1, their default.
             c.FindIntegerVariable("AccExpValv")->SetValue(0);
             c.FindIntegerVariable("AccCompInlet")->SetValue(0);
             c.SetCondenserOutlet("RealCycLiqReceiver");
         },
         {"AccExpValvInletFixedTemp", "RealCycLiqReceiver", "RealCycleRefrigerant",
          "AccCompressorInletSuctionTemperature", "RealCycSuperheat"}},
        {"capillary tube",
         [](CRealCycle& c) { c.SetExpansionDevice("RealCycCapTube"); },
         {"AccExpValvInletAddSc", "AccCompressorInletAdditionalSuperheat", "RealCycleRefrigerant",
          "RealCycSubcooling", "CapTubeLength", "CapTubeDiameter", "NumberTubes#"}},
        {"short tube, charge",
         [](CRealCycle& c) {
             c.SetExpansionDevice("RealCycShortTube");
             c.SetCondenserOutlet("RealCycRefCharge");
         },
         {"AccExpValvInletAddSc", "AccCompressorInletAdditionalSuperheat", "RealCycleRefrigerant",
          "RealCycRefCharge", "ShortTubeDiameter", "ShortTubeLength"}},
        {"keys compared exactly",
         [](CRealCycle& c) {
             // Differs from the real key in case only, and the outlet below by a trailing blank.
             // Neither matches, so neither superheat nor subcooling is listed, while the remaining
             // variables appear as usual.
             c.SetExpansionDevice("realcycsuperheat");
             c.SetCondenserOutlet("RealCycSubcooling ");
         },
         {"AccExpValvInletAddSc", "AccCompressorInletAdditionalSuperheat", "RealCycleRefrigerant"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CRealCycle cycle;
        row.set(cycle);
        // A leftover entry with a null variable: GetActiveVariables has to replace the vector's
        // content, for Keys would dereference the null pointer if the entry were still there.
        std::vector<VariableEntry> active{{nullptr, 0}};
        cycle.GetActiveVariables(active);
        EXPECT_EQ(Keys(active), row.keys);
    }
}

TEST_F(RealCycleTest, ExchangerListsKeepNamesUniqueAndCopyMembers) {
    CRealCycle cycle;
    AddMembers(cycle);
    // Equal to "Cond A" apart from case, which is enough for AddCopy to refuse it with -1. The
    // count below stays 3 and the first spelling is kept.
    components::CHeatExchanger clash("COND a");
    EXPECT_EQ(cycle.GetExchangers()->AddCopy(clash), -1);
    EXPECT_EQ(cycle.GetCompressors()->AddCopy(components::CCompressor("comp a")), -1);
    EXPECT_EQ(cycle.GetExchangers()->GetCount(), 3u);
    EXPECT_EQ(cycle.GetExchangers()->Find("cond a")->GetName(), "Cond A");

    CExchangerList copy("copy");
    // A member that the source lacks, so that CopyFrom is seen to replace the list and not to
    // extend it; "Old" must be missing from the names below.
    copy.AddCopy(components::CHeatExchanger("Old"));
    copy.CopyFrom(*cycle.GetExchangers());
    std::vector<std::string> names;
    for (const auto& hx : copy.GetElements())
        names.push_back(hx->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"Cond A", "cond b", "Evap A"}));
    EXPECT_EQ(copy.Find("Evap A")->FindIntegerVariable("Type")->value, 1);
    EXPECT_NE(copy.Find("Evap A"), cycle.GetExchangers()->Find("Evap A"));
}

// Case values of the first parametric real of a component, or -1 when it has none.
int CaseValues(const framework::CComponent* c) {
    // A result of 0 means that a parametric real exists but has no case values, which is how an
    // unreached component looks. No test expects -1, so a component without a parametric real
    // fails the comparison instead of passing as unreached.
    for (const auto* v : c->realVariables) {
        if (v->parametric)
            return static_cast<int>(v->caseValues.size());
    }
    return -1;
}

TEST_F(RealCycleTest, CaseCountReachesTheCurrentComponentsButNotTheTubes) {
    struct Row {
        const char* condenser;
        int expectedCondenser;
    };
    // Empty and unknown names skip that component.
    for (const Row& row : {Row{"cond a", 3}, Row{"", 0}, Row{"nobody", 0}}) {
        SCOPED_TRACE(row.condenser);
        CRealCycle cycle;
        AddMembers(cycle);
        // The tubes are indexed here so that a count reaching them would show.
        cycle.GetCapillaryTube()->RebuildIndex();
        cycle.GetShortTube()->RebuildIndex();
        // Has to come before SetCaseCount, which looks up the current components when called. The
        // other way round, "Cond A" would still be current from AddMembers and would get 3 case
        // values in each row. "cond a" finds it although the case differs.
        cycle.SetCurrentCondenser(row.condenser);
        cycle.SetCaseCount(3);
        EXPECT_EQ(CaseValues(cycle.GetExchangers()->Find("Cond A")), row.expectedCondenser);
        EXPECT_EQ(CaseValues(cycle.GetExchangers()->Find("cond b")), 0);
        EXPECT_EQ(CaseValues(cycle.GetExchangers()->Find("Evap A")), 3);
        EXPECT_EQ(CaseValues(cycle.GetCompressors()->Find("Comp A")), 3);
        for (const framework::CComponent* c : {static_cast<const framework::CComponent*>(cycle.GetDischargePipe()),
                                               static_cast<const framework::CComponent*>(cycle.GetLiquidPipe()),
                                               static_cast<const framework::CComponent*>(cycle.GetSuctionPipe())})
            EXPECT_EQ(CaseValues(c), 3) << c->GetName();
        EXPECT_EQ(CaseValues(&cycle), 3);
        EXPECT_EQ(CaseValues(cycle.GetCapillaryTube()), 0);
        EXPECT_EQ(CaseValues(cycle.GetShortTube()), 0);
    }
}

TEST_F(RealCycleTest, CaseCountAndInactiveVariedVariables) {
    CRealCycle cycle;
    AddMembers(cycle);
    // Gives the cycle and its current members 4 case values. GetCaseCount reports that number only
    // while parametrics are enabled and a variable in use is varied; in the other states tried
    // below it gives 1.
    cycle.SetCaseCount(4);
    cycle.FindRealVariable("RealCycSuperheat")->varied = true;
    EXPECT_EQ(cycle.GetCaseCount(), 1) << "parametrics off";
    cycle.FindIntegerVariable("RealCycleParametric")->SetValue(1);
    EXPECT_EQ(cycle.GetCaseCount(), 4);
    cycle.FindRealVariable("RealCycSuperheat")->varied = false;
    EXPECT_EQ(cycle.GetCaseCount(), 1) << "nothing varied";
    std::vector<VariableEntry> evaporator;
    cycle.GetCurrentEvaporator()->GetActiveVariables(evaporator);
    ASSERT_FALSE(evaporator.empty());
    // The entries point at the component's own variables, so setting the flag through the vector
    // changes the evaporator in the cycle, and it must be taken back before the next part.
    evaporator[0].variable->varied = true;
    EXPECT_EQ(cycle.GetCaseCount(), 4) << "a varied variable of the current evaporator";
    evaporator[0].variable->varied = false;

    framework::CIntegerVariable* tubes = cycle.GetCapillaryTube()->FindIntegerVariable("NumberTubes");
    tubes->varied = true;
    // Both variables are varied from here on and only the device decides which one is reported:
    // with the superheat as device the tube count is inactive, with the capillary tube the
    // superheat is.
    cycle.FindRealVariable("RealCycSuperheat")->varied = true;
    // The device is the superheat: the tube count is not in use.
    std::vector<VariableEntry> inactive;
    // No condenser is chosen and the compressor's name is unknown, so the search has two
    // components it must skip.
    cycle.SetCurrentCondenser("");
    cycle.SetCurrentCompressor("nobody");
    cycle.GetInactiveVariedVariables(inactive);
    ASSERT_EQ(inactive.size(), 1u);
    EXPECT_EQ(inactive[0].variable, tubes);
    EXPECT_EQ(inactive[0].kind, framework::kIntegerKind);

    inactive.clear();
    cycle.SetExpansionDevice("RealCycCapTube");
    cycle.GetInactiveVariedVariables(inactive);
    ASSERT_EQ(inactive.size(), 1u) << "the superheat is now the unused one";
    EXPECT_EQ(inactive[0].variable->key, "RealCycSuperheat");
}

TEST_F(RealCycleTest, PropagateGivesEveryMemberOfTheTypeTheCurrentOnesCases) {
    // The last two names select no condenser; propagation must then leave "cond b" untouched,
    // although "Cond A" still has varied values.
    for (const char* current : {"Cond A", "", "unknown"}) {
        SCOPED_TRACE(current);
        CRealCycle cycle;
        AddMembers(cycle);
        components::CHeatExchanger* source = cycle.GetExchangers()->Find("Cond A");
        framework::CRealVariable* varied = nullptr;
        for (auto* v : source->realVariables) {
            if (v->parametric && !v->hiddenFromStudies) {
                varied = v;
                break;
            }
        }
        ASSERT_NE(varied, nullptr);
        varied->varied = true;
        varied->SetCaseValues({1.5, 2.5});
        cycle.SetCurrentCondenser(current);
        // Takes the varied flag and the case values from the current condenser to the other
        // members of Type 0: with "Cond A" current, "cond b" ends up varied with 1.5 and 2.5.
        // "Evap A" is of Type 1 and must stay unvaried under the same key.
        cycle.PropagateCondenserParametrics();
        cycle.PropagateEvaporatorParametrics();
        const bool expected = std::string(current) == "Cond A";
        const framework::CRealVariable* other =
            cycle.GetExchangers()->Find("cond b")->FindRealVariable(varied->key);
        EXPECT_EQ(other->varied, expected);
        EXPECT_EQ(other->caseValues, (expected ? std::vector<double>{1.5, 2.5} : std::vector<double>{}));
        EXPECT_FALSE(cycle.GetExchangers()->Find("Evap A")->FindRealVariable(varied->key)->varied);
    }
}

TEST_F(RealCycleTest, CopyAllMakesIndependentMembers) {
    CRealCycle source;
    AddMembers(source);
    source.FindRealVariable("RealCycSubcooling")->SetValue(7.5);
    source.GetSuctionPipe()->FindRealVariable("Extra")->SetValue(2.5);
    source.GetShortTube()->FindRealVariable("ShortTubeLength")->SetValue(0.02);
    source.SetResults(std::make_unique<framework::CResultsSet>());
    source.GetResults()->SetName("stored");

    CRealCycle copy;
    copy.CopyAll(source);
    EXPECT_EQ(copy.FindRealVariable("RealCycSubcooling")->value, 7.5);
    EXPECT_EQ(copy.GetSuctionPipe()->FindRealVariable("Extra")->value, 2.5);
    EXPECT_EQ(copy.GetShortTube()->FindRealVariable("ShortTubeLength")->value, 0.02);
    EXPECT_EQ(copy.GetExchangers()->GetCount(), 3u);
    // Not null only if both the list and the name of the current condenser were copied; the next
    // line rules out that it still points into the source.
    ASSERT_NE(copy.GetCurrentCondenser(), nullptr);
    EXPECT_NE(copy.GetCurrentCondenser(), source.GetCurrentCondenser());
    ASSERT_NE(copy.GetResults(), nullptr);
    EXPECT_NE(copy.GetResults(), source.GetResults());
    EXPECT_EQ(copy.GetResults()->GetName(), "stored");

    source.GetExchangers()->Remove("Cond A");
    EXPECT_EQ(copy.GetExchangers()->GetCount(), 3u);
    // Copying a new cycle onto a filled one must empty it: the results are dropped and the
    // exchangers removed, not merged.
    copy.CopyAll(CRealCycle());
    EXPECT_EQ(copy.GetResults(), nullptr);
    EXPECT_EQ(copy.GetExchangers()->GetCount(), 0u);
}

std::vector<std::string> Captions(const std::vector<framework::ParameterGroup>& groups) {
    std::vector<std::string> captions;
    for (const auto& g : groups)
        captions.push_back(g.caption);
    return captions;
}

TEST_F(RealCycleTest, GroupsCarryCaptionsAndPrefixedLabels) {
    CRealCycle cycle;
    AddMembers(cycle);
    // One entry is there beforehand to show that groups are appended behind it, unlike
    // GetActiveVariables, which starts its vector anew. Condenser, evaporator and compressor
    // therefore land at 1, 2 and 3.
    std::vector<framework::ParameterGroup> groups(1);
    groups[0].caption = "before";
    cycle.AppendVariablesToGroup(groups);
    EXPECT_EQ(Captions(groups),
              (std::vector<std::string>{"before", "Condenser", "Evaporator", "Compressor", "Working Conditions"}));
    ASSERT_FALSE(groups[1].labels.empty());
    // Labels run parallel to variables, entry by entry. Condenser and evaporator labels get a
    // prefix, those of the compressor none.
    EXPECT_EQ(groups[1].labels[0], "Cond. " + groups[1].variables[0].variable->label);
    EXPECT_EQ(groups[2].labels[0], "Evap. " + groups[2].variables[0].variable->label);
    EXPECT_EQ(groups[3].labels[0], groups[3].variables[0].variable->label);

    cycle.FindIntegerVariable("AccUsePipes")->SetValue(1);
    cycle.SetExpansionDevice("RealCycCapTube");
    // Without a condenser or compressor their groups still appear, only empty, so the positions of
    // the other groups do not shift. What does shift them is the "Pipes" group, which is present
    // with AccUsePipes at 1 and comes before the working conditions.
    cycle.SetCurrentCondenser("");
    cycle.SetCurrentCompressor("nobody");
    groups.clear();
    cycle.AppendVariablesToGroup(groups);
    EXPECT_EQ(Captions(groups),
              (std::vector<std::string>{"Condenser", "Evaporator", "Compressor", "Pipes", "Working Conditions"}));
    EXPECT_TRUE(groups[0].variables.empty());
    EXPECT_TRUE(groups[2].labels.empty());

    const auto& pipes = groups[3];
    ASSERT_EQ(pipes.labels.size(), pipes.variables.size());
    // Inside the group the order is liquid, suction, discharge, whereas the document stores the
    // discharge pipe first.
    std::vector<VariableEntry> liquid, suction, discharge;
    cycle.GetLiquidPipe()->GetActiveVariables(liquid);
    cycle.GetSuctionPipe()->GetActiveVariables(suction);
    cycle.GetDischargePipe()->GetActiveVariables(discharge);
    ASSERT_EQ(pipes.labels.size(), liquid.size() + suction.size() + discharge.size());
    for (std::size_t i = 0; i < pipes.labels.size(); ++i) {
        // The index tells the pipe. With 2 liquid and 3 suction entries, say, 0 and 1 belong to
        // the liquid pipe, 2 to 4 to the suction pipe and the rest to the discharge pipe.
        const std::string prefix = i < liquid.size()                    ? "Liquid Pipe "
                                   : i < liquid.size() + suction.size() ? "Suction Pipe "
                                                                        : "Discharge Pipe ";
        EXPECT_EQ(pipes.labels[i], prefix + pipes.variables[i].variable->label) << i;
    }
    EXPECT_EQ(cycle.GetSuctionPipe()->FindRealVariable("Extra")->label, "Extra SH") << "own labels unchanged";

    const auto& conditions = groups[4];
    ASSERT_GE(conditions.labels.size(), 3u);
    // The capillary tube's variables close the group, behind the cycle's own, and keep their
    // labels without a prefix.
    const std::vector<VariableEntry> tail(conditions.variables.end() - 3, conditions.variables.end());
    EXPECT_EQ(Keys(tail), (std::vector<std::string>{"CapTubeLength", "CapTubeDiameter", "NumberTubes#"}));
    EXPECT_EQ(conditions.labels.back(), conditions.variables.back().variable->label);
}

// The ".rcf" document.

constexpr const char* kLegacyRefused = "The old versions of Working Cycle files cannot be loaded.";
// Comes with code 0: the document is loaded and only its results are dropped. The other two texts
// come with code 1, where nothing of the document is taken over.
constexpr const char* kResultsDiscarded =
    "An error has occurred while loading the results saved with the file. The program will discard those results.";
constexpr const char* kCorrupted = "This Cycle file is corrupted. The data shown may be incorrect.";

std::string Saved(const framework::CComponent& c) { return components::testing::Saved(c); }

std::string SavedRealCycle(const CRealCycle& cycle) {
    platform::ArchiveWriter writer;
    cycle.SaveToArchive(writer);
    return writer.take();
}

void Load(CRealCycle& cycle, const std::string& bytes) {
    platform::ArchiveReader reader(bytes);
    cycle.LoadFromArchive(reader);
}

std::unique_ptr<framework::CResultsSet> SomeResults() {
    auto results = std::make_unique<framework::CResultsSet>();
    results->SetName("Stored");
    auto node = std::make_unique<framework::CResultsNode>();
    node->SetName("Results");
    auto table = std::make_unique<framework::CDetailedResultTable>();
    table->SetName("Summary");
    // Two cases of one value each, so a loaded set must report GetCaseCount() as 2.
    table->AddColumn(std::make_unique<framework::CRealResultVariable>(
        "COP", "", "COP", true, framework::CRealResultVariable::Cases{{3.25}, {2.5}}, 36));
    node->GetTables().push_back(std::move(table));
    results->GetNodes().push_back(std::move(node));
    return results;
}

// A cycle away from its defaults in every part the document holds.
void EditCycle(CRealCycle& cycle) {
    cycle.FindRealVariable("RealCycSubcooling")->SetValue(7.5);
    cycle.SetExpansionDevice("RealCycCapTube");
    cycle.FindIntegerVariable("AccUsePipes")->SetValue(1);
    // Each pipe gets a different value; reading the three records in the wrong order would then be
    // noticed.
    cycle.GetDischargePipe()->FindRealVariable("Extra")->SetValue(1.5);
    cycle.GetLiquidPipe()->FindRealVariable("Extra")->SetValue(2.5);
    cycle.GetSuctionPipe()->FindRealVariable("Extra")->SetValue(3.5);
    components::testing::ChangeEveryValue(*cycle.GetCapillaryTube());
    components::testing::ChangeEveryValue(*cycle.GetShortTube());
    components::testing::ChangeEveryValue(*cycle.GetLiquidSuction());
    components::testing::ChangeEveryValue(*cycle.GetFourWayValve());
}

TEST_F(RealCycleTest, NewDocumentHasTheLayoutOfItsParts) {
    CRealCycle cycle;
    // The two zeros after the pipes are the member counts of the empty compressor and exchanger
    // lists, in that order; the last zero is the flag for results and says that none follow. A new
    // cycle's parts must save the same bytes as plain components of the same names.
    const std::string expected =
        components::testing::ExpectedRecord("Working Cycle", CycleRows()) + Saved(components::CPipe("Discharge")) +
        Saved(components::CPipe("Liquid")) + Saved(components::CPipe("Suction")) +
        RecordBytes().int32(0).int32(0).str() + Saved(components::CCapillaryTube("Capillary")) +
        Saved(components::CShortTube("Short")) + Saved(components::CLiquidSuctionExchanger("LiquidSuction")) +
        Saved(components::CFourWayValve("4waysvalve")) + RecordBytes().int32(0).str();
    EXPECT_EQ(SavedRealCycle(cycle), expected);
}

TEST_F(RealCycleTest, DocumentRoundTrips) {
    for (const bool withResults : {false, true}) {
        SCOPED_TRACE(withResults);
        CRealCycle original;
        AddMembers(original);
        EditCycle(original);
        if (withResults)
            original.SetResults(SomeResults());
        const std::string bytes = SavedRealCycle(original);

        CRealCycle loaded;
        Load(loaded, bytes);
        // Saving again and comparing bytes covers the saved values at once; the checks below add
        // what equal bytes do not show, such as that the current evaporator can be found.
        EXPECT_EQ(SavedRealCycle(loaded), bytes);
        EXPECT_EQ(loaded.GetExchangers()->GetCount(), 3u);
        ASSERT_NE(loaded.GetCurrentEvaporator(), nullptr);
        EXPECT_EQ(loaded.GetCurrentEvaporator()->FindIntegerVariable("Type")->value, 1);
        EXPECT_EQ(loaded.GetSuctionPipe()->FindRealVariable("Extra")->value, 3.5);
        EXPECT_EQ(loaded.GetSuctionPipe()->FindRealVariable("Extra")->label, "Extra SH");
        EXPECT_EQ(Saved(*loaded.GetFourWayValve()), Saved(*original.GetFourWayValve()));
        if (withResults) {
            ASSERT_NE(loaded.GetResults(), nullptr);
            EXPECT_EQ(loaded.GetResults()->GetCaseCount(), 2);
        } else {
            EXPECT_EQ(loaded.GetResults(), nullptr);
        }
    }
}

// The cycle's component record with another version text.
std::string CycleRecord(const CRealCycle& cycle, const std::string& version) {
    platform::ArchiveWriter writer;
    // The qualified call runs the base class's method alone and so yields the cycle's record
    // without pipes, lists or results.
    cycle.CComponent::SaveToArchive(writer);
    const std::string record = writer.take();
    // A text is stored as one length byte and its characters. For "Working Cycle" the skipped part
    // is 1 + 13 + 1 + 4 = 19 bytes; the 4 holds as long as a cycle saves a four-character version.
    const std::size_t header = 1 + cycle.GetName().size() + 1 + 4;  // name and "3.03"
    return RecordBytes().text(cycle.GetName()).text(version).str() + record.substr(header);
}

TEST_F(RealCycleTest, OlderLayoutsAreReadByVersion) {
    CRealCycle edited;
    AddMembers(edited);
    EditCycle(edited);
    // The part that the versions below have in common. Compressors are written before exchangers,
    // the order in which the loader expects them.
    const std::string pipesAndLists =
        Saved(*edited.GetDischargePipe()) + Saved(*edited.GetLiquidPipe()) + Saved(*edited.GetSuctionPipe()) + [&] {
            platform::ArchiveWriter w;
            edited.GetCompressors()->Serialize(w);
            edited.GetExchangers()->Serialize(w);
            return w.take();
        }();
    const std::string tubes = Saved(*edited.GetCapillaryTube()) + Saved(*edited.GetShortTube());
    const std::string accessories = Saved(*edited.GetLiquidSuction()) + Saved(*edited.GetFourWayValve());
    platform::ArchiveWriter resultsWriter;
    // The flag 1 announces a stored result set; Store writes the set without it.
    resultsWriter.writeInt32(1);
    SomeResults()->Store(resultsWriter);
    const std::string results = resultsWriter.take();

    struct Row {
        std::string version;
        std::string rest;  // after the pipes and lists
        bool tubes, accessories, results;
    };
    // "3.1" is read like "3.03", so the digits after the point are not compared as a whole number,
    // where 1 would come before 3. Versions 3.01 and 3.02 have the tubes but not the two
    // accessories.
    const Row rows[] = {
        {"3.03", tubes + accessories + results, true, true, true},
        {"3.1", tubes + accessories + results, true, true, true},
        {"3.02", tubes + results, true, false, true},
        {"3.01", tubes + results, true, false, true},
        // Below "3.01" the document ends after the lists.
        {"3.00", "", false, false, false},
        {"2.9", "", false, false, false},
    };
    const CRealCycle fresh;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.version);
        CRealCycle cycle;
        Load(cycle, CycleRecord(edited, row.version) + pipesAndLists + row.rest);
        // The version of the file stays with the cycle after loading and is not raised to the
        // current one.
        EXPECT_EQ(cycle.GetVersion(), row.version);
        EXPECT_EQ(cycle.FindRealVariable("RealCycSubcooling")->value, 7.5);
        EXPECT_EQ(cycle.GetExchangers()->GetCount(), 3u);
        EXPECT_EQ(cycle.GetCompressors()->GetCount(), 1u);
        EXPECT_EQ(Saved(*cycle.GetSuctionPipe()), Saved(*edited.GetSuctionPipe()));
        // Parts that the version lacks must equal those of an untouched cycle.
        EXPECT_EQ(Saved(*cycle.GetShortTube()), Saved(row.tubes ? *edited.GetShortTube() : *fresh.GetShortTube()));
        EXPECT_EQ(Saved(*cycle.GetFourWayValve()),
                  Saved(row.accessories ? *edited.GetFourWayValve() : *fresh.GetFourWayValve()));
        EXPECT_EQ(cycle.GetResults() != nullptr, row.results);
        if (cycle.GetResults() != nullptr) {
            EXPECT_EQ(cycle.GetResults()->GetName(), "Stored");
        }
    }
}

TEST_F(RealCycleTest, FlagsDamageAndOldFilesGiveTheirTexts) {
    CRealCycle cycle;
    // A document without results ends in a four-byte flag; cutting it off leaves the items, so
    // that rows can add an ending of their own.
    const std::string items = SavedRealCycle(cycle).substr(0, SavedRealCycle(cycle).size() - 4);
    const std::string flagOne = RecordBytes().int32(1).str();
    struct Row {
        const char* what;
        std::string bytes;
        const char* text;  // null: no exception
        int code;
    };
    // Only 1 means that results follow: 2 at the end loads without error and without results.
    // Bytes after a 0 or 2 are damage with code 1, while a fault inside or behind the results
    // costs only the results and has code 0.
    const Row rows[] = {
        {"flag 0 at the end", items + RecordBytes().int32(0).str(), nullptr, 0},
        {"flag 0 and one byte", items + RecordBytes().int32(0).byte(0).str(), kCorrupted, 1},
        {"flag 2 and one byte", items + RecordBytes().int32(2).byte(7).str(), kCorrupted, 1},
        {"flag 2 at the end", items + RecordBytes().int32(2).str(), nullptr, 0},
        {"results with a damaged count",
         items + flagOne + RecordBytes().text("R").text("").int32(0).int32(-5).str(), kResultsDiscarded, 0},
        {"results followed by a byte",
         [&] {
             platform::ArchiveWriter w;
             SomeResults()->Store(w);
             return items + flagOne + w.take() + "x";
         }(),
         kResultsDiscarded, 0},
        {"the old layout", RecordBytes().text("Version 2.15").text("Working Cycle").int32(0).str(), kLegacyRefused,
         1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CRealCycle loaded;
        // Results are put in first, because their presence afterwards tells whether the old
        // content survived.
        loaded.SetResults(SomeResults());
        try {
            Load(loaded, row.bytes);
            EXPECT_EQ(row.text, nullptr) << "no exception";
        } catch (const framework::CCalyxException& e) {
            ASSERT_NE(row.text, nullptr) << e.GetMessage();
            EXPECT_EQ(e.GetMessage(), row.text);
            EXPECT_EQ(e.GetCode(), row.code);
        }
        // A refused document leaves the cycle as it was; one that loads
        // without its results holds none.
        EXPECT_EQ(loaded.GetResults() != nullptr, row.code == 1);
    }
}

// A document that is not a working cycle's, or not whole, is refused and the
// cycle keeps everything it held. Only the oldest layout's route gives the
// version "2.15"; a current record that says so is damaged, and so is a
// document with bytes after its last item, whatever its version.
TEST_F(RealCycleTest, RefusedDocumentsLeaveTheCycleAsItWas) {
    CRealCycle edited;
    AddMembers(edited);
    EditCycle(edited);
    edited.SetResults(SomeResults());
    const std::string whole = SavedRealCycle(edited);
    const std::string afterRecord = whole.substr(CycleRecord(edited, "3.03").size());
    // The document without its last two items: the four-byte flag and the result set, whose size
    // is measured by storing an equal one.
    const std::string items = whole.substr(
        0, whole.size() - 4 - [&] {
            platform::ArchiveWriter w;
            SomeResults()->Store(w);
            return w.take().size();
        }());
    struct Row {
        const char* what;
        std::string bytes;
        const char* text;  // null: an archive error
    };
    // Wrong labels make the loader stop too early or read the wrong item. As 3.00 the document
    // should end after the lists, but the tubes follow; as 3.01 the first accessory stands where
    // the flag is expected, and its first bytes, a length and letters of its name, are not 1.
    const Row rows[] = {
        {"version 2.15 in the current layout", CycleRecord(edited, "2.15") + afterRecord, kCorrupted},
        {"version 2.15 and nothing after the record", CycleRecord(edited, "2.15"), kCorrupted},
        {"a whole document labelled 3.00", CycleRecord(edited, "3.00") + afterRecord, kCorrupted},
        {"a whole document labelled 3.01", CycleRecord(edited, "3.01") + afterRecord, kCorrupted},
        {"flag 0 and one byte", items + RecordBytes().int32(0).byte(0).str(), kCorrupted},
        {"a pipe's file", Saved(components::CPipe("Discharge")), kCorrupted},
        {"cut inside the exchanger list", whole.substr(0, whole.size() / 2), nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CRealCycle cycle;
        AddMembers(cycle);
        EditCycle(cycle);
        // Differs from the names in the documents, so a load that had begun to change the cycle
        // would be seen.
        cycle.SetName("Mine");
        cycle.SetResults(SomeResults());
        const std::string before = SavedRealCycle(cycle);
        try {
            Load(cycle, row.bytes);
            ADD_FAILURE() << "loaded";
        } catch (const framework::CCalyxException& e) {
            ASSERT_NE(row.text, nullptr) << e.GetMessage();
            EXPECT_EQ(e.GetMessage(), row.text);
            EXPECT_EQ(e.GetCode(), 1);
        } catch (const platform::ArchiveError&) {
            EXPECT_EQ(row.text, nullptr);
        }
        EXPECT_EQ(SavedRealCycle(cycle), before);
        EXPECT_EQ(cycle.GetName(), "Mine");
        // Still the cycle's own version, even where the document claimed 2.15, 3.00 or 3.01.
        EXPECT_EQ(cycle.GetVersion(), "3.03");
    }
}

TEST_F(RealCycleTest, ListsKeepTheFirstOfCaseTwinsAndRefuseHugeCounts) {
    CRealCycle cycle;
    const std::string whole = SavedRealCycle(cycle);
    const std::string head = CycleRecord(cycle, "3.03") + Saved(*cycle.GetDischargePipe()) +
                             Saved(*cycle.GetLiquidPipe()) + Saved(*cycle.GetSuctionPipe());
    // Skips two counts of 0, four bytes each. Head and tail together enclose a place where other
    // lists can be put.
    const std::string tail = whole.substr(head.size() + 8);  // after both empty lists

    components::CHeatExchanger first("Cond");
    // Tells the two apart: the value belongs to "Cond", and finding it after loading shows that
    // the later "COND" did not replace it.
    first.FindRealVariable("SecFluidInletTemperature")->SetValue(300.5);
    // No compressors, then two exchangers. The second record has to be read although it is
    // dropped, or the tubes in the tail would be read from the wrong place.
    const std::string twins =
        RecordBytes().int32(0).int32(2).str() + Saved(first) + Saved(components::CHeatExchanger("COND"));
    CRealCycle loaded;
    Load(loaded, head + twins + tail);
    ASSERT_EQ(loaded.GetExchangers()->GetCount(), 1u);
    EXPECT_EQ(loaded.GetExchangers()->Find("cond")->GetName(), "Cond");
    EXPECT_EQ(loaded.GetExchangers()->Find("cond")->FindRealVariable("SecFluidInletTemperature")->value, 300.5);

    // The first count is far more than the bytes can hold; the second is negative and belongs to
    // the exchangers after an empty compressor list. Both must be refused as archive errors.
    for (const std::string& lists :
         {RecordBytes().int32(0x7fffffff).str(), RecordBytes().int32(0).int32(-1).str()}) {
        CRealCycle huge;
        EXPECT_THROW(Load(huge, head + lists + tail), platform::ArchiveError);
    }
}

TEST_F(RealCycleTest, CutDocumentsGiveTheArchiveErrorOrTheResultsText) {
    // Without list members: their records' cuts are the components' own.
    CRealCycle original;
    original.SetResults(SomeResults());
    const std::string bytes = SavedRealCycle(original);
    platform::ArchiveWriter resultsWriter;
    original.GetResults()->Store(resultsWriter);
    // The position right behind the flag. A cut at this length still delivers the flag 1, so the
    // loader has started on the results and reports them as discarded; one byte less cuts the flag
    // itself and gives the archive error.
    const std::size_t resultsStart = bytes.size() - resultsWriter.take().size();
    CRealCycle cycle;  // reused: only the outcome matters here
    // Stops before the full length, since the whole document loads and would be counted as a
    // failure.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        try {
            Load(cycle, bytes.substr(0, length));
            ADD_FAILURE() << "loaded";
        } catch (const platform::ArchiveError&) {
            EXPECT_LT(length, resultsStart);
        } catch (const framework::CCalyxException& e) {
            EXPECT_GE(length, resultsStart);
            EXPECT_EQ(e.GetMessage(), kResultsDiscarded);
        }
    }
}

}  // namespace
}  // namespace cycle
