#pragma once

// One heat exchanger of a cycle: a condenser or an evaporator of any of the
// six exchanger types, which one the text variable ExchangerType says. All
// types share the one set of 91 real, 54 integer and 13 text variables; the
// type decides which of them apply. Values are SI.
//
// Besides its variables the exchanger owns the lists its dialogs offer (types,
// flow inputs, U options, integer-coded choices), the catalogues of secondary
// fluids and coil patterns, the micro-channel inlet connections and the seven
// lists of reals of the total-area exchanger. The lists and catalogues are the
// same for every exchanger of a run (built from the configuration at
// construction) and are never stored or copied; the seven lists of reals hold
// user data and are.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "components/labelled_value.h"
#include "framework/comparison_predicates.h"
#include "framework/component.h"
#include "framework/list_variable.h"

namespace components {

class CSecondaryFluid;
class CCoilPattern;
struct COldExchangerRecord;

// Exchanger type keys, the values of ExchangerType (compared exactly).
inline constexpr const char* kConstTemp = "ConstTemp";
inline constexpr const char* kTotArea = "TotArea";
inline constexpr const char* kCorvex = "Corvex";
inline constexpr const char* kCoil = "Coil";
inline constexpr const char* kCoilDrv = "CoilDrv";
inline constexpr const char* kPlates = "Plates";

// Part codes of the micro-channel tubes, by core and tube port design.
inline constexpr const char* kTubePartCore22Triangular = "MC2201";
inline constexpr const char* kTubePartCore22Other = "MC2202";
inline constexpr const char* kTubePartCore30 = "MC3001";

// A micro-channel inlet connection size: the key CorvexInletConnDiamID holds,
// the label shown, and its diameter (m) in a variable of its own.
struct InletConnection {
    std::string key;
    std::string label;
    std::unique_ptr<framework::CRealVariable> diameter;
};

class CHeatExchanger : public framework::CComponent {
public:
    // The version written is "3.03"; records from "3.02" on carry the seven
    // lists of reals after the component record.
    static constexpr const char* kFirstVersionWithLists = "3.02";

    // A new exchanger of type ConstTemp with every default.
    explicit CHeatExchanger(const std::string& name);
    ~CHeatExchanger() override;

    // The base copy (the three variable sets only) stays reachable.
    using framework::CComponent::CopyFrom;
    // The full copy: the three variable sets, then the seven lists of reals,
    // the limits of the four point lists included. The option lists and
    // catalogues are not copied: every exchanger builds the same ones.
    void CopyFrom(const CHeatExchanger& other);

    // The component record, then the seven lists of reals in their archive
    // order (see ListsInArchiveOrder).
    void SaveToArchive(platform::ArchiveWriter& ar) const override;
    // Reads the component record and, when its version text compares (byte
    // by byte) at or above "3.02", the seven list records, matched by
    // position; each must carry its list's own key (otherwise the record is
    // refused as CComponent::RefuseRecord says). Everything is read before
    // anything changes: a failure (platform::ArchiveError) leaves the
    // exchanger as it was. A record of the old format goes to
    // LoadLegacyArchive with the version "2.15". From a file, the checks of
    // CComponent::LoadFromFileBytes apply.
    void LoadFromArchive(platform::ArchiveReader& ar) override;

    void DefineRealVariables() override;
    void DefineIntegerVariables() override;
    void DefineStringVariables() override;
    void DefineTables() override;

    // The fin types of the coil pattern named by the first character of the
    // text (without regard to case) replace out; index is that pattern's
    // position. A text that names no pattern, the empty text included, gives
    // the first pattern and index 0.
    void ListPatternFinTypes(const std::string& pattern, std::vector<framework::KeyLabelPair>& out,
                             int& index) const;

