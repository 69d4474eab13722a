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
// caller's, who keeps it only when the dialog ends with 1; Cancel, Escape
// and the close box put back the exchanger and the current names as the
// dialog found them (forms::FormWindow::KeepForCancel), whatever was stored,
// loaded or given by a sub-dialog meanwhile. A type dialog that does not
// end with 1 returns the exchanger (and the current names) to what they
// were just before "&HE data" stored into them: what the engineer typed
// here stays in the edits, what the fluid-data dialog or a load gave stays
// in the exchanger. A load that fails returns it to what it was just
// before the load, and leaves "&Load HE" enabled for another file.
//
// The choices are the form's option rows: the form makes them, and runs
// here only what a choice does beyond them (a type refills the fluids, a
// brine asks for its data). A value typed under an option and left out of
// view by another (a flow rate or face velocity, an outlet temperature
// under the flow, a humidity or wet-bulb temperature under the other, or
// under another fluid) stays typed: "&Ok" and "&HE data" judge it in its
// own view, by its limits and by every check that compares it with another
// field (the outlet's difference from the inlet and the role it gives, a
// wet-bulb temperature above the inlet), and store it. A refusal leaves its
// view chosen, the focus on it, nothing stored; judging otherwise changes
// no choice. A wet-bulb temperature above the inlet is refused with the
// flow given too: no air is wetter than saturated.
//
// A brine chosen asks for its composition; when that dialog does not end
// with 1 the fluid shown before comes back and the exchanger keeps its
// composition: no brine without one the engineer gave.
//
// Working-mode hint given to the type dialogs: 2 while the flow is given,
// else 1 when the inlet temperature is above the outlet (the secondary fluid
// is cooled: an evaporator), else 0 (a condenser).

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
    // the choice and the value given are changed (a choice of none yet also
    // the other value, to the middle of the brine's range). Any other result
    // leaves the three as they were.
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
    // owned, all must outlive the dialog. Keeps the exchanger and the names
    // for Cancel.
    void Enter(components::CHeatExchanger* exchanger, cycle::CExchangerList* exchangers,
               std::string* evaporatorName, std::string* condenserName, int mode, bool parametric,
               const std::vector<framework::DiameterEntry>* sizes);

    // The opening, before the dialog is shown: the stored choices, the
    // edits, the form's options opened over them, the parametric locks.
    void OnInitDialog();

    void OnFluidData();
    void OnLoadHe();
    // Each true when the dialog ends with 1.
    bool OnOk();
    bool OnHeData();
    bool OnDelete();

    int GetWorkingModeHint() const;
    components::CHeatExchanger& Exchanger() const { return *m_exchanger; }

private:
    // The stored exchanger shown: its lists, choices, edits and options,
    // what was typed forgotten (the opening, a load).
    void ShowExchanger();
    void FillCombos();
    void UpdateFluidChoices();
    void SelectStoredFluid();
    void ShowModeFlags();
    void BindEdits();
    void ShowUnitLabels();
    void ApplyParametricRestrictions();
    // What choosing a type or a fluid does beyond the form's rows.
    void OnTypeChosen();
    void OnFluidChosen();
    bool CheckTitle();
    // The edits whose limits the options in view ask for, in their order.
    std::vector<int> EditsInView() const;
    // The checks of the edits in view, and those of edits brought into view
    // by Ok's judge: their limits, then every check that compares one of
    // them with another field.
    bool JudgeEdits(const std::vector<int>& edits, bool constantTemperatureTest);
    bool CheckConstantTemperature();
    bool CheckSecondaryFluidTemperatures();
    bool CheckWetBulb();
    // The in-view checks, then what is typed out of view in its own view.
    bool CheckAll(bool constantTemperatureTest);
    void StoreGeneralData();
    bool IsTypeChanged() const;
    // The type-table key of the type combo's text, empty when none matches.
    std::string SelectedTypeKey() const;
    void ApplyTypeChange();
    void ValidateCorrelations(bool validate);
    // The brine's data dialog; true when it ended with 1 and its values
    // were stored (all three, or only the value given and the choice).
    bool EditFluidData(const framework::CComponent& fluid, bool storeBoth);
    int RunTypeDialog(const std::string& key, int hint);

    forms::FormWindow& m_form;
    ExchangerDialogFactory& m_dialogs;
    appcore::DocumentFiles& m_files;

    components::CHeatExchanger* m_exchanger = nullptr;
    cycle::CExchangerList* m_exchangers = nullptr;
    std::string* m_evaporatorName = nullptr;
    std::string* m_condenserName = nullptr;
    int m_mode = 0;
    bool m_parametric = false;
    const std::vector<framework::DiameterEntry>* m_sizes = nullptr;
    // The fluid shown before the one chosen now, for a brine whose data
    // dialog does not end with 1.
    std::string m_shownFluid;
    // While Ok's judge chooses and puts back options: a brine chosen again
    // asks for nothing.
    bool m_judging = false;
};

}  // namespace exchangers
