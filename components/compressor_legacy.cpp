// Compressors of the older file format: conversion of the fixed record into
// the variables and lists of CCompressor.

#include <array>
#include <string>
#include <vector>

#include "components/compressor.h"
#include "components/old_compressor_record.h"
#include "framework/calyx_exception.h"
#include "framework/component_name.h"
#include "framework/refrigerant_names.h"
#include "platform/archive.h"

namespace components {
namespace {

constexpr double kCelsiusToKelvin = 273.15;

// Names of the rating conditions by conditionCode.
constexpr std::array<const char*, OldCompressorRecord::kConditionCount> kConditionNames = {
    "User Defined", "ARI HT", "ARI MT", "ARI LT", "ASERCOM HT", "ASERCOM MT", "ASERCOM LT"};

bool namesCondition(std::int32_t code) {
    return code >= 0 && code < static_cast<std::int32_t>(kConditionNames.size());
}

// The key of compressorTypes for a type label of the older format; empty for
// an unknown label.
std::string typeKey(const std::string& label) {
    if (label == "Scroll-Hermetic")
        return "ScrollHerm";
    if (label == "Reciprocating-Semihermetic")
        return "RecipSemiHerm";
    if (label == "Reciprocating-Hermetic")
        return "RecipHerm";
    if (label == "Screw")
        return "Screw";
    if (label == "Rotary")
        return "Rotary";
    return "";
}

// The same EN 12900 map for temperatures in K: the old one takes °C, so
// S = S' + a and D = D' + a with a = -273.15, expanded in powers of S' and D'.
std::vector<double> mapForKelvin(const std::vector<double>& c) {
    const double a = -kCelsiusToKelvin;
    const double a2 = a * a;
    const double a3 = a2 * a;
    std::vector<double> k(OldCompressorRecord::kMapCoefficientCount);
    k[0] = c[0] + a * (c[1] + c[2]) + a2 * (c[3] + c[4] + c[5]) + a3 * (c[6] + c[7] + c[8] + c[9]);
    k[1] = c[1] + 2 * a * c[3] + a * c[4] + 3 * a2 * c[6] + 2 * a2 * c[7] + a2 * c[8];
    k[2] = c[2] + a * c[4] + 2 * a * c[5] + a2 * c[7] + 2 * a2 * c[8] + 3 * a2 * c[9];
    k[3] = c[3] + 3 * a * c[6] + a * c[7];
    k[4] = c[4] + 2 * a * c[7] + 2 * a * c[8];
    k[5] = c[5] + a * c[8] + 3 * a * c[9];
    for (std::size_t i = 6; i < k.size(); ++i)
        k[i] = c[i];
    return k;
}

std::vector<double> scaled(const double* first, std::size_t count, double factor) {
    std::vector<double> out(first, first + count);
    for (double& v : out)
        v *= factor;
    return out;
}

}  // namespace

void CCompressor::ConvertOldRecord(const OldCompressorRecord& r) {
    CheckOldCompressorRecord(r);
    const std::string refrigerant = framework::ConvertOldRefrigerantName(r.refrigerantName);
    const std::string condition = namesCondition(r.conditionCode) ? kConditionNames[r.conditionCode] : "";
    const std::string type = typeKey(r.compressorType);

    auto setReal = [this](const char* key, double v) { FindRealVariable(key)->SetValue(v); };
    auto setInteger = [this](const char* key, int v) { FindIntegerVariable(key)->SetValue(v); };
    auto setText = [this](const char* key, const std::string& v) { FindStringVariable(key)->SetValue(v); };

    setReal("CompDataDisp", r.displacement * 1e-6);
    setReal("CompDataNomSp", r.nominalSpeed * 0.016666666666666666);
    setReal("CompDataOilVol", r.oilVolume * 0.001);
    setReal("CompDataHeatLos", r.heatLosses * 0.01);
    setReal("CompDataOilCirc", r.oilCirculation * 0.01);

    switch (r.efficiencyMode) {
        case OldCompressorRecord::kDefaultMode:
            setInteger("CETipoCompresor", kDefaultEfficiencies);
            setText("DEType", type);
            break;
        case OldCompressorRecord::kSinglePointMode:
            setInteger("CETipoCompresor", kSinglePointAdjustment);
            setText("SPType", type);
            setInteger("SPEffComp", r.singlePointKind == 1 ? 0 : 1);
            setReal("SPPresCompEff", r.compressorEfficiencies[0] * 0.01);
            setReal("SPPresVolEff", r.volumetricEfficiencies[0] * 0.01);
            setReal("SPPresPressRat", r.compressorRatios[0]);
            setText("SPRefrigerant", refrigerant);
            setText("SPCondition", condition);
            setReal("SPCatEvapTemp", r.catalogueEvapTemp + kCelsiusToKelvin);
            setReal("SPCatCondTemp", r.catalogueCondTemp + kCelsiusToKelvin);
            setReal("SPCatSubCooling", r.catalogueSubcooling);
            setReal("SPCatDataSuperHeat", r.catalogueSuperheat);
            setReal("SPCatRefCapacity", r.compressorMap[0] * 1000);
            setReal("SPCatPowerInput", r.volumetricMap[0] * 1000);
            break;
        case OldCompressorRecord::kDetailedMode: {
            setInteger("CETipoCompresor", kDetailedEfficiencies);
            switch (r.compressorCorrelation) {
                case OldCompressorRecord::kPointTable:
                    setInteger("DECoeff1", 0);
                    setInteger("DEPointsCorr1", 0);
                    setInteger("DENumbPoint1", r.compressorPointCount);
                    CompPressureRatio1->SetValues(scaled(r.compressorRatios, r.compressorPointCount, 1.0));
                    CompPressureRatio2->SetValues(scaled(r.compressorEfficiencies, r.compressorPointCount, 0.01));
                    break;
                case OldCompressorRecord::kPolynomial:
                    setInteger("DECoeff1", 0);
                    setInteger("DEPointsCorr1", 1);
                    setInteger("DEPolyDegree1", static_cast<int>(r.compressorPoly.size()) - 1);
                    CompressorPoly->SetValues(scaled(r.compressorPoly.data(), r.compressorPoly.size(), 0.01));
                    break;
                case OldCompressorRecord::kMap:
                    setInteger("DECoeff1", 1);
                    CompressorARI->SetValues(mapForKelvin(r.compressorMap));
                    break;
                default:
                    break;
            }
            setText("DERefrigerant1", refrigerant);
            switch (r.volumetricCorrelation) {
                case OldCompressorRecord::kPointTable:
                    setInteger("DECoeff2", 0);
                    setInteger("DEPointsCorr2", 0);
                    setInteger("DENumbPoint2", r.volumetricPointCount);
                    VolPressureRatio1->SetValues(scaled(r.volumetricRatios, r.volumetricPointCount, 1.0));
                    VolPressureRatio2->SetValues(scaled(r.volumetricEfficiencies, r.volumetricPointCount, 0.01));
                    break;
                case OldCompressorRecord::kPolynomial:
                    setInteger("DECoeff2", 0);
                    setInteger("DEPointsCorr2", 1);
                    setInteger("DEPolyDegree2", static_cast<int>(r.volumetricPoly.size()) - 1);
                    VolumetricPoly->SetValues(scaled(r.volumetricPoly.data(), r.volumetricPoly.size(), 0.01));
                    break;
                case OldCompressorRecord::kMap: {
                    // From a mass flow per hour to one per second.
                    std::vector<double> map = mapForKelvin(r.volumetricMap);
                    VolumetricARI->SetValues(scaled(map.data(), map.size(), 0.0002777777777777778));
                    setInteger("DECoeff2", 1);
                    break;
                }
                default:
                    break;
            }
            setText("DERefrigerant2", refrigerant);
            break;
        }
        default:
            setInteger("CETipoCompresor", kConstantEfficiencies);
            setInteger("CEConstantCompressor", r.compressorCorrelation == OldCompressorRecord::kPolynomial ? 0 : 1);
            setReal("CECompEff", r.compressorPoly[0] * 0.01);
            setReal("CEVolumetEff", r.volumetricPoly[0] * 0.01);
            setText("CERefrigerant", refrigerant);
            setText("CECondition", condition);
            setReal("CECatEvapTemp", r.catalogueEvapTemp + kCelsiusToKelvin);
            setReal("CECatCondenTemp", r.catalogueCondTemp + kCelsiusToKelvin);
            setReal("CECatSubcooling", r.catalogueSubcooling);
            setReal("CECatCompSuperheat", r.catalogueSuperheat);
            setReal("CECatCompRefCapacity", r.catalogueCapacity * 1000);
            setReal("CECatPowerInput", r.cataloguePower * 1000);
            break;
    }
}

void CCompressor::LoadLegacyArchive(platform::ArchiveReader& ar) {
    OldCompressorRecord record = ReadOldCompressorRecord(ar);
    // Nothing follows an old compressor's record in its file.
    if (LoadingFile() && !ar.atEnd())
        throw framework::CCalyxException(kOldCompressorRefused, framework::kCodeLoadFailed);
    ConvertOldRecord(record);
    if (!ar.sourcePath().empty())
        SetName(framework::ComponentNameFromPath(ar.sourcePath()));
    FreeOldCompressorRecord(record);
}

}  // namespace components
