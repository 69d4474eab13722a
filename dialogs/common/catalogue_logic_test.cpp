// The catalogue dialogs' logic over the in-memory form and catalogues of the
// test's own, filled as the program fills them at start-up, in the
// International system of the staged unit systems: protected entries, names
// added in other case, empty names, names in use, deletion answered No and
// Yes, modifying without a choice or out of limits, an initial choice.
#include "dialogs/common/catalogue_logic.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "components/catalogues_startup.h"
#include "components/material.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/recording_presenter.h"

namespace dialogs {
namespace {

using namespace dialogs::catalogue_form;

// These texts are compared whole with what the presenter recorded, so a change in wording or
// punctuation fails the tests.
constexpr const char* kMaterialExists = "A material with the same name already exists.";
constexpr const char* kDeleteMaterial = "Are you sure that you want to delete this material?";
// The escape stops at the "t", which is not a hex digit, so the text holds the single byte B4. The
// comparison is by bytes, and a plain apostrophe would not match.
constexpr const char* kMaterialInUse = "You can\xB4t delete this material because is selected in Pipes Definition.";
constexpr const char* kInsulationExists = "A insulation with the same name already exists.";
constexpr const char* kDeleteInsulation = "Are you sure that you want to delete this insulation?";
constexpr const char* kInsulationNull = "Insulation name can't be null.";
constexpr const char* kInsulationInUse =
    "You can\xB4t delete this insulation because is selected in Pipes Definition.";

// The default catalogues and a user's entry in each: "Brass" (110 W/(m K))
// and "Foam" (0.05 W/(m K)).
struct Catalogues {
    // A record's own name and its name variable are set separately: the first finds the entry, the
    // second is what protection of materials looks at. Both are filled here so that the user's
    // entries look like complete ones.
    Catalogues() {
        components::AddDefaultMaterials(materials);
        components::CMaterial brass("Brass");
        brass.FindRealVariable("ThermalConductivity")->value = 110;
        brass.FindStringVariable("MaterialName")->value = "Brass";
        materials.Add(brass);
        components::AddDefaultInsulations(insulations);
        components::CInsulation foam("Foam");
        foam.FindRealVariable("ThermalConductivity")->value = 0.05;
        foam.FindStringVariable("InsulationName")->value = "Foam";
        insulations.Add(foam);
    }
    components::CMaterialList materials{"Materials List"};
    components::CInsulationList insulations{"Insulations List"};
};

// One opened dialog with everything it needs. Each instance has its own catalogues, so a deletion
// or change in one test row cannot reach the next. Members are built in the order they are
// declared: the context comes before the opening that reads its unit systems, and the lists, rules
// and form come before the catalogue and logic that refer to them. Reordering them would break the
// constructor.
struct TestDialog {
    TestDialog(bool material, int mode, std::string initialName = {},
               const std::vector<std::string>* namesInUse = nullptr)
        : rules(material ? kMaterialRules : kInsulationRules),
          form(rules.form),
          catalogue(material ? MaterialCatalogue(lists.materials) : InsulationCatalogue(lists.insulations)),
          logic(form, rules) {
        // Opens the dialog at once, so a test starts from the state a user would first see.
        logic.OnInitDialog(*catalogue, mode, std::move(initialName), namesInUse);
    }

    // Selects the entry by its exact text and then calls OnSelect itself, in place of the list's
    // notification.
    void Choose(const std::string& name) {
        const std::vector<std::string>& entries = form.Entries(rules.list);
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i] == name)
                form.Select(rules.list, int(i));
        // A name that is not listed fails here and leaves Choose before OnSelect. ASSERT leaves
        // only this function, so the calling test still runs on.
        ASSERT_EQ(form.Text(rules.list), name);
        logic.OnSelect();
    }
    // The texts of the boxes shown so far, oldest first. An empty result means the dialog said
    // nothing.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& box : presenter.boxes)
            texts.push_back(box.text);
        return texts;
    }
    std::vector<std::string> Names() const { return catalogue->Names(); }
    // Reads the catalogue's entry, not the working record or the edit, so it shows what was really
    // stored. The name must exist, since the result of Find is used unchecked.
    double Conductivity(const std::string& name) const {
        return catalogue->Find(name)->FindRealVariable("ThermalConductivity")->value;
    }

    framework::testing::RecordingPresenter presenter{false};
    // The cast only fits the const staged units to the context's non-const pointer.
    framework::ScopedContext context{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits()),
         .presenter = &presenter}};
    Catalogues lists;
    const CatalogueRules& rules;
    forms::testing::MemoryFormWindow form;
    // Refers to the lists above without owning them.
    std::unique_ptr<Catalogue> catalogue;
    CatalogueLogic logic;
};

