/*
 * Walks thirty numbered checks over the form's controls and reports the first one that fails.
 * ValidateTheoreticalCycle builds a Checker, runChecks drives it, and both share the Checker's
 * result, which gathers the warnings and the failure. An edit's range check is placed before the
 * consistency checks that read its number, and those compare in SI. Checks are asked for through
 * applies(), which can itself record a failure, so the order of the calls and the tests between
 * them decide what the user is told.
 */
#include "studies/theoretical_cycle_checks.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "forms/form.h"
#include "forms/form_window.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/unit_systems.h"
#include "studies/theoretical_cycle.h"
#include "studies/theoretical_cycle_form.h"

namespace studies {
using namespace studies::theoretical_cycle_form;

namespace {

// Serves both as the failure's code and as the number its text is fetched by.
constexpr int kRefrigerantMissing = 5301;

// Keeps references to the caller's arguments and copies none of them, so it must not outlive the
// call that builds it.
class Checker {
public:
    Checker(const CTheoreticalCycle& study, const forms::FormWindow& form,
            const std::optional<RefrigerantLimits>& refrigerant, const std::vector<int>& judged)
        : m_study(study), m_form(form), m_refrigerant(refrigerant), m_judged(judged) {}

    // Starts as passed. Warnings may be added while it still counts as passed; only fail() turns
    // it into a failure.
    TheoreticalCycleCheck result;

    // Goes from control id to the form table's key, and from the key to the study's variable. Null
    // for a list or an id the table does not hold, which range() and applies() take as having no
    // number to check.
    const framework::CRealVariable* variable(int id) const {
        const forms::FormControl* edit = forms::FindControl(kTheoreticalCycleForm, id);
        return edit != nullptr && edit->kind == forms::Kind::Value ? m_study.FindRealVariable(edit->key) : nullptr;
    }
    int unitKind(int id) const {
        const framework::CRealVariable* v = variable(id);
        return v != nullptr ? v->unitKind : 0;
    }
    // The edit's number in SI as the store takes it; only asked for once a
    // check applies, which its number's being taken is part of.
    double si(int id) const { return *m_form.ReadNumber(id).Si(); }
    bool enabled(std::initializer_list<int> ids) const {
        for (int id : ids)
            if (!m_form.IsEnabled(id))
                return false;
        return true;
    }

    // Whether a check over these controls is one to run: every check, or
    // those that compare an edit judged.
    bool judging(std::initializer_list<int> ids) const {
        // For a consistency check one judged edit among the ids is enough; the others then only
        // supply the values it is compared with.
        return m_judged.empty() || std::any_of(ids.begin(), ids.end(), [this](int id) {
                   return std::find(m_judged.begin(), m_judged.end(), id) != m_judged.end();
               });
    }

    // False when the range check of an enabled edit fails.
    bool range(int number, int id) {
        // A check that does not concern this edit counts as passed, so runChecks goes on to the
        // next one.
        if (!judging({id}) || !enabled({id}) || variable(id) == nullptr)
            return true;
        std::string message;
        const int code = m_form.TestLimits(id, m_form.IsChecked(kParametricBox), message);
        // A soft limit only leaves a warning and the check still passes; the two hard codes below
        // are what fail it.
        if (code == framework::kBelowSoftMinimum || code == framework::kAboveSoftMaximum)
            result.warnings.push_back({id, message});
        if (code != framework::kBelowHardMinimum && code != framework::kAboveHardMaximum)
            return true;
        // The code stays 0 because a range failure is presented by its text, not by a message
        // number.
        fail(number, CheckMessage::Range, 0, id);
        result.text = message;
        return false;
    }

