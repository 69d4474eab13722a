#pragma once

// One fin-and-tube geometry of the round-tube plate-fin coil, named by one
// capital letter ("A", "B", "C", "D", "F", "H", "K", "L"). Everything in a
// pattern follows from its name when it is constructed: tube size and outer
// diameter, tube spacings, the tube walls and fin thicknesses that may be
// chosen and the fin surfaces offered.
//
// Only the four real variables (VertSpacing, HorizSpacing, MaxFinHeight,
// MaxFinLength) are stored, loaded and copied; the other members keep what
// the constructor built from the name, so a pattern loaded from another
// pattern's record keeps its own walls and fin types.

#include <memory>
#include <string>
#include <vector>

#include "framework/comparison_predicates.h"
#include "framework/component.h"
#include "framework/list_variable.h"

namespace components {

class CCoilPattern : public framework::CComponent {
public:
    // A tube wall that may be chosen: its thickness (m, key "TubeWall<n>")
    // and its type (key "TypeTubeWall<n>": 0 smooth, 1 rifled).
    struct TubeWall {
        std::unique_ptr<framework::CRealVariable> thickness;
        std::unique_ptr<framework::CIntegerVariable> type;
    };

    explicit CCoilPattern(const std::string& name);

    // "<name> (<vertical> x <horizontal>)", the spacings in display units of
    // the current unit system with their decimals, no unit.
    std::string GetDescription() const;
    // One entry per tube wall, in order: the two variables and the thickness
    // in display units followed by "(smooth)" or "(rifled)".
    void ListTubeWalls(std::vector<framework::ThicknessEntry>& out) const;

    void DefineRealVariables() override;
    void DefineTables() override;

    // Fin surfaces offered with the pattern, sorted by label (key = label).
    std::vector<framework::KeyLabelPair> finTypes;
    // Nominal tube size in inches with the inch mark ("3/8\""); empty for a
    // name outside the catalogue.
    std::string tubeSize;
    // Key "OuterDiameter", m; 0 for a name outside the catalogue.
    std::unique_ptr<framework::CRealVariable> outerDiameter;
    std::vector<TubeWall> tubeWalls;
    // Key "FinThickness": the fin thicknesses that may be chosen, m.
    std::unique_ptr<framework::CRealArrayVariable> finThickness;

private:
    void DefineFinTypes();
    void DefineOuterDiameters();
    void DefineTubeWalls();
    void DefineFinThickness();
    void SetSpacings();
};

}  // namespace components