// Opens each catalogue in each mode, four dialogs in all, and compares the visible controls with
// the mode.
TEST(CatalogueLogicTest, TheModesShowTheirControlsAndNeverTheHiddenButton) {
    for (const bool material : {true, false}) {
        for (const int mode : {kAddEntry, kModifyEntry}) {
            SCOPED_TRACE(std::string(material ? "materials" : "insulations") + " mode " + std::to_string(mode));
            TestDialog dialog(material, mode);
            const CatalogueRules& rules = dialog.rules;
            EXPECT_FALSE(dialog.form.IsShown(rules.hiddenButton));
            EXPECT_EQ(dialog.form.IsShown(rules.nameEdit), mode == kAddEntry);
            EXPECT_EQ(dialog.form.IsShown(rules.list), mode == kModifyEntry);
            EXPECT_EQ(dialog.form.IsShown(rules.deleteButton), mode == kModifyEntry);
            // Only the materials open modifying with their values locked.
            EXPECT_EQ(dialog.form.IsEnabled(rules.valueEdits[0]), !(material && mode == kModifyEntry));
            // The list is filled when adding too, although it is hidden then.
            EXPECT_EQ(dialog.form.Entries(rules.list), dialog.Names());
            // No initial name was given, so nothing may be chosen.
            EXPECT_EQ(dialog.form.ListIndex(rules.list), -1);
        }
    }
    TestDialog materials(true, kAddEntry);
    EXPECT_EQ(materials.form.Text(1394), "Material Name:");
    EXPECT_EQ(materials.form.Text(1486), "Thermal Conductivity:");
    EXPECT_EQ(materials.form.Text(1489), "Absolute Roughness:");
    // The unit beside the value comes from the unit systems in the context, which are the staged
    // SI ones here.
    EXPECT_EQ(materials.form.Text(1488), "W/(m K)");
    TestDialog insulations(false, kAddEntry);
    EXPECT_EQ(insulations.form.Text(1491), "Select Insulation:");
}

// The built-in entries: by the material's name variable, by the insulation
// item's text; case included.
TEST(CatalogueLogicTest, ProtectedEntriesKeepTheirValuesAndStay) {
    // The entry to choose, and whether choosing it must lock its values and "Delete".
    struct Row {
        bool material;
        const char* name;
        bool locked;
    };
    const Row rows[] = {
        {true, "Copper", true},   {true, "Steel", true},    {true, "Aluminium", true},
        {true, "Stainless Steel", true}, {true, "Brass", false}, {false, "none", true},
        {false, "Armaflex", true}, {false, "Default", true}, {false, "Foam", false},
    };
    // A fresh dialog for each row, so the enabled state comes from a single choice and not from
    // the row before.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestDialog dialog(row.material, kModifyEntry);
        dialog.Choose(row.name);
        // The edits of an unprotected material start disabled, so the "Brass" row also shows that
        // choosing an entry unlocks them.
        for (const int edit : dialog.rules.valueEdits)
            EXPECT_EQ(dialog.form.IsEnabled(edit), !row.locked);
        EXPECT_EQ(dialog.form.IsEnabled(dialog.rules.deleteButton), !row.locked);
    }
    // A material whose name variable is a protected name is protected under
    // any entry name.
    TestDialog renamed(true, kModifyEntry);
    // Changed in the catalogue before the choice, so OnSelect copies "Copper" into the working
    // record while the list still shows "Brass".
    renamed.lists.materials.Find("Brass")->FindStringVariable("MaterialName")->value = "Copper";
    renamed.Choose("Brass");
    EXPECT_FALSE(renamed.form.IsEnabled(kMaterialConductivityEdit));
}

