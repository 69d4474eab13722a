// The micro-channel exchanger's list for the test of the lists of sizes and
// catalogue values: its form names some controls as the coil forms do.
#include "app/catalogue_lists_test_support.h"
#include "dialogs/exchangers/corvex_form.h"

namespace calyx::testing {

Open CorvexConnectionList() {
    constexpr int kCorvex = 3;
    return ExchangerList<exchangers::CorvexLogic>(kCorvex, exchangers::corvex_form::kCorvexForm,
                                                  exchangers::corvex_form::kConnectionList,
                                                  [](components::CHeatExchanger& exchanger) {
                                                      // Its working mode free, as a new exchanger's.
                                                      exchanger.FindIntegerVariable("OutletFlow")->value = 1;
                                                  });
}

}  // namespace calyx::testing
