#pragma once

// What the theoretical-cycle window does, without its widgets: it shows the
// study in the form's edits, lists and option buttons, applies the option
// rules and the parametric locks, checks and stores the form, and carries out
// the window's commands (Calculate, Last Results, Parametric Studies, Info,
// the document commands and Close). The controls are reached by id through
// TheoreticalCycleWindow; every message goes through the presenter of
// framework/messages.h.

#include <memory>
#include <string>
#include <vector>

#include "app/shell/command_target.h"
#include "framework/component.h"
#include "studies/theoretical_cycle_checks.h"
#include "studies/ui/theoretical_calculation.h"
#include "studies/ui/theoretical_cycle_documents.h"

class QWidget;

namespace fluids {
class CRefrigerantDatabase;
}

namespace studies {

class CParametricStudy;
class CTheoreticalCycle;

// Commands of the window besides those of the documents and the calculation.
inline constexpr int kCmdParametricStudies = 32772;
inline constexpr int kCmdParametricStudiesToolbar = 32790;
inline constexpr int kCmdClose = 32789;

// Controls with a handler of their own.
inline constexpr int kParametricBox = 1212;
inline constexpr int kRefrigerantList = 1165;
inline constexpr int kInfoButton = 1264;
inline constexpr int kCatalogueRefrigerantList = 1023;
inline constexpr int kConditionsList = 1316;
inline constexpr const char* kUserDefinedCondition = "User Defined";

// A value edit of the form: its id, its unit label and its variable.
struct TheoreticalCycleEdit {
    int id;
    int unitLabel;
    const char* key;
};
// Every value edit, in the order their values are stored.
const std::vector<TheoreticalCycleEdit>& TheoreticalCycleEdits();

// The controls the logic reads and writes, by id.
class TheoreticalCycleWindow {
public:
    virtual ~TheoreticalCycleWindow() = default;
    // Binds the value edit to the variable (shown in the current units).
    virtual void BindEdit(int id, framework::CRealVariable* variable) = 0;
    // The edit's text into its variable: display units to SI, no check.
    virtual void StoreEdit(int id) = 0;
    // The text of an edit, or of a list's selection (empty without one).
    virtual std::string Text(int id) const = 0;
    // The text of an edit or a label.
    virtual void SetText(int id, const std::string& text) = 0;
    // Replaces the entries of a list and selects `selected` (-1: none);
    // no selection-change handler runs.
    virtual void FillList(int id, const std::vector<std::string>& entries, int selected) = 0;
    virtual int ListIndex(int id) const = 0;
    virtual bool IsChecked(int id) const = 0;
    virtual void SetChecked(int id, bool checked) = 0;
    virtual bool IsEnabled(int id) const = 0;
    virtual void SetEnabled(int id, bool enabled) = 0;
    // Gives the edit the focus with its whole text selected.
    virtual void FocusAndSelect(int id) = 0;
    virtual std::string DocumentTitle() const = 0;
    virtual void SetDocumentTitle(const std::string& title) = 0;
    // Runs the parametric-studies dialog on the record.
    virtual void EditParametricStudy(CParametricStudy& record) = 0;
    // Runs the refrigerant information dialog for the name.
    virtual void ShowRefrigerantInfo(const std::string& name) = 0;
    // Closes the window without a question.
    virtual void CloseWindow() = 0;
    // The parent of the execution dialog (may be null).
    virtual QWidget* DialogParent() = 0;
};

class TheoreticalCycleView : public shell::CommandTarget {
public:
    TheoreticalCycleView(TheoreticalCycleWindow& window, const fluids::CRefrigerantDatabase& database);
    ~TheoreticalCycleView() override;
    TheoreticalCycleView(const TheoreticalCycleView&) = delete;
    TheoreticalCycleView& operator=(const TheoreticalCycleView&) = delete;

    CTheoreticalCycle& Study() { return m_documents.study(); }
    CTheoreticalCycleDocuments& Documents() { return m_documents; }

    // A new study on the form, box 1212 unchecked.
    void OnInitialUpdate();
    void BindValueEdits();
    void ShowUnitLabels();
    void ShowOptions();
    void FillLists();
    void StoreOptionsInCycle();
    void StoreControlsInCycle();
    // The rule of an option button (it checks itself).
    void OnOption(int button);
    // List 1316: "User Defined" lets the four rating edits be typed; another
    // condition shows its values in them.
    void OnSelChangeConditions();
    void LockVariedInputs();
    void ReleaseInputs();
    // Box 1212 was clicked.
    void OnEnableParametrics();
    // Asks whether the varied variables may stop being varied; true when
    // there are none or the answer is Yes, which clears them.
    bool ConfirmDroppedParameters(const std::vector<framework::VariableEntry>& dropped);
    void OnParametricStudies();
    void OnRefrigerantInfo();
    // The checks of the form; a failure is shown and its edit focused, then
    // the soft-limit warnings are asked one by one. True when it may run.
    bool Validate();
    // The form as the checks read it.
    TheoreticalCycleForm ReadForm() const;
    // Puts the whole study on the form again (after Open and Default Values).
    void ShowCycle();

    bool handles(int id) const override;
    bool isEnabled(int id) const override;
    void execute(int id) override;

private:
    // Selects in the list the first entry that begins with the text, case
    // ignored; none when no entry does.
    void SelectPrefix(int list, const std::vector<std::string>& entries, const std::string& text);
    void StoreListText(int list, const char* key);

    TheoreticalCycleWindow& m_window;
    const fluids::CRefrigerantDatabase& m_database;
    CTheoreticalCycleDocuments m_documents;
};

}  // namespace studies
