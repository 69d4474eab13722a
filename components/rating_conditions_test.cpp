#include "components/rating_conditions.h"

#include <cctype>

#include <gtest/gtest.h>

namespace components {
namespace {

struct Values {
    double evap, cond, subCooling, superHeat;
};

Values valuesOf(const CRatingConditions& c) {
    return {c.FindRealVariable("EvapTemp")->value, c.FindRealVariable("CondTemp")->value,
            c.FindRealVariable("SubCooling")->value, c.FindRealVariable("SuperHeat")->value};
}

void expectValues(const CRatingConditions& c, const Values& expected) {
    const Values v = valuesOf(c);
    EXPECT_EQ(v.evap, expected.evap);
    EXPECT_EQ(v.cond, expected.cond);
    EXPECT_EQ(v.subCooling, expected.subCooling);
    EXPECT_EQ(v.superHeat, expected.superHeat);
}

TEST(RatingConditions, VariablesAndDefaults) {
    const CRatingConditions c("ARI HT");
    // Keys, labels, unit kinds and defaults of the rating conditions' table.
    struct Row {
        const char* key;
        const char* label;
        int unitKind;
        double init;
    };
    const Row rows[] = {{"CondTemp", "Condensation Temperature", 1, 327.55},
                        {"EvapTemp", "Evaporation Temperature", 1, 280.35},
                        {"SubCooling", "Subcooling", 2, 8.3},
                        {"SuperHeat", "Superheat", 2, 11.1}};
    ASSERT_EQ(c.realVariables.size(), 4u);
    auto it = c.realVariables.begin();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        const framework::CRealVariable* v = *it++;
        EXPECT_EQ(v->key, row.key);
        EXPECT_EQ(v->label, row.label);
        EXPECT_EQ(v->unitKind, row.unitKind);
        EXPECT_EQ(v->value, row.init);
        EXPECT_EQ(v->defaultValue, row.init);
        EXPECT_FALSE(v->hasLimits || v->parametric || v->varied || v->hiddenFromStudies || v->freeText);
        EXPECT_TRUE(v->allowDecimals && v->allowNegative);
    }
    EXPECT_TRUE(c.integerVariables.empty());
    EXPECT_TRUE(c.stringVariables.empty());
    EXPECT_TRUE(c.GetIndex().empty());
    EXPECT_EQ(c.FindRealVariable("Superheat"), nullptr);

    CRatingConditions set("x");
    set.SetValues(266.4833, 322.03889, 0, -5.0);
    expectValues(set, {266.4833, 322.03889, 0, -5.0});
    EXPECT_EQ(set.FindRealVariable("SuperHeat")->defaultValue, 11.1);
}

TEST(RatingConditions, StandardListBuiltTwiceAndFoundInAnyCase) {
    // The six standard conditions of the table, in K.
    struct Row {
        const char* name;
        Values values;
    };
    const Row rows[] = {
        {"ARI HT", {280.37, 327.5944, 8.333333, 11.11111}},
        {"ARI LT", {241.481, 313.704, 0, 36.1111111}},
        {"ARI MT", {266.4833, 322.03889, 0, 11.11111}},
        {"ASERCOM HT", {278.15, 323.15, 0, 10}},
        {"ASERCOM LT", {238.15, 313.15, 0, 10}},
        {"ASERCOM MT", {263.15, 318.15, 0, 10}},
    };
    std::unique_ptr<CRatingConditionsList> list;
    ASSERT_EQ(BuildRatingConditionsList(list), 0);
    ASSERT_EQ(BuildRatingConditionsList(list), 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetListName(), "Compressor Conditions List");
    ASSERT_EQ(list->GetCount(), 6u);
    auto it = list->GetElements().begin();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ((*it++)->GetName(), row.name);
        std::string lower = row.name;
        for (char& ch : lower)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        CRatingConditions* found = nullptr;
        ASSERT_TRUE(list->Find(lower, &found));
        EXPECT_EQ(found->GetName(), row.name);
        expectValues(*found, row.values);
    }
    CRatingConditions stale("stale");
    CRatingConditions* none = &stale;
    EXPECT_FALSE(list->Find("ARI", &none));
    EXPECT_EQ(none, nullptr);
}

}  // namespace
}  // namespace components