    // A record of version 2.15 (after its marker): read whole, converted on a
    // copy and taken over only on success, named after the file the archive
    // came from; from a file, the record must end it. Every failure is
    // CCalyxException "The old versions of Heat Exchangers files cannot be
    // loaded." (code 1) and leaves the exchanger as it was.
    void LoadLegacyArchive(platform::ArchiveReader& ar) override;
    // The variables of an old record (for old exchanger and cycle files); a
    // point count above 20 or a degree above 19 where the U curve uses it
    // throws std::out_of_range. Correlations are checked against
    // theCorrelationsDatabase when it exists.
    void ConvertOldRecord(const COldExchangerRecord& record);
    // The secondary-fluid variables only old cycle files carry.
    void ConvertOldSecondaryFluid(const COldExchangerRecord& record);

    // The seven lists of reals in the order they are stored.
    std::vector<framework::CRealArrayVariable*> ListsInArchiveOrder() const;

    // The variables that apply to the present type and options, sorted by
    // label byte by byte. Keys and text values compare exactly; a condition
    // on 0 or 1 is met by exactly that value. Its one side effect: for a
    // ConstTemp exchanger CTTemperature is relabelled for the working mode
    // ("Condensation Temperature (Buble)" when Type is 0, else "Evaporation
    // Temperature (Dew)"), and the label stays for its range messages and its
    // engine record.
    void GetActiveVariables(std::vector<framework::VariableEntry>& out) const override;

    // Switches to the exchanger type of this kind in ExchangerTypeTable()
    // (exchanger_types.h: 1 Coil, 2 TotArea, 3 Corvex, 4 Plates, 5 CoilDrv,
    // 6 ConstTemp; any other kind changes nothing) and resets that type's
    // variables to their defaults, deriving the dependent geometry again. The generic coil sets the defaults of HTCSecLiquid and
    // HTCSecVapor to 70 W/(m² K), the plate exchanger to 7000; the new
    // defaults stay. The round-tube plate-fin coil takes its spacings, tube
    // and fin surface from pattern "A"; a wall or fin surface the pattern
    // lacks leaves that variable at its default.
    void ChangeExchangerType(int kind);

    // --- Geometry of the round-tube plate-fin coil and the micro-channel
    // exchanger; stateless, the callers store the results.

    // Returns (rows × tubesPerRow) / circuits and stores the remainder (the
    // inactive tubes) in *remainder; both are 0 when there are no circuits.
    static int ComputeTubesPerCircuit(int* remainder, int rows, int circuits, int tubesPerRow);
    // coreHeight = tubesPerRow × vertSpacing, coreDepth = rows × horizSpacing (m).
    static void ComputeCoilCoreSize(double* coreHeight, double* coreDepth, int tubesPerRow, int rows,
                                    double vertSpacing, double horizSpacing);
    // The fixed dimensions (m) of the micro-channel core. choice is a flag,
    // 1 for the "22 mm" core and any other value for the "30 mm" core, while
    // *coreDepthSelection receives the stored 0-based code (0 "22 mm",
    // 1 "30 mm").
    static void GetCorvexCoreDimensions(int choice, double* coreDepthValue, int* coreDepthSelection,
                                        double* headerOD, double* headerID, double* tubeMajor, double* finDepth);
    // coreLength = finnedLength + 2 × headerOD + 6 mm (m).
    static void ComputeCorvexCoreLength(double finnedLength, double headerOD, double* coreLength);
    // coreWidth = ((n − 1) × 10 + 18.5) mm in m, n the number of tubes.
    static void ComputeCorvexCoreWidth(int tubeCount, double* coreWidth);
    // The tube's part code. choice is a flag (1 "22 mm" core) and design too
    // (1 "Triangular" ports), unlike the 0-based codes CorvexCoreDepth and
    // CorvexTubePortDesign store; the "30 mm" core has one tube whatever the
    // design.
    static void GetCorvexTubePart(int choice, int design, std::string* part);

    // --- Lookups in the coil-pattern catalogue (ordered by name, so
    // positions are stable). Names compare without regard to case; a text
    // that names no pattern selects position 0, pattern "A".

    // The spacing variables (m) of the pattern named by the whole text.
    void GetPatternSpacings(const std::string& pattern, const framework::CRealVariable*& vertSpacing,
                            const framework::CRealVariable*& horizSpacing) const;
    // *index = the position of the pattern named by the first character of
    // the text, so a pattern's description finds its pattern.
    void FindPatternIndex(const std::string& text, int* index) const;
    // As FindPatternIndex, then *out = that pattern's tube walls in order.
    void ListPatternTubeWalls(const std::string& text, std::vector<framework::ThicknessEntry>* out,
                              int* index) const;

