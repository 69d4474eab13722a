#include "studies/results_inputs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cycle/real_cycle.h"
#include "framework/named_variable.h"
#include "framework/results_set.h"
#include "framework/results_test_support.h"
#include "studies/run_inputs_test_support.h"
#include "studies/stand_alone_corvex.h"
#include "studies/theoretical_cycle.h"

namespace studies {
namespace {

using StudyEdit = std::function<void(CTheoreticalCycle&)>;

StudyEdit setText(const char* key, std::string value) {
    return [=](CTheoreticalCycle& study) { study.FindStringVariable(key)->value = value; };
}
StudyEdit setInteger(const char* key, int value) {
    return [=](CTheoreticalCycle& study) { study.FindIntegerVariable(key)->value = value; };
}
StudyEdit setReal(const char* key, double value) {
    return [=](CTheoreticalCycle& study) { study.FindRealVariable(key)->value = value; };
}

// `count` cases, `key` varied over them from `first` in steps of `step`.
StudyEdit varied(const char* key, int count, double first, double step) {
    return [=](CTheoreticalCycle& study) {
        study.FindIntegerVariable("TheoCycParametrics")->value = 1;
        study.SetCaseCount(count);
        auto* variable = study.FindRealVariable(key);
        variable->varied = true;
        variable->caseValues.clear();
        for (int i = 0; i < count; ++i)
            variable->caseValues.push_back(first + step * i);
    };
}

StudyEdit both(StudyEdit first, StudyEdit second) {
    return [=](CTheoreticalCycle& study) {
        first(study);
        second(study);
    };
}

// What the program makes of what a run stores of its inputs is what the
// solver's own reader and layout make of the input the study writes: the
// columns the options and the compressor's mode choose, each case's reals
// at the seven digits of the input, the texts as the solver keeps them
// (quotes, line ends, zero bytes, length, trailing blanks), and the inputs
// the solver refuses.
TEST(RunInputsTest, TheProgramReadsWhatARunStoresOfItsInputsAsTheSolverDoes) {
    const StudyEdit threeRefrigerants = [](CTheoreticalCycle& study) {
        varied("TheoCycCondTemp", 3, 313.15, 5.0)(study);
        auto* refrigerant = study.FindStringVariable("TheoCycRef");
        refrigerant->varied = true;
        refrigerant->caseValues = {"R22", "R'134a", "R410A\nX"};
    };
    const struct {
        const char* name;
        StudyEdit edit;
        int cases;
    } rows[] = {
        {"the defaults", {}, 1},
        {"every option the other way",
         both(setInteger("TheoCycCompInlet", 1),
              both(setInteger("TheoCycEvapOutlet", 1), setInteger("TheoCycExpValve", 1))),
         1},
        {"a heating capacity", setInteger("TheoCycCompDeff", 1), 1},
        {"a swept volume", setInteger("TheoCycCompDeff", 2), 1},
        {"the catalogue's rating", both(setInteger("TheoCycCompDeff", 3), setText("TheoCycCompRef", "R 404A  ")),
         1},
        {"a mode the solver knows nothing of", setInteger("TheoCycCompDeff", 7), 1},
        {"reals beyond the input's seven digits",
         both(setReal("TheoCycCondTemp", 323.1500004), setReal("TheoCycCondPressureDrop", 0.5555556)), 1},
        {"reals out of the ordinary",
         both(setReal("TheoCycEvapTemp", std::numeric_limits<double>::quiet_NaN()),
              both(setReal("TheoCycCompHeatLosses", std::numeric_limits<double>::infinity()),
                   setReal("TheoCycCondPressureDrop", 1e-310))),
         1},
        {"a refrigerant with a quote, a line end, a CR LF and a tab", setText("TheoCycRef", "R'22\nA\r\nB\tC"), 1},
        {"a refrigerant ended by a zero byte", setText("TheoCycRef", std::string("R22\0R134a", 9)), 1},
        {"a refrigerant of 90 characters", setText("TheoCycRef", std::string(85, 'R') + "12345"), 1},
        {"a refrigerant between blanks", setText("TheoCycRef", "  R22   "), 1},
        {"an empty refrigerant", setText("TheoCycRef", ""), 1},
        {"three cases", threeRefrigerants, 3},
        {"three cases, two asked for", threeRefrigerants, 2},
        {"three cases, five asked for", threeRefrigerants, 5},
        {"parametric, the catalogue's flow varied",
         both(setInteger("TheoCycCompDeff", 3), varied("TheoCycCatalogueVolFlowRate", 4, 0.001, 0.0005)), 4},
        {"a case list shorter than the cases",
         [](CTheoreticalCycle& study) {
             varied("TheoCycCondTemp", 3, 313.15, 5.0)(study);
             study.FindRealVariable("TheoCycCondTemp")->caseValues.pop_back();
         },
         3},
        // An option outside its values writes a varied input that no
        // parameter of the head counts.
        {"more varied items than the head declares",
         [](CTheoreticalCycle& study) {
             varied("TheoCycCondTemp", 3, 313.15, 5.0)(study);
             study.FindIntegerVariable("TheoCycCompInlet")->value = 2;
             auto* superheat = study.FindRealVariable("TheoCycCompInletAddSH");
             superheat->caseValues = {1.0, 2.0, 3.0};
             superheat->varied = true;
         },
         3},
        {"more cases than the solver takes", varied("TheoCycCondTemp", 100001, 300.0, 0.0001), 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CTheoreticalCycle study;
        if (row.edit)
            row.edit(study);
        EXPECT_EQ(testing::RunInputsDifference(study, row.cases), "");
    }
}

// The digest is of the inputs alone: results and the file's name and folder
// leave it, any input changes it, and the study keeps them all.
TEST(InputsDigestTest, IsOfTheInputsAlone) {
    const auto digestAfter = [](const std::function<void(CTheoreticalCycle&)>& change) {
        CTheoreticalCycle study;
        study.SetResults(framework::testing::TwoCaseResults("TheoreticalCycle"));
        if (change)
            change(study);
        const framework::CResultsSet* results = study.GetResults();
        const std::string name = study.FindStringVariable("LoadFileName")->value;
        const std::uint64_t digest = InputsDigestOf(study);
        EXPECT_EQ(study.GetResults(), results);
        EXPECT_EQ(study.FindStringVariable("LoadFileName")->value, name);
        return digest;
    };
    const std::uint64_t plain = digestAfter({});
    const struct {
        const char* name;
        std::function<void(CTheoreticalCycle&)> change;
        bool sameInputs;
    } rows[] = {
        {"no results", [](CTheoreticalCycle& study) { study.SetResults(nullptr); }, true},
        {"other results", [](CTheoreticalCycle& study) { study.GetResults()->ClearCase(0); }, true},
        {"named after another file",
         [](CTheoreticalCycle& study) {
             study.FindStringVariable("LoadFileName")->value = "other.tcf";
             study.FindStringVariable("LoadFilePath")->value = "/elsewhere/";
         },
         true},
        {"an input a digit away", setReal("TheoCycCondTemp", 323.15 + 1e-9), false},
        {"an option", [](CTheoreticalCycle& study) { study.FindIntegerVariable("TheoCycCompInlet")->value ^= 1; },
         false},
        {"a case value", varied("TheoCycCondTemp", 2, 313.15, 5.0), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(digestAfter(row.change) == plain, row.sameInputs);
    }

    // The other kinds alike.
    cycle::CRealCycle cycle;
    const std::uint64_t cycleDigest = InputsDigestOf(cycle);
    cycle.SetResults(framework::testing::TwoCaseResults("RealCycle"));
    EXPECT_EQ(InputsDigestOf(cycle), cycleDigest);
    cycle.FindRealVariable("RealCycSubcooling")->value += 0.5;
    const std::uint64_t subcooled = InputsDigestOf(cycle);
    EXPECT_NE(subcooled, cycleDigest);
    // A part's input too: the last part the cycle's file holds.
    cycle.GetFourWayValve()->SetName("another valve");
    EXPECT_NE(InputsDigestOf(cycle), subcooled);
    CStandAloneCorvex exchanger;
    const std::uint64_t exchangerDigest = InputsDigestOf(exchanger);
    exchanger.FindStringVariable("LoadFileName")->value = "x.shf";
    EXPECT_EQ(InputsDigestOf(exchanger), exchangerDigest);
    exchanger.GetExchanger()->FindIntegerVariable("Type")->value ^= 1;
    EXPECT_NE(InputsDigestOf(exchanger), exchangerDigest);
}

// A file holds the inputs of results that know them by their digest when
// its study has that digest (as the results knew it when they took it); a
// file of other inputs holds them only where the inputs the results record
// say so; bytes that are no study of the kind hold none.
TEST(InputsInFileTest, AFileHoldsTheInputsOfResultsWhoseDigestItsStudyHas) {
    CTheoreticalCycle calculated;
    const framework::CResultsSet results;
    const ResultsInputs known{InputsDigestOf(calculated), false};
    const auto bytesOf = [](const std::function<void(CTheoreticalCycle&)>& change) {
        CTheoreticalCycle study;
        if (change)
            change(study);
        return study.FileBytes();
    };
    const RecordedInputsCheck<CTheoreticalCycle> sameByRecord =
        [](const CTheoreticalCycle&, const framework::CResultsSet&) { return std::optional<bool>(false); };
    const struct {
        const char* name;
        std::string bytes;
        ResultsInputs known;
        RecordedInputsCheck<CTheoreticalCycle> check;
        bool other;
    } rows[] = {
        {"the same inputs", bytesOf({}), known, {}, false},
        {"the same inputs, other results and another name",
         bytesOf([](CTheoreticalCycle& study) {
             study.SetResults(framework::testing::TwoCaseResults("TheoreticalCycle"));
             study.FindStringVariable("LoadFileName")->value = "b30.tcf";
         }),
         known,
         {},
         false},
        {"the same inputs, for results of other inputs even then", bytesOf({}), {known.digest, true}, {}, true},
        {"another input", bytesOf(setReal("TheoCycCondTemp", 308.15)), known, {}, true},
        {"another input, which the results' record has", bytesOf(setReal("TheoCycCondTemp", 308.15)), known,
         sameByRecord, false},
        {"a working cycle", cycle::CRealCycle().FileBytes(), known, sameByRecord, true},
        {"cut short", bytesOf({}).substr(0, 40), known, sameByRecord, true},
        {"no study at all", "not a study", known, sameByRecord, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(OtherInputsInFile<CTheoreticalCycle>(row.bytes, "/p/r30.tcf", results, row.known, row.check),
                  row.other);
    }
}

}  // namespace
}  // namespace studies
