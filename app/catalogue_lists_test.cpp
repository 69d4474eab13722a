// Every list of sizes and catalogue values of the dialogs: each entry,
// chosen and stored with Ok in one unit system, is the entry the dialog
// chooses when it opens in the other system, still after an Ok there, and
// again back in the first. The dialogs' logic runs over the in-memory form,
// the staged unit systems and, for the tube sizes, a working cycle made in
// the system of each opening, which names its sizes in that system.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "components/four_way_valve.h"
#include "components/heat_exchanger.h"
#include "components/pipe.h"
#include "cycle/real_cycle.h"
#include "dialogs/compressor/accessories_form.h"
#include "dialogs/compressor/accessories_logic.h"
#include "dialogs/compressor/dialog_test_support.h"
#include "dialogs/compressor/pipes_form.h"
#include "dialogs/compressor/pipes_logic.h"
#include "dialogs/exchangers/coil_dravel_form.h"
#include "dialogs/exchangers/coil_dravel_logic.h"
#include "dialogs/exchangers/coil_form.h"
#include "dialogs/exchangers/coil_logic.h"
#include "dialogs/exchangers/corvex_form.h"
#include "dialogs/exchangers/corvex_logic.h"
#include "dialogs/exchangers/exchanger_type_entry.h"
#include "fluids/refrigerant_database.h"
#include "forms/dialog_results.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/recording_presenter.h"
#include "framework/settings_files.h"

