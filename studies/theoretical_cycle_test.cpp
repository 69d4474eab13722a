// The theoretical-cycle study: its variables, the active set that the
// options choose, case counts, copies and the columns of varied inputs.
#include "studies/theoretical_cycle.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/result_variable.h"
#include "framework/unit_systems.h"

namespace studies {
namespace {

using framework::VariableEntry;

// Stands for "no limit": -kNone as a lower bound, kNone as an upper one. It is the largest finite
// double, so it can still be passed to CheckValue as an ordinary value.
constexpr double kNone = std::numeric_limits<double>::max();

// Collects labels in the order the study returns its active variables, without sorting here, so a
// comparison with the result also tests the study's order. The strings are copies, which is why a
// temporary study can be passed in.
std::vector<std::string> activeLabels(const CTheoreticalCycle& study) {
    std::vector<VariableEntry> active;
    study.GetActiveVariables(active);
    std::vector<std::string> labels;
    for (const VariableEntry& e : active)
        labels.push_back(e.variable->label);
    return labels;
}

// Same walk as activeLabels, but by key. Keys tell apart variables that share a label, such as
// TheoCycVolFlowRate and TheoCycCatalogueVolFlowRate, both "Swept Volume".
std::vector<std::string> activeKeys(const CTheoreticalCycle& study) {
    std::vector<VariableEntry> active;
    study.GetActiveVariables(active);
    std::vector<std::string> keys;
    for (const VariableEntry& e : active)
        keys.push_back(e.variable->key);
    return keys;
}

// The real variables as the study's table gives them: unit kind, default,
// limits (kNone: no limit), open bounds, parametric and sign flags.
TEST(TheoreticalCycle, RealVariablesHaveTheirDefaultsLimitsAndFlags) {
    struct Row {
        const char* key;
        const char* label;
        int unit;
        double init;
        double min;
        double max;
        // True when the bounds themselves are refused. Swept Volume is open at 0, so exactly 0 is
        // too low, while Compressor Efficiency is closed at 0.1 and accepts 0.1.
        bool open;
        bool parametric;
        bool negative;
    };
    const Row rows[] = {
        {"TheoCycCondTemp", "Condensation Temperature", 1, 323.15, -kNone, kNone, false, true, true},
        {"TheoCycCondPressureDrop", "Condensation Pressure Drop", 48, 0, -5, 10, false, true, true},
        {"TheoCycEvapTemp", "Evaporation Temperature", 1, 273.15, -kNone, kNone, false, true, true},
        {"TheoCycEvapPressureDrop", "Evaporation Pressure Drop", 48, 0, -5, 10, false, true, true},
        {"TheoCycCompInletFixTemp", "Compressor Inlet Fixed Temperature", 1, 278.15, -kNone, kNone, false, true,
         true},
        {"TheoCycCompInletAddSH", "Compressor Inlet Additional Superheat", 48, 0, -kNone, kNone, false, true,
         false},
        {"TheoCycEvapOutletFixTemp", "Evaporator Outlet Fixed Temperature", 1, 273.15, -kNone, kNone, false, true,
         true},
        {"TheoCycEvapOutletFixSH", "Evaporator Outlet Fixed Superheat", 48, 5, -kNone, kNone, false, true, false},
        {"TheoCycExpValveFixTemp", "Expansion Valve Fixed Temperature", 1, 323.15, -kNone, kNone, false, true,
         true},
        {"TheoCycExpValveSC", "Expansion Valve SubCooling", 48, 0, -kNone, kNone, false, true, false},
        {"TheoCycVolFlowRate", "Swept Volume", 14, 0.0027778, 0, 0.2777778, true, true, false},
        {"TheoCycCompHeatLosses", "Heat losses", 16, 0.05, -0.1, 0.1, true, true, false},
        {"TheoCycCompEff", "Compressor Efficiency", 16, 0.8, 0.1, 1.0, false, true, false},
        {"TheoCycCompVolEff", "Volumetric Efficiency", 16, 0.9, 0.1, 1.0, false, true, false},
        {"TheoCycCatalogueVolFlowRate", "Swept Volume", 14, 0.0027778, 0, 0.2777778, true, true, false},
        {"TheoCycCompEvapTemp", "Evaporation Temperature", 1, 280.37, 174.28, 512.5, false, false, true},
        {"TheoCycCompCondTemp", "Condensation Temperature", 1, 327.5944, 174.28, 512.5, false, false, true},
        {"TheoCycCompSC", "Subcooling", 2, 8.333333, 0, 40, false, false, false},
        {"TheoCycCompSH", "Superheat", 2, 11.11111, 0, 40, false, false, false},
        {"TheoCycCompRefCap", "Refrigeration Capacity", 13, 2500, 0, 1000000, true, true, false},
        {"TheoCycCompPowerInput", "Power Input", 50, 800, 0, 154000, true, true, false},
        {"TheoCoolingCapacity", "Cooling Capacity", 13, 10000, 0, 1000000, true, true, false},
        {"TheoHeatingCapacity", "Heating Capacity", 13, 10000, 0, 1000000, true, true, false},
    };
    framework::CUnitSystems units;
    // CheckValue takes the unit system as an argument, so the table is read from the data
    // directory before any limit is checked.
    units.Load(std::string(CALYX_DATA_DIR) + "/bin/conf/UnitSystem.bin");
    const CTheoreticalCycle study;
    // Makes the table complete: a real variable added to the study without a row here fails on the
    // count, although the loop below only visits known keys.
    EXPECT_EQ(study.realVariables.size(), std::size(rows));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        // The cast gives null for a variable that is not of the limited type as well as for a null
        // pointer, so the assertion below guards every later use of v.
        const auto* v = dynamic_cast<const framework::CLimitedRealVariable*>(study.FindRealVariable(r.key));
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->label, r.label);
        EXPECT_EQ(v->unitKind, r.unit);
        // Compared exactly, with no tolerance: a default such as 0.0027778 must be written with
        // the same digits in the study.
        EXPECT_EQ(v->value, r.init);
        EXPECT_EQ(v->parametric, r.parametric);
        EXPECT_EQ(v->allowNegative, r.negative);
        EXPECT_TRUE(v->allowDecimals);
        EXPECT_FALSE(v->varied);
        EXPECT_FALSE(v->hiddenFromStudies);
        std::string message;
        // Returns only the result code: 0 for accepted, -2 for below the lower limit, 2 for above
        // the upper one. The message text is filled but not compared.
        const auto check = [&](double x) { return v->CheckValue(x, units, message); };
        // The limit itself separates open from closed rows. For rows without limits this passes
        // -kNone, which must be accepted, so even the most negative finite double gives 0.
        EXPECT_EQ(check(r.min), r.open ? -2 : 0);
        EXPECT_EQ(check(r.max), r.open ? 2 : 0);
        EXPECT_EQ(check(r.init), 0);
        // Rows without limits are skipped because nextafter(-kNone, -kNone) returns -kNone itself:
        // there is no finite value beyond it to refuse. Testing min alone is enough, as each row
        // has both limits or neither.
        if (r.min != -kNone) {
            EXPECT_EQ(check(std::nextafter(r.min, -kNone)), -2);
            EXPECT_EQ(check(std::nextafter(r.max, kNone)), 2);
            // One representable step inside the limit must give a plain 0. For an open bound at 0
            // that step is the smallest positive double, so the excluded range is the bound and
            // nothing more.
            EXPECT_EQ(check(std::nextafter(r.min, kNone)), 0) << "soft limits equal the hard ones";
            EXPECT_EQ(check(std::nextafter(r.max, -kNone)), 0);
        }
    }
}

