#pragma once

// Every exchanger type of CHeatExchanger (components/heat_exchanger.h), in
// the order the definition dialog lists them: its key (the value of
// ExchangerType), its label, the configuration's switch that offers it
// (1: offered), the kind that CHeatExchanger::ChangeExchangerType takes for
// it, and what that change resets. Each exchanger's list of types, the
// change of type and the seeds of the fuzz targets are built from this
// table.

#include <string_view>
#include <vector>

namespace framework {
class CConfiguration;
}

namespace components {

class CHeatExchanger;

struct ExchangerTypeRow {
    const char* key;
    const char* label;
    int framework::CConfiguration::*offeredBy;
    // The type's number for ChangeExchangerType, as callers and older
    // seeds know it: unique, above 0.
    int kind;
    // Resets the type's variables to their defaults and derives its
    // geometry again; ExchangerType already holds the key.
    void (*resetVariables)(CHeatExchanger& hx);
};

const std::vector<ExchangerTypeRow>& ExchangerTypeTable();

// The row of this key, or of this kind; nullptr when no row has it.
const ExchangerTypeRow* FindExchangerType(std::string_view key);
const ExchangerTypeRow* ExchangerTypeOfKind(int kind);

}  // namespace components
