#pragma once

// The forms of the two detailed-efficiency pages ("Detailed Efficiencies",
// dialogs 154 and 155): the same controls with the same ids, in tab order.
// The templates give their controls no ids of their own; these are ours,
// each control the child "c<id>" of its dialog:
//   c1541 correlation option    c1542/c1543 correlation: caption, list
//   c1544 "Define correlation by points"
//   c1545/c1546/c1547 number of points: caption, edit, arrows   c1548 points grid
//   c1549 "Define correlation by polynomial coefficients"   c1550 "f(x)=..."
//   c1551/c1552/c1553 degree: caption, edit, arrows           c1554 polynomial grid
//   c1555 map option   c1556-c1559 the map's formula and legend
//   c1560/c1561 "(<temperature unit>)" beside the Ts and Td lines
//   c1562/c1563 refrigerant: caption, list   c1564 map grid
//   c1565 "Copy"   c1566 "Plot"   c1567 "Paste"
//   isentropic page: c1569 "->>" (Enter), c2 "Cancel"
//   volumetric page: c1568 "Save Compressor", c1 "&Ok", c2 "Cancel"

#include "forms/dialog_results.h"
#include "forms/form.h"

namespace compressor::detailed_efficiency_form {

inline constexpr int kDetCorrelationOption = 1541;
inline constexpr int kDetCorrelationCaption = 1542;
inline constexpr int kDetCorrelationList = 1543;
inline constexpr int kDetPointsOption = 1544;
inline constexpr int kDetPointsCaption = 1545;
inline constexpr int kDetPointsEdit = 1546;
inline constexpr int kDetPointsArrows = 1547;
inline constexpr int kDetPointsGrid = 1548;
inline constexpr int kDetPolynomialOption = 1549;
inline constexpr int kDetDegreeCaption = 1551;
inline constexpr int kDetDegreeEdit = 1552;
inline constexpr int kDetDegreeArrows = 1553;
inline constexpr int kDetPolynomialGrid = 1554;
inline constexpr int kDetMapOption = 1555;
inline constexpr int kDetSuctionUnit = 1560;
inline constexpr int kDetDischargeUnit = 1561;
inline constexpr int kDetRefrigerantCaption = 1562;
inline constexpr int kDetRefrigerantList = 1563;
inline constexpr int kDetMapGrid = 1564;
inline constexpr int kDetCopyButton = 1565;
inline constexpr int kDetPlotButton = 1566;
inline constexpr int kDetPasteButton = 1567;
inline constexpr int kDetSaveButton = 1568;
inline constexpr int kDetNextButton = 1569;

inline constexpr const char* kDetailedEfficienciesCaption = "Detailed Efficiencies";
inline constexpr const char* kDetailedEfficienciesHelpTopic = "::/5.3.4.htm";

// The first option's text, and the map option's text of the isentropic
// page (the volumetric page builds its own with the flow unit).
inline constexpr const char* kIsentropicCorrelationText = "Define correlation for Compressor Efficiency";
inline constexpr const char* kVolumetricCorrelationText = "Define correlation for Volumetric Efficiency";
inline constexpr const char* kPowerMapText =
    "Coefficients for EN12900 (ARI 540-99) representation of Compressor Power Input (W)";

// A page's variables of the compressor: the representation and the kind of
// correlation (the radios' groups), the count of points, the degree, the
// correlation's and the map's refrigerant texts, and the lists its grids
// show.
struct PageKeys {
    const char* representation;
    const char* pointsOrPolynomial;
    const char* points;
    const char* degree;
    const char* correlation;
    const char* refrigerant;
    const char* ratios;
    const char* efficiencies;
    const char* polynomial;
    const char* map;
};

inline constexpr PageKeys kIsentropicKeys = {
    "DECoeff1",           "DEPointsCorr1",      "DENumbPoint1",   "DEPolyDegree1", "DECorrelation1",
    "DERefrigerant1",     "CompPressureRatio1", "CompPressureRatio2", "CompressorPoly", "CompressorARI"};
inline constexpr PageKeys kVolumetricKeys = {
    "DECoeff2",          "DEPointsCorr2",     "DENumbPoint2",   "DEPolyDegree2", "DECorrelation2",
    "DERefrigerant2",    "VolPressureRatio1", "VolPressureRatio2", "VolumetricPoly", "VolumetricARI"};

// The isentropic page's form ("->>" and "Cancel") and the volumetric
// page's ("Save Compressor", "&Ok" and "Cancel").
extern const forms::Form kIsentropicPageForm;
extern const forms::Form kVolumetricPageForm;

}  // namespace compressor::detailed_efficiency_form
