// The correlations dialog's logic over the in-memory form, with a real coil
// in the International system of the staged unit systems and the staged
// correlations catalogue (components/data/correlations.txt): what the lists
// offer and select, the constants "Constant" opens, the secondary side by
// fluid, Ok's checks and stores (a constant typed and then left under
// another correlation among them), and Cancel.
#include "dialogs/exchangers/correlations_logic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "components/correlations_database.h"
#include "components/heat_exchanger.h"
#include "dialogs/exchangers/correlations_form.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/recording_presenter.h"
#include "platform/archive.h"

namespace exchangers {
namespace {

using namespace exchangers::correlations_form;

const components::CCorrelationsDatabase& StagedCatalogue() {
    static const components::CCorrelationsDatabase catalogue(std::filesystem::path(CALYX_DATA_DIR) / "bin" /
                                                             "correlations.cor");
    return catalogue;
}

std::string CorrelationsRecord(const components::CHeatExchanger& exchanger) {
    platform::ArchiveWriter writer;
    exchanger.SaveToArchive(writer);
    return std::string(writer.bytes());
}

constexpr int kCoilExchanger = 1;
constexpr int kConstant = 0;
constexpr int kShah = 21402;            // condensation in tubes
constexpr int kSteinerTaborek = 21304;  // flow boiling: not a condenser's
constexpr int kChurchill = 11000;
constexpr int kChisholm = 11102;
constexpr int kWangAirHeat = 24000;
constexpr int kWangAirPressure = 14000;

// A smooth-tube coil "HE1" working as a condenser on `fluid`, with stored
// choices, and the dialog's logic over it.
struct TestDialog {
    explicit TestDialog(const std::string& fluid = "Air") {
        exchanger.ChangeExchangerType(kCoilExchanger);
        exchanger.FindIntegerVariable("Type")->value = 0;
        exchanger.FindStringVariable("SecondaryFluid")->value = fluid;
        Choose({kConstant, kShah, kWangAirHeat, kChurchill, kChisholm, kWangAirPressure});
    }
    void Choose(const std::vector<int>& ids) {
        for (std::size_t kind = 0; kind < ids.size(); ++kind)
            exchanger.FindIntegerVariable(kCorrelationSelections[kind].key)->value = ids[kind];
    }
    int Chosen(std::size_t kind) { return exchanger.FindIntegerVariable(kCorrelationSelections[kind].key)->value; }
    void Open() {
        logic = std::make_unique<CorrelationsLogic>(form);
        logic->OnInitDialog(exchanger, StagedCatalogue());
    }

    framework::testing::RecordingPresenter presenter{false};
    framework::ScopedContext context{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits()),
         .presenter = &presenter}};
    forms::testing::MemoryFormWindow form{kCorrelationsForm};
    components::CHeatExchanger exchanger{"HE1"};
    std::unique_ptr<CorrelationsLogic> logic;
};

TEST(CorrelationsLogicTest, ListsOfferTheValidCorrelationsAndSelectTheStoredOnes) {
    TestDialog dialog;
    dialog.Open();
    const forms::testing::MemoryFormWindow& form = dialog.form;
    EXPECT_EQ(form.Entries(kHtcTwoPhaseList),
              (std::vector<std::string>{"Constant", "Cavallini et al. (condensation in tubes)",
                                        "Shah (condensation in tubes)", "Dobson & Chato (condensation in tubes)"}));
    EXPECT_EQ(form.Entries(kPdSecondaryList),
              (std::vector<std::string>{"Constant", "Wang, Chi & Chang (fin-and-tube, air side)"}));
    EXPECT_EQ(form.ListIndex(kHtcOnePhaseList), 0);
    EXPECT_EQ(form.ListIndex(kHtcTwoPhaseList), 2);
    EXPECT_EQ(form.ListIndex(kHtcSecondaryList), 1);
    EXPECT_EQ(form.ListIndex(kPdOnePhaseList), 1);
    EXPECT_EQ(form.ListIndex(kPdTwoPhaseList), 2);
    EXPECT_EQ(form.ListIndex(kPdSecondaryList), 1);
    EXPECT_EQ(form.Text(kPdSecondaryList), "Wang, Chi & Chang (fin-and-tube, air side)");
}

