#pragma once

// The window of a theoretical-cycle study ("Theoretical", form 119): the
// form's controls placed as on the form and named "c<id>", over the logic of
// TheoreticalCycleView, which owns the study.

#include <QWidget>
#include <map>

#include "app/shell/command_target.h"
#include "studies/ui/theoretical_cycle_view.h"

class QAbstractButton;
class QComboBox;
class QLabel;

namespace controls {
class CVariableEdit;
}

namespace shell {
class CDocument;
class TemplateRegistry;
}  // namespace shell

namespace studies {

class CTheoreticalCycleDlg : public QWidget, public shell::CommandTarget, public TheoreticalCycleWindow {
    Q_OBJECT
public:
    CTheoreticalCycleDlg(shell::CDocument& document, const fluids::CRefrigerantDatabase& database,
                         QWidget* parent = nullptr);
    ~CTheoreticalCycleDlg() override;

    TheoreticalCycleView& View() { return *m_view; }
    CTheoreticalCycle& Study() { return m_view->Study(); }

    QSize sizeHint() const override;

    bool handles(int id) const override { return m_view->handles(id); }
    bool isEnabled(int id) const override { return m_view->isEnabled(id); }
    void execute(int id) override;

    void BindEdit(int id, framework::CRealVariable* variable) override;
    void StoreEdit(int id) override;
    std::string Text(int id) const override;
    void SetText(int id, const std::string& text) override;
    void FillList(int id, const std::vector<std::string>& entries, int selected) override;
    int ListIndex(int id) const override;
    bool IsChecked(int id) const override;
    void SetChecked(int id, bool checked) override;
    bool IsEnabled(int id) const override;
    void SetEnabled(int id, bool enabled) override;
    void FocusAndSelect(int id) override;
    std::string DocumentTitle() const override;
    void SetDocumentTitle(const std::string& title) override;
    void EditParametricStudy(CParametricStudy& record) override;
    void ShowRefrigerantInfo(const std::string& name) override;
    void CloseWindow() override;
    QWidget* DialogParent() override { return this; }

private:
    void BuildForm();
    QWidget* Control(int id) const;
    // The main frame's commands follow a change of the window's state.
    void RefreshCommands();

    shell::CDocument& m_document;
    const fluids::CRefrigerantDatabase& m_database;
    std::map<int, controls::CVariableEdit*> m_edits;
    std::map<int, QLabel*> m_labels;
    std::map<int, QComboBox*> m_lists;
    std::map<int, QAbstractButton*> m_buttons;
    std::unique_ptr<TheoreticalCycleView> m_view;
};

// Gives the template "Theoretical" this window over the program's
// refrigerant database.
void RegisterTheoreticalCycleView(shell::TemplateRegistry& registry);

}  // namespace studies
