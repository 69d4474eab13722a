#pragma once

// What the saturation and superheated property windows do, without their
// widgets: the refrigerant list and its limits, the checks of Calculate, the
// library call and the opening of the results. The window side is reached
// through PropertyStudyWindow, the library through PropertyTables; messages
// go through the presenter of framework/messages.h. Texts of the edits are in
// display units of the current unit system; variables hold SI values.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fluids/property_study_data.h"
#include "fluids/property_tables.h"
#include "forms/form_window.h"

namespace framework {
class CLimitedRealVariable;
class CResultsSet;
}  // namespace framework

namespace platform {
class WorkingFilesLock;
}  // namespace platform

namespace fluids {

class CRefrigerant;
class CRefrigerantDatabase;

// The results file the table exports write, as the studies read it (the file
// name is matched without regard to case).
inline constexpr const char* kPropertyResultsFile = "RESPROPS.BIN";

// The controls that the logic reads and writes. The value edits' limit
// check is the forms' own (forms::FieldChecks: TestLimits of each edit,
// FocusAndSelect of one that is refused).
class PropertyStudyWindow : public forms::FieldChecks {
public:
    // Fills the refrigerant list in the given order and selects `selected`
    // (-1: nothing).
    virtual void FillRefrigerants(const std::vector<std::string>& names, int selected) = 0;
    // The text of the refrigerant list's selection (empty without one).
    virtual std::string RefrigerantText() const = 0;
    // Checks the radio `checked` and unchecks `unchecked`.
    virtual void CheckRadios(int checked, int unchecked) = 0;
    // Binds the unit-aware edit `id` to the variable, which it shows in the
    // current unit system.
    virtual void BindEdit(int id, framework::CLimitedRealVariable* variable) = 0;
    // The number the edit stands for as a value of its variable, by the rule
    // of every value edit (forms::FormWindow::ReadNumber): the value shown
    // while its text is untouched, else the text read whole, or why it is
    // refused.
    virtual forms::FieldNumber ReadNumber(int id) const = 0;
    // An edit's text, and what the program last showed there (BindEdit,
    // ShowTyped): the text and the value it was shown from.
    virtual std::string EditText(int id) const = 0;
    virtual forms::ShownText Shown(int id) const = 0;
    // Shows `text` in a bound edit as if typed over what the program showed,
    // `shown`, which the edit remembers (Shown).
    virtual void ShowTyped(int id, const forms::ShownText& shown, const std::string& text) = 0;
    virtual void SetStaticText(int id, const std::string& text) = 0;
    virtual void FocusControl(int id) = 0;
    // Opens a "Working Results" window over a new set that `fill` fills
    // before the window opens, titled "Results - " + this window's document
    // title. An exception of `fill` opens nothing and reaches the caller.
    virtual void OpenResults(const std::function<void(framework::CResultsSet&)>& fill) = 0;
};

// The part both studies share.
class PropertyStudyLogic {
public:
    PropertyStudyLogic(const CRefrigerantDatabase& database, PropertyStudyWindow& window, PropertyTables& tables);
    virtual ~PropertyStudyLogic();
    PropertyStudyLogic(const PropertyStudyLogic&) = delete;
    PropertyStudyLogic& operator=(const PropertyStudyLogic&) = delete;

