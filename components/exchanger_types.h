#pragma once

// Every exchanger type of CHeatExchanger (components/heat_exchanger.h), in
// the order the definition dialog lists them: its key (the value of
// ExchangerType), its label, and the configuration's switch that offers it
// (1: offered). Each exchanger's list of types is built from this table.

#include <vector>

namespace framework {
class CConfiguration;
}

namespace components {

struct ExchangerTypeRow {
    const char* key;
    const char* label;
    int framework::CConfiguration::*offeredBy;
};

const std::vector<ExchangerTypeRow>& ExchangerTypeTable();

}  // namespace components
