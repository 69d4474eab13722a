#include "studies/ui/stand_alone_corvex_fv.h"

#include "desktop/shell/doc_template.h"
#include "desktop/ui/typed_field.h"
#include "forms/form.h"
#include "studies/stand_alone_corvex_form.h"

namespace studies {
using namespace studies::stand_alone_corvex_form;

CStandAloneCorvexFV::CStandAloneCorvexFV(shell::CDocument& document, const fluids::CRefrigerantDatabase& database,
                                         CorvexExchangerDefine defineExchanger, QWidget* parent)
    : CStudyWindowFor(document, database, kStandAloneCorvexForm, "CStandAloneCorvexFV", parent),
      m_defineExchanger(std::move(defineExchanger)) {
    m_logic = std::make_unique<CStandAloneCorvexFVLogic>(Form(), *this, Files(), database);
    controls::QtFormWindow& form = Controls();

    const auto changed = [this] {
        SetModified(true);
        RefreshCommands();
    };
    // The radios and the subcooling box choose through the form's option
    // rows; a choice is a change, the option already checked none.
    for (int option : forms::ControlsOf(kStandAloneCorvexForm, forms::Kind::Option))
        form.OnUserChangedValue(option, changed);
    form.OnUserChangedValue(kSolveSubcoolingBox, changed);
    form.OnClicked(kStandardDensityBox, changed);
    form.OnClicked(kStandAloneParametricBox, [this] {
        m_logic->OnEnableParametrics();
        RefreshCommands();
    });
    form.OnClicked(kDefineExchangerButton, [this] { m_logic->OnDefineExchanger(); });
    // Loading replaces what the window shows: a text that is no number in the
    // focused field stops it, as it stops the other commands.
    form.OnClicked(kLoadExchangerButton, [this] {
        if (ui::CommitFocusedField(*this))
            m_logic->OnLoadExchanger();
    });
    form.OnSelectionChanged(kStandAloneRefrigerantList, changed);
    for (int id : forms::ControlsOf(kStandAloneCorvexForm, forms::Kind::Value))
        form.OnUserChange(id, [this] { SetModified(true); });

    Route(
        *m_logic, [this] { return m_logic->Save(); },
        [this](const std::string& path) { return m_logic->OpenFile(path); });
    m_logic->OnInitialUpdate();
}

CStandAloneCorvexFV::~CStandAloneCorvexFV() = default;

int CStandAloneCorvexFV::DefineExchanger(components::CHeatExchanger& exchanger, int hint, bool parametric) {
    return m_defineExchanger(exchanger, hint, parametric);
}

void RegisterStandAloneCorvexView(shell::TemplateRegistry& registry, const fluids::CRefrigerantDatabase& database,
                                  CorvexExchangerDefine defineExchanger) {
    registry.Get("MX\xB2 Component").SetViewFactory([&database, defineExchanger](shell::CDocument& document) {
        return new CStandAloneCorvexFV(document, database, defineExchanger);
    });
}

}  // namespace studies
