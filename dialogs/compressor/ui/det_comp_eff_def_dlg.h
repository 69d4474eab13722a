#pragma once

// The two pages of the detailed-efficiency definition ("Detailed
// Efficiencies", dialogs 154 and 155) over their logic
// (det_comp_eff_def_logic.h). The isentropic page (CDetCompEffDefDlg1) is
// what the compressor definition dialog opens: "->>" (also Enter) runs the
// volumetric page (CDetCompEffDefDlg2), whose "&Ok" ends both with 1.
// Cancel, Escape and the close box end a page with 2, the compressor as the
// page found it; a page whose Plot cannot load the spline library ends with
// 0, likewise. Plots go to the chart dialog.

#include <string>

#include "desktop/controls/form_dialog.h"
#include "desktop/ui/chooser_document_files.h"
#include "dialogs/compressor/det_comp_eff_def_logic.h"
#include "fluids/refrigerant_database.h"

namespace compressor {

// The charts of both pages and the isentropic page's run of the volumetric
// one, on the desktop.
class DetailedEfficiencyChartHost : public DetailedEfficiencyHost {
public:
    explicit DetailedEfficiencyChartHost(const fluids::CRefrigerantDatabase& refrigerants)
        : m_refrigerants(refrigerants) {}
    void PrepareChart(const charts::GraphPlot& texts) override;
    void ShowChart(const charts::GraphPlot& plot) override;
    int RunVolumetricPage(components::CCompressor& compressor, double displacement, double nominalSpeed,
                          const std::string& refrigerant) override;

private:
    const fluids::CRefrigerantDatabase& m_refrigerants;
};

class CDetCompEffDefDlg1 : public controls::FormDialog {
    Q_OBJECT
public:
    explicit CDetCompEffDefDlg1(QWidget* parent = nullptr,
                                const fluids::CRefrigerantDatabase& refrigerants = fluids::theRefrigerantDatabase);
    ~CDetCompEffDefDlg1() override;

    // Keeps the arguments and a copy of the compressor (not owned), opens
    // the page and runs it modally through the dialog runner. Returns 1, 2
    // or 0.
    virtual int Define(components::CCompressor* compressor, double displacement, double nominalSpeed,
                       const std::string& refrigerantName, int modify);
    // Define without the modal run (the gallery).
    void Open(components::CCompressor* compressor, double displacement, double nominalSpeed,
              const std::string& refrigerantName, int modify);

    std::string helpTopic() const override;

private:
    DetailedEfficiencyChartHost m_host;
    DetCompEffDefLogic1 m_logic;
};

class CDetCompEffDefDlg2 : public controls::FormDialog {
    Q_OBJECT
public:
    explicit CDetCompEffDefDlg2(QWidget* parent = nullptr,
                                const fluids::CRefrigerantDatabase& refrigerants = fluids::theRefrigerantDatabase);
    ~CDetCompEffDefDlg2() override;

    // Keeps the compressor (not owned) and the refrigerant to show, opens
    // the page and runs it modally through the dialog runner (displacement
    // and nominal speed are not used here). Returns 1, 2 or 0.
    virtual int Define(components::CCompressor* compressor, double displacement, double nominalSpeed,
                       const std::string& refrigerantName);
    // Define without the modal run (the gallery).
    void Open(components::CCompressor* compressor, const std::string& refrigerantName);

    std::string helpTopic() const override;

protected:
    bool OnOk() override;

private:
    DetailedEfficiencyChartHost m_host;
    DetCompEffDefLogic2 m_logic;
    ui::ChooserDocumentFiles m_files;
};

}  // namespace compressor
