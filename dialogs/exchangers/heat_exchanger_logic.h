#pragma once

// What the heat-exchanger definition dialog (CHeatExchangerDlg) does,
// without its widgets: the shared data of an exchanger (title, type,
// secondary fluid and its inlet conditions), the role it derives from the
// secondary-fluid temperatures, the opening of the type dialog, "&Load HE"
// and "&Delete". The controls are those of heat_exchanger_form.h, reached
// through forms::FormWindow; the nested dialogs through ExchangerDialogFactory;
// the file chooser through appcore::DocumentFiles.
//
// Modes: 0 a new exchanger (Define: no current names, "&Ok" and "&Delete"
// hidden until a load), 1 an existing one (Modify). The exchanger is the
// caller's, who keeps it only when the dialog ends with 1; the snapshot
// taken on entry (and after a load) is copied back whenever a type dialog
// does not end with 1, and after a failed load.
//
// The flow edit stands for the flow rate or the face velocity, as the type
// and the flow kind choose; a choice that binds it to the other one first
// stores the flow typed into the one it leaves (after Ok's limit check), or
// refuses it and goes back to the choice it was.
//
// Working-mode hint given to the type dialogs: 2 while the flow is given,
// else 1 when the inlet temperature is above the outlet (the secondary fluid
// is cooled: an evaporator), else 0 (a condenser).

#include <memory>
#include <string>
#include <vector>

#include "components/heat_exchanger.h"
#include "framework/comparison_predicates.h"

namespace cycle {
class CExchangerList;
}  // namespace cycle
namespace appcore {
class DocumentFiles;
}  // namespace appcore

namespace forms {
class FormWindow;
}

namespace exchangers {

// The dialogs the definition dialog opens: one entry per exchanger type
// (each the type dialog's Define: 1 accepted, 2 otherwise; the exchanger and
// the names are edited in place) and the secondary-fluid data dialog.
class ExchangerDialogFactory {
public:
    virtual ~ExchangerDialogFactory() = default;

    virtual int ConstTemp(components::CHeatExchanger& exchanger, int hint, std::string* evaporatorName,
                          std::string* condenserName, bool parametric) = 0;
    virtual int Coil(components::CHeatExchanger& exchanger, int hint, std::string* evaporatorName,
                     std::string* condenserName, bool parametric,
                     const std::vector<framework::DiameterEntry>& sizes) = 0;
    virtual int Corvex(components::CHeatExchanger& exchanger, int hint, std::string* evaporatorName,
                       std::string* condenserName, bool parametric) = 0;
    virtual int CoilDrv(components::CHeatExchanger& exchanger, int hint, std::string* evaporatorName,
                        std::string* condenserName, bool parametric) = 0;
    virtual int TotArea(components::CHeatExchanger& exchanger, int hint, std::string* evaporatorName,
                        std::string* condenserName, bool parametric) = 0;
    virtual int Plates(components::CHeatExchanger& exchanger, int hint, std::string* evaporatorName,
                       std::string* condenserName, bool parametric) = 0;
    // The brine's concentration and freezing temperature (display units) and
    // which of them is given (0 the freezing temperature, 1 the
    // concentration, negative none yet); 1 when the user accepts, and then
    // the choice and the value given are changed. A choice of none yet takes
    // the middles of the brine's ranges at opening, whatever the result.
    virtual int FluidData(const framework::CComponent& fluid, double& concentration, double& freezingTemperature,
                          int& temperatureOrConcentration) = 0;
};

class HeatExchangerLogic {
public:
    // All three must outlive the logic.
    HeatExchangerLogic(forms::FormWindow& form, ExchangerDialogFactory& dialogs, appcore::DocumentFiles& files);
    ~HeatExchangerLogic();
    HeatExchangerLogic(const HeatExchangerLogic&) = delete;
    HeatExchangerLogic& operator=(const HeatExchangerLogic&) = delete;

    // The arguments of Define (mode 0, null names) or Modify (mode 1); none
    // owned, all must outlive the dialog. Takes the snapshot.
    void Enter(components::CHeatExchanger* exchanger, cycle::CExchangerList* exchangers,
               std::string* evaporatorName, std::string* condenserName, int mode, bool parametric,
               const std::vector<framework::DiameterEntry>* sizes);

    // The opening, before the dialog is shown.
    void OnInitDialog();

    // Handlers of the user's choices.
    void OnTypeSelected();
    void OnFluidSelected();
    void OnFlowKindSelected();
    void OnOutletTemperatureOption();
    void OnFlowOption();
    void OnRelativeHumidityOption();
    void OnWetBulbOption();
    void OnFluidData();
    void OnLoadHe();
    // Each true when the dialog ends with 1.
    bool OnOk();
    bool OnHeData();
    bool OnDelete();

    int GetWorkingModeHint() const;
    components::CHeatExchanger& Exchanger() const { return *m_exchanger; }
    const components::CHeatExchanger& Snapshot() const { return *m_snapshot; }

private:
    void FillCombos();
    void UpdateFluidChoices();
    void FluidSelected(bool visible);
    void BindEdits();
    void ShowModeFlags();
    void ShowUnitLabels();
    void BindFlowEdit();
    void BindFlowVariable(const char* key);
    // Before the flow edit is bound to the variable of that key: what was
    // typed into the variable it leaves (CommitBeforeRebind); false when
    // refused.
    bool CommitFlowLeaving(const char* key);
    void ShowAirControls();
    void ApplyParametricRestrictions();
    bool CheckTitle();
    bool CheckShownEditLimits(bool constantTemperatureTest);
    bool CheckSecondaryFluidTemperatures();
    bool CheckAll(bool constantTemperatureTest);
    void StoreGeneralData();
    bool IsTypeChanged() const;
    // The type-table key of the type combo's text, empty when none matches.
    std::string SelectedTypeKey() const;
    void ApplyTypeChange();
    void ValidateCorrelations(bool validate);
    bool IsAir() const;
    void EditFluidData(const framework::CComponent& fluid, bool onlyWhenAccepted);
    int RunTypeDialog(const std::string& key, int hint);

    forms::FormWindow& m_form;
    ExchangerDialogFactory& m_dialogs;
    appcore::DocumentFiles& m_files;

    components::CHeatExchanger* m_exchanger = nullptr;
    std::unique_ptr<components::CHeatExchanger> m_snapshot;
    cycle::CExchangerList* m_exchangers = nullptr;
    std::string* m_evaporatorName = nullptr;
    std::string* m_condenserName = nullptr;
    int m_mode = 0;
    // The type list's entry the flow edit was last bound for.
    int m_shownType = -1;
    bool m_parametric = false;
    const std::vector<framework::DiameterEntry>* m_sizes = nullptr;
};

}  // namespace exchangers