// The opening itself runs the choice here, with no call to Choose: the list text, the value and
// the lock all follow from the initial name.
TEST(CatalogueLogicTest, AnInitialNameIsChosenAndShownForMaterialsOnly) {
    // Part of the name in another case is enough, since the lookup is by prefix and ignores case.
    TestDialog dialog(true, kModifyEntry, "bra");
    EXPECT_EQ(dialog.form.Text(kMaterialList), "Brass");
    // The edit shows four decimals, so 110 reads "110.0000".
    EXPECT_EQ(dialog.form.Text(kMaterialConductivityEdit), "110.0000");
    EXPECT_TRUE(dialog.form.IsEnabled(kMaterialConductivityEdit));
    // A protected entry chosen on opening is locked just as one chosen by hand.
    TestDialog copper(true, kModifyEntry, "Copper");
    EXPECT_EQ(copper.form.Text(kMaterialList), "Copper");
    EXPECT_FALSE(copper.form.IsEnabled(kMaterialConductivityEdit));
}

// Adding: a name in other case, an empty name, values beyond a hard limit.
// Every refusal keeps the dialog open with what was typed; a refused name
// takes the focus, a value its edit.
TEST(CatalogueLogicTest, AddingRefusesNamesAndValuesAndKeepsWhatWasTyped) {
    // What is typed, and the boxes expected from Ok. An empty list of texts stands for a refusal
    // without a box.
    struct Row {
        bool material;
        const char* name;
        const char* conductivity;
        std::vector<std::string> texts;  // "?": the value's limit message
    };
    // The names "steel" and "armaflex" collide with built-in entries despite their case. An empty
    // name is silent for a material but has a message for an insulation. The names "Zinc" and
    // "Cork" are free, so those rows get past the name check and fail on the value.
    const Row rows[] = {
        {true, "steel", "50", {kMaterialExists}},
        {true, "", "50", {}},
        {true, "Zinc", "2000", {"?"}},
        {false, "armaflex", "0.04", {kInsulationExists}},
        {false, "", "0.04", {kInsulationNull}},
        {false, "Cork", "60", {"?"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.material ? "materials " : "insulations ") + row.name + " " + row.conductivity);
        TestDialog dialog(row.material, kAddEntry);
        // Taken before Ok, to show that a refusal leaves the catalogue unchanged.
        const std::vector<std::string> before = dialog.Names();
        dialog.form.TypeForgettingShown(dialog.rules.nameEdit, row.name);
        dialog.form.TypeForgettingShown(dialog.rules.valueEdits[0], row.conductivity);
        EXPECT_FALSE(dialog.logic.OnOk());
        EXPECT_EQ(dialog.Names(), before);
        // Stops the test when the count is wrong. For a "?" row this count is the only check on
        // the box, because the limit message's wording is not compared.
        ASSERT_EQ(dialog.presenter.boxes.size(), row.texts.size());
        const bool valueRefused = !row.texts.empty() && row.texts[0] == "?";
        if (!valueRefused)
            EXPECT_EQ(dialog.Texts(), row.texts);
        // A name refusal focuses the name edit in OnOk, while a refused value gets its focus
        // during the limit check.
        EXPECT_EQ(dialog.form.focused, valueRefused ? dialog.rules.valueEdits[0] : dialog.rules.nameEdit);
        EXPECT_EQ(dialog.form.Text(dialog.rules.nameEdit), row.name);
        EXPECT_EQ(dialog.form.Text(dialog.rules.valueEdits[0]), row.conductivity);
    }
}

// A name refused, then another typed: Ok adds the entry with the values
// typed before the refusal.
TEST(CatalogueLogicTest, ANameRefusedThenRetypedAddsTheValuesTypedBefore) {
    TestDialog dialog(false, kAddEntry);
    dialog.form.TypeForgettingShown(kInsulationConductivityEdit, "0.045");
    // The name is still empty, so Ok stops before any value is checked or stored. The 0.045 exists
    // only in the edit at this point.
    ASSERT_FALSE(dialog.logic.OnOk());
    dialog.form.TypeForgettingShown(kInsulationNameEdit, "Cork");
    ASSERT_TRUE(dialog.logic.OnOk());
    EXPECT_DOUBLE_EQ(dialog.Conductivity("Cork"), 0.045);
    // Exactly one box, from the first Ok; the second must pass without a message.
    EXPECT_EQ(dialog.Texts(), std::vector<std::string>{kInsulationNull});
}

