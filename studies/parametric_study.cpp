#include "studies/parametric_study.h"

#include <algorithm>

#include "cycle/real_cycle.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/settings_files.h"
#include "studies/theoretical_cycle.h"

namespace studies {

void CParametricStudy::SetTheoreticalCycle(CTheoreticalCycle& study) {
    study.AppendVariablesToGroup(groups);
    caseCount = study.GetParametricCaseCount();
    type = kTheoreticalType;
    owner = &study;
    groupCount = static_cast<int>(groups.size());
}

void CParametricStudy::SetWorkingCycle(framework::CComponent* compressor, framework::CComponent* condenser,
                                       framework::CComponent* evaporator, cycle::CRealCycle& cycle) {
    struct List {
        framework::CComponent* component;
        const char* prefix;
        int group;
    };
    const List lists[] = {{condenser, "Cond. ", 0},
                          {evaporator, "Evap. ", 1},
                          {compressor, "Comp. ", 2},
                          {cycle.GetDischargePipe(), "Discharge Pipe ", 3},
                          {cycle.GetSuctionPipe(), "Suction Pipe ", 3},
                          {cycle.GetLiquidPipe(), "Cond. Out. Pipe ", 3},
                          {&cycle, "Op. ", 4}};
    const char* const captions[] = {"Condenser", "Evaporator", "Compressor", "Pipes", "Operating Conditions"};
    groups.assign(std::size(captions), {});
    rowLabels.assign(std::size(captions), {});
    for (std::size_t g = 0; g < std::size(captions); ++g)
        groups[g].caption = captions[g];
    caseCount = 1;
    for (const List& list : lists) {
        if (list.component == nullptr)
            continue;
        framework::ParameterGroup& group = groups[std::size_t(list.group)];
        std::vector<framework::VariableEntry> active;
        list.component->GetActiveVariables(active);
        for (const framework::VariableEntry& entry : active) {
            const std::string rowLabel = list.prefix + entry.variable->GetLabel();
            group.variables.push_back(entry);
            group.labels.push_back(list.group == 3 ? rowLabel : entry.variable->GetLabel());
            rowLabels[std::size_t(list.group)].push_back(rowLabel);
            if (entry.variable->varied) {
                std::vector<std::string> texts;
                entry.variable->GetCaseValuesText(texts, framework::CurrentUnitSystems());
                caseCount = std::max(caseCount, static_cast<int>(texts.size()));
            }
        }
    }
    const framework::CIntegerVariable* pipes = cycle.FindIntegerVariable("AccUsePipes");
    groupEnabled = {true, true, true,
                    framework::theConfiguration.SHOWPIPES == 1 && pipes != nullptr && pipes->value == 1, true};
    parts = {condenser, evaporator, compressor, cycle.GetDischargePipe(), cycle.GetSuctionPipe(),
             cycle.GetLiquidPipe(), &cycle};
    refrigerantKey = "RealCycleRefrigerant";
    startOnVariedGroup = true;
    type = kWorkingType;
    groupCount = static_cast<int>(groups.size());
}

}  // namespace studies
