// The catalogue point of the constant-efficiencies and single-point dialogs,
// each case run over both: the lists and their prefix selection, a named
// rating condition shown and its values stored, "User Defined", a
// conditions list without a selection, the checks of Ok (limits of the
// enabled edits, the point's consistency, then the soft questions). The
// conditions' values are those of the standard list (ARI HT: 280.37 K,
// 327.5944 K, 8.333333 K, 11.11111 K; ASERCOM MT: 263.15 K, 318.15 K, 0 K,
// 10 K); t[°F] = (t[K] - 273.15) * 1.8 + 32.
#include "dialogs/compressor/catalogue_area.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "dialogs/compressor/catalogue_dialog_test_support.h"
#include "dialogs/compressor/dialog_test_support.h"

namespace compressor {
namespace {

using namespace compressor::comp_def_cons_eff_form;
using namespace compressor::comp_def_sing_point_form;

using testing::CatalogueDialog;
using testing::kCatalogueDialogs;
using testing::kImperial;
using testing::kInternational;

TEST(CatalogueAreaTest, ListsSelectTheFirstEntryBeginningWithTheStoredTextAndOkStoresTheListsTexts) {
    struct Row {
        const char* refrigerant;
        const char* condition;
        const char* shownRefrigerant;  // and stored: "" without a selection
        const char* shownCondition;
        bool ratingEditsEnabled;
    };
    const Row rows[] = {
        {"R22", "ARI HT", "R22", "ARI HT", false},
        {"r4", "asercom", "R410A", "ASERCOM HT", false},
        {"R12", "user", "", "User Defined", true},
        {"R134a", "Eurovent", "R134a", "", false},
    };
    for (const auto* kind : kCatalogueDialogs) {
        for (const Row& row : rows) {
            SCOPED_TRACE(::testing::Message() << kind->name << ": " << row.refrigerant << ", " << row.condition);
            CatalogueDialog dialog(*kind, kInternational);
            dialog.Text(kind->refrigerant) = row.refrigerant;
            dialog.Text(kind->condition) = row.condition;
            dialog.Open(true);
            EXPECT_EQ(dialog.form.Entries(kind->area.refrigerantList),
                      (std::vector<std::string>{"R134a", "R22", "R410A"}));
            EXPECT_EQ(dialog.form.Entries(kind->area.conditionList),
                      (std::vector<std::string>{"User Defined", "ARI HT", "ARI LT", "ARI MT", "ASERCOM HT",
                                                "ASERCOM LT", "ASERCOM MT"}));
            EXPECT_EQ(dialog.form.Text(kind->area.refrigerantList), row.shownRefrigerant);
            EXPECT_EQ(dialog.form.Text(kind->area.conditionList), row.shownCondition);
            for (const int edit : kind->area.RatingEdits())
                EXPECT_EQ(dialog.form.IsEnabled(edit), row.ratingEditsEnabled) << edit;
            ASSERT_TRUE(dialog.Ok());
            EXPECT_EQ(dialog.Text(kind->refrigerant), row.shownRefrigerant);
            EXPECT_EQ(dialog.Text(kind->condition), row.shownCondition);
        }
    }
}

// Ok stores the condition's own values, which the edits show with their
// decimals, in either system.
TEST(CatalogueAreaTest, ANamedConditionIsShownChangesNothingAndOkStoresTheConditionsValues) {
    struct Row {
        int system;
        const char* condition;
        std::array<const char*, 4> shown;
        std::array<double, 4> stored_K;
    };
    const Row rows[] = {
        // The list holds ARI HT as 280.37, 327.5944, 8.333333 and 11.11111
        // K, whatever the edits show in °F.
        {kInternational, "ARI HT", {"7.22", "54.44", "8.33", "11.11"}, {280.37, 327.5944, 8.333333, 11.11111}},
        {kInternational, "ASERCOM MT", {"-10.00", "45.00", "0.00", "10.00"}, {263.15, 318.15, 0.0, 10.0}},
        {kImperial, "ARI HT", {"45.00", "130.00", "15.00", "20.00"}, {280.37, 327.5944, 8.333333, 11.11111}},
    };
    for (const auto* kind : kCatalogueDialogs) {
        for (const Row& row : rows) {
            SCOPED_TRACE(::testing::Message() << kind->name << ", system " << row.system << ", " << row.condition);
            CatalogueDialog dialog(*kind, row.system);
            dialog.Text(kind->condition) = row.condition;
            for (const char* key : {kind->values[0], kind->values[1], kind->values[2], kind->values[3]})
                dialog.Real(key) = 275.0;
            dialog.Integer(kind->mode) = 1;
            const std::string before = testing::Record(dialog.compressor);
            dialog.Open(true);
            for (std::size_t i = 0; i < 4; ++i) {
                EXPECT_EQ(dialog.form.Text(kind->area.RatingEdits()[i]), row.shown[i]) << i;
                EXPECT_FALSE(dialog.form.IsEnabled(kind->area.RatingEdits()[i])) << i;
            }
            EXPECT_TRUE(testing::Record(dialog.compressor) == before) << "shown only";

            ASSERT_TRUE(dialog.Ok());
            EXPECT_TRUE(dialog.presenter.boxes.empty());
            for (std::size_t i = 0; i < 4; ++i)
                EXPECT_NEAR(dialog.Real(kind->values[i]), row.stored_K[i], 1e-9) << i;
            EXPECT_EQ(dialog.Text(kind->condition), row.condition);
        }
    }
}

// "User Defined" shows the rating variables, and what was typed for them
// while the dialog is open: a named condition looked at in between shows
// its own values, disabled, and hides nothing typed. Ok stores what "User
// Defined" shows; with the named condition chosen, that condition's values
// (what was typed under "User Defined" is neither judged nor stored then).
TEST(CatalogueAreaTest, UserDefinedShowsWhatWasTypedUnderItAfterANamedConditionWasLookedAt) {
    const std::array<const char*, 4> typed = {"-12", "47", "4", "9"};
    // ASERCOM MT: 263.15 K, 318.15 K, 0 K, 10 K.
    const std::array<const char*, 4> asercom = {"-10.00", "45.00", "0.00", "10.00"};
    struct Row {
        bool backToUserDefined;
        std::array<double, 4> stored_K;
        const char* condition;
    };
    const Row rows[] = {
        {true, {261.15, 320.15, 4.0, 9.0}, "User Defined"},
        {false, {263.15, 318.15, 0.0, 10.0}, "ASERCOM MT"},
    };
    for (const auto* kind : kCatalogueDialogs) {
        for (const Row& row : rows) {
            SCOPED_TRACE(::testing::Message() << kind->name << ", Ok under " << row.condition);
            CatalogueDialog dialog(*kind, kInternational);
            dialog.Text(kind->condition) = "User Defined";
            dialog.Open(true);
            for (std::size_t i = 0; i < 4; ++i)
                dialog.form.TypeKeepingShown(kind->area.RatingEdits()[i], typed[i]);
            dialog.SelectCondition(6);
            ASSERT_EQ(dialog.form.Text(kind->area.conditionList), "ASERCOM MT");
            for (std::size_t i = 0; i < 4; ++i) {
                EXPECT_EQ(dialog.form.Text(kind->area.RatingEdits()[i]), asercom[i]) << i;
                EXPECT_FALSE(dialog.form.IsEnabled(kind->area.RatingEdits()[i])) << i;
            }
            if (row.backToUserDefined) {
                dialog.SelectCondition(0);
                for (std::size_t i = 0; i < 4; ++i) {
                    EXPECT_EQ(dialog.form.Text(kind->area.RatingEdits()[i]), typed[i]) << i;
                    EXPECT_TRUE(dialog.form.IsEnabled(kind->area.RatingEdits()[i])) << i;
                }
            }
            ASSERT_TRUE(dialog.Ok()) << (dialog.presenter.boxes.empty() ? "" : dialog.presenter.boxes[0].text);
            for (std::size_t i = 0; i < 4; ++i)
                EXPECT_NEAR(dialog.Real(kind->values[i]), row.stored_K[i], 1e-9) << i;
            EXPECT_EQ(dialog.Text(kind->condition), row.condition);
        }
    }
}

// With nothing typed, "User Defined" shows the values stored, not those of
// the condition looked at before it.
TEST(CatalogueAreaTest, UserDefinedShowsTheStoredValuesWhereNothingWasTyped) {
    for (const auto* kind : kCatalogueDialogs) {
        SCOPED_TRACE(kind->name);
        CatalogueDialog dialog(*kind, kInternational);
        dialog.Text(kind->condition) = "ASERCOM MT";
        dialog.Real(kind->values[0]) = 270.15;
        dialog.Open(true);
        EXPECT_EQ(dialog.form.Text(kind->area.evaporationEdit), "-10.00");
        dialog.SelectCondition(0);
        EXPECT_EQ(dialog.form.Text(kind->area.evaporationEdit), "-3.00");
        EXPECT_TRUE(dialog.form.IsEnabled(kind->area.evaporationEdit));
        dialog.SelectCondition(1);
        EXPECT_EQ(dialog.form.Text(kind->area.evaporationEdit), "7.22");
        EXPECT_FALSE(dialog.form.IsEnabled(kind->area.evaporationEdit));
    }
}

TEST(CatalogueAreaTest, AConditionsListWithoutSelectionKeepsTheStoredValuesUncheckedAndStoresAnEmptyName) {
    for (const auto* kind : kCatalogueDialogs) {
        SCOPED_TRACE(kind->name);
        CatalogueDialog dialog(*kind, kInternational);
        dialog.Text(kind->condition) = "Eurovent";
        // Above the subcooling's hard maximum (40 K): not checked while
        // its edit is disabled.
        dialog.Real(kind->values[2]) = 45.0;
        dialog.Open(true);
        EXPECT_EQ(dialog.form.ListIndex(kind->area.conditionList), -1);
        EXPECT_EQ(dialog.form.Text(kind->area.subcoolingEdit), "45.00");
        EXPECT_FALSE(dialog.form.IsEnabled(kind->area.subcoolingEdit));
        ASSERT_TRUE(dialog.Ok());
        EXPECT_TRUE(dialog.presenter.boxes.empty());
        EXPECT_DOUBLE_EQ(dialog.Real(kind->values[2]), 45.0);
        EXPECT_EQ(dialog.Text(kind->condition), "");

        // Typed under "User Defined", the same value is refused.
        CatalogueDialog typed(*kind, kInternational);
        typed.Text(kind->condition) = "User Defined";
        typed.Real(kind->values[2]) = 45.0;
        typed.Open(true);
        EXPECT_FALSE(typed.Ok());
        ASSERT_EQ(typed.presenter.boxes.size(), 1u);
        EXPECT_EQ(typed.form.focused, kind->area.subcoolingEdit);
        EXPECT_DOUBLE_EQ(typed.Real(kind->values[0]), 280.37) << "nothing stored";
    }
}

TEST(CatalogueAreaTest, OkChecksTheTemperaturesThenThePowerAgainstTwiceTheCapacityAsShown) {
    struct Row {
        int system;
        // The texts of evaporation, condensation, capacity, power.
        std::array<const char*, 4> typed;
        const char* message;  // empty: the point passes
        bool condensationFocused;
    };
    // International: °C, kW and W; Imperial: °F, Btu/h for both the capacity
    // and the power input, with one decimal for the power.
    const Row rows[] = {
        {kInternational, {"20", "20", "2.5", "800"}, "", false},
        {kInternational,
         {"20.01", "20", "2.5", "800"},
         "Condensation Temperature should be great than Evaporation Temperature.",
         true},
        {kInternational, {"-10", "45", "2.5", "5000"}, "", false},
        {kInternational, {"-10", "45", "2.5", "5000.1"}, "Power Input should be less than 5000.0 W.", false},
        {kInternational,
         {"50", "45", "2.5", "9000"},
         "Condensation Temperature should be great than Evaporation Temperature.",
         true},
        {kImperial, {"14", "113", "10000", "20000"}, "", false},
        {kImperial, {"14", "113", "10000", "20000.5"}, "Power Input should be less than 20000.0 Btu/h.", false},
    };
    for (const auto* kind : kCatalogueDialogs) {
        for (const Row& row : rows) {
            SCOPED_TRACE(::testing::Message() << kind->name << ", system " << row.system << ": " << row.typed[0]
                                              << " " << row.typed[1] << " " << row.typed[2] << " " << row.typed[3]);
            CatalogueDialog dialog(*kind, row.system);
            dialog.Text(kind->condition) = "User Defined";
            dialog.Open(true);
            const std::array<int, 4> edits = {kind->area.evaporationEdit, kind->area.condensationEdit,
                                              kind->area.capacityEdit, kind->area.powerEdit};
            for (std::size_t i = 0; i < 4; ++i)
                dialog.form.TypeForgettingShown(edits[i], row.typed[i]);
            const std::string before = testing::Record(dialog.compressor);
            const bool passed = dialog.Ok();
            EXPECT_EQ(passed, std::string(row.message).empty());
            if (passed)
                continue;
            ASSERT_EQ(dialog.presenter.boxes.size(), 1u);
            EXPECT_EQ(dialog.presenter.boxes[0].text, row.message);
            EXPECT_EQ(dialog.form.focused,
                      row.condensationFocused ? kind->area.condensationEdit : kind->area.powerEdit);
            EXPECT_TRUE(testing::Record(dialog.compressor) == before) << "nothing stored";
        }
    }
}

// A catalogue point typed, then the dialog's own form chosen: Ok judges the
// point in its own view by every check the catalogue makes there, its
// consistency included; a refusal leaves the catalogue chosen with the
// focus on the field and stores nothing, a pass stores the point with the
// own form still chosen.
TEST(CatalogueAreaTest, APointTypedBeforeTheOwnFormWasChosenIsJudgedAsTheCatalogueJudgesIt) {
    struct Row {
        // The texts of evaporation, condensation, capacity, power.
        std::array<const char*, 4> typed;
        const char* message;  // empty: the point passes
        bool condensationFocused;
    };
    const Row rows[] = {
        {{"-5", "40", "2.5", "900"}, "", false},
        {{"50", "45", "2.5", "900"}, "Condensation Temperature should be great than Evaporation Temperature.", true},
        {{"-5", "40", "2.5", "6000"}, "Power Input should be less than 5000.0 W.", false},
    };
    for (const auto* kind : kCatalogueDialogs) {
        for (const Row& row : rows) {
            SCOPED_TRACE(::testing::Message() << kind->name << ": " << row.typed[0] << " " << row.typed[1] << " "
                                              << row.typed[2] << " " << row.typed[3]);
            CatalogueDialog dialog(*kind, kInternational);
            dialog.Text(kind->condition) = "User Defined";
            dialog.Open(true);
            const std::array<int, 4> edits = {kind->area.evaporationEdit, kind->area.condensationEdit,
                                              kind->area.capacityEdit, kind->area.powerEdit};
            for (std::size_t i = 0; i < 4; ++i)
                dialog.form.TypeKeepingShown(edits[i], row.typed[i]);
            dialog.ChooseCatalogue(false);
            const std::string before = testing::Record(dialog.compressor);
            const bool passed = dialog.Ok();
            EXPECT_EQ(passed, std::string(row.message).empty());
            if (passed) {
                EXPECT_FALSE(dialog.form.IsChecked(kind->catalogueOption)) << "judging changed a choice";
                EXPECT_NEAR(dialog.Real(kind->values[0]), 268.15, 1e-9);
                EXPECT_DOUBLE_EQ(dialog.Real(kind->values[5]), 900.0);
                EXPECT_EQ(dialog.Integer(kind->mode), 0);
                continue;
            }
            ASSERT_EQ(dialog.presenter.boxes.size(), 1u);
            EXPECT_EQ(dialog.presenter.boxes[0].text, row.message);
            EXPECT_TRUE(dialog.form.IsChecked(kind->catalogueOption));
            EXPECT_EQ(dialog.form.focused,
                      row.condensationFocused ? kind->area.condensationEdit : kind->area.powerEdit);
            EXPECT_TRUE(testing::Record(dialog.compressor) == before) << "nothing stored";
        }
    }
}

// Values opened and left as shown are checked as Ok stores them, not as
// their rounded texts: 20.004 °C above 20.001 °C (both shown "20.00"), a
// power of 5000.04 W over twice 2.5 kW (shown "5000.0").
TEST(CatalogueAreaTest, UntouchedValuesAreCheckedAsStoredNotAsShown) {
    struct Row {
        std::array<double, 4> stored;  // evaporation, condensation (K), capacity, power (W)
        const char* message;
    };
    const Row rows[] = {
        {{293.154, 293.151, 2500, 800}, "Condensation Temperature should be great than Evaporation Temperature."},
        {{263.15, 318.15, 2500, 5000.04}, "Power Input should be less than 5000.0 W."},
    };
    for (const auto* kind : kCatalogueDialogs) {
        for (const Row& row : rows) {
            SCOPED_TRACE(::testing::Message() << kind->name << ": " << row.message);
            CatalogueDialog dialog(*kind, kInternational);
            dialog.Text(kind->condition) = "User Defined";
            const std::array<const char*, 4> keys = {kind->values[0], kind->values[1], kind->values[4],
                                                     kind->values[5]};
            for (std::size_t i = 0; i < 4; ++i)
                dialog.Real(keys[i]) = row.stored[i];
            dialog.Open(true);
            EXPECT_FALSE(dialog.Ok());
            ASSERT_EQ(dialog.presenter.boxes.size(), 1u);
            EXPECT_EQ(dialog.presenter.boxes[0].text, row.message);
        }
    }
}

TEST(CatalogueAreaTest, TheCheckUsesTheNamedConditionShownNotAnEarlierEntry) {
    for (const auto* kind : kCatalogueDialogs) {
        for (const char* condition : {"ARI HT", "User Defined"}) {
            SCOPED_TRACE(::testing::Message() << kind->name << ", " << condition);
            CatalogueDialog dialog(*kind, kInternational);
            dialog.Text(kind->condition) = condition;
            dialog.Real(kind->values[0]) = 330.0;  // above the condensation's 327.5944 K
            dialog.Open(true);
            EXPECT_EQ(dialog.Ok(), std::string(condition) == "ARI HT");
        }
    }
}

TEST(CatalogueAreaTest, SoftQuestionsComeAfterTheConsistencyCheckAndNoFocusesTheirEdit) {
    for (const auto* kind : kCatalogueDialogs) {
        SCOPED_TRACE(kind->name);
        // A capacity of 2.5 kW above a soft maximum of 2 kW.
        CatalogueDialog inconsistent(*kind, kInternational);
        testing::SetSoftMaximum(inconsistent.compressor, kind->values[4], 2000.0);
        inconsistent.Open(true);
        inconsistent.form.TypeForgettingShown(kind->area.powerEdit, "6000");
        EXPECT_FALSE(inconsistent.Ok());
        ASSERT_EQ(inconsistent.presenter.boxes.size(), 1u);
        EXPECT_FALSE(inconsistent.presenter.boxes[0].question) << "5100 only, nothing asked";

        CatalogueDialog consistent(*kind, kInternational);
        testing::SetSoftMaximum(consistent.compressor, kind->values[4], 2000.0);
        consistent.presenter.answer = framework::kIdNo;
        consistent.Open(true);
        EXPECT_FALSE(consistent.Ok());
        ASSERT_EQ(consistent.presenter.boxes.size(), 1u);
        EXPECT_TRUE(consistent.presenter.boxes[0].question);
        EXPECT_EQ(consistent.form.focused, kind->area.capacityEdit);
        consistent.presenter.answer = framework::kIdYes;
        EXPECT_TRUE(consistent.Ok());
    }
}

}  // namespace
}  // namespace compressor