TEST(TheoreticalCycle, OptionAndTextVariables) {
    const CTheoreticalCycle study;
    EXPECT_EQ(study.GetName(), "Theoretical Cycle");
    EXPECT_EQ(study.GetVersion(), "3.03");
    struct IntegerRow {
        const char* key;
        const char* label;
        int init;
    };
    const IntegerRow integers[] = {{"TheoCycParametrics", "Parametric Studies Radio", 0},
                                   {"TheoCycCompInlet", "Compressor Inlet Radio", 1},
                                   {"TheoCycEvapOutlet", "evaporator Outlet Radio", 1},
                                   {"TheoCycExpValve", "Expansion Valve Radio", 1},
                                   {"TheoCycCompDeff", "Compressor Deffinition", 0}};
    // As with the real variables, the count catches an option that the study has but the table
    // lacks.
    EXPECT_EQ(study.integerVariables.size(), std::size(integers));
    for (const IntegerRow& r : integers) {
        SCOPED_TRACE(r.key);
        const framework::CIntegerVariable* v = study.FindIntegerVariable(r.key);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->label, r.label);
        EXPECT_EQ(v->value, r.init);
        EXPECT_EQ(v->unitKind, 0);
        // Options carry no limits of their own, so a value outside the known choices is not
        // refused by a range. The active-variable test relies on this when it assigns values such
        // as -1 and 5.
        EXPECT_FALSE(v->parametric || v->allowDecimals || v->allowNegative || v->hasLimits);
    }
    struct TextRow {
        const char* key;
        const char* label;
        const char* init;
        bool parametric;
        bool freeText;
    };
    // Two entries share the label "Refrigerant" and the default "R22"; only the key and the
    // parametric flag separate them. TheoCycRef can be varied in a parametric study,
    // TheoCycCompRef cannot.
    const TextRow texts[] = {{"TheoCycRef", "Refrigerant", "R22", true, false},
                             {"TheoCycCompRef", "Refrigerant", "R22", false, false},
                             {"TheoCycCompCond", "Conditions", "ARI HT", false, false},
                             {"LoadFileName", "", "", false, true},
                             {"LoadFilePath", "", "", false, true}};
    EXPECT_EQ(study.stringVariables.size(), std::size(texts));
    for (const TextRow& r : texts) {
        SCOPED_TRACE(r.key);
        const framework::CStringVariable* v = study.FindStringVariable(r.key);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->label, r.label);
        EXPECT_EQ(v->value, r.init);
        EXPECT_EQ(v->parametric, r.parametric);
        EXPECT_EQ(v->freeText, r.freeText);
        EXPECT_EQ(v->unitKind, 0);
    }
}

