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
    // position; a stored key replaces the list's key. Everything is read
    // before anything changes: a failure (platform::ArchiveError) leaves the
    // exchanger as it was. A record of the old format goes to
    // LoadLegacyArchive with the version "2.15".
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

    // The seven lists of reals in the order they are stored.
    std::vector<framework::CRealArrayVariable*> ListsInArchiveOrder() const;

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
};

}  // namespace components
