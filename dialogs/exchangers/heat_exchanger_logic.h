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
// caller's, who keeps it only when the dialog ends with 1; Cancel copies
// back the copy taken on entry, so that the exchanger is as the dialog found
// it whatever was stored, loaded or given by a sub-dialog meanwhile. A type
// dialog that does not end with 1 returns the exchanger (and the current
// names) to what it was just before "&HE data" stored into it: what the
// engineer typed here stays in the edits, what the fluid-data dialog or a
// load gave stays in the exchanger. A load that fails returns it to what it
// was just before the load.
//
// The flow edit stands for the flow rate or the face velocity, as the type
// and the flow kind choose (FormWindow::BindOption): a flow typed for one of
// them stays with it across the switches, and "&Ok" and "&HE data" judge and
// store both, as they judge and store a value typed into an edit another
// option disabled (the outlet temperature, the flow, the humidity or the
// wet-bulb temperature). A switch stores nothing.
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
struct TypedValue;
}  // namespace forms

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
    // owned, all must outlive the dialog. Copies the exchanger for Cancel.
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
    // Cancel, Escape or the close box: the exchanger as the dialog found it.
    void OnCancel();
    // Each true when the dialog ends with 1.
    bool OnOk();
    bool OnHeData();
    bool OnDelete();

    int GetWorkingModeHint() const;
    components::CHeatExchanger& Exchanger() const { return *m_exchanger; }

private:
    void FillCombos();
    void UpdateFluidChoices();
    void FluidSelected(bool visible);
    void BindEdits();
    void ShowModeFlags();
    void ShowUnitLabels();
    void BindFlowEdit();
    void BindFlowVariable(const char* key);
    void ShowAirControls();
    void ApplyParametricRestrictions();
    bool CheckTitle();
    bool CheckShownEditLimits(bool constantTemperatureTest);
    bool CheckSecondaryFluidTemperatures();
    bool CheckAll(bool constantTemperatureTest);
    // What is typed out of view, after the checks of what is in view: a
    // refused value is brought into view (ShowTyped) with its own message.
    bool CheckTypedOutOfView();
    // Chooses the options that show the typed value; the edit showing it,
    // 0 when no choice can.
    int ShowTyped(const forms::TypedValue& value);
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
    // As the dialog found it.
    std::unique_ptr<components::CHeatExchanger> m_entered;
    cycle::CExchangerList* m_exchangers = nullptr;
    std::string* m_evaporatorName = nullptr;
    std::string* m_condenserName = nullptr;
    int m_mode = 0;
    // The coil type last shown, whose face velocity a value typed for it
    // is shown under; -1 before any.
    int m_lastCoilType = -1;
    bool m_parametric = false;
    const std::vector<framework::DiameterEntry>* m_sizes = nullptr;
};

}  // namespace exchangers
