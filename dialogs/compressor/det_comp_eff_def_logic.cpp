/*
 * Runs the two detailed-efficiency pages, leaving the grids and inputs to a DetailedEfficiencyPage
 * and deciding here in which order to check, write and end. OnInitDialog comes first, as it hands
 * over the compressor that the other handlers work on. The isentropic page then writes its inputs
 * and runs the volumetric page through the host, whose result decides whether both end.
 */
#include "dialogs/compressor/det_comp_eff_def_logic.h"

#include "components/compressor.h"
#include "dialogs/compressor/detailed_efficiency_form.h"
#include "dialogs/compressor/save_compressor.h"
#include "forms/form_window.h"

namespace compressor {
using namespace compressor::detailed_efficiency_form;

DetCompEffDefLogic1::DetCompEffDefLogic1(forms::FormWindow& form, const fluids::CRefrigerantDatabase& refrigerants,
                                         DetailedEfficiencyHost& host)
    : m_form(form), m_host(host), m_page(form, DetailedPage::isentropic, refrigerants, host) {}

DetCompEffDefLogic1::~DetCompEffDefLogic1() = default;

void DetCompEffDefLogic1::OnInitDialog(components::CCompressor& compressor, double displacement,
                                       double nominalSpeed, const std::string& refrigerantName, int modify) {
    m_displacement = displacement;
    m_nominalSpeed = nominalSpeed;
    m_refrigerantName = refrigerantName;
    m_modify = modify;
    m_form.KeepForCancel(compressor);
    m_page.Open(compressor, compressor.FindStringVariable("DERefrigerant1")->value);
}

bool DetCompEffDefLogic1::OnNext() {
    // The second check runs only if the first passes, and a refusal by either leaves before
    // anything is written.
    if (!m_page.CheckInputs(m_modify == 1) || !m_page.JudgeOutOfView())
        return false;
    components::CCompressor& compressor = m_page.Compressor();
    // The volumetric page shows this choice as fixed: 0 is the correlation, 1 the map. It is set
    // before the refrigerant is tested, so it stays changed when that test returns false.
    compressor.FindIntegerVariable("DECoeff2")->SetValue(m_page.CorrelationChosen() ? 0 : 1);
    if (m_form.ListIndex(kDetRefrigerantList) < 0)
        return false;
    m_page.StoreInputs();
    // Passes on the refrigerant now selected in the list. If the volumetric page is cancelled this
    // returns false, and the inputs stored above stay until this page's own Cancel.
    return m_host.RunVolumetricPage(compressor, m_displacement, m_nominalSpeed, m_form.Text(kDetRefrigerantList)) ==
           forms::kIdOk;
}

bool DetCompEffDefLogic1::OnPlot() {
    if (m_page.OnPlot())
        return true;
    m_form.Cancel();
    return false;
}

DetCompEffDefLogic2::DetCompEffDefLogic2(forms::FormWindow& form, const fluids::CRefrigerantDatabase& refrigerants,
                                         DetailedEfficiencyHost& host)
    : m_form(form), m_page(form, DetailedPage::volumetric, refrigerants, host) {}

void DetCompEffDefLogic2::OnInitDialog(components::CCompressor& compressor, const std::string& refrigerantName) {
    m_form.KeepForCancel(compressor);
    m_page.Open(compressor, refrigerantName);
}

bool DetCompEffDefLogic2::OnOk() {
    if (!m_page.CheckInputs(false) || !m_page.JudgeOutOfView())
        return false;
    m_page.StoreInputs();
    return true;
}

void DetCompEffDefLogic2::OnSave(appcore::DocumentFiles& files) {
    // OnOk goes along as a callback, so inputs it refuses end the save before a file is asked for.
    SaveCompressor(m_page.Compressor(), [this] { return OnOk(); }, files);
}

bool DetCompEffDefLogic2::OnPlot() {
    if (m_page.OnPlot())
        return true;
    m_form.Cancel();
    return false;
}

}  // namespace compressor
