/*
 * Drives the saturation and superheated property studies: it checks the typed inputs, stores them
 * in SI, calls the property library and opens the results table it leaves on disk. OnCalculate is
 * the shared path; it runs the checks, stores, takes the lock on the tables' file and hands over
 * to the study's Run, which ends in Report and ShowResults. The binding of edit to variable lives
 * in m_bound and in the window, and the two are changed together. Texts that a change of series
 * takes out of view wait in m_kept, where they are still checked, stored and asked about on
 * closing.
 */
#include "fluids/property_study_logic.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "fluids/refrigerant_database.h"
#include "forms/edit_switch.h"
#include "framework/binary_results_reader.h"
#include "framework/calyx_exception.h"
#include "framework/comparison_predicates.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/results_set.h"
#include "framework/settings_files.h"
#include "framework/unit_systems.h"
#include "platform/c_numbers.h"
#include "platform/cp1252.h"
#include "platform/path_case.h"
#include "platform/user_file.h"
#include "platform/working_files_lock.h"

namespace fluids {
namespace {

// Messages by code of the two studies.
constexpr int kSaturationTooManySteps = 2000;
constexpr int kSaturationTemperatureOrder = 2001;
constexpr int kSaturationPressureOrder = 2002;
constexpr int kSaturationNotLoaded = 2003;
constexpr int kSuperheatTooManySteps = 3000;
constexpr int kSuperheatTemperatureOrder = 3001;
constexpr int kSuperheatNotLoaded = 3002;

// Counts steps, not table rows: 250 to 300 K by 1 K is 50 steps, passes, and gives 51 rows.
constexpr int kMaxSteps = 50;

// The key must name a limited real of the component. A real variable of another type ends in
// std::bad_cast, since the cast is to a reference.
framework::CLimitedRealVariable& Limited(framework::CComponent& c, const char* key) {
    return dynamic_cast<framework::CLimitedRealVariable&>(*c.FindRealVariable(key));
}

// Hard minimum, hard maximum, soft minimum, soft maximum, each through its
// setter, which refuses a bound that would break the order of the four.
void SetRange(framework::CLimitedRealVariable& v, double minimum, double maximum) {
    // Because a bound that breaks the order is refused, the result depends on the limits already
    // in force. Going from R14 to R113, whose range lies higher, leaves R14's lower limit
    // standing; the library then reports a temperature that is too low for the fluid.
    v.SetMinimum(minimum);
    v.SetMaximum(maximum);
    v.SetSoftMinimum(minimum);
    v.SetSoftMaximum(maximum);
}

// Keeps the database's order, which the saturation list shows as it is and the superheated list
// sorts afterwards.
std::vector<std::string> DatabaseNames(const CRefrigerantDatabase& database) {
    std::vector<std::string> names;
    for (const auto& refrigerant : database.GetRefrigerants())
        names.push_back(refrigerant->GetName());
    return names;
}

}  // namespace

// Database, window and tables are held by reference, so they must outlive the study.
PropertyStudyLogic::PropertyStudyLogic(const CRefrigerantDatabase& database, PropertyStudyWindow& window,
                                       PropertyTables& tables)
    : m_database(database), m_window(window), m_tables(tables) {}

PropertyStudyLogic::~PropertyStudyLogic() = default;

int PropertyStudyLogic::FindPrefix(const std::vector<std::string>& names, const std::string& value) {
    return framework::FindPrefixIgnoringCase(names, value);
}

// Typed text can be in two places: kept for a variable that no edit shows, or still in a bound
// edit. Either one is enough to ask, and without both the question is skipped by the short
// circuit.
bool PropertyStudyLogic::ConfirmClose(const std::string& title) const {
    const bool typed =
        !m_kept.Values().empty() || std::any_of(m_bound.begin(), m_bound.end(),
                                                [this](const auto& edit) { return HoldsTypedText(edit.first); });
    return !typed || framework::AskYesNoDefaultNoUtf8("Close " + title + " and lose the inputs typed in it?") ==
                         framework::kIdYes;
}

bool PropertyStudyLogic::OnCalculate() {
    // The order matters. CheckLimits refuses texts that are no number and steps of 0 before
    // Validate compares and divides. CheckKeptValues comes last because it may switch the series,
    // and Validate would then read other edits than the ones just checked.
    if (!CheckLimits() || !Validate() || !CheckKeptValues())
        return false;
    // Storing waits until every check has passed, so a refused input changes no variable. It comes
    // before the lock, so the inputs stay stored even when another copy is busy and nothing is
    // calculated.
    StoreInputs();
    StoreKeptValues();
    // "ResProps.bin" is shared by every copy of the program on this data
    // folder: it is ours from the library's call until it has been read.
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    platform::WorkingFilesLock lock(folder / platform::kPropertyTablesLock, false);
    if (lock.busy()) {
        framework::ShowWorkingFilesBusyMessage(folder.string());
        return false;
    }
    // Not busy and yet not held means that the lock could not be made at all, for example with a
    // folder at its name. That gets its own message, as waiting for another copy would not help.
    if (!lock.held()) {
        framework::ShowWorkingFilesLockMessage(lock, "nothing was calculated.");
        return false;
    }
    // m_lock points to a local object, so it has to be null again on each way out, an exception
    // from Run included. The guard is declared after the lock and therefore destroyed before it:
    // the pointer is cleared while the lock still exists.
    m_lock = &lock;
    const struct Forget {
        platform::WorkingFilesLock*& lock;
        ~Forget() { lock = nullptr; }
    } forget{m_lock};
    // Run also reads the table, through Report, so the lock covers the call and the reading alike.
    return Run();
}

bool PropertyStudyLogic::CheckLimits() {
    std::vector<int> bound;
    for (int id : CheckOrder())
        if (BoundVariable(id) != nullptr)
            bound.push_back(id);
    // The ids keep the order of CheckOrder, which decides whose box appears first; edits without a
    // variable were left out above.
    return m_window.CheckLimits(bound, false);
}

bool PropertyStudyLogic::CheckKeptValues() {
    // A copy: bringing a value into view takes it out of the store.
    const std::vector<forms::TypedValue> kept = m_kept.Values();
    // A refused value has to be visible for the box and the focus, so ShowKept brings it into an
    // edit and returns that edit's id, or 0 where it cannot.
    return m_window.CheckTypedValues(kept, false,
                                     [this](const forms::TypedValue& value) { return ShowKept(value); });
}

void PropertyStudyLogic::StoreKeptValues() { m_kept.StoreEach(); }

bool PropertyStudyLogic::ShowResults() {
    const std::filesystem::path folder = std::filesystem::current_path();
    try {
        // The set is filled before the window opens, so an exception from the reader leaves no
        // half-filled window behind.
        m_window.OpenResults([&folder](framework::CResultsSet& set) {
            set.ReadTemporaryFile((folder / kPropertyResultsFile).string());
        });
    } catch (const framework::CCalyxException& e) {
        // The reader's text, then the file as the reader found it (in any
        // letter case) and, when it could not be opened, the system's reason.
        const std::filesystem::path file =
            platform::resolvePathIgnoringCase(folder, kPropertyResultsFile).value_or(folder / kPropertyResultsFile);
        // The reader's message is in cp1252 while the box takes UTF-8, so it is converted before
        // the path is joined to it.
        std::string text = platform::cp1252ToUtf8(e.GetMessage()) + "\n" + file.string();
        // Compared in its unconverted form, as the constant is. The reader gives no cause for a
        // failed opening, so the file is tried once more just to learn the system's reason; an
        // empty reason adds nothing.
        if (e.GetMessage() == framework::kResultsFileOpenFailed) {
            const platform::UserFile unread = platform::readUserFile(file, platform::kLargestUserDataFile);
            if (!unread.reason.empty())
                text += ": " + unread.reason;
        }
        framework::ShowPlainMessageUtf8(text);
        return false;
    }
    return true;
}

framework::CLimitedRealVariable* PropertyStudyLogic::BoundVariable(int id) const {
    // A lookup with find adds no entry, so asking about an unbound id leaves m_bound, and with it
    // ConfirmClose, unaffected.
    const auto it = m_bound.find(id);
    return it != m_bound.end() ? it->second : nullptr;
}

void PropertyStudyLogic::Bind(int id, framework::CLimitedRealVariable* variable) {
    m_kept.Forget(id);
    // Both sides change together: m_bound decides where StoreEdit writes, the window what the edit
    // shows. With one of them left behind, a number would go into a variable that the engineer
    // does not see.
    m_bound[id] = variable;
    m_window.BindEdit(id, variable);
}

// Adapter that lets the forms' switch work on this study: questions are answered from m_bound and
// the window, and a rebinding goes to both. It lives for the length of one BindOption call.
class PropertyStudyLogic::SwitchedWindow final : public forms::SwitchedEdits {
public:
    explicit SwitchedWindow(PropertyStudyLogic& logic) : m_logic(logic) {}
    framework::CVariable* SwitchedVariable(int id) const override { return m_logic.BoundVariable(id); }
    forms::Binding SwitchedBinding(int) const override { return forms::Binding::Real; }
    std::string SwitchedText(int id) const override { return m_logic.m_window.EditText(id); }
    forms::ShownText SwitchedShown(int id) const override { return m_logic.m_window.Shown(id); }
    // The window's series show its limited reals only (BindOption).
    void SwitchBind(int id, framework::CVariable* variable, forms::Binding) override {
        // A variable of another type becomes null here. An edit bound to null is passed over by
        // CheckLimits, StoreEdit and HoldsTypedText.
        auto* limited = dynamic_cast<framework::CLimitedRealVariable*>(variable);
        m_logic.m_bound[id] = limited;
        m_logic.m_window.BindEdit(id, limited);
    }
    void SwitchTyped(int id, const forms::ShownText& shown, const std::string& text) override {
        m_logic.m_window.ShowTyped(id, shown, text);
    }

private:
    PropertyStudyLogic& m_logic;
};

void PropertyStudyLogic::BindOption(int id, framework::CLimitedRealVariable* variable) {
    SwitchedWindow edits(*this);
    // m_bound must still hold the variable being left at this point, since SwitchedVariable
    // answers from it; SwitchBind replaces it during the call.
    forms::SwitchEdit(edits, m_kept, id, variable);
}

bool PropertyStudyLogic::HoldsTypedText(int id) const {
    // Texts are compared, not numbers: typing the shown text again counts as no input, while 45
    // typed over 45.00 does.
    return BoundVariable(id) != nullptr && m_window.EditText(id) != m_window.Shown(id).text;
}

void PropertyStudyLogic::ShowUnit(int id, const framework::CLimitedRealVariable& variable) {
    m_window.SetStaticText(id, variable.GetUnitName(framework::CurrentUnitSystems()));
}

void PropertyStudyLogic::StoreEdit(int id) {
    framework::CLimitedRealVariable* variable = BoundVariable(id);
    if (variable == nullptr)
        return;
    // Si() gives the value in the variable's own unit; for an untouched edit that is the exact
    // value behind the rounded text. Without a number the variable keeps what it had.
    if (const std::optional<double> number = m_window.ReadNumber(id).Si())
        variable->SetValue(*number);
}

bool PropertyStudyLogic::TooManySteps(double initial, double final, double step) {
    // Needs a step above 0, which the step variables' exclusive minimum ensures in CheckLimits.
    // From -29.6 to -14.6 by 0.3 the quotient may land a hair above 50 and still passes; 50 K by
    // 0.99 K gives about 50.5 and does not.
    return (final - initial) / step > kMaxSteps + 1e-9;
}

// Goes from the earliest failure to the latest: no library, then an error of the library, whose
// text needs no file, then a lost lock, and last the reading of the table. When Run is called
// outside OnCalculate, m_lock is null and the lock is not looked at.
bool PropertyStudyLogic::Report(const std::optional<TableCallResult>& result, int notLoadedCode) {
    if (!result) {
        framework::ShowErrorMessage(notLoadedCode);
        return false;
    }
    if (result->code != 0) {
        framework::ShowPlainMessage(result->text);
        return false;
    }
    // The lock file removed or replaced meanwhile: another copy may have
    // written its own table over this one.
    if (m_lock != nullptr && !m_lock->stillHeld()) {
        framework::ShowWorkingFilesLockMessage(*m_lock, "the table was not read. Calculate again.");
        return false;
    }
    return ShowResults();
}

const CRefrigerant* PropertyStudyLogic::SelectedRefrigerant() const {
    const auto it = m_database.FindOrdered(m_window.RefrigerantText());
    // The refrigerant stays owned by the database; callers take null as a sign to leave the limits
    // alone.
    return it != m_database.GetRefrigerants().end() ? it->get() : nullptr;
}

// --- saturation ---

SaturationLogic::SaturationLogic(const CRefrigerantDatabase& database, PropertyStudyWindow& window,
                                 PropertyTables& tables)
    : PropertyStudyLogic(database, window, tables) {}

std::vector<std::string> SaturationLogic::RefrigerantNames() const { return DatabaseNames(m_database); }

void SaturationLogic::OnInitialUpdate() {
    const std::vector<std::string> names = RefrigerantNames();
    // The index from FindPrefix counts in this very list, so the list filled in must be the same
    // one, in the same order.
    m_window.FillRefrigerants(names, FindPrefix(names, m_data.FindStringVariable("Refrigerant")->value));
    // Set before BindSeries, which picks radios and variables from it.
    m_temperatureSeries = m_data.FindIntegerVariable("TempPres")->value == 0;
    BindSeries(false);
    ApplyRefrigerantLimits();
}

void SaturationLogic::OnSeriesClicked(int radio) {
    m_temperatureSeries = radio == kTemperatureRadio;
    BindSeries(true);
}

// There are just two series, so a value out of view can belong only to the other one. Switching
// takes it out of m_kept, hence the copy made in CheckKeptValues. The binding is then verified,
// and 0 tells that no edit shows the variable.
int SaturationLogic::ShowKept(const forms::TypedValue& value) {
    OnSeriesClicked(m_temperatureSeries ? kPressureRadio : kTemperatureRadio);
    return BoundVariable(value.edit) == value.variable ? value.edit : 0;
}

void SaturationLogic::BindSeries(bool option) {
    if (m_temperatureSeries)
        m_window.CheckRadios(kTemperatureRadio, kPressureRadio);
    else
        m_window.CheckRadios(kPressureRadio, kTemperatureRadio);
    // Order is initial, final, step, matching the three edits below.
    const char* keys[3] = {"InitTemp", "FinTemp", "StepTemp"};
    if (!m_temperatureSeries) {
        keys[0] = "InitPressure";
        keys[1] = "FinPressure";
        keys[2] = "StepPressure";
    }
    framework::CLimitedRealVariable& initial = Limited(m_data, keys[0]);
    framework::CLimitedRealVariable& final = Limited(m_data, keys[1]);
    framework::CLimitedRealVariable& step = Limited(m_data, keys[2]);
    const std::pair<int, framework::CLimitedRealVariable*> edits[] = {
        {kInitialEdit, &initial}, {kFinalEdit, &final}, {kStepEdit, &step}};
    for (const auto& [id, variable] : edits) {
        // A click on a radio must carry typed texts along, so it uses BindOption; the first
        // display has none and binds anew.
        if (option)
            BindOption(id, variable);
        else
            Bind(id, variable);
    }
    m_window.SetStaticText(kInitialLabel, initial.GetLabel());
    ShowUnit(kInitialUnit, initial);
    m_window.SetStaticText(kFinalLabel, final.GetLabel());
    ShowUnit(kFinalUnit, final);
    // The step's label is not written, since both step variables are labelled "Step Size". Its
    // unit does change, from K to kPa in the International System.
    ShowUnit(kStepUnit, step);
}

void SaturationLogic::ApplyRefrigerantLimits() {
    const CRefrigerant* refrigerant = SelectedRefrigerant();
    if (refrigerant == nullptr)
        return;
    const double minTemperature = refrigerant->GetReal("TempMinSaturacion");
    const double maxTemperature = refrigerant->GetReal("TempMaxSaturacion");
    const double minPressure = refrigerant->GetReal("PressureMin");
    const double maxPressure = refrigerant->GetReal("PressureMax");
    // Both series are limited at once, whichever is shown, so a click on a radio need not apply
    // limits again. The steps are left out and keep their own minimum of 0.
    for (const char* key : {"InitTemp", "FinTemp", "Temperatura"})
        SetRange(Limited(m_data, key), minTemperature, maxTemperature);
    for (const char* key : {"InitPressure", "FinPressure", "Pressure"})
        SetRange(Limited(m_data, key), minPressure, maxPressure);
}

bool SaturationLogic::Validate() {
    // The numbers the limits passed, as the engineer reads them.
    const std::optional<double> initial = m_window.ReadNumber(kInitialEdit).Display();
    const std::optional<double> final = m_window.ReadNumber(kFinalEdit).Display();
    const std::optional<double> step = m_window.ReadNumber(kStepEdit).Display();
    if (!initial || !final || !step)
        return false;
    // Equal ends are allowed and give a single point.
    if (*initial > *final) {
        if (m_temperatureSeries) {
            framework::ShowErrorMessage(kSaturationTemperatureOrder);
            m_window.FocusControl(kInitialEdit);
        } else {
            framework::ShowErrorMessage(kSaturationPressureOrder);
        }
        return false;
    }
    // Reached with initial not above final, so the quotient is not negative; a reversed range
    // would otherwise pass as few steps.
    if (TooManySteps(*initial, *final, *step)) {
        m_window.FocusControl(kStepEdit);
        framework::ShowErrorMessage(kSaturationTooManySteps);
        return false;
    }
    return true;
}

void SaturationLogic::StoreInputs() {
    // 0 stands for temperatures and 1 for pressures. OnInitialUpdate and Run read it back by the
    // same rule.
    m_data.FindIntegerVariable("TempPres")->SetValue(m_temperatureSeries ? 0 : 1);
    m_data.FindStringVariable("Refrigerant")->SetValue(m_window.RefrigerantText());
    for (int id : {kInitialEdit, kFinalEdit, kStepEdit})
        StoreEdit(id);
}

bool SaturationLogic::Run() {
    // The call is built from the stored SI values, not from the edits, so StoreInputs must have
    // run.
    const auto value = [this](const char* key) { return m_data.FindRealVariable(key)->value; };
    const std::string refrigerant = m_data.FindStringVariable("Refrigerant")->value;
    // The library counts the series from 1: a stored 0 becomes kind 1 with temperatures, anything
    // else kind 2 with pressures.
    const std::optional<TableCallResult> result =
        m_data.FindIntegerVariable("TempPres")->value == 0
            ? m_tables.Saturado(1, value("InitTemp"), value("FinTemp"), value("StepTemp"), refrigerant)
            : m_tables.Saturado(2, value("InitPressure"), value("FinPressure"), value("StepPressure"), refrigerant);
    return Report(result, kSaturationNotLoaded);
}

// --- superheated ---

SuperheatLogic::SuperheatLogic(const CRefrigerantDatabase& database, PropertyStudyWindow& window,
                               PropertyTables& tables)
    : PropertyStudyLogic(database, window, tables) {}

std::vector<std::string> SuperheatLogic::RefrigerantNames() const {
    std::vector<std::string> names = DatabaseNames(m_database);
    // Stable, so names that differ in letter case alone keep the database's order. With the test
    // database "b" moves from the last place to the first.
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return framework::CompareNoCase(a, b) < 0; });
    return names;
}

