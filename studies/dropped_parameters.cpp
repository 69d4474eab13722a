/*
 * Gathers the dropped entries into one question and changes them only after a Yes, so any other
 * answer leaves the study untouched.
 */
#include "studies/dropped_parameters.h"

#include <string>

#include "framework/context.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/settings_files.h"

namespace studies {

namespace {

constexpr const char* kDropQuestionHead =
    "The following parameters are not valid with the new configuration.\n If you continue, these parameters will "
    "be deleted:\n\n";
constexpr const char* kDropQuestionTail = "\nDo you want to continue?";

}  // namespace

bool ConfirmDroppedParameters(const std::vector<framework::VariableEntry>& dropped,
                              const std::function<int()>& caseCount) {
    if (dropped.empty())
        return true;
    std::string question = kDropQuestionHead;
    for (const framework::VariableEntry& entry : dropped)
        question += "- " + entry.variable->GetLabel() + "\n";
    question += kDropQuestionTail;
    if (framework::CurrentPresenter().AskYesNoQuestion(framework::CurrentConfiguration().PROGRAMTITLE, question) !=
        framework::kIdYes)
        return false;
    for (const framework::VariableEntry& entry : dropped) {
        // Asked again for each entry and before its own varied flag is cleared, so with two
        // entries the second count can already reflect the first one's change.
        const int cases = caseCount();
        if (entry.variable->parametric)
            entry.variable->varied = false;
        // Outside the condition: an entry that is not parametric keeps its varied flag but still
        // takes the case count.
        entry.variable->SetCaseCount(cases);
    }
    return true;
}

}  // namespace studies
