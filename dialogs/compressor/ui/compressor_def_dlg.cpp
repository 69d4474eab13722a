/*
 * Runs the compressor definition dialog and the four model dialogs that it can open. A model
 * button goes to the logic, which calls back through ProgramCompressorModelDialogs to run the
 * matching dialog on the same compressor; if the logic reports success, the outer dialog ends as
 * well. Define loads everything through Open before the modal run.
 */
#include "dialogs/compressor/ui/compressor_def_dlg.h"

#include "dialogs/compressor/compressor_def_form.h"
#include "dialogs/compressor/ui/comp_def_cons_eff_dlg.h"
#include "dialogs/compressor/ui/comp_def_def_effic_dlg.h"
#include "dialogs/compressor/ui/comp_def_sing_point_dlg.h"
#include "dialogs/compressor/ui/det_comp_eff_def_dlg.h"

namespace compressor {
using namespace compressor::compressor_def_form;

ProgramCompressorModelDialogs::ProgramCompressorModelDialogs(const fluids::CRefrigerantDatabase& refrigerants)
    : m_refrigerants(refrigerants) {}

int ProgramCompressorModelDialogs::ConstantEfficiencies(components::CCompressor& compressor, bool parametric) {
    // Each model dialog is built without a parent for a single run and destroyed on return, so no
    // state carries over from one opening to the next except through the compressor.
    CCompDefConsEffDlg dialog(nullptr, m_refrigerants);
    return dialog.Define(&compressor, parametric);
}

int ProgramCompressorModelDialogs::SinglePoint(components::CCompressor& compressor, bool parametric) {
    CCompDefSingPointDlg dialog(nullptr, m_refrigerants);
    return dialog.Define(&compressor, parametric);
}

int ProgramCompressorModelDialogs::DefaultEfficiencies(components::CCompressor& compressor) {
    CCompDefDefEffic dialog;
    return dialog.Define(&compressor);
}

int ProgramCompressorModelDialogs::DetailedEfficiencies(components::CCompressor& compressor, double displacement,
                                                        double nominalSpeed, const std::string& refrigerantName,
                                                        int modify) {
    CDetCompEffDefDlg1 dialog(nullptr, m_refrigerants);
    return dialog.Define(&compressor, displacement, nominalSpeed, refrigerantName, modify);
}

// The logic is given m_models and m_files here, so both must stay declared before m_logic in the
// class: members are built in declaration order, whatever the order of this list.
CCompressorDefDlg::CCompressorDefDlg(QWidget* parent, const fluids::CRefrigerantDatabase& refrigerants)
    : controls::FormDialog(kCompressorDefForm, QString::fromLatin1(kCompressorDefCaption), parent),
      m_models(refrigerants),
      m_logic(Form(), m_models, m_files) {
    setObjectName(QStringLiteral("CCompressorDefDlg"));
    for (int model = 0; model < static_cast<int>(kModelButtons.size()); ++model) {
        // model is captured by value because the handler runs long after the loop variable is
        // gone. An accepted model dialog ends this one with Ok directly, without passing through
        // OnOk; a cancelled one leaves it open.
        Form().OnClicked(kModelButtons[std::size_t(model)], [this, model] {
            if (m_logic.OnModel(model))
                done(forms::kIdOk);
        });
        const int box = kModelBoxes[std::size_t(model)];
        Form().OnClicked(box, [this, box] { m_logic.OnModelBox(box); });
    }
    Form().OnClicked(kLoadCompressorButton, [this] { m_logic.OnLoadCompressor(); });
    // A delete that goes through ends with the Cancel code, so callers cannot tell it from a plain
    // Cancel by the result alone.
    Form().OnClicked(kDeleteButton, [this] {
        if (m_logic.OnDelete())
            done(forms::kIdCancel);
    });
    Form().OnStep(kScaleFactorArrows, [this](int delta) { m_logic.OnScaleFactorStep(delta); });
}

CCompressorDefDlg::~CCompressorDefDlg() = default;

int CCompressorDefDlg::Define(components::CCompressor* compressor, cycle::CCompressorList* list, bool parametric,
                              const std::string& refrigerantName, int modify) {
    Open(compressor, list, parametric, refrigerantName, modify);
    return runModal();
}

void CCompressorDefDlg::Open(components::CCompressor* compressor, cycle::CCompressorList* list, bool parametric,
                             const std::string& refrigerantName, int modify) {
    m_logic.OnInitDialog(*compressor, *list, parametric, refrigerantName, modify);
}

std::string CCompressorDefDlg::helpTopic() const { return kCompressorDefHelpTopic; }

bool CCompressorDefDlg::OnOk() { return m_logic.OnOk(); }

}  // namespace compressor