void SuperheatLogic::OnInitialUpdate() {
    const std::vector<std::string> names = RefrigerantNames();
    m_window.FillRefrigerants(names, FindPrefix(names, m_data.FindStringVariable("Refrigerant")->value));
    const std::pair<int, int> edits[] = {{kPressureEdit, kPressureUnit},
                                         {kInitialEdit, kInitialUnit},
                                         {kFinalEdit, kFinalUnit},
                                         {kStepEdit, kStepUnit}};
    // Runs parallel to the edits above: the i-th key belongs to the i-th edit and unit.
    const char* keys[] = {"Pressure", "InitTemp", "FinTemp", "StepTemp"};
    for (int i = 0; i < 4; ++i)
        Bind(edits[i].first, &Limited(m_data, keys[i]));
    for (int i = 0; i < 4; ++i)
        ShowUnit(edits[i].second, Limited(m_data, keys[i]));
    ApplyRefrigerantLimits();
}

void SuperheatLogic::ApplyRefrigerantLimits() {
    const CRefrigerant* refrigerant = SelectedRefrigerant();
    if (refrigerant == nullptr)
        return;
    // Temperatures get an upper limit on the final one alone. Validate then holds the initial one
    // below it, and a temperature too low for the fluid is left for the library to report.
    framework::CLimitedRealVariable& final = Limited(m_data, "FinTemp");
    final.SetMaximum(refrigerant->GetReal("TempSobreCalentado"));
    final.SetSoftMaximum(refrigerant->GetReal("TempSobreCalentado"));
    SetRange(Limited(m_data, "Pressure"), refrigerant->GetReal("PressureMin"), refrigerant->GetReal("PressureMax"));
}

