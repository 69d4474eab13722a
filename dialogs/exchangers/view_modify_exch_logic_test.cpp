// The exchanger chooser's logic over the in-memory form, with a list of
// real exchangers and a scripted definition dialog: the names offered, 5022,
// a cancelled and a repeated "Modify", and what an accepted one hands back.
#include "dialogs/exchangers/view_modify_exch_logic.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "components/heat_exchanger.h"
#include "cycle/real_cycle_lists.h"
#include "dialogs/exchangers/view_modify_exch_form.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/recording_presenter.h"

namespace exchangers {
namespace {

using namespace exchangers::view_modify_exch_form;

// Each run records what it was given, lets the test edit the copy, and
// returns the next scripted result.
struct ScriptedModify : ExchangerModifyDialog {
    int Modify(components::CHeatExchanger& copy, cycle::CExchangerList&, std::string* evaporatorName,
               std::string* condenserName, int type, bool parametric,
               const std::vector<framework::DiameterEntry>& sizes) override {
        runs.push_back(copy.GetName() + " type " + std::to_string(type) + " " + *evaporatorName + "/" +
                       *condenserName + (parametric ? " parametric" : "") + " sizes " + std::to_string(sizes.size()) +
                       " plates " + std::to_string(copy.FindIntegerVariable("PlateNumberPlates")->value));
        if (edit)
            edit(copy);
        const int result = results.front();
        results.erase(results.begin());
        return result;
    }
    std::vector<int> results;
    std::function<void(components::CHeatExchanger&)> edit;
    std::vector<std::string> runs;
};

struct Chooser {
    Chooser() {
        for (const char* name : {"evap B", "Cond A", "cond c"}) {
            components::CHeatExchanger exchanger(name);
            exchanger.FindIntegerVariable("Type")->value = name[0] == 'e' ? 1 : 0;
            list.Add(exchanger);
        }
    }
    void Open() { logic.OnInitDialog({&copy, &list, &chosen, true, &evaporator, &condenser, &sizes}); }
    void Choose(const std::string& name) {
        const std::vector<std::string>& entries = form.Entries(kChooserExchangerList);
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i] == name)
                form.Select(kChooserExchangerList, int(i));
        ASSERT_EQ(form.Text(kChooserExchangerList), name);
    }

    framework::testing::RecordingPresenter presenter{false};
    framework::ScopedContext context{{.presenter = &presenter}};
    cycle::CExchangerList list{"Exchangers List"};
    std::unique_ptr<components::CHeatExchanger> copy;
    std::string chosen = "untouched";
    std::string evaporator = "evap B";
    std::string condenser = "Cond A";
    std::vector<framework::DiameterEntry> sizes = {{"1/2\"", 0.0127, 0.0008}};
    forms::testing::MemoryFormWindow form{kViewModifyExchForm};
    ScriptedModify dialog;
    ViewModifyExchLogic logic{form, dialog};
};

TEST(ViewModifyExchLogicTest, NamesSortedNoneSelected) {
    Chooser chooser;
    chooser.Open();
    EXPECT_EQ(chooser.form.Entries(kChooserExchangerList),
              (std::vector<std::string>{"Cond A", "cond c", "evap B"}));
    EXPECT_EQ(chooser.form.ListIndex(kChooserExchangerList), -1);
}

// Nothing chosen, or an empty list: 5022, no dialog, nothing handed back.
TEST(ViewModifyExchLogicTest, ModifyWithoutAName) {
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty);
        Chooser chooser;
        if (empty)
            while (chooser.list.GetCount() > 0)
                chooser.list.Remove((*chooser.list.GetElements().begin())->GetName());
        chooser.Open();
        EXPECT_EQ(chooser.form.Entries(kChooserExchangerList).empty(), empty);
        EXPECT_FALSE(chooser.logic.OnModify());
        ASSERT_EQ(chooser.presenter.boxes.size(), 1u);
        EXPECT_EQ(chooser.presenter.boxes[0].text, framework::ErrorMessageText(5022));
        EXPECT_TRUE(chooser.dialog.runs.empty());
        EXPECT_EQ(chooser.copy, nullptr);
        EXPECT_EQ(chooser.chosen, "untouched");
    }
}

// A cancelled definition dialog leaves the chooser open and the list as it
// was; the next "Modify" starts again from the list's exchanger.
TEST(ViewModifyExchLogicTest, ACancelledModifyThenAnotherOne) {
    Chooser chooser;
    chooser.Open();
    chooser.Choose("evap B");
    chooser.dialog.results = {2, 1};
    chooser.dialog.edit = [](components::CHeatExchanger& copy) {
        copy.FindIntegerVariable("PlateNumberPlates")->value += 10;
    };
    EXPECT_FALSE(chooser.logic.OnModify());
    EXPECT_EQ(chooser.copy, nullptr);
    EXPECT_EQ(chooser.chosen, "untouched");
    EXPECT_EQ(chooser.list.Find("evap B")->FindIntegerVariable("PlateNumberPlates")->value, 46);
    EXPECT_TRUE(chooser.logic.OnModify());
    EXPECT_EQ(chooser.dialog.runs,
              (std::vector<std::string>(2, "evap B type 1 evap B/Cond A parametric sizes 1 plates 46")));
    ASSERT_NE(chooser.copy, nullptr);
    EXPECT_EQ(chooser.copy->FindIntegerVariable("PlateNumberPlates")->value, 56);
    EXPECT_EQ(chooser.chosen, "evap B");
    EXPECT_EQ(chooser.list.Find("evap B")->FindIntegerVariable("PlateNumberPlates")->value, 46)
        << "the chooser never changes the list";
}

// A renamed copy comes back with the name the list knows.
TEST(ViewModifyExchLogicTest, ARenamingModifyHandsBackTheListsName) {
    Chooser chooser;
    chooser.Open();
    chooser.Choose("cond c");
    chooser.dialog.results = {1};
    chooser.dialog.edit = [](components::CHeatExchanger& copy) { copy.SetName("Condenser 2"); };
    EXPECT_TRUE(chooser.logic.OnModify());
    EXPECT_EQ(chooser.dialog.runs, std::vector<std::string>{"cond c type 0 evap B/Cond A parametric sizes 1 plates 46"});
    ASSERT_NE(chooser.copy, nullptr);
    EXPECT_EQ(chooser.copy->GetName(), "Condenser 2");
    EXPECT_EQ(chooser.chosen, "cond c");
    EXPECT_NE(chooser.list.Find("cond c"), nullptr);
}

}  // namespace
}  // namespace exchangers
