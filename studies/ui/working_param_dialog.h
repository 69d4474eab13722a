#pragma once

// "Parametric Studies" of the working cycle (form 1424): the parametric
// dialog of the other studies over the variables of the cycle's current
// condenser, evaporator and compressor, its pipes and the cycle itself
// (CParametricStudy::SetWorkingCycle), with the form's own ids and help
// topic.

#include "studies/parametric_study.h"
#include "studies/ui/generic_parametrics_dialog.h"

namespace cycle {
class CRealCycle;
}  // namespace cycle

namespace studies {

inline constexpr ParametricsDialogIds kWorkingParametricsIds = {
    .list = 1859,
    .radios = {1931, 1817, 1932, 1460, 1963, 1461, 1964},
    .ok = 1176,
    .cancel = 1173,
    .helpTopic = "::/5.1.htm"};

class CWorkingParamDlg : public CGenericParametricsDlg {
public:
    CWorkingParamDlg(const fluids::CRefrigerantDatabase& database, const framework::CUnitSystems& units,
                     QWidget* parent = nullptr);

    // Opens the dialog on the components (null ones give no variables) and
    // runs it modally; only OK writes into their variables.
    int EditStudy(framework::CComponent* compressor, framework::CComponent* condenser,
                  framework::CComponent* evaporator, cycle::CRealCycle& cycle);
    // The dialog's start, without running it.
    void Open(framework::CComponent* compressor, framework::CComponent* condenser,
              framework::CComponent* evaporator, cycle::CRealCycle& cycle);

private:
    CParametricStudy m_record;
};

}  // namespace studies
