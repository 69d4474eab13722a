#pragma once

// One compressor of a working cycle: displacement, nominal speed, oil and
// heat-loss data, a scale factor, and one definition of its two efficiencies
// (the compressor, isentropic, efficiency and the volumetric efficiency),
// chosen among four modes by CETipoCompresor. All values are SI.
//
// The efficiency definitions are stored and written into the engine's input
// text; the compressor evaluates none of them.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "framework/comparison_predicates.h"
#include "framework/component.h"
#include "framework/list_variable.h"

namespace components {

class CRatingConditionsList;
struct OldCompressorRecord;

// Values of CETipoCompresor.
inline constexpr int kNoEfficiencyMode = -1;
inline constexpr int kConstantEfficiencies = 0;
inline constexpr int kSinglePointAdjustment = 1;
inline constexpr int kDefaultEfficiencies = 2;
inline constexpr int kDetailedEfficiencies = 3;

class CCompressor : public framework::CComponent {
public:
    // Every member exists from here on until destruction.
    explicit CCompressor(const std::string& name);
    ~CCompressor() override;

    // The component's copy (name, version, the three variable sets) stays
    // reachable; it leaves the list variables alone.
    using CComponent::CopyFrom;
    // The full copy: the component's copy, then the eight list variables with
    // their limits. Rating conditions and option lists are never copied:
    // every compressor builds the same ones.
    void CopyFrom(const CCompressor& other);

    // CompDataDisp, CompDataNomSp, CompDataHeatLos and CompScaleFactor, and
    // with given constant efficiencies CECompEff and CEVolumetEff; by label.
    void GetActiveVariables(std::vector<framework::VariableEntry>& out) const override;
    // The component record, then the eight list records (none when the
    // version is exactly "2.15"), each carrying its list's own key (otherwise
    // the record is refused as CComponent::RefuseRecord says). Everything is
    // read before anything changes: a damaged record
    // (platform::ArchiveError) or a refused old record (CCalyxException)
    // leaves the compressor as it was. From a file, the checks of
    // CComponent::LoadFromFileBytes apply.
    void LoadFromArchive(platform::ArchiveReader& ar) override;
    // The record of the older format that follows "Version 2.15": read whole
    // (from a file, it must end the file), checked and converted; the name is
    // the file name of the archive's path without its extension (an archive
    // without a path keeps the name).
    // Any failure throws CCalyxException "The old versions of Compressors
    // files cannot be loaded." with code 1 and changes nothing.
    void LoadLegacyArchive(platform::ArchiveReader& ar) override;
    // The component record (version "3.03"), then the eight list records in
    // the order of the member list below.
    void SaveToArchive(platform::ArchiveWriter& ar) const override;
    // The compressor's section of the engine's input text (LF line ends).
    void WriteModelInput(std::FILE* out, bool withCases) const override;

    void DefineRealVariables() override;
    void DefineIntegerVariables() override;
    void DefineStringVariables() override;
    // Rating conditions, list variables and option lists, each rebuilt from
    // scratch. A conditions list that cannot be built fully does not stop
    // the rest: no member is ever absent.
    void DefineTables() override;

    // Sets the variables and lists that a record of the older format
    // describes (values SI, no range checks); the others keep their values.
    // A record that cannot be converted (an array shorter than its mode
    // reads, a point count outside 0..10, a condition code outside 0..6 in a
    // mode that names the condition) throws the CCalyxException of
    // LoadLegacyArchive before anything changes.
    void ConvertOldRecord(const OldCompressorRecord& record);

    std::unique_ptr<CRatingConditionsList> ratingConditions;
    // (key, label) pairs, sorted by label without regard to case.
    std::vector<framework::KeyLabelPair> compressorTypes;
    std::vector<framework::KeyLabelPair> compEfficiencyCorrelations;
    std::vector<framework::KeyLabelPair> volEfficiencyCorrelations;

    // Point tables: pressure ratios and the efficiency at each.
    std::unique_ptr<framework::CLimitedRealArrayVariable> CompPressureRatio1;
    std::unique_ptr<framework::CLimitedRealArrayVariable> CompPressureRatio2;
    std::unique_ptr<framework::CLimitedRealArrayVariable> VolPressureRatio1;
    std::unique_ptr<framework::CLimitedRealArrayVariable> VolPressureRatio2;
    // Coefficients of the efficiencies as polynomials in the pressure ratio.
    std::unique_ptr<framework::CRealArrayVariable> CompressorPoly;
    std::unique_ptr<framework::CRealArrayVariable> VolumetricPoly;
    // EN 12900 maps for temperatures in K: power input in W, mass flow rate
    // in kg/s.
    std::unique_ptr<framework::CLimitedRealArrayVariable> CompressorARI;
    std::unique_ptr<framework::CLimitedRealArrayVariable> VolumetricARI;

private:
    // The eight list variables in archive order.
    std::vector<framework::CRealArrayVariable*> listsInArchiveOrder() const;

    int integer(const char* key) const;
    const std::string& text(const char* key) const;
    void writeRecord(std::FILE* out, const char* key, bool withCases) const;
    void writeEfficiencyBlock(std::FILE* out, bool withCases) const;
};

}  // namespace components
