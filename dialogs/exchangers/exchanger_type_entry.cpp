#include "dialogs/exchangers/exchanger_type_entry.h"

#include "framework/comparison_predicates.h"

namespace exchangers {

ExchangerTypeEntry::ExchangerTypeEntry() = default;

ExchangerTypeEntry::~ExchangerTypeEntry() = default;

void ExchangerTypeEntry::Enter(components::CHeatExchanger* exchanger, int hint, std::string* evaporatorName,
                               std::string* condenserName, bool parametric) {
    m_exchanger = exchanger;
    m_hint = hint;
    m_evaporatorName = evaporatorName != nullptr ? evaporatorName : &m_noName;
    m_condenserName = condenserName != nullptr ? condenserName : &m_noName;
    m_parametric = parametric;
}

bool ExchangerTypeEntry::IsCurrentIgnoringCase() const {
    const std::string name = m_exchanger->GetName();
    return framework::CompareNoCase(name, *m_evaporatorName) == 0 ||
           framework::CompareNoCase(name, *m_condenserName) == 0;
}

}  // namespace exchangers