    // The window's initial update: the refrigerant list with the study's
    // refrigerant selected, the edits bound, labels and units shown, the
    // selected refrigerant's limits applied.
    virtual void OnInitialUpdate() = 0;
    // The refrigerant list's selection changed: its limits are applied.
    void OnRefrigerantChanged() { ApplyRefrigerantLimits(); }
    // Calculate: CheckLimits, Validate and CheckKeptValues, then StoreInputs
    // with what a switch kept (StoreKeptValues), and the library call over
    // the series shown; a failed check stops it. While another copy of the
    // program on this data folder makes its tables ("ResProps.bin" is one
    // file for all), a plain box says so and nothing is called. Where their
    // lock cannot be held (a folder at its name), or is lost before the
    // table is read, a plain box says that instead
    // (framework::WorkingFilesLockText) and nothing is called or read. True
    // when a results window was opened.
    bool OnCalculate();
    // Before the window closes, by any path: true at once while no edit
    // holds a typed text and no switch kept one; otherwise the question
    // "Close <title> and lose the inputs typed in it?" (Yes/No, No the
    // default; `title` in UTF-8), true on Yes. The window has no file to
    // save them in: what a calculation stored goes with the window too.
    bool ConfirmClose(const std::string& title) const;

    // The refrigerant names in the list's order.
    virtual std::vector<std::string> RefrigerantNames() const = 0;
    // The first name, from the top, that begins with `value`, letter case
    // ignored; -1 when none does.
    static int FindPrefix(const std::vector<std::string>& names, const std::string& value);

    // Looks the list's text up in the database and, when it is there, moves
    // the limits of the variables that follow the refrigerant.
    virtual void ApplyRefrigerantLimits() = 0;
    // The edits' numbers against their variables' limits in the study's
    // order, by the forms' limit check (forms::FieldChecks::CheckLimits): a
    // text that is no number is refused with the message quoting it, as a
    // hard limit; a hard limit is shown in an error box and ends the check
    // with the focus on its edit, its text selected; soft limits are then
    // asked Yes/No in order. True when the values may be stored.
    bool CheckLimits();
    virtual bool Validate() = 0;
    // What a switch kept (BindOption) judged by the limits of its variable,
    // as CheckLimits judges an edit; a refused value's option is chosen
    // again (ShowKept) and its edit shows the box and takes the focus.
    bool CheckKeptValues();
    virtual void StoreInputs() = 0;
    // The library call with the stored inputs; results or the library's text.
    virtual bool Run() = 0;
    // Reads the results file of the current folder into a new set and opens
    // it; when it cannot be read, its reader's text is shown and nothing opens.
    bool ShowResults();

    // The variable an edit is bound to (null when none).
    framework::CLimitedRealVariable* BoundVariable(int id) const;

protected:
    // Binds the edit to the variable, which it shows: what was typed for
    // the variable before is forgotten.
    void Bind(int id, framework::CLimitedRealVariable* variable);
    // Binds the edit to the variable an option just chosen shows there, by
    // the forms' one switch (forms::SwitchEdit): a text typed in it for the
    // variable it leaves is kept for that variable (forms::TypedValues), and
    // what was kept for `variable` is shown again as typed. Nothing is
    // stored or judged.
    void BindOption(int id, framework::CLimitedRealVariable* variable);
    // Whether a bound edit holds a text the engineer typed: another text
    // than the program last showed there.
    bool HoldsTypedText(int id) const;
    // The values a switch kept into their variables, without a check.
    void StoreKeptValues();
    // Shows the variable's unit name in the static text.
    void ShowUnit(int id, const framework::CLimitedRealVariable& variable);
    // The number the edit stands for into its variable (nothing for an edit
    // that takes none, which CheckLimits refused).
    void StoreEdit(int id);
    // More than 50 steps from initial to final. A quotient up to 1e-9 above
    // 50 counts as 50, so 50 whole steps pass however the subtraction rounds.
    static bool TooManySteps(double initial, double final, double step);
    // Reports a library call: not loaded shows `notLoadedCode`; code 0 shows
    // the results; any other code shows the returned text.
    bool Report(const std::optional<TableCallResult>& result, int notLoadedCode);
    // The refrigerant of the list in the database, or null.
    const CRefrigerant* SelectedRefrigerant() const;

    // The edits in the order of CheckLimits.
    virtual std::vector<int> CheckOrder() const = 0;
    // Chooses the option that shows a kept value and returns the edit that
    // shows it now; 0 where no option does.
    virtual int ShowKept(const forms::TypedValue& value) {
        static_cast<void>(value);
        return 0;
    }