TEST(TheoreticalCycle, RatingConditionsAreTheSixStandardOnes) {
    struct Row {
        const char* name;
        double evap, cond, subcooling, superheat;  // K
    };
    const Row rows[] = {
        {"ARI HT", 280.37, 327.5944, 8.333333, 11.11111},
        {"ARI MT", 266.4833, 322.03889, 0, 11.11111},
        {"ARI LT", 241.481, 313.704, 0, 36.1111111},
        {"ASERCOM HT", 278.15, 323.15, 0, 10},
        {"ASERCOM MT", 263.15, 318.15, 0, 10},
        {"ASERCOM LT", 238.15, 313.15, 0, 10},
    };
    const CTheoreticalCycle study;
    const components::CRatingConditionsList* list = study.GetRatingConditions();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetListName(), "Compressor Conditions List");
    // Together with the lookups by name below, the count shows that the list holds these six
    // conditions and no others.
    EXPECT_EQ(list->GetCount(), std::size(rows));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const components::CRatingConditions* condition = list->Find(r.name);
        ASSERT_NE(condition, nullptr);
        EXPECT_EQ(condition->FindRealVariable("EvapTemp")->value, r.evap);
        EXPECT_EQ(condition->FindRealVariable("CondTemp")->value, r.cond);
        EXPECT_EQ(condition->FindRealVariable("SubCooling")->value, r.subcooling);
        EXPECT_EQ(condition->FindRealVariable("SuperHeat")->value, r.superheat);
    }
    // The study's rating point starts at "ARI HT".
    const components::CRatingConditions* ariHt = list->Find("ari ht");
    // The lookup used "ari ht" while the list stores "ARI HT", so this also shows that Find
    // ignores case.
    ASSERT_NE(ariHt, nullptr);
    // The study holds its rating point in four variables apart from the list. Comparing the two
    // directly makes a change to only one of them fail, for instance if 280.37 were edited in the
    // list but not in the study's default.
    EXPECT_EQ(study.FindRealVariable("TheoCycCompEvapTemp")->value, ariHt->FindRealVariable("EvapTemp")->value);
    EXPECT_EQ(study.FindRealVariable("TheoCycCompCondTemp")->value, ariHt->FindRealVariable("CondTemp")->value);
    EXPECT_EQ(study.FindRealVariable("TheoCycCompSC")->value, ariHt->FindRealVariable("SubCooling")->value);
    EXPECT_EQ(study.FindRealVariable("TheoCycCompSH")->value, ariHt->FindRealVariable("SuperHeat")->value);
}