    // Whether a consistency check over these controls applies: all enabled,
    // and each edit's number taken (its range check, before, refused any
    // other). A check that needs the refrigerant's limits when the list
    // names none fails with 5301.
    bool applies(int number, std::initializer_list<int> ids) {
        // Tested before the refrigerant, so a disabled refrigerant list skips the check instead of
        // failing it with 5301.
        if (!judging(ids) || !enabled(ids))
            return false;
        for (int id : ids)
            if (id == kRefrigerantList && !m_refrigerant) {
                // The caller gets the same false as for a check that does not apply. It must ask
                // failed() before going on, or a later failure would overwrite this one.
                fail(number, CheckMessage::Error, kRefrigerantMissing, kRefrigerantList);
                result.text = framework::ErrorMessageText(kRefrigerantMissing);
                return false;
            }
        // Keeps si() from dereferencing an empty value. With a judged list, an edit used only for
        // comparison has not been through its range check, so its text may still be no number.
        for (int id : ids)
            if (variable(id) != nullptr && !m_form.ReadNumber(id).Taken())
                return false;
        return true;
    }
    bool failed() const { return !result.passed(); }

    // A limit message in the unit of the edit, which takes the focus.
    void limit(int number, int code, double value, int edit) {
        // The value is kept in SI; only the text is converted, to the unit system current at the
        // time of the call.
        fail(number, CheckMessage::Limit, code, edit);
        result.value = value;
        result.unitKind = unitKind(edit);
        result.text = framework::LimitMessageText(code, value, result.unitKind, framework::CurrentUnitSystems());
    }
    void error(int number, int code, int focus) {
        fail(number, CheckMessage::Error, code, focus);
        result.text = framework::ErrorMessageText(code);
    }

private:
    // A nonzero number is what makes passed() false. The text, value and unit kind are left to the
    // caller to fill in.
    void fail(int number, CheckMessage kind, int code, int focus) {
        result.check = number;
        result.kind = kind;
        result.code = code;
        result.focus = focus;
    }

