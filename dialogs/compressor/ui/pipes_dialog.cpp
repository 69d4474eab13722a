/*
 * Connects the controls of the three pipe lines to m_logic, which does the checking and storing.
 * The constructor hooks up the handlers once, Open fills the controls and ties each diameter field
 * to its pipe's variable, and Define adds the modal run. When the logic needs another dialog it
 * calls back through the privately inherited PipesDialogs, answered by Fittings, Materials and
 * Insulations.
 */
#include "dialogs/compressor/ui/pipes_dialog.h"

#include "components/pipe.h"
#include "dialogs/common/diameter_filter.h"
#include "dialogs/common/ui/catalogue_dlg.h"
#include "dialogs/compressor/pipes_form.h"
#include "dialogs/compressor/ui/pipe_fittings_dialog.h"

namespace compressor {
using namespace compressor::pipes_form;

CPipesDlg::CPipesDlg(QWidget* parent)
    : controls::FormDialog(kPipesForm, QString::fromLatin1(kPipesCaption), parent), m_logic(Form(), *this) {
    setObjectName(QStringLiteral("CPipesDlg"));
    for (int line = 0; line < kPipeLines; ++line) {
        // The line number is captured by value because the handler runs long after the loop has
        // ended.
        Form().OnClicked(PipeControl(line, kFittingsRow), [this, line] { m_logic.OnFittings(line); });
        // The insulation and heat-transfer mode lists choose through the
        // form's option rows.
        const int diameter = PipeControl(line, kDiameterRow);
        Form().OnSelectionChanged(diameter, [this, line] { m_logic.ShowStandardThickness(line); });
        // The filter edits text and caret together, so a dropped letter leaves the caret where it
        // was.
        Form().FilterTyping(diameter, [](std::string& text, int& caret) {
            const dialogs::FilteredText filtered = dialogs::FilterDiameterText(text, caret);
            text = filtered.text;
            caret = filtered.caret;
        });
        Form().OnFocusLost(diameter, [this, line] { m_logic.NormaliseDiameterText(line); });
        // Both factors share StepFactor; the arrows' control id tells it which line and which
        // factor to step.
        for (const PipeRow arrows : {kFrictionArrows, kHeatFactorArrows})
            Form().OnStep(PipeControl(line, arrows),
                          [this, id = PipeControl(line, arrows)](int delta) { m_logic.StepFactor(id, delta); });
    }
    for (const int button :
         {kAddMaterialButton, kModifyMaterialButton, kAddInsulationButton, kModifyInsulationButton})
        Form().OnClicked(button, [this, button] { m_logic.OnCatalogue(button); });
}

CPipesDlg::~CPipesDlg() = default;

int CPipesDlg::Define(components::CPipe* suction, components::CPipe* discharge, components::CPipe* liquid,
                      bool parametric, const std::vector<framework::DiameterEntry>* sizes) {
    Open(suction, discharge, liquid, parametric, sizes);
    return runModal();
}

void CPipesDlg::Open(components::CPipe* suction, components::CPipe* discharge, components::CPipe* liquid,
                     bool parametric, const std::vector<framework::DiameterEntry>* sizes) {
    // All four pointers are dereferenced here, so none may be null.
    m_logic.OnInitDialog(*suction, *discharge, *liquid, parametric, *sizes);
    // A diameter field refuses what its variable refuses when it is left.
    const components::CPipe* const pipes[kPipeLines] = {suction, discharge, liquid};
    // The array index doubles as the line number, so the order suction, discharge, liquid must
    // match the numbering PipeControl uses.
    for (int line = 0; line < kPipeLines; ++line)
        Form().JudgeNumberFieldAs(PipeControl(line, kDiameterRow), pipes[line]->FindRealVariable("ExtDiameter"));
}

std::string CPipesDlg::helpTopic() const { return kPipesHelpTopic; }

bool CPipesDlg::OnOk() { return m_logic.OnOk(); }

void CPipesDlg::OnCancel() { m_logic.OnCancel(); }

// Works directly on the caller's pipe, so accepted fittings are in it before this dialog's own Ok.
int CPipesDlg::Fittings(components::CPipe& pipe) {
    CAccesoriesPDDlg dialog;
    return dialog.Define(&pipe);
}

int CPipesDlg::Materials(int mode, const std::vector<std::string>& namesInUse) {
    dialogs::CMaterialDlg dialog;
    return dialog.Define(mode, {}, &namesInUse);
}

int CPipesDlg::Insulations(int mode, const std::vector<std::string>& namesInUse) {
    dialogs::CInsulationDlg dialog;
    return dialog.Define(mode, &namesInUse);
}

}  // namespace compressor
