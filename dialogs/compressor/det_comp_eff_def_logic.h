#pragma once

// The two detailed-efficiency pages without their widgets. The isentropic
// page (CDetCompEffDefDlg1) keeps the compressor for Cancel from its
// opening (forms::FormWindow::KeepForCancel): Cancel, and a page that ends
// because the spline library cannot be loaded, put it back; its "->>"
// checks (asking before an existing compressor changes its representation),
// writes the page and runs the volumetric page, whose Ok ends both. The
// volumetric page (CDetCompEffDefDlg2) keeps the compressor as it found it
// likewise: its Cancel undoes what it wrote ("Save Compressor"), not what
// the isentropic page wrote before it. Neither page writes before its "->>"
// or Ok, which judge and write what was typed under an option no longer
// chosen too.

#include <string>

#include "dialogs/compressor/detailed_efficiency_page.h"

namespace appcore {
class DocumentFiles;
}

namespace compressor {

class DetCompEffDefLogic1 {
public:
    // The form, the refrigerants and the host must outlive the logic.
    DetCompEffDefLogic1(forms::FormWindow& form, const fluids::CRefrigerantDatabase& refrigerants,
                        DetailedEfficiencyHost& host);
    ~DetCompEffDefLogic1();

    // Keeps the arguments, keeps the compressor (which must outlive the
    // logic) for Cancel, then opens the page with `DERefrigerant1`.
    void OnInitDialog(components::CCompressor& compressor, double displacement, double nominalSpeed,
                      const std::string& refrigerantName, int modify);
    // "->>": the checks (questions only when modifying); `DECoeff2` from
    // this page's representation; without a refrigerant chosen nothing
    // more; else the page written and the volumetric page run. True when
    // that page ended with Ok (the page ends with Ok).
    bool OnNext();
    // Plot; false when the spline library could not be loaded: the
    // compressor has been put back as the page found it and the page ends
    // with 0.
    bool OnPlot();

    DetailedEfficiencyPage& Page() { return m_page; }

private:
    forms::FormWindow& m_form;
    DetailedEfficiencyHost& m_host;
    DetailedEfficiencyPage m_page;
    double m_displacement = 0.0;
    double m_nominalSpeed = 0.0;
    std::string m_refrigerantName;
    int m_modify = 0;
};

class DetCompEffDefLogic2 {
public:
    DetCompEffDefLogic2(forms::FormWindow& form, const fluids::CRefrigerantDatabase& refrigerants,
                        DetailedEfficiencyHost& host);

    // Keeps the compressor (which must outlive the logic) for Cancel and
    // opens the page on it, showing `refrigerantName`.
    void OnInitDialog(components::CCompressor& compressor, const std::string& refrigerantName);
    // The checks, then the page written (true: the page ends with Ok).
    bool OnOk();
    // "Save Compressor": Ok's checks and writing, then the file.
    void OnSave(appcore::DocumentFiles& files);
    // Plot; false when the spline library could not be loaded: the
    // compressor has been put back as the page found it and the page ends
    // with 0.
    bool OnPlot();

    DetailedEfficiencyPage& Page() { return m_page; }

private:
    forms::FormWindow& m_form;
    DetailedEfficiencyPage m_page;
};

}  // namespace compressor