// A stored id that the list does not offer (a boiling correlation for a
// condenser), that the catalogue does not know, or that was never chosen
// (-1) selects nothing; Ok then stores -1.
TEST(CorrelationsLogicTest, AStoredCorrelationNoLongerOfferedIsNotSelectedAndOkStoresMinusOne) {
    for (const int stored : {kSteinerTaborek, 99999, -1}) {
        SCOPED_TRACE(stored);
        TestDialog dialog;
        dialog.Choose({stored, kShah, stored, kChurchill, kChisholm, stored});
        dialog.Open();
        for (int list : {kHtcOnePhaseList, kHtcSecondaryList, kPdSecondaryList}) {
            EXPECT_EQ(dialog.form.ListIndex(list), -1) << list;
            EXPECT_EQ(dialog.form.Text(list), "") << list;
        }
        EXPECT_FALSE(dialog.form.IsEnabled(kHtcOnePhaseLiquidEdit));
        ASSERT_TRUE(dialog.logic->OnOk());
        EXPECT_EQ(dialog.Chosen(0), -1);
        EXPECT_EQ(dialog.Chosen(1), kShah);
        EXPECT_EQ(dialog.Chosen(2), -1);
        EXPECT_EQ(dialog.Chosen(5), -1);
    }
}

TEST(CorrelationsLogicTest, ConstantOpensTheQuantitysEdits) {
    TestDialog dialog;
    dialog.Open();
    forms::testing::MemoryFormWindow& form = dialog.form;
    const std::vector<int> edits = {kHtcOnePhaseLiquidEdit, kHtcOnePhaseVapourEdit,  kHtcTwoPhaseEdit,
                                    kHtcSecondaryFirstEdit, kHtcSecondarySecondEdit, kPdOnePhaseLiquidEdit,
                                    kPdOnePhaseVapourEdit,  kPdTwoPhaseEdit,         kPdSecondaryEdit};
    EXPECT_EQ(form.EnabledOf(edits), (std::vector<int>{kHtcOnePhaseLiquidEdit, kHtcOnePhaseVapourEdit}));
    form.Choose({kHtcOnePhaseList, 1});
    form.Choose({kHtcSecondaryList, 0});
    form.Choose({kPdTwoPhaseList, 0});
    EXPECT_EQ(form.EnabledOf(edits),
              (std::vector<int>{kHtcSecondaryFirstEdit, kHtcSecondarySecondEdit, kPdTwoPhaseEdit}));
    // Typing in the secondary pressure drop's list is no choice.
    form.Choose({kPdSecondaryList, 0});
    EXPECT_TRUE(form.IsEnabled(kPdSecondaryEdit));
    form.TypeForgettingShown(kPdSecondaryList, "Constant");
    EXPECT_EQ(form.ListIndex(kPdSecondaryList), -1);
    form.ApplyOptions();
    EXPECT_FALSE(form.IsEnabled(kPdSecondaryEdit));
}

TEST(CorrelationsLogicTest, TheSecondarySideFollowsTheFluid) {
    struct Row {
        const char* fluid;
        bool secondLine;
        const char* label;
    };
    const Row rows[] = {{"Air", true, "Dry"}, {"Water", false, "Liquid"}, {"air", false, "Liquid"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fluid);
        TestDialog dialog(row.fluid);
        dialog.Open();
        for (int id : {kHtcSecondarySecondCaption, kHtcSecondarySecondEdit, kHtcSecondarySecondUnit})
            EXPECT_EQ(dialog.form.IsShown(id), row.secondLine) << id;
        EXPECT_FALSE(dialog.form.IsShown(kPdSecondaryCaption));
        EXPECT_EQ(dialog.exchanger.FindRealVariable("HTCSecLiquid")->GetLabel(), row.label);
        EXPECT_EQ(dialog.form.Text(kHtcSecondaryFirstCaption), std::string(row.label) + ":");
        EXPECT_EQ(dialog.form.Text(kHtcSecondarySecondCaption), "Wet:");
        EXPECT_EQ(dialog.form.Text(1144), "W/(m\xB2 K)");
        EXPECT_EQ(dialog.form.Text(kHtcOnePhaseLiquidEdit), "300.00");
    }
}