    const CTheoreticalCycle& m_study;
    const forms::FormWindow& m_form;
    const std::optional<RefrigerantLimits>& m_refrigerant;
    const std::vector<int>& m_judged;
};

// The checks in their order; returns at the first failure.
void runChecks(Checker& c, const std::optional<RefrigerantLimits>& refrigerant) {
    // Without a refrigerant these limits are zeros, which are never compared: a check that uses
    // one also names the refrigerant list, so applies() returns false first. A new check on a
    // limit must name the list too.
    const RefrigerantLimits r = refrigerant.value_or(RefrigerantLimits{});
    const double Tc = r.critical, Tmin = r.minSaturation, Tsh = r.maxSuperheated, Tsc = r.minSubcooled;
    // Each number read once its check applies.
    const auto number = [&c](int id) { return [&c, id] { return c.si(id); }; };
    // These are functions, not values. Each call reads the form, so it must stand to the right of
    // applies() in the condition.
    const auto Tcond = number(kCondensationTemperatureEdit), Tevap = number(kEvaporationTemperatureEdit),
               dPcond = number(kCondenserPressureDropEdit), dPevap = number(kEvaporatorPressureDropEdit);
    const auto Tout = number(kOutletFixedTemperatureEdit), SHout = number(kOutletFixedSuperheatEdit),
               Tin = number(kInletFixedTemperatureEdit), SHadd = number(kInletAdditionalSuperheatEdit);
    const auto Tvalve = number(kValveFixedTemperatureEdit), SCvalve = number(kValveSubcoolingEdit);

    if (!c.range(1, kCondensationTemperatureEdit))
        return;
    // Condensation exactly at the critical temperature passes.
    if (c.applies(2, {kCondensationTemperatureEdit, kRefrigerantList}) && Tcond() > Tc)
        return c.limit(2, 4001, Tc, kCondensationTemperatureEdit);
    // Needed after a check that names the refrigerant list, since applies() may have failed there.
    // Checks without the list, such as 6, need no such test.
    if (c.failed())
        return;
    if (c.applies(3, {kCondensationTemperatureEdit, kRefrigerantList}) && Tcond() < Tmin)
        return c.limit(3, 4002, Tmin, kCondensationTemperatureEdit);
    if (c.failed() || !c.range(4, kEvaporationTemperatureEdit))
        return;
    if (c.applies(5, {kEvaporationTemperatureEdit, kRefrigerantList}) && Tevap() < Tmin)
        return c.limit(5, 4004, Tmin, kEvaporationTemperatureEdit);
    if (c.failed())
        return;
    // Equal temperatures are refused as well: 50 and 50 fail with 4005.
    if (c.applies(6, {kCondensationTemperatureEdit, kEvaporationTemperatureEdit}) && Tcond() <= Tevap())
        return c.error(6, 4005, kEvaporationTemperatureEdit);
    if (!c.range(7, kCondenserPressureDropEdit))
        return;
    // Condensation temperature plus drop must stay below the critical one. With 370 K critical and
    // 365 K condensation the limit is 5 K: a drop of 5 is refused, 4.9 passes.
    if (c.applies(8, {kCondenserPressureDropEdit, kCondensationTemperatureEdit, kRefrigerantList}) &&
        dPcond() >= Tc - Tcond())
        return c.limit(8, 4006, Tc - Tcond(), kCondenserPressureDropEdit);
    if (c.failed())
        return;
    // The lower bound matters for negative drops. With condensation at 323.15 K and evaporation at
    // 273.15 K the limit is -50 K, and -50 itself is refused.
    if (c.applies(9, {kCondenserPressureDropEdit, kEvaporationTemperatureEdit, kCondensationTemperatureEdit}) &&
        dPcond() <= Tevap() - Tcond())
        return c.limit(9, 4007, Tevap() - Tcond(), kCondenserPressureDropEdit);
    if (!c.range(10, kEvaporatorPressureDropEdit))
        return;
    // Evaporation temperature plus drop must stay below condensation; at 273.15 K and 323.15 K a
    // drop of 50 K is refused.
    if (c.applies(11, {kEvaporatorPressureDropEdit, kCondensationTemperatureEdit, kEvaporationTemperatureEdit}) &&
        dPevap() >= Tcond() - Tevap())
        return c.limit(11, 4008, Tcond() - Tevap(), kEvaporatorPressureDropEdit);
    // May follow check 11 directly because that one does not name the refrigerant list.
    if (c.applies(12, {kEvaporatorPressureDropEdit, kEvaporationTemperatureEdit, kRefrigerantList}) &&
        dPevap() <= Tmin - Tevap())
        return c.limit(12, 4009, Tmin - Tevap(), kEvaporatorPressureDropEdit);
    if (c.failed() || !c.range(13, kOutletFixedTemperatureEdit))
        return;
    if (c.applies(14, {kOutletFixedTemperatureEdit, kRefrigerantList}) && Tout() > Tsh)
        return c.limit(14, 4011, Tsh, kOutletFixedTemperatureEdit);
    if (c.failed())
        return;
    if (c.applies(15, {kOutletFixedTemperatureEdit, kEvaporationTemperatureEdit}) && Tout() < Tevap())
        return c.error(15, 4010, kOutletFixedTemperatureEdit);
    if (!c.range(16, kOutletFixedSuperheatEdit))
        return;
    // The outlet is evaporation plus superheat, so the room left is the difference: with a 500 K
    // maximum and evaporation at 273.15 K, 226.85 K still passes.
    if (c.applies(17, {kOutletFixedSuperheatEdit, kEvaporationTemperatureEdit, kRefrigerantList}) &&
        SHout() > Tsh - Tevap())
        return c.limit(17, 4012, Tsh - Tevap(), kOutletFixedSuperheatEdit);
    if (c.failed() || !c.range(18, kInletFixedTemperatureEdit))
        return;
    if (c.applies(19, {kInletFixedTemperatureEdit, kRefrigerantList}) && Tin() > Tsh)
        return c.limit(19, 4014, Tsh, kInletFixedTemperatureEdit);
    if (c.failed())
        return;
    // Checks 20 and 21 hold the same rule, an inlet no colder than the outlet, for the two ways of
    // giving the outlet. Equal temperatures pass.
    if (c.applies(20, {kInletFixedTemperatureEdit, kOutletFixedTemperatureEdit}) && Tin() < Tout())
        return c.limit(20, 4017, Tout(), kInletFixedTemperatureEdit);
    // Here the outlet is computed: evaporation at 273.15 K with 5 K of superheat makes 278.15 K
    // the lowest inlet.
    if (c.applies(21, {kInletFixedTemperatureEdit, kOutletFixedSuperheatEdit, kEvaporationTemperatureEdit}) &&
        Tevap() + SHout() > Tin())
        return c.limit(21, 4017, Tevap() + SHout(), kInletFixedTemperatureEdit);
    if (!c.range(22, kInletAdditionalSuperheatEdit))
        return;
    if (c.applies(23, {kInletAdditionalSuperheatEdit, kOutletFixedTemperatureEdit, kRefrigerantList}) &&
        SHadd() > Tsh - Tout())
        return c.limit(23, 4016, Tsh - Tout(), kInletAdditionalSuperheatEdit);
    if (c.failed())
        return;
    // Both superheats add up on evaporation. With a 500 K maximum, 273.15 K and 5 K leave 221.85 K
    // for the additional one.
    if (c.applies(24, {kInletAdditionalSuperheatEdit, kOutletFixedSuperheatEdit, kEvaporationTemperatureEdit,
                       kRefrigerantList}) &&
        SHadd() > Tsh - Tevap() - SHout())
        return c.limit(24, 4016, Tsh - Tevap() - SHout(), kInletAdditionalSuperheatEdit);
    if (c.failed() || !c.range(25, kValveFixedTemperatureEdit))
        return;
    if (c.applies(26, {kValveFixedTemperatureEdit, kRefrigerantList}) && Tvalve() < Tsc)
        return c.limit(26, 4019, Tsc, kValveFixedTemperatureEdit);
    if (c.failed())
        return;
    // A valve temperature equal to condensation passes, which amounts to no subcooling.
    if (c.applies(27, {kValveFixedTemperatureEdit, kCondensationTemperatureEdit}) && Tvalve() > Tcond())
        return c.error(27, 4022, kValveFixedTemperatureEdit);
    if (!c.range(28, kValveSubcoolingEdit))
        return;
    // Condensation less subcooling may not fall under the minimum: from 323.15 K with a 200 K
    // minimum, up to 123.15 K passes.
    if (c.applies(29, {kValveSubcoolingEdit, kCondensationTemperatureEdit, kRefrigerantList}) &&
        SCvalve() > Tcond() - Tsc)
        return c.limit(29, 4018, Tcond() - Tsc, kValveSubcoolingEdit);
    if (c.failed())
        return;
    // These edits have a range check and no consistency check. They share number 30, so the focus
    // tells which one failed.
    for (int id : {kCoolingCapacityEdit, kSweptVolumeEdit, kCatalogueSweptVolumeEdit, kHeatingCapacityEdit,
                   kRatingEvaporationTemperatureEdit, kRatingCondensationTemperatureEdit, kRatingSubcoolingEdit,
                   kRatingSuperheatEdit, kCatalogueCapacityEdit, kCataloguePowerInputEdit,
                   kVolumetricEfficiencyEdit, kCompressorEfficiencyEdit, kHeatLossesEdit})
        if (!c.range(30, id))
            return;
}

}  // namespace

TheoreticalCycleCheck ValidateTheoreticalCycle(const CTheoreticalCycle& study, const forms::FormWindow& form,
                                               const std::optional<RefrigerantLimits>& refrigerant,
                                               const std::vector<int>& judged) {
    Checker checker(study, form, refrigerant, judged);
    runChecks(checker, refrigerant);
    // Warnings gathered before the failure are dropped, so the caller never gets both.
    if (!checker.result.passed())
        checker.result.warnings.clear();
    return checker.result;
}

}  // namespace studies