    const CRefrigerantDatabase& m_database;
    PropertyStudyWindow& m_window;
    PropertyTables& m_tables;

private:
    // The window's edits as the forms' one switch of an edit reaches them
    // (forms/edit_switch.h).
    class SwitchedWindow;

    std::map<int, framework::CLimitedRealVariable*> m_bound;
    // The lock on the tables' file while OnCalculate holds it, else null.
    platform::WorkingFilesLock* m_lock = nullptr;
    // What was typed for variables no edit shows now (BindOption).
    forms::TypedValues m_kept;
};

// Saturation properties over a temperature or a pressure series.
class SaturationLogic : public PropertyStudyLogic {
public:
    // Controls of the window.
    static constexpr int kRefrigerantList = 1023;
    static constexpr int kInfo = 1263;
    static constexpr int kTemperatureRadio = 1110;
    static constexpr int kPressureRadio = 1116;
    static constexpr int kInitialEdit = 1003;
    static constexpr int kFinalEdit = 1005;
    static constexpr int kStepEdit = 1007;
    static constexpr int kInitialLabel = 1010;
    static constexpr int kInitialUnit = 1012;
    static constexpr int kFinalLabel = 1015;
    static constexpr int kFinalUnit = 1017;
    static constexpr int kStepLabel = 1019;
    static constexpr int kStepUnit = 1021;

    SaturationLogic(const CRefrigerantDatabase& database, PropertyStudyWindow& window, PropertyTables& tables);

    void OnInitialUpdate() override;
    // A radio was clicked: it checks the radio, unchecks the other, binds
    // the edits to that series (BindOption: what was typed for the series
    // left stays with it, and what was typed for this one is shown again)
    // and shows its labels and units. Nothing is stored or judged.
    void OnSeriesClicked(int radio);
    bool TemperatureSeries() const { return m_temperatureSeries; }

    // The database's order.
    std::vector<std::string> RefrigerantNames() const override;
    void ApplyRefrigerantLimits() override;
    bool Validate() override;
    void StoreInputs() override;
    bool Run() override;

    CSaturationData& Data() { return m_data; }

protected:
    std::vector<int> CheckOrder() const override { return {kInitialEdit, kFinalEdit, kStepEdit}; }
    // The other series.
    int ShowKept(const forms::TypedValue& value) override;

private:
    // The edits bound to the series chosen, as an option binds them or anew.
    void BindSeries(bool option);

    CSaturationData m_data;
    bool m_temperatureSeries = true;
};

// Single-phase properties at one pressure over a temperature series.
class SuperheatLogic : public PropertyStudyLogic {
public:
    static constexpr int kRefrigerantList = 1170;
    static constexpr int kInfo = 1263;
    static constexpr int kPressureEdit = 1123;
    static constexpr int kInitialEdit = 1126;
    static constexpr int kFinalEdit = 1128;
    static constexpr int kStepEdit = 1120;
    static constexpr int kPressureUnit = 1814;
    static constexpr int kInitialUnit = 1050;
    static constexpr int kFinalUnit = 1053;
    static constexpr int kStepUnit = 1056;

    SuperheatLogic(const CRefrigerantDatabase& database, PropertyStudyWindow& window, PropertyTables& tables);

    void OnInitialUpdate() override;
    // Alphabetical, letter case ignored (the order of a sorted list box).
    std::vector<std::string> RefrigerantNames() const override;
    void ApplyRefrigerantLimits() override;
    bool Validate() override;
    void StoreInputs() override;
    bool Run() override;

    CSuperheatData& Data() { return m_data; }

protected:
    std::vector<int> CheckOrder() const override { return {kPressureEdit, kInitialEdit, kStepEdit, kFinalEdit}; }

private:
    CSuperheatData m_data;
};

}  // namespace fluids
