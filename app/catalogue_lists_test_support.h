#pragma once

// What the test of the dialogs' lists of sizes and catalogue values shares
// between its files (the forms of some dialogs name their controls alike
// and cannot meet in one file): one opening of a dialog in a unit system,
// and an exchanger type dialog's list over an exchanger of its own.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "forms/dialog_results.h"
#include "forms/testing/memory_form_window.h"
#include "components/heat_exchanger.h"
#include "dialogs/compressor/dialog_test_support.h"
#include "dialogs/exchangers/coil_dravel_logic.h"
#include "dialogs/exchangers/coil_logic.h"
#include "dialogs/exchangers/corvex_logic.h"
#include "dialogs/exchangers/exchanger_type_entry.h"
#include "framework/context.h"
#include "framework/recording_presenter.h"
#include "framework/settings_files.h"
#include "appcore/real_cycle.h"

namespace calyx::testing {

using compressor::testing::StagedUnits;

// The program's settings and unit system for one opening of a dialog; the
// cycle made in that system gives the tube sizes as it names them.
struct Opening {
    explicit Opening(int system)
        : context({.unitSystems = const_cast<framework::CUnitSystems*>(&StagedUnits(system)),
                   .configuration = &configuration,
                   .presenter = &presenter}) {}
    ~Opening() { EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes.front().text; }

    framework::CConfiguration configuration;
    framework::testing::RecordingPresenter presenter{false};
    framework::ScopedContext context;
    std::unique_ptr<appcore::CRealCycle> cycle = std::make_unique<appcore::CRealCycle>();
};

// One list of one dialog over a component of its own: Open(system, choose)
// opens the dialog in that system, notes the entry the list chose, chooses
// `choose` (-1 touches nothing), presses Ok and returns the noted entry.
using Open = std::function<int(int system, int choose)>;

struct NoExchangerDialogs : exchangers::CoilDialogs, exchangers::CorvexDialogs {
    int PressureLosses(components::CHeatExchanger&, int, bool) override { return forms::kIdCancel; }
    int Materials(int, const std::string&) override { return forms::kIdCancel; }
    int Correlations(components::CHeatExchanger&) override { return forms::kIdCancel; }
    void FirstRowCircuiting(components::CHeatExchanger&) override {}
    void ShowPicture(int) override {}
};

// Chooses the entry as the user does, with the handler the widget runs.
inline void Choose(forms::testing::MemoryFormWindow& form, int list, int choose,
                   const std::function<void()>& chosen = {}) {
    if (choose < 0)
        return;
    form.Select(list, choose);
    if (chosen)
        chosen();
}

// An exchanger type dialog's list, over a new exchanger of the type.
template <typename Logic>
Open ExchangerList(int type, const forms::Form& form, int list,
                   std::function<void(components::CHeatExchanger&)> setUp,
                   std::function<void(Logic&)> chosen = {}) {
    auto exchanger = std::make_shared<components::CHeatExchanger>("HE1");
    exchanger->ChangeExchangerType(type);
    if (setUp)
        setUp(*exchanger);
    return [exchanger, &form, list, chosen](int system, int choose) {
        const Opening opening(system);
        exchangers::ExchangerTypeEntry entry;
        std::string evaporator, condenser;
        NoExchangerDialogs dialogs;
        forms::testing::MemoryFormWindow window{form};
        std::unique_ptr<Logic> logic;
        if constexpr (std::is_same_v<Logic, exchangers::CoilLogic>)
            logic = std::make_unique<Logic>(window, entry, opening.cycle->GetTubeSizes(), dialogs);
        else if constexpr (std::is_same_v<Logic, exchangers::CorvexLogic>)
            logic = std::make_unique<Logic>(window, entry, dialogs);
        else
            logic = std::make_unique<Logic>(window, entry);
        entry.Enter(exchanger.get(), 2, &evaporator, &condenser, false);
        logic->OnInitDialog();
        const int opened = window.ListIndex(list);
        Choose(window, list, choose, [&] {
            if (chosen)
                chosen(*logic);
        });
        if constexpr (std::is_same_v<Logic, exchangers::CoilDravelLogic>)
            EXPECT_TRUE(logic->OnOkCommand());
        else
            EXPECT_TRUE(logic->OnOk());
        return opened;
    };
}

// A micro-channel exchanger's inlet-connection list.
Open CorvexConnectionList();

}  // namespace calyx::testing
