// The stand-alone exchanger window's Load Heat Exchanger: the file's
// exchanger in place of the study's, with the series the study varies that
// the new exchanger takes, and the window showing what the file brought.
#include <algorithm>
#include <string>
#include <vector>

#include "appcore/component_files.h"
#include "appcore/document_files.h"
#include "components/heat_exchanger.h"
#include "forms/form_window.h"
#include "framework/component.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "studies/stand_alone_corvex.h"
#include "studies/stand_alone_corvex_form.h"
#include "studies/stand_alone_corvex_logic.h"
#include "studies/stored_change_mark.h"

namespace studies {
using namespace studies::stand_alone_corvex_form;

namespace {

constexpr int kNotACorvexExchanger = 6001;

// The series of a load, each parameter named once.
struct LoadedSeries {
    // Those the study varies that stay: the same variable, used by the
    // loaded exchanger's configuration.
    std::vector<framework::VariableEntry> kept;
    // Those that go: the others the study varies, and the file's own
    // (another study's cases) that the study does not vary.
    std::vector<framework::VariableEntry> dropped;
};

LoadedSeries SortSeries(const components::CHeatExchanger& exchanger, const components::CHeatExchanger& loaded) {
    std::vector<framework::VariableEntry> used;
    loaded.GetActiveVariables(used);
    const auto among = [](const std::vector<framework::VariableEntry>& entries,
                          const framework::VariableEntry& entry) {
        return std::any_of(entries.begin(), entries.end(), [&](const framework::VariableEntry& other) {
            return other.kind == entry.kind && other.variable->key == entry.variable->key;
        });
    };
    LoadedSeries series;
    for (const framework::VariableEntry& entry : exchanger.GetIndex())
        if (entry.variable->varied)
            (among(used, entry) && entry.variable->parametric ? series.kept : series.dropped).push_back(entry);
    for (const framework::VariableEntry& entry : loaded.GetIndex())
        if (entry.variable->varied && !among(series.kept, entry) && !among(series.dropped, entry))
            series.dropped.push_back(entry);
    return series;
}

}  // namespace

void CStandAloneCorvexFVLogic::OnLoadExchanger() {
    const StoredChangeMark mark(&Study(), [this] { Changed(); });
    components::CHeatExchanger loaded("Corvex");
    const std::string path = appcore::ChooseComponentFileToOpen(m_files, appcore::ExchangerFileType());
    if (path.empty())
        return;
    // A file that cannot be opened is reported as one that cannot be read,
    // not as an exchanger of another type.
    if (!appcore::LoadComponentFile(loaded, path))
        return;
    if (loaded.FindStringVariable("ExchangerType")->value != "Corvex") {
        framework::ShowErrorMessage(kNotACorvexExchanger);
        return;
    }
    components::CHeatExchanger& exchanger = *Study().GetExchanger();
    // The file's values replace every one of the exchanger's; those that
    // go varied are asked about first. The study's exchanger always works
    // with the air's flow given (OutletFlow 1), and the file's is judged so.
    loaded.FindIntegerVariable("OutletFlow")->value = 1;
    const LoadedSeries series = SortSeries(exchanger, loaded);
    if (!ConfirmDropInactiveVariables(series.dropped))
        return;
    const int cases = Study().GetCaseCount();
    loaded.TransferSeries(series.kept);
    exchanger.CopyFrom(loaded);
    // Every value that is not varied holds one case per case of the study
    // while the study varies any. A study that varies nothing keeps the
    // file's values as they are, so that loading the exchanger it holds
    // changes nothing.
    if (Study().CountVariedVariables() > 0)
        exchanger.SetCaseCount(cases);
    // The window shows what the file brought; what was typed for the
    // study's conditions stays, and a working mode of the file's is chosen
    // as a click chooses it.
    BindExchangerEdits();
    FillSecondaryFluidList();
    const auto choose = [this](int radio) {
        if (!Checked(radio))
            m_form.Choose({radio});
    };
    choose(exchanger.FindIntegerVariable("InletAir")->value == 1 ? kWetBulbOption : kHumidityOption);
    choose(exchanger.FindStringVariable("SecFluidFlowInlet")->value == "FlowRate" ? kFlowRateOption
                                                                                  : kFaceVelocityOption);
    m_form.SetChecked(kStandardDensityBox, exchanger.FindIntegerVariable("StandardConditions")->value == 1);
    choose(exchanger.FindIntegerVariable("Type")->value == 0 ? kCondenserModeOption : kEvaporatorModeOption);
    // The locks follow what is still varied.
    RestoreEnabling();
    ApplyParametricLocks();
}

}  // namespace studies
