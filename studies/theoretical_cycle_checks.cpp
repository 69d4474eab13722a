#include "studies/theoretical_cycle_checks.h"

#include <initializer_list>
#include <string_view>

#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/unit_systems.h"
#include "platform/c_numbers.h"
#include "studies/theoretical_cycle.h"

namespace studies {

namespace {

constexpr int kRefrigerantList = 1165;
constexpr int kRefrigerantMissing = 5301;

struct EditBinding {
    int id;
    const char* key;
};

// Every value edit of the form and its variable.
constexpr EditBinding kEdits[] = {
    {1035, "TheoCycCondTemp"},
    {1028, "TheoCycEvapTemp"},
    {1846, "TheoCycCondPressureDrop"},
    {1850, "TheoCycEvapPressureDrop"},
    {1829, "TheoCycEvapOutletFixTemp"},
    {1160, "TheoCycEvapOutletFixSH"},
    {1069, "TheoCycCompInletFixTemp"},
    {1047, "TheoCycCompInletAddSH"},
    {1077, "TheoCycExpValveFixTemp"},
    {1834, "TheoCycExpValveSC"},
    {2084, "TheoCoolingCapacity"},
    {2085, "TheoHeatingCapacity"},
    {2086, "TheoCycVolFlowRate"},
    {2091, "TheoCycCatalogueVolFlowRate"},
    {1896, "TheoCycCompEvapTemp"},
    {1746, "TheoCycCompCondTemp"},
    {1335, "TheoCycCompSC"},
    {1769, "TheoCycCompSH"},
    {1336, "TheoCycCompRefCap"},
    {1757, "TheoCycCompPowerInput"},
    {1884, "TheoCycCompVolEff"},
    {1297, "TheoCycCompEff"},
    {1902, "TheoCycCompHeatLosses"},
};

class Checker {
public:
    Checker(const CTheoreticalCycle& study, const TheoreticalCycleForm& form, const framework::CUnitSystems& units)
        : m_study(study), m_form(form), m_units(units) {}

    TheoreticalCycleCheck result;

    const framework::CRealVariable* variable(int id) const {
        for (const EditBinding& edit : kEdits)
            if (edit.id == id)
                return m_study.FindRealVariable(edit.key);
        return nullptr;
    }
    int unitKind(int id) const {
        const framework::CRealVariable* v = variable(id);
        return v != nullptr ? v->unitKind : 0;
    }
    // The edit's value in SI.
    double si(int id) const {
        const auto text = m_form.texts.find(id);
        const double shown = text == m_form.texts.end() ? 0.0 : platform::parseDouble(text->second);
        return m_units.FromDisplay(shown, unitKind(id));
    }
    bool enabled(std::initializer_list<int> ids) const {
        for (int id : ids)
            if (!m_form.enabled.contains(id))
                return false;
        return true;
    }

    // False when the range check of an enabled edit fails.
    bool range(int number, int id) {
        if (!enabled({id}))
            return true;
        const framework::CRealVariable* v = variable(id);
        if (v == nullptr || (v->varied && m_form.parametric))
            return true;
        std::string message;
        const int code = v->CheckValue(si(id), m_units, message);
        if (code == framework::kBelowSoftMinimum || code == framework::kAboveSoftMaximum)
            result.warnings.push_back({id, message});
        if (code != framework::kBelowHardMinimum && code != framework::kAboveHardMaximum)
            return true;
        fail(number, CheckMessage::Range, 0, id);
        result.text = message;
        return false;
    }

    // Whether a consistency check over these controls applies. A check that
    // needs the refrigerant's limits when the list names none fails with 5301.
    bool applies(int number, std::initializer_list<int> ids) {
        if (!enabled(ids))
            return false;
        for (int id : ids)
            if (id == kRefrigerantList && !m_form.refrigerant) {
                fail(number, CheckMessage::Error, kRefrigerantMissing, kRefrigerantList);
                result.text = framework::ErrorMessageText(kRefrigerantMissing);
                return false;
            }
        return true;
    }
    bool failed() const { return !result.passed(); }

    void limit(int number, int code, double value, int unitOf, int focus) {
        fail(number, CheckMessage::Limit, code, focus);
        result.value = value;
        result.unitKind = unitKind(unitOf);
        result.text = framework::LimitMessageText(code, value, result.unitKind, m_units);
    }
    void error(int number, int code, int focus) {
        fail(number, CheckMessage::Error, code, focus);
        result.text = framework::ErrorMessageText(code);
    }

private:
    void fail(int number, CheckMessage kind, int code, int focus) {
        result.check = number;
        result.kind = kind;
        result.code = code;
        result.focus = focus;
    }

