/*
 * Works out how tubes are divided among passes, checks pass counts held in the exchanger or typed
 * in the form, and refreshes the core dimensions that follow from the user's choices. The proposal
 * and stepping functions only compute and return values, while the two field checks report the
 * first refused entry and move focus to it. UpdateCoreGeometry writes derived dimensions to the
 * exchanger's named variables and shows them in the form, then reads the header diameter back from
 * its field to derive the core length.
 */
#include "dialogs/exchangers/corvex_rules.h"

#include <cmath>

#include "components/heat_exchanger.h"
#include "dialogs/exchangers/corvex_form.h"
#include "forms/arrow_steps.h"
#include "forms/form_window.h"
#include "forms/variable_text.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/settings_files.h"
#include "framework/unit_systems.h"

namespace exchangers {
using namespace exchangers::corvex_form;

namespace {

// [multiple × total × fraction], the share rounded half up; the fraction is
// the double nearest to 1/3, 1/7, 1/15 or 1/31.
int Share(int multiple, int total, double fraction) {
    return static_cast<int>(std::floor(double(multiple * total) * fraction + 0.5));
}

// The key must name an existing real variable, because the result of the lookup is dereferenced
// directly.
framework::CRealVariable& Real(components::CHeatExchanger& exchanger, const char* key) {
    return *exchanger.FindRealVariable(key);
}

}  // namespace

// For two to four passes each share is about half the one before it. The later passes are rounded
// separately and the first takes what remains, so the parts add up to the total whatever the
// rounding did.
std::vector<int> ProposeTubesPerPass(int total, int passes) {
    switch (passes) {
        case 1:
            return {total};
        case 2: {
            const int p2 = Share(1, total, 1.0 / 3);
            return {total - p2, p2};
        }
        // Weights 4:2:1. With 20 tubes, 40/7 rounds to 6 and 20/7 rounds to 3, leaving 11 for the
        // first pass.
        case 3: {
            const int p2 = Share(2, total, 1.0 / 7), p3 = Share(1, total, 1.0 / 7);
            return {total - p2 - p3, p2, p3};
        }
        case 4: {
            const int p2 = Share(4, total, 1.0 / 15), p3 = Share(2, total, 1.0 / 15),
                      p4 = Share(1, total, 1.0 / 15);
            return {total - p2 - p3 - p4, p2, p3, p4};
        }
        case 5: {
            constexpr int kLastPass = 5;
            const int p2 = Share(8, total, 1.0 / 31), p3 = Share(4, total, 1.0 / 31),
                      p4 = Share(2, total, 1.0 / 31);
            return {total - p2 - p3 - p4 - kLastPass, p2, p3, p4, kLastPass};
        }
        // An unsupported pass count gives an empty vector, so callers must check the size before
        // indexing.
        default:
            return {};
    }
}

// True when the stored passes add up to the given tubes and every pass beyond the stored pass
// count is zero. With two passes, 13, 7, 0 fits 20 tubes; with one pass the same values fail at
// the 7.
bool FirstRowSplitFits(const components::CHeatExchanger& exchanger, int tubes) {
    const int passes = exchanger.FindIntegerVariable("CorvexNumberofPassesRow1")->value;
    if (passes < 1 || passes > 3)
        return false;
    const char* const keys[] = {"CorvexCircuitPass1Row1", "CorvexCircuitPass2Row1", "CorvexCircuitPass3Row1"};
    int sum = 0;
    for (int k = 0; k < 3; ++k) {
        const int pass = exchanger.FindIntegerVariable(keys[k])->value;
        if (k >= passes && pass != 0)
            return false;
        sum += pass;
    }
    return sum == tubes;
}

int StepFinSpacing(int value, int delta, int hardMin, int hardMax) {
    return static_cast<int>(forms::StepValue(forms::kSpacingSteps, value, hardMin, hardMax, delta));
}

double StepEnhancementFactor(double value, int delta, double hardMin, double hardMax) {
    return forms::StepValue(forms::kFactorStepsAboveLowerLimit, value, hardMin, hardMax, delta);
}

// Stops at the first field that was judged but yields no count. A field that was not judged
// passes.
bool CountsTaken(forms::FormWindow& form, const std::vector<int>& edits) {
    for (const int edit : edits) {
        const forms::FieldNumber count = form.ReadNumber(edit);
        if (count.Judged() && !count.Count()) {
            framework::CurrentPresenter().ShowError(framework::CurrentConfiguration().PROGRAMTITLE,
                                                    count.Refusal());
            form.FocusAndSelect(edit);
            return false;
        }
    }
    return true;
}

// Fields without a count are skipped here. The lower limit is exclusive, so 0 is refused and 1
// passes it.
bool PassesHoldTubes(forms::FormWindow& form, const std::vector<int>& edits) {
    for (const int edit : edits) {
        const std::optional<int> count = form.ReadNumber(edit).Count();
        std::string message;
        if (count &&
            framework::CheckWithinLimits(*form.BoundVariable(edit), *count, {.hardMin = 0, .minExclusive = true},
                                         framework::CurrentUnitSystems(), message) != framework::kInRange) {
            framework::CurrentPresenter().ShowError(framework::CurrentConfiguration().PROGRAMTITLE, message);
            form.FocusAndSelect(edit);
            return false;
        }
    }
    return true;
}

void UpdateCoreGeometry(components::CHeatExchanger& exchanger, forms::FormWindow& form,
                        const CoreChoices& choices) {
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();

    framework::CRealVariable& coreWidth = Real(exchanger, "CorvexCoreWidth");
    if (choices.tubes) {
        double width = 0;
        components::CHeatExchanger::ComputeCorvexCoreWidth(*choices.tubes, &width);
        coreWidth.SetValue(width);
        form.ShowNumber(kCoreWidthEdit, coreWidth);
    } else {
        // Without a tube count only the field is blanked; the width variable is not set on this
        // path.
        form.SetText(kCoreWidthEdit, "");
    }

    double depth = 0, headerOD = 0, headerID = 0, tubeMajor = 0, finDepth = 0;
    int depthSelection = 0;
    components::CHeatExchanger::GetCorvexCoreDimensions(choices.core22 ? 1 : 0, &depth, &depthSelection, &headerOD,
                                                        &headerID, &tubeMajor, &finDepth);
    Real(exchanger, "CorvexCoreDepthValue").SetValue(depth);
    exchanger.FindIntegerVariable("CorvexCoreDepth")->SetValue(depthSelection);
    Real(exchanger, "CorvexHeaderOD").SetValue(headerOD);
    Real(exchanger, "CorvexHeaderID").SetValue(headerID);
    Real(exchanger, "CorvexTubeMajor").SetValue(tubeMajor);
    Real(exchanger, "CorvexFinDepth").SetValue(finDepth);
    form.ShowNumber(kCorvexCoreDepthEdit, Real(exchanger, "CorvexCoreDepthValue"));
    form.ShowNumber(kHeaderODEdit, Real(exchanger, "CorvexHeaderOD"));
    form.ShowNumber(kHeaderIDEdit, Real(exchanger, "CorvexHeaderID"));
    form.ShowNumber(kTubeMajorEdit, Real(exchanger, "CorvexTubeMajor"));
    form.ShowNumber(kFinDepthEdit, Real(exchanger, "CorvexFinDepth"));

    // The lengths in metres, as the fields stand for them: the core length
    // shown is the one stored.
    const std::optional<double> header = form.ReadNumber(kHeaderODEdit).Si();
    // The header field must already have been filled above, since its reading feeds the length.
    // Without a finned length or a readable header, the length field is left as it was.
    if (choices.finnedLength && header) {
        double length = 0;
        components::CHeatExchanger::ComputeCorvexCoreLength(*choices.finnedLength, *header, &length);
        const framework::CRealVariable& coreLength = Real(exchanger, "CorvexCoreLength");
        // The text is converted to display units, while the unconverted length travels with it as
        // the field's value.
        form.ShowNumber(kCoreLengthEdit,
                        {coreLength.FormatValue(units.ToDisplay(length, coreLength.unitKind), units), length});
    }

    std::string part;
    components::CHeatExchanger::GetCorvexTubePart(choices.core22 ? 1 : 0, choices.triangular ? 1 : 0, &part);
    form.SetText(kTubePartEdit, part);
}

}  // namespace exchangers