// Follows a new entry from the edits into the catalogue for both kinds, checking the entry's name,
// its name variable and its values.
TEST(CatalogueLogicTest, AddingStoresANewEntryUnderItsName) {
    TestDialog dialog(true, kAddEntry);
    dialog.form.TypeForgettingShown(kMaterialNameEdit, "Zinc");
    dialog.form.TypeForgettingShown(kMaterialConductivityEdit, "116");
    dialog.form.TypeForgettingShown(kMaterialRoughnessEdit, "0.0015");  // mm
    ASSERT_TRUE(dialog.logic.OnOk());
    const framework::CComponent* zinc = dialog.catalogue->Find("Zinc");
    ASSERT_NE(zinc, nullptr);
    // The working record was created as "current", so this shows that Ok renamed it before adding
    // it.
    EXPECT_EQ(zinc->GetName(), "Zinc");
    EXPECT_EQ(zinc->FindStringVariable("MaterialName")->value, "Zinc");
    EXPECT_DOUBLE_EQ(zinc->FindRealVariable("ThermalConductivity")->value, 116);
    // The edit takes millimetres and the variable holds metres: 0.0015 mm is 0.0015 / 1000 =
    // 1.5e-6 m.
    EXPECT_DOUBLE_EQ(zinc->FindRealVariable("SupRugosity")->value, 1.5e-6);

    TestDialog insulation(false, kAddEntry);
    insulation.form.TypeForgettingShown(kInsulationNameEdit, "Cork");
    insulation.form.TypeForgettingShown(kInsulationConductivityEdit, "0.045");
    ASSERT_TRUE(insulation.logic.OnOk());
    // Found in another case, yet the name variable keeps the capital as typed.
    EXPECT_EQ(insulation.catalogue->Find("cork")->FindStringVariable("InsulationName")->value, "Cork");
    EXPECT_DOUBLE_EQ(insulation.Conductivity("Cork"), 0.045);
}

// The opener's names in use (the first three only) are refused; the coil
// dialog gives none, so every unprotected entry can go after a Yes.
TEST(CatalogueLogicTest, DeletingAsksAndRefusesNamesInUse) {
    // Only "Steel", "Brass" and "Copper" count as in use, so "Brass" is refused as the second of
    // them.
    const std::vector<std::string> pipes = {"Steel", "Brass", "Copper", "Zinc"};
    struct Row {
        bool material;
        const std::vector<std::string>* inUse;
        int answer;
        bool deleted;
        std::string text;
    };
    const std::vector<std::string> foamInUse = {"none", "Foam"};
    // In the rows with names in use the answer is Yes, yet the entry stays, because the refusal
    // comes before the question. The No row shows that the question alone deletes nothing.
    const Row rows[] = {
        {true, &pipes, framework::kIdYes, false, kMaterialInUse},
        {true, nullptr, framework::kIdNo, false, kDeleteMaterial},
        {true, nullptr, framework::kIdYes, true, kDeleteMaterial},
        {false, &foamInUse, framework::kIdYes, false, kInsulationInUse},
        {false, nullptr, framework::kIdYes, true, kDeleteInsulation},
    };
    for (const Row& row : rows) {
        // The user's own entries, which are not protected and so can be deleted.
        const std::string name = row.material ? "Brass" : "Foam";
        SCOPED_TRACE(name + (row.inUse ? " in use" : "") + " answer " + std::to_string(row.answer));
        TestDialog dialog(row.material, kModifyEntry, {}, row.inUse);
        // Set before OnDelete, which asks its question within the call.
        dialog.presenter.answer = row.answer;
        dialog.Choose(name);
        dialog.logic.OnDelete();
        // One box in each row: either the refusal or the question, never both.
        EXPECT_EQ(dialog.Texts(), std::vector<std::string>{row.text});
        EXPECT_EQ(dialog.catalogue->Contains(name), !row.deleted);
        // Holds whether or not the entry went: the list is refilled after a deletion and otherwise
        // left alone.
        EXPECT_EQ(dialog.form.Entries(dialog.rules.list), dialog.Names());
        if (row.deleted) {
            EXPECT_EQ(dialog.form.ListIndex(dialog.rules.list), -1);
            EXPECT_FALSE(dialog.form.IsEnabled(dialog.rules.valueEdits[0]));
            // Ok right after a deletion ends and changes nothing more.
            EXPECT_TRUE(dialog.logic.OnOk());
        }
    }
    // A fourth name in use is not one.
    const std::vector<std::string> four = {"Steel", "Copper", "Aluminium", "Brass"};
    // "Brass" comes fourth here, past the three names kept, so it is deleted.
    TestDialog dialog(true, kModifyEntry, {}, &four);
    dialog.Choose("Brass");
    dialog.logic.OnDelete();
    EXPECT_FALSE(dialog.catalogue->Contains("Brass"));
    // Nothing chosen: nothing asked.
    TestDialog none(true, kModifyEntry);
    // With no choice the list's text is empty and OnDelete returns before it looks at the names in
    // use or asks.
    none.logic.OnDelete();
    EXPECT_TRUE(none.presenter.boxes.empty());
}