    const CTheoreticalCycle& m_study;
    const TheoreticalCycleForm& m_form;
    const framework::CUnitSystems& m_units;
};

// The checks in their order; returns at the first failure.
void runChecks(Checker& c, const std::optional<RefrigerantLimits>& refrigerant) {
    const RefrigerantLimits r = refrigerant.value_or(RefrigerantLimits{});
    const double Tc = r.critical, Tmin = r.minSaturation, Tsh = r.maxSuperheated, Tsc = r.minSubcooled;
    const double Tcond = c.si(1035), Tevap = c.si(1028), dPcond = c.si(1846), dPevap = c.si(1850);
    const double Tout = c.si(1829), SHout = c.si(1160), Tin = c.si(1069), SHadd = c.si(1047);
    const double Tvalve = c.si(1077), SCvalve = c.si(1834);

    if (!c.range(1, 1035))
        return;
    if (c.applies(2, {1035, 1165}) && Tcond > Tc)
        return c.limit(2, 4001, Tc, 1035, 1035);
    if (c.failed())
        return;
    if (c.applies(3, {1035, 1165}) && Tcond < Tmin)
        return c.limit(3, 4002, Tmin, 1035, 1035);
    if (c.failed() || !c.range(4, 1028))
        return;
    if (c.applies(5, {1028, 1165}) && Tevap < Tmin)
        return c.limit(5, 4004, Tmin, 1028, 1028);
    if (c.failed())
        return;
    if (c.applies(6, {1035, 1028}) && Tcond <= Tevap)
        return c.error(6, 4005, 1028);
    if (!c.range(7, 1846))
        return;
    if (c.applies(8, {1846, 1035, 1165}) && dPcond >= Tc - Tcond)
        return c.limit(8, 4006, Tc - Tcond, 1846, 1846);
    if (c.failed())
        return;
    if (c.applies(9, {1846, 1028, 1035}) && dPcond <= Tevap - Tcond)
        return c.limit(9, 4007, Tevap - Tcond, 1846, 1846);
    if (!c.range(10, 1850))
        return;
    if (c.applies(11, {1850, 1035, 1028}) && dPevap >= Tcond - Tevap)
        return c.limit(11, 4008, Tcond - Tevap, 1850, 1850);
    if (c.applies(12, {1850, 1028, 1165}) && dPevap <= Tmin - Tevap)
        return c.limit(12, 4009, Tmin - Tevap, 1850, 1850);
    if (c.failed() || !c.range(13, 1829))
        return;
    if (c.applies(14, {1829, 1165}) && Tout > Tsh)
        return c.limit(14, 4011, Tsh, 1829, 1829);
    if (c.failed())
        return;
    if (c.applies(15, {1829, 1028}) && Tout < Tevap)
        return c.error(15, 4010, 1829);
    if (!c.range(16, 1160))
        return;
    if (c.applies(17, {1160, 1028, 1165}) && SHout > Tsh - Tevap)
        return c.limit(17, 4012, Tsh - Tevap, 1160, 1160);
    if (c.failed() || !c.range(18, 1069))
        return;
    if (c.applies(19, {1069, 1165}) && Tin > Tsh)
        return c.limit(19, 4014, Tsh, 1069, 1069);
    if (c.failed())
        return;
    if (c.applies(20, {1069, 1829}) && Tin < Tout)
        return c.limit(20, 4017, Tout, 1069, 1069);
    if (c.applies(21, {1069, 1160, 1028}) && Tevap + SHout > Tin)
        return c.limit(21, 4017, Tevap + SHout, 1069, 1069);
    if (!c.range(22, 1047))
        return;
    if (c.applies(23, {1047, 1829, 1165}) && SHadd > Tsh - Tout)
        return c.limit(23, 4016, Tsh - Tout, 1047, 1047);
    if (c.failed())
        return;
    if (c.applies(24, {1047, 1160, 1028, 1165}) && SHadd > Tsh - Tevap - SHout)
        return c.limit(24, 4016, Tsh - Tevap - SHout, 1047, 1047);
    if (c.failed() || !c.range(25, 1077))
        return;
    if (c.applies(26, {1077, 1165}) && Tvalve < Tsc)
        return c.limit(26, 4019, Tsc, 1077, 1077);
    if (c.failed())
        return;
    if (c.applies(27, {1077, 1035}) && Tvalve > Tcond)
        return c.error(27, 4022, 1077);
    if (!c.range(28, 1834))
        return;
    if (c.applies(29, {1834, 1035, 1165}) && SCvalve > Tcond - Tsc)
        return c.limit(29, 4018, Tcond - Tsc, 1834, 1834);
    if (c.failed())
        return;
    for (int id : {2084, 2086, 2091, 2085, 1896, 1746, 1335, 1769, 1336, 1757, 1884, 1297, 1902})
        if (!c.range(30, id))
            return;
}

}  // namespace

TheoreticalCycleCheck ValidateTheoreticalCycle(const CTheoreticalCycle& study, const TheoreticalCycleForm& form,
                                               const framework::CUnitSystems& units) {
    Checker checker(study, form, units);
    runChecks(checker, form.refrigerant);
    if (!checker.result.passed())
        checker.result.warnings.clear();
    return checker.result;
}

}  // namespace studies
