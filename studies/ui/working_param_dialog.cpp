/*
 * Runs the parametric study over one working cycle: opening builds a study record from the given
 * components and cycle, and the base dialog works on that record.
 */
#include "studies/ui/working_param_dialog.h"

namespace studies {

CWorkingParamDlg::CWorkingParamDlg(const fluids::CRefrigerantDatabase& database, const framework::CUnitSystems& units,
                                   QWidget* parent)
    : CGenericParametricsDlg(database, units, parent, kWorkingParametricsIds) {
    setObjectName(QStringLiteral("CWorkingParamDlg"));
}

void CWorkingParamDlg::Open(framework::CComponent* compressor, framework::CComponent* condenser,
                            framework::CComponent* evaporator, cycle::CRealCycle& cycle) {
    // Starting from an empty record keeps the variables of an earlier opening out; it must be
    // filled before the base class opens on it.
    m_record = CParametricStudy();
    m_record.SetWorkingCycle(compressor, condenser, evaporator, cycle);
    CGenericParametricsDlg::Open(m_record);
}

int CWorkingParamDlg::EditStudy(framework::CComponent* compressor, framework::CComponent* condenser,
                                framework::CComponent* evaporator, cycle::CRealCycle& cycle) {
    Open(compressor, condenser, evaporator, cycle);
    return runModal();
}

}  // namespace studies
