#pragma once

// The window of a stand-alone micro-channel exchanger study ("MX²
// Component", form 229): the controls of its form table over
// CStandAloneCorvexFVLogic, which owns the study. It forwards the controls'
// signals and the commands to the logic and carries out what the logic asks
// of the program (the parametric and exchanger dialogs, the results window,
// the window's title, changes and closing).

#include <QWidget>
#include <memory>

#include "app/controls/qt_form_window.h"
#include "appcore/command_target.h"
#include "studies/stand_alone_corvex_logic.h"
#include "app/ui/chooser_document_files.h"

namespace shell {
class CDocument;
class TemplateRegistry;
}  // namespace shell

namespace studies {

class CStandAloneCorvexFV : public QWidget, public shell::CommandTarget, public StandAloneCorvexHost {
    Q_OBJECT
public:
    // The database must outlive the window; defineExchanger runs the
    // micro-channel exchanger dialog.
    CStandAloneCorvexFV(shell::CDocument& document, const fluids::CRefrigerantDatabase& database,
                        CorvexExchangerDefine defineExchanger, QWidget* parent = nullptr);
    ~CStandAloneCorvexFV() override;

    CStandAloneCorvexFVLogic& Logic() { return *m_logic; }
    CStandAloneCorvex& Study() { return m_logic->Study(); }
    ui::FormWindow& Form() { return m_form; }
    bool IsModified() const;

    QSize sizeHint() const override;

    // The command route's, not QWidget::isEnabled().
    bool handles(int id) const override { return m_logic->handles(id); }
    bool isEnabled(int id) const override { return m_logic->isEnabled(id); }
    void execute(int id) override;

    std::string DocumentTitle() const override;
    void SetDocumentTitle(const std::string& title) override;
    void SetModified(bool modified) override;
    void EditParametricStudy(CParametricStudy& record) override;
    int DefineExchanger(components::CHeatExchanger& exchanger, int hint, bool parametric) override;
    int OpenDocumentCount() const override;
    void OpenResults(const framework::CResultsSet& results, const std::string& title) override;
    void CloseWindow() override;

private:
    void RefreshCommands();

    shell::CDocument& m_document;
    const fluids::CRefrigerantDatabase& m_database;
    CorvexExchangerDefine m_defineExchanger;
    controls::QtFormWindow m_form;
    ChooserDocumentFiles m_files;
    std::unique_ptr<CStandAloneCorvexFVLogic> m_logic;
};

// Gives the template "MX² Component" this window over the database and the
// micro-channel exchanger dialog's Define (the database must outlive the
// template).
void RegisterStandAloneCorvexView(shell::TemplateRegistry& registry, const fluids::CRefrigerantDatabase& database,
                                  CorvexExchangerDefine defineExchanger);

}  // namespace studies