    // --- Engine input text. Every writer takes the open stream and the case
    // flag, writes LF-ended lines in Windows-1252 and leaves write errors to
    // the caller, who owns the stream. Records are the variables' own input
    // records with their current labels.

    // The hidden fin pitch (real pitchKey, m) := 0.0254 m / the fin density
    // (integer densityKey, fins per inch), through SetValue. A parametric
    // pitch takes the density's varied flag; a parametric density gives the
    // pitch one case value per density case value. A density of 0 or less
    // leaves the pitch as it was: the value, or the case value at that
    // position (the pitch's value when it has none there). Both variables are
    // the exchanger's own, so the const writers can derive the pitch they
    // write.
    void SetFinPitchFromDensity(const std::string& densityKey, const std::string& pitchKey) const;
    // The record of plateKey for a Plates exchanger, of coilKey for a Coil,
    // nothing for any other type.
    void WriteEnhancementFactor(std::FILE* out, bool withCases, const std::string& exchangerType,
                                const std::string& plateKey, const std::string& coilKey) const;

    // The whole section: working mode, name, secondary fluid, then the model
    // section of ExchangerType (none for an unknown type).
    void WriteModelInput(std::FILE* out, bool withCases) const override;
    void WriteSecondaryFluid(std::FILE* out, bool withCases) const;
    // The correlation selections, their enhancement factors and, for the
    // constant correlation (selection 0), its constants.
    void WriteCorrelations(std::FILE* out, bool withCases) const;
    // The model sections, each beginning with its model number.
    void WriteConstantTemperature(std::FILE* out, bool withCases) const;
    void WriteTotalArea(std::FILE* out, bool withCases) const;
    void WritePlates(std::FILE* out, bool withCases) const;
    void WriteCoil(std::FILE* out, bool withCases) const;
    void WriteCorvex(std::FILE* out, bool withCases) const;
    void WriteDravelCoil(std::FILE* out, bool withCases) const;

    std::vector<std::unique_ptr<CSecondaryFluid>> secondaryFluids;
    std::vector<framework::KeyLabelPair> exchangerTypes;
    std::vector<framework::KeyLabelPair> flowInputOptions;
    std::vector<std::unique_ptr<CCoilPattern>> coilPatterns;
    std::vector<framework::KeyLabelPair> uCorrelations;
    std::vector<InletConnection> inletConnections;
    // Points of the U curves: heat flux (W/m²) or secondary-fluid mass flow
    // (kg/s) and the U values (W/(m² K)) at them.
    std::unique_ptr<framework::CLimitedRealArrayVariable> TAHeatFluxPoints;
    std::unique_ptr<framework::CLimitedRealArrayVariable> TAMassFlowPoints;
    std::unique_ptr<framework::CLimitedRealArrayVariable> TUAHeatFluxPoints;
    std::unique_ptr<framework::CLimitedRealArrayVariable> TUAMassFlowPoints;
    // Polynomial coefficients of U for the three choices of uCorrelations.
    std::unique_ptr<framework::CRealArrayVariable> TAConstantDegree;
    std::unique_ptr<framework::CRealArrayVariable> TAHeatFluxDegree;
    std::unique_ptr<framework::CRealArrayVariable> TAMassFlowDegree;
    std::vector<LabelledValue> channelTypeCodes;     // PlateChannelTypeID
    std::vector<LabelledValue> finTypeCodes;         // CoilFinType
    std::vector<LabelledValue> finSpacingModeCodes;  // CoilFinP/D
    std::vector<LabelledValue> innerSurfaceCodes;    // CoilInnerSurface

private:
    void DefineSecondaryFluids();
    void DefineCoilPatterns();
    void DefineListVariables();
    // Writes a converted value; a key the exchanger lacks is a logic_error.
    void SetOld(const char* key, double value);
    void SetOld(const char* key, int value);
    void SetOld(const char* key, const std::string& value);
};

}  // namespace components