// The entry chosen is what the dialog edits: another entry shows its own
// values, and what was typed for the one left goes with the choice (Ok
// changes only the entry chosen).
TEST(CatalogueLogicTest, ChoosingAnotherEntryShowsItsOwnValues) {
    TestDialog dialog(false, kModifyEntry);
    dialog.Choose("Foam");
    // Typed but never confirmed, so it lives only in the edit and must not reach the catalogue.
    dialog.form.TypeKeepingShown(kInsulationConductivityEdit, "0.03");
    dialog.Choose("Armaflex");
    // Armaflex's own 0.04, not the 0.03 still in the edit when the choice changed.
    EXPECT_EQ(dialog.form.Text(kInsulationConductivityEdit), "0.0400");
    dialog.Choose("Foam");
    EXPECT_EQ(dialog.form.Text(kInsulationConductivityEdit), "0.0500");
    ASSERT_TRUE(dialog.logic.OnOk());
    // Ok stored the 0.05 shown after the second choice of "Foam"; the 0.03 was lost when
    // "Armaflex" was chosen.
    EXPECT_DOUBLE_EQ(dialog.Conductivity("Foam"), 0.05);
    EXPECT_DOUBLE_EQ(dialog.Conductivity("Armaflex"), 0.04);
}

// Takes one dialog through Ok without a choice, Ok with a value out of limits and Ok with a good
// value, then checks a material with two values.
TEST(CatalogueLogicTest, ModifyingStoresTheChosenEntryWithinItsLimits) {
    TestDialog dialog(false, kModifyEntry);
    EXPECT_TRUE(dialog.logic.OnOk()) << "without a choice Ok ends";
    dialog.Choose("Foam");
    dialog.form.TypeForgettingShown(kInsulationConductivityEdit, "60");  // beyond the hard limit of 50
    EXPECT_FALSE(dialog.logic.OnOk());
    EXPECT_EQ(dialog.presenter.boxes.size(), 1u);
    // The limits are checked before anything is stored, so the entry still has its first value.
    EXPECT_DOUBLE_EQ(dialog.Conductivity("Foam"), 0.05);
    dialog.form.TypeForgettingShown(kInsulationConductivityEdit, "0.03");
    EXPECT_TRUE(dialog.logic.OnOk());
    EXPECT_DOUBLE_EQ(dialog.Conductivity("Foam"), 0.03);
    EXPECT_EQ(dialog.catalogue->Find("Foam")->FindStringVariable("InsulationName")->value, "Foam");
    // Three built-in insulations and "Foam": modifying replaces the entry and adds none.
    EXPECT_EQ(dialog.Names().size(), 4u);

    // Chosen through the initial name, which also unlocks the edits.
    TestDialog material(true, kModifyEntry, "Brass");
    material.form.TypeForgettingShown(kMaterialRoughnessEdit, "0.002");
    EXPECT_TRUE(material.logic.OnOk());
    // 0.002 mm is 2e-6 m in the entry.
    EXPECT_DOUBLE_EQ(material.catalogue->Find("Brass")->FindRealVariable("SupRugosity")->value, 2e-6);
    // Ok stores both edits, so the untouched one must bring back the same 110 it showed.
    EXPECT_DOUBLE_EQ(material.Conductivity("Brass"), 110);
}

}  // namespace
}  // namespace dialogs
