#pragma once

// What every exchanger-type dialog (coil, round-tube plate-fin coil,
// constant temperature, micro-channel, plates, total area) keeps from its
// entry until it ends: the exchanger it edits (its caller's), the working-
// mode hint, the names of the working cycle's current evaporator and
// condenser and the parametric flag (Cancel's undo is the form's own:
// FormWindow::KeepForCancel).
//
// Working-mode hint: 0 the secondary-fluid temperatures make the exchanger a
// condenser, 1 an evaporator, 2 they leave the role open (the flow is given
// instead of the outlet temperature); 4 and 5 are the stand-alone
// micro-channel study's `Type` plus 4. The exchanger's role is its integer
// variable `Type`: 0 condenser, 1 evaporator.

#include <string>

#include "components/heat_exchanger.h"

namespace exchangers {

class ExchangerTypeEntry {
public:
    ExchangerTypeEntry();
    ~ExchangerTypeEntry();
    ExchangerTypeEntry(const ExchangerTypeEntry&) = delete;
    ExchangerTypeEntry& operator=(const ExchangerTypeEntry&) = delete;

    // Keeps the arguments (the exchanger and the names are not owned and
    // must outlive the entry; a null name is an empty one).
    void Enter(components::CHeatExchanger* exchanger, int hint, std::string* evaporatorName,
               std::string* condenserName, bool parametric);

    // Valid after Enter.
    components::CHeatExchanger& Exchanger() const { return *m_exchanger; }
    int Hint() const { return m_hint; }
    const std::string& EvaporatorName() const { return *m_evaporatorName; }
    const std::string& CondenserName() const { return *m_condenserName; }
    bool Parametric() const { return m_parametric; }

    // The exchanger's name equals the current evaporator or condenser name,
    // without regard to case.
    bool IsCurrentIgnoringCase() const;

private:
    components::CHeatExchanger* m_exchanger = nullptr;
    int m_hint = 0;
    std::string m_noName;
    std::string* m_evaporatorName = &m_noName;
    std::string* m_condenserName = &m_noName;
    bool m_parametric = false;
};

}  // namespace exchangers
