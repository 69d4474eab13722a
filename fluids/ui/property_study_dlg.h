#pragma once

// What the saturation and superheated windows share: the refrigerant list
// with its Info button, the unit-aware edits and static texts by control id,
// the window side of the study logic, and the view's commands (Calculate from
// the menu, F10 or the toolbar; the toolbar's Close).

#include <QWidget>
#include <map>
#include <memory>

#include "appcore/command_target.h"
#include "fluids/property_study_logic.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace controls {
class CVariableEdit;
class FormList;
}  // namespace controls

namespace shell {
class CDocument;
class TemplateRegistry;
}  // namespace shell

namespace fluids {

class CRefrigerantDatabase;

class CPropertyStudyDlg : public QWidget, public appcore::CommandTarget, public PropertyStudyWindow {
public:
    // The library calls go to `tables` when given (not owned), otherwise to
    // the library of the current folder.
    CPropertyStudyDlg(shell::CDocument& document, const CRefrigerantDatabase& database,
                      PropertyTables* tables = nullptr, QWidget* parent = nullptr);
    // The edits forget their variables before the study that owns them
    // goes, so that an edit leaving the focus while the window is being
    // destroyed reads nothing freed.
    ~CPropertyStudyDlg() override;

    PropertyStudyLogic& Logic() { return *m_logic; }

    bool handles(int id) const override;
    bool isEnabled(int id) const override;
    void execute(int id) override;

    void FillRefrigerants(const std::vector<std::string>& names, int selected) override;
    std::string RefrigerantText() const override;
    void CheckRadios(int checked, int unchecked) override;
    void BindEdit(int id, framework::CLimitedRealVariable* variable) override;
    forms::FieldNumber ReadNumber(int id) const override;
    std::string EditText(int id) const override;
    forms::ShownText Shown(int id) const override;
    void ShowTyped(int id, const forms::ShownText& shown, const std::string& text) override;
    int TestLimits(int id, bool parametric, std::string& message) const override;
    void FocusAndSelect(int id) override;
    void SetStaticText(int id, const std::string& text) override;
    void FocusControl(int id) override;
    void OpenResults(const std::function<void(framework::CResultsSet&)>& fill) override;

protected:
    // Controls named "c<id>"; the view keeps them by id.
    QComboBox* MakeRefrigerantList(int id);
    QPushButton* MakeInfoButton(int id);
    controls::CVariableEdit* MakeEdit(int id);
    QLabel* MakeStatic(int id, const QString& text = {});
    QRadioButton* MakeRadio(int id, const QString& text);
    // Connects the list's selection to the study; after the initial update.
    void ConnectRefrigerantList();
    // The study of the window, which the window owns from then on.
    void AdoptStudy(std::unique_ptr<PropertyStudyLogic> study) { m_logic = std::move(study); }

    PropertyTables& Tables() { return *m_tables; }

private:
    void ShowInfo();

    shell::CDocument& m_document;
    const CRefrigerantDatabase& m_database;
    std::unique_ptr<PropertyTables> m_ownTables;
    PropertyTables* m_tables;
    controls::FormList* m_refrigerants = nullptr;
    std::map<int, controls::CVariableEdit*> m_edits;
    std::map<int, QLabel*> m_statics;
    std::map<int, QRadioButton*> m_radios;
    std::unique_ptr<PropertyStudyLogic> m_logic;
};

// "Saturation" (form 1912): a temperature or pressure series of saturation
// properties; the refrigerants in the database's order.
class CSaturationFV : public CPropertyStudyDlg {
public:
    CSaturationFV(shell::CDocument& document, const CRefrigerantDatabase& database,
                  PropertyTables* tables = nullptr, QWidget* parent = nullptr);
    ~CSaturationFV() override;

    SaturationLogic& Saturation() { return *m_study; }

private:
    SaturationLogic* m_study = nullptr;  // owned by the base
};

// "Superheated" (form 1913): single-phase properties at one pressure over a
// temperature series; the refrigerants in alphabetical order, case ignored.
class CSuperheatFV : public CPropertyStudyDlg {
public:
    CSuperheatFV(shell::CDocument& document, const CRefrigerantDatabase& database, PropertyTables* tables = nullptr,
                 QWidget* parent = nullptr);
    ~CSuperheatFV() override;

    SuperheatLogic& Superheat() { return *m_study; }

private:
    SuperheatLogic* m_study = nullptr;  // owned by the base
};

// Gives the templates "Saturation" and "Superheated" these views over the
// database (which must outlive the templates). A missing template throws
// shell::TemplateNotFound.
void RegisterPropertyViews(shell::TemplateRegistry& registry, const CRefrigerantDatabase& database);

}  // namespace fluids