bool SuperheatLogic::Validate() {
    // The numbers the limits passed, as the engineer reads them.
    const std::optional<double> initial = m_window.ReadNumber(kInitialEdit).Display();
    const std::optional<double> final = m_window.ReadNumber(kFinalEdit).Display();
    const std::optional<double> step = m_window.ReadNumber(kStepEdit).Display();
    if (!initial || !final || !step)
        return false;
    if (*initial > *final) {
        framework::ShowErrorMessage(kSuperheatTemperatureOrder);
        m_window.FocusControl(kInitialEdit);
        return false;
    }
    // Safe from a negative quotient for the same reason as in the saturation study: the order was
    // checked just before.
    if (TooManySteps(*initial, *final, *step)) {
        framework::ShowErrorMessage(kSuperheatTooManySteps);
        m_window.FocusControl(kStepEdit);
        return false;
    }
    return true;
}

void SuperheatLogic::StoreInputs() {
    m_data.FindStringVariable("Refrigerant")->SetValue(m_window.RefrigerantText());
    // The order of storing has no effect here; CheckOrder simply lists the four edits.
    for (int id : CheckOrder())
        StoreEdit(id);
}

bool SuperheatLogic::Run() {
    const auto value = [this](const char* key) { return m_data.FindRealVariable(key)->value; };
    return Report(m_tables.Monofasicopt(value("Pressure"), value("InitTemp"), value("FinTemp"), value("StepTemp"),
                                        m_data.FindStringVariable("Refrigerant")->value),
                  kSuperheatNotLoaded);
}

}  // namespace fluids