// Ok tests the constants in view; one typed and then left under another
// correlation is judged with its "Constant" chosen again for the while (a
// refusal leaves it so, its field focused, nothing stored) and stored as
// typed. Untouched constants out of view are neither judged nor changed,
// whatever their values.
TEST(CorrelationsLogicTest, OkJudgesAndStoresEveryConstantTyped) {
    struct Row {
        const char* name;
        std::vector<std::pair<int, const char*>> typed;  // each under its "Constant"
        int refused;                                     // the edit focused; 0: taken
    };
    const Row rows[] = {
        {"under Constant, then Shah", {{kHtcTwoPhaseEdit, "1500"}}, 0},
        {"beyond its limit, then Shah", {{kHtcTwoPhaseEdit, "0"}}, kHtcTwoPhaseEdit},
        {"the wet coefficient, then Wang", {{kHtcSecondarySecondEdit, "-5"}}, kHtcSecondarySecondEdit},
        {"in the order of the quantities",
         {{kPdOnePhaseLiquidEdit, "-1"}, {kHtcSecondaryFirstEdit, "-2"}},
         kHtcSecondaryFirstEdit},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestDialog dialog;
        // Beyond its limit, from a file, and left untouched under Wang.
        dialog.exchanger.FindRealVariable("HTCSecLiquid")->value = -7;
        dialog.Open();
        forms::testing::MemoryFormWindow& form = dialog.form;
        const std::string before = CorrelationsRecord(dialog.exchanger);
        const std::vector<int> chosen = {form.ListIndex(kHtcTwoPhaseList), form.ListIndex(kHtcSecondaryList),
                                         form.ListIndex(kPdOnePhaseList)};
        for (const auto& [edit, text] : row.typed) {
            for (const CorrelationSelection& selection : kCorrelationSelections)
                if (selection.edits[0] == edit || selection.edits[1] == edit) {
                    const int left = form.ListIndex(selection.list);
                    form.Choose({selection.list, 0});
                    form.TypeKeepingShown(edit, text);
                    form.Choose({selection.list, left});
                }
            EXPECT_FALSE(form.IsEnabled(edit));
        }
        EXPECT_EQ(dialog.logic->OnOk(), row.refused == 0);
        if (row.refused != 0) {
            ASSERT_EQ(dialog.presenter.boxes.size(), 1u);
            EXPECT_EQ(form.focused, row.refused);
            EXPECT_TRUE(form.IsEnabled(row.refused)) << "in its view";
            EXPECT_EQ(CorrelationsRecord(dialog.exchanger), before) << "nothing stored";
            continue;
        }
        EXPECT_TRUE(dialog.presenter.boxes.empty());
        EXPECT_EQ((std::vector<int>{form.ListIndex(kHtcTwoPhaseList), form.ListIndex(kHtcSecondaryList),
                                    form.ListIndex(kPdOnePhaseList)}),
                  chosen)
            << "Ok changed a choice";
        EXPECT_EQ(dialog.Chosen(1), kShah);
        EXPECT_EQ(dialog.exchanger.FindRealVariable("HTCBifLiquid")->value, 1500.0);
        EXPECT_EQ(dialog.exchanger.FindRealVariable("HTCSecLiquid")->value, -7.0);
    }
}

// The constants of "Constant" are stored with the choices.
TEST(CorrelationsLogicTest, OkStoresTheChoicesAndTheConstantsInView) {
    TestDialog dialog;
    dialog.Open();
    forms::testing::MemoryFormWindow& form = dialog.form;
    form.TypeKeepingShown(kHtcOnePhaseLiquidEdit, "450");
    form.TypeKeepingShown(kHtcOnePhaseVapourEdit, "250");
    form.Choose({kPdTwoPhaseList, 0});
    form.TypeKeepingShown(kPdTwoPhaseEdit, "456");
    ASSERT_TRUE(dialog.logic->OnOk());
    EXPECT_TRUE(dialog.presenter.boxes.empty());
    EXPECT_EQ(dialog.Chosen(0), kConstant);
    EXPECT_EQ(dialog.Chosen(3), kChurchill);
    EXPECT_EQ(dialog.Chosen(4), kConstant);
    EXPECT_EQ(dialog.exchanger.FindRealVariable("HTCMonoLiquid")->value, 450.0);
    EXPECT_EQ(dialog.exchanger.FindRealVariable("HTCMonoVapor")->value, 250.0);
    EXPECT_EQ(dialog.exchanger.FindRealVariable("PDMonoLiquid")->value, 300.0);
    EXPECT_EQ(dialog.exchanger.FindRealVariable("PDBifLiquid")->value, 456.0);
    EXPECT_EQ(dialog.exchanger.FindRealVariable("HTCSecVapor")->value, 70.0) << "the coil's default";
}

TEST(CorrelationsLogicTest, CancelLeavesTheExchangerAsItWas) {
    TestDialog dialog;
    const std::string before = CorrelationsRecord(dialog.exchanger);
    dialog.Open();
    ASSERT_EQ(dialog.exchanger.FindRealVariable("HTCSecLiquid")->GetLabel(), "Dry");
    dialog.form.Choose({kHtcTwoPhaseList, 0});
    dialog.form.TypeKeepingShown(kHtcTwoPhaseEdit, "2000");
    ASSERT_TRUE(dialog.logic->OnOk());
    dialog.form.Cancel();
    EXPECT_EQ(CorrelationsRecord(dialog.exchanger), before);
    EXPECT_EQ(dialog.exchanger.FindRealVariable("HTCSecLiquid")->GetLabel(), "Liquid");
}

}  // namespace
}  // namespace exchangers