namespace calyx::testing {
namespace {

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
    std::unique_ptr<cycle::CRealCycle> cycle = std::make_unique<cycle::CRealCycle>();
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

using compressor::testing::kImperial;
using compressor::testing::kInternational;

constexpr int kCoil = 1;
constexpr int kDravelCoil = 5;

struct NoCompressorDialogs : compressor::PipesDialogs, compressor::AccessoriesDialogs {
    int Fittings(components::CPipe&) override { return forms::kIdCancel; }
    int Materials(int, const std::vector<std::string>&) override { return forms::kIdCancel; }
    int Insulations(int, const std::vector<std::string>&) override { return forms::kIdCancel; }
    int Pipes(components::CPipe&, components::CPipe&, components::CPipe&, bool,
              const std::vector<framework::DiameterEntry>&) override {
        return forms::kIdCancel;
    }
};

Open DravelList(const char* pattern, int list) {
    return ExchangerList<exchangers::CoilDravelLogic>(
        kDravelCoil, exchangers::coil_dravel_form::kCoilDravelForm, list,
        [pattern](components::CHeatExchanger& exchanger) {
            exchanger.FindStringVariable("CoilDravelPatternSelected")->value = pattern;
        });
}

// A micro-channel exchanger's inlet-connection list.
Open CorvexConnectionList() {
    constexpr int kCorvex = 3;
    return ExchangerList<exchangers::CorvexLogic>(kCorvex, exchangers::corvex_form::kCorvexForm,
                                                  exchangers::corvex_form::kConnectionList,
                                                  [](components::CHeatExchanger& exchanger) {
                                                      // Its working mode free, as a new exchanger's.
                                                      exchanger.FindIntegerVariable("OutletFlow")->value = 1;
                                                  });
}

// The pipes dialog's diameter list of one line, over pipes of their own.
Open PipeList(int line) {
    struct Pipes {
        components::CPipe suction{"Suction"}, discharge{"Discharge"}, liquid{"Liquid"};
    };
    auto pipes = std::make_shared<Pipes>();
    return [pipes, line](int system, int choose) {
        const Opening opening(system);
        NoCompressorDialogs dialogs;
        forms::testing::MemoryFormWindow window{compressor::pipes_form::kPipesForm};
        compressor::PipesLogic logic{window, dialogs};
        logic.OnInitDialog(pipes->suction, pipes->discharge, pipes->liquid, false, opening.cycle->GetTubeSizes());
        const int list = compressor::pipes_form::PipeControl(line, compressor::pipes_form::kDiameterRow);
        const int opened = window.ListIndex(list);
        Choose(window, list, choose, [&] { logic.ShowStandardThickness(line); });
        EXPECT_TRUE(logic.OnOk());
        return opened;
    };
}

// The accessories dialog's suction-inlet diameter of the four-way valve,
// used and modelled in detail.
Open ValveInletList() {
    auto valve = std::make_shared<components::CFourWayValve>("4waysvalve");
    return [valve](int system, int choose) {
        Opening opening(system);
        opening.configuration.SHOWRECUPERATOR = 1;
        opening.cycle->GetFourWayValve()->CopyFrom(*valve);
        opening.cycle->FindIntegerVariable("AccUse4waysvale")->value = 1;
        opening.cycle->GetFourWayValve()->FindIntegerVariable("SelectedOption")->value = 1;
        const fluids::CRefrigerantDatabase refrigerants;
        NoCompressorDialogs dialogs;
        forms::testing::MemoryFormWindow window{compressor::accessories_form::kAccessoriesForm};
        compressor::AccesoriesDefLogic logic{window, refrigerants, dialogs};
        logic.OnInitDialog(*opening.cycle, 0);
        const int opened = window.ListIndex(compressor::accessories_form::kSuctionInletDiameterList);
        Choose(window, compressor::accessories_form::kSuctionInletDiameterList, choose);
        EXPECT_TRUE(logic.OnOk());
        valve->CopyFrom(*opening.cycle->GetFourWayValve());
        return opened;
    };
}

struct ListRow {
    const char* name;
    std::function<Open()> make;  // a new component with its list
    int entries;
};

TEST(CatalogueListsTest, AnEntryStoredInOneSystemIsChosenInTheOther) {
    using exchangers::CoilDravelLogic;
    using exchangers::CoilLogic;
    const ListRow rows[] = {
        // Every pattern offers the same four fin thicknesses.
        {"fin thickness", [] { return DravelList("A", exchangers::coil_dravel_form::kDravelFinThicknessList); }, 4},
        {"tube wall A", [] { return DravelList("A", exchangers::coil_dravel_form::kTubeWallList); }, 4},
        {"tube wall H", [] { return DravelList("H", exchangers::coil_dravel_form::kTubeWallList); }, 5},
        {"tube wall F", [] { return DravelList("F", exchangers::coil_dravel_form::kTubeWallList); }, 3},
        {"tube wall L", [] { return DravelList("L", exchangers::coil_dravel_form::kTubeWallList); }, 1},
        {"coil outer diameter",
         [] {
             return ExchangerList<CoilLogic>(kCoil, exchangers::coil_form::kCoilForm,
                                             exchangers::coil_form::kOuterDiameterList, {},
                                             [](CoilLogic& logic) { logic.OnDiameterSelected(); });
         },
         17},
        {"micro-channel connection", [] { return CorvexConnectionList(); }, 5},
        {"suction pipe", [] { return PipeList(compressor::pipes_form::kSuctionLine); }, 17},
        {"discharge pipe", [] { return PipeList(compressor::pipes_form::kDischargeLine); }, 17},
        {"liquid pipe", [] { return PipeList(compressor::pipes_form::kLiquidLine); }, 17},
        {"valve suction inlet", [] { return ValveInletList(); }, 17},
    };
    for (const ListRow& row : rows) {
        for (int entry = 0; entry < row.entries; ++entry) {
            for (const int stored : {kInternational, kImperial}) {
                const int other = stored == kInternational ? kImperial : kInternational;
                SCOPED_TRACE(std::string(row.name) + " entry " + std::to_string(entry) + " stored in system " +
                             std::to_string(stored));
                const Open open = row.make();
                open(stored, entry);
                EXPECT_EQ(open(other, -1), entry);
                EXPECT_EQ(open(other, -1), entry) << "after an Ok in the other system";
                EXPECT_EQ(open(stored, -1), entry) << "back in the first system";
            }
        }
    }
}

}  // namespace
}  // namespace calyx::testing