TEST(TheoreticalCycle, ActiveVariablesFollowTheOptionsInLabelOrder) {
    struct Case {
        const char* name;
        int compInlet, evapOutlet, expValve, compressor;
        std::vector<std::string> keys;
    };
    // Each inlet, outlet and valve option picks one variable: 0 the fixed temperature, 1 the
    // superheat or subcooling. The compressor option picks three: 0, 1 and 2 give both
    // efficiencies plus cooling capacity, heating capacity or swept volume, and 3 gives the
    // catalogue values instead. With the six variables present in every case, that makes 6 + 3 + 3
    // = 12 keys; with unknown options only the six remain.
    const Case cases[] = {
        {"defaults",
         1,
         1,
         1,
         0,
         {"TheoCycCompEff", "TheoCycCompInletAddSH", "TheoCycCondPressureDrop", "TheoCycCondTemp",
          "TheoCoolingCapacity", "TheoCycEvapPressureDrop", "TheoCycEvapTemp", "TheoCycEvapOutletFixSH",
          "TheoCycExpValveSC", "TheoCycCompHeatLosses", "TheoCycRef", "TheoCycCompVolEff"}},
        {"fixed temperatures, heating capacity",
         0,
         0,
         0,
         1,
         {"TheoCycCompEff", "TheoCycCompInletFixTemp", "TheoCycCondPressureDrop", "TheoCycCondTemp",
          "TheoCycEvapPressureDrop", "TheoCycEvapTemp", "TheoCycEvapOutletFixTemp", "TheoCycExpValveFixTemp",
          "TheoCycCompHeatLosses", "TheoHeatingCapacity", "TheoCycRef", "TheoCycCompVolEff"}},
        {"swept volume",
         1,
         1,
         1,
         2,
         {"TheoCycCompEff", "TheoCycCompInletAddSH", "TheoCycCondPressureDrop", "TheoCycCondTemp",
          "TheoCycEvapPressureDrop", "TheoCycEvapTemp", "TheoCycEvapOutletFixSH", "TheoCycExpValveSC",
          "TheoCycCompHeatLosses", "TheoCycRef", "TheoCycVolFlowRate", "TheoCycCompVolEff"}},
        {"catalogue data",
         1,
         1,
         1,
         3,
         {"TheoCycCompInletAddSH", "TheoCycCondPressureDrop", "TheoCycCondTemp", "TheoCycEvapPressureDrop",
          "TheoCycEvapTemp", "TheoCycEvapOutletFixSH", "TheoCycExpValveSC", "TheoCycCompHeatLosses",
          "TheoCycCompPowerInput", "TheoCycRef", "TheoCycCompRefCap", "TheoCycCatalogueVolFlowRate"}},
        {"unknown option values leave their variables out",
         2,
         -1,
         5,
         4,
         {"TheoCycCondPressureDrop", "TheoCycCondTemp", "TheoCycEvapPressureDrop", "TheoCycEvapTemp",
          "TheoCycCompHeatLosses", "TheoCycRef"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new study for each case keeps the options of one case from leaking into the next.
        CTheoreticalCycle study;
        study.FindIntegerVariable("TheoCycCompInlet")->value = c.compInlet;
        study.FindIntegerVariable("TheoCycEvapOutlet")->value = c.evapOutlet;
        study.FindIntegerVariable("TheoCycExpValve")->value = c.expValve;
        study.FindIntegerVariable("TheoCycCompDeff")->value = c.compressor;
        // Vector equality checks order as well as content. The keys look unsorted because the
        // order follows the labels: TheoCoolingCapacity comes after TheoCycCondTemp since "Cooling
        // Capacity" sorts after "Condensation Temperature".
        EXPECT_EQ(activeKeys(study), c.keys);
    }
    // The same set as the "defaults" case, spelled as labels so that the alphabetical order can be
    // seen directly. "Evaporation" comes before "Evaporator" because i sorts before o.
    const std::vector<std::string> defaultLabels{"Compressor Efficiency",
                                                 "Compressor Inlet Additional Superheat",
                                                 "Condensation Pressure Drop",
                                                 "Condensation Temperature",
                                                 "Cooling Capacity",
                                                 "Evaporation Pressure Drop",
                                                 "Evaporation Temperature",
                                                 "Evaporator Outlet Fixed Superheat",
                                                 "Expansion Valve SubCooling",
                                                 "Heat losses",
                                                 "Refrigerant",
                                                 "Volumetric Efficiency"};
    EXPECT_EQ(activeLabels(CTheoreticalCycle()), defaultLabels);
}

TEST(TheoreticalCycle, CaseCountIsOneWithoutParametricStudies) {
    struct Case {
        const char* name;
        int parametrics;
        int listLength;
        int expected;
    };
    // A list length of -1 means that SetCaseCount is not called, leaving the lists as the
    // constructor made them. Empty lists with parametric studies on still count as one case, not
    // zero, and lists of five count only when the option is on.
    const Case cases[] = {
        {"new study", 0, -1, 1},       {"off, lists of five", 0, 5, 1}, {"on, empty lists", 1, 0, 1},
        {"on, lists of one", 1, 1, 1}, {"on, lists of five", 1, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTheoreticalCycle study;
        study.FindIntegerVariable("TheoCycParametrics")->value = c.parametrics;
        if (c.listLength >= 0)
            study.SetCaseCount(c.listLength);
        EXPECT_EQ(study.GetParametricCaseCount(), c.expected);
    }
    // The count is that of the first active variable in label order.
    CTheoreticalCycle study;
    study.FindIntegerVariable("TheoCycParametrics")->value = 1;
    study.SetCaseCount(4);
    // With default options "Compressor Efficiency" is the first active label. Its list is cut to
    // two values while the other active lists keep four, so the expected 2 shows that the longest
    // list does not decide.
    study.FindRealVariable("TheoCycCompEff")->caseValues = {0.7, 0.8};
    EXPECT_EQ(study.GetParametricCaseCount(), 2);
}

// Builds the smallest useful result tree: one node, one table and one column with a single case.
// The name lets the copy test tell one set from another, and the caller owns the returned set.
std::unique_ptr<framework::CResultsSet> someResults(const std::string& name) {
    auto results = std::make_unique<framework::CResultsSet>();
    results->SetName(name);
    auto node = std::make_unique<framework::CResultsNode>();
    node->SetName("Results");
    auto table = std::make_unique<framework::CDetailedResultTable>();
    table->AddColumn(std::make_unique<framework::CRealResultVariable>(
        "COP", "", "COP", true, framework::CRealResultVariable::Cases{{3.5}}, 36));
    // Ownership moves upward, table into node and node into results. Each part is completed before
    // its move, because the local pointer is null afterwards.
    node->GetTables().push_back(std::move(table));
    results->GetNodes().push_back(std::move(node));
    return results;
}

TEST(TheoreticalCycle, CopyAllTakesVariablesAndResultsOrTheirAbsence) {
    CTheoreticalCycle source;
    source.FindRealVariable("TheoCycCondTemp")->value = 310.0;
    source.FindStringVariable("TheoCycRef")->value = "R134a";

    CTheoreticalCycle target;
    // The target gets results of its own first; otherwise the null check after the copy would pass
    // even if CopyAll left results alone.
    target.SetResults(someResults("old"));
    // The address is kept to show that CopyAll neither replaces the target's list nor makes it
    // share the source's.
    const components::CRatingConditionsList* conditions = target.GetRatingConditions();
    target.CopyAll(source);
    EXPECT_EQ(target.GetRatingConditions(), conditions) << "the rating conditions are the target's own";
    EXPECT_EQ(target.FindRealVariable("TheoCycCondTemp")->value, 310.0);
    EXPECT_EQ(target.FindStringVariable("TheoCycRef")->value, "R134a");
    EXPECT_EQ(target.GetResults(), nullptr) << "a source without results removes the target's";

    source.SetResults(someResults("new"));
    target.CopyAll(source);
    ASSERT_NE(target.GetResults(), nullptr);
    // Different addresses show that the results are duplicated, not shared, so each study keeps
    // its own set. The name and the case count below show that the content came along.
    EXPECT_NE(target.GetResults(), source.GetResults());
    EXPECT_EQ(target.GetResults()->GetName(), "new");
    EXPECT_EQ(target.GetResults()->GetCaseCount(), 1);
}

TEST(TheoreticalCycle, CaseColumnsOfVariedInputs) {
    CTheoreticalCycle study;
    study.FindIntegerVariable("TheoCycParametrics")->value = 1;
    // Gives the active variables lists of three cases. Those not marked as varied must still
    // produce no column, so the flag decides, not the presence of a list.
    study.SetCaseCount(3);
    auto* condensing = study.FindRealVariable("TheoCycCondTemp");
    condensing->varied = true;
    condensing->caseValues = {313.15, 318.15, 323.15};
    auto* refrigerant = study.FindStringVariable("TheoCycRef");
    refrigerant->varied = true;
    // "R22" appears twice on purpose: a column holds one entry per case, and repeated values must
    // not be merged.
    refrigerant->caseValues = {"R22", "R134a", "R22"};
    // Varied but not used by the current options: no column.
    auto* heating = study.FindRealVariable("TheoHeatingCapacity");
    // The compressor option is still 0, which selects cooling capacity, so this variable is
    // outside the active set and its varied flag has no effect.
    heating->varied = true;
    heating->caseValues = {1.0, 2.0, 3.0};

    std::vector<framework::ResultColumn> columns;
    // A leftover column shows that FillParametricCases replaces the content of the vector: two
    // columns are expected afterwards, not three.
    columns.push_back({std::make_unique<framework::CRealResultVariable>("stale"), framework::kRealResult});
    study.FillParametricCases(columns);
    ASSERT_EQ(columns.size(), 2u);
    // These references point to objects owned by the vector, so they are valid only until
    // columns.clear() below. The size is asserted first because indexing an empty vector would be
    // undefined. Columns follow label order, hence condensation before refrigerant.
    const framework::CResultVariable& real = *columns[0].variable;
    const framework::CResultVariable& text = *columns[1].variable;
    EXPECT_EQ(real.GetName(), "TheoCycCondTemp");
    EXPECT_EQ(real.GetLabel(), "Condensation Temperature (*)");
    EXPECT_EQ(real.GetUnitKind(), 1);
    EXPECT_TRUE(real.IsPlottable());
    EXPECT_EQ(columns[0].valueKind, framework::kRealResult);
    // Each case is a list of its own, here with one value, so three cases give three inner lists.
    // A column of the wrong type makes the reference cast throw, which fails the test.
    EXPECT_EQ(dynamic_cast<const framework::CRealResultVariable&>(real).GetCases(),
              (framework::CRealResultVariable::Cases{{313.15}, {318.15}, {323.15}}));
    EXPECT_EQ(text.GetName(), "TheoCycRef");
    EXPECT_EQ(text.GetLabel(), "Refrigerant (*)");
    EXPECT_FALSE(text.IsPlottable());
    EXPECT_EQ(columns[1].valueKind, framework::kTextResult);
    EXPECT_EQ(dynamic_cast<const framework::CStringResultVariable&>(text).GetCases(),
              (framework::CStringResultVariable::Cases{{"R22"}, {"R134a"}, {"R22"}}));

    // Integer columns (another study's options) are plottable, with the prefix.
    auto* option = study.FindIntegerVariable("TheoCycCompDeff");
    option->caseValues = {0, 1};
    // Emptied so that the appended column is at index 0. This also destroys the columns that real
    // and text refer to.
    columns.clear();
    // A static call that works from the entries it is given, not from a study's active set. The
    // option was never marked as varied, yet it gets a column, so choosing the entries is up to
    // the caller.
    CTheoreticalCycle::AppendCaseColumns(columns, {{option, framework::kIntegerKind}}, "Cycle: ");
    ASSERT_EQ(columns.size(), 1u);
    // The label is built as prefix, then the variable's own label, then " (*)".
    // FillParametricCases above gave the same suffix with no prefix.
    EXPECT_EQ(columns[0].variable->GetLabel(), "Cycle: Compressor Deffinition (*)");
    EXPECT_TRUE(columns[0].variable->IsPlottable());
    EXPECT_EQ(columns[0].valueKind, framework::kIntegerResult);
    // The count comes from the option's own two values, although the study's lists were set to
    // three cases earlier.
    EXPECT_EQ(columns[0].variable->GetCaseCount(), 2);
}

}  // namespace
}  // namespace studies
