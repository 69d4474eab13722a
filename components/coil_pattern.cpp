#include "components/coil_pattern.h"

#include <algorithm>

#include "auxiliary/shared/unit_kinds.h"
#include "framework/context.h"
#include "framework/unit_systems.h"

namespace components {

using auxiliary::kUnitFinThickness;

using auxiliary::kUnitLength;
using auxiliary::kUnitNone;

using auxiliary::kUnitTubeWallThickness;

namespace {

constexpr int kSmooth = 0;
constexpr int kRifled = 1;

struct Wall {
    double thickness;  // m
    int type;
};

// The walls shared by the 3/8" patterns and by the 5/16" patterns.
const std::vector<Wall> kThreeEighthsWalls = {
    {0.0003048, kSmooth}, {0.0003048, kRifled}, {0.0004064, kSmooth}, {0.0004318, kSmooth}};
const std::vector<Wall> kFiveSixteenthsWalls = {
    {0.000254, kSmooth}, {0.0003048, kSmooth}, {0.0003048, kRifled}, {0.0004064, kSmooth}, {0.000508, kSmooth}};

bool nameIsOneOf(const std::string& name, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}

}  // namespace

CCoilPattern::CCoilPattern(const std::string& name) : CComponent(name) {
    DefineRealVariables();
    DefineTables();
}

void CCoilPattern::DefineRealVariables() {
    CComponent::DefineRealVariables();
    for (auto [key, label] :
         {std::pair{"VertSpacing", "Vert. Spacing"}, std::pair{"HorizSpacing", "Horiz. Spacing"},
          std::pair{"MaxFinHeight", "Max. Fin Height"}, std::pair{"MaxFinLength", "Max. Fin Length"}}) {
        DefineReal({.key = key, .label = label, .unit = kUnitLength, .init = 0.0, .flags = {.decimals = true}});
    }
}

void CCoilPattern::DefineTables() {
    DefineFinTypes();
    DefineOuterDiameters();
    DefineTubeWalls();
    DefineFinThickness();
    SetSpacings();
}

void CCoilPattern::DefineFinTypes() {
    const std::string name = GetName();
    auto add = [this](const char* word) { finTypes.emplace_back(word, word); };
    add("Flat");
    if (name != "L")
        add("Corrugated");
    if (nameIsOneOf(name, {"B", "H", "F", "K", "L"}))
        add("Sinewave");
    if (nameIsOneOf(name, {"B", "H", "K", "F"}))
        add("QUORLAN");
    if (nameIsOneOf(name, {"B", "H"}))
        add("PELLOWAY");
    std::stable_sort(finTypes.begin(), finTypes.end(), framework::KeyLabelPairSecondLess);
}

void CCoilPattern::DefineOuterDiameters() {
    const std::string name = GetName();
    double diameter = 0.0;
    if (nameIsOneOf(name, {"A", "B", "C", "D"})) {
        tubeSize = "3/8\"";
        diameter = 0.009525;
    } else if (nameIsOneOf(name, {"K", "H"})) {
        tubeSize = "5/16\"";
        diameter = 0.0079375;
    } else if (name == "F") {
        tubeSize = "1/2\"";
        diameter = 0.0127;
    } else if (name == "L") {
        tubeSize = "1/4\"";
        diameter = 0.00635;
    }
    outerDiameter =
        std::make_unique<framework::CRealVariable>(framework::RealDefinition{.key = "OuterDiameter",
                                                                             .label = "Outer Diameter",
                                                                             .unit = kUnitLength,
                                                                             .init = diameter,
                                                                             .flags = {.decimals = true}});
}

void CCoilPattern::DefineTubeWalls() {
    const std::string name = GetName();
    std::vector<Wall> walls;
    if (nameIsOneOf(name, {"A", "B", "C", "D"}))
        walls = kThreeEighthsWalls;
    else if (nameIsOneOf(name, {"H", "K"}))
        walls = kFiveSixteenthsWalls;
    else if (name == "F")
        walls = {{0.0004318, kSmooth}, {0.0004318, kRifled}, {0.0005588, kRifled}};
    else if (name == "L")
        walls = {{0.0003048, kSmooth}};

    tubeWalls.clear();
    for (std::size_t i = 0; i < walls.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        TubeWall wall;
        wall.thickness =
            std::make_unique<framework::CRealVariable>(framework::RealDefinition{.key = "TubeWall" + number,
                                                                                 .label = "",
                                                                                 .unit = kUnitTubeWallThickness,
                                                                                 .init = walls[i].thickness,
                                                                                 .flags = {.decimals = true}});
        wall.type = std::make_unique<framework::CIntegerVariable>(
            framework::IntegerDefinition{.key = "TypeTubeWall" + number,
                                         .label = "",
                                         .unit = kUnitNone,
                                         .init = walls[i].type,
                                         .flags = {.decimals = true}});
        tubeWalls.push_back(std::move(wall));
    }
}

void CCoilPattern::DefineFinThickness() {
    finThickness = std::make_unique<framework::CRealArrayVariable>(
        framework::RealListDefinition{.key = "FinThickness",
                                      .label = "Thickness",
                                      .unit = kUnitFinThickness,
                                      .init = {0.0001143, 0.0001397, 0.0001905, 0.000254},
                                      .flags = {.decimals = true}});
}

void CCoilPattern::SetSpacings() {
    struct Spacings {
        const char* name;
        double vertical;    // m
        double horizontal;  // m
    };
    static const Spacings kSpacings[] = {
        {"A", 0.0254, 0.0254},     {"B", 0.0254, 0.0219964}, {"C", 0.0254, 0.01905}, {"D", 0.0254, 0.015875},
        {"F", 0.03175, 0.0274828}, {"H", 0.0254, 0.015875},  {"K", 0.0254, 0.01905}, {"L", 0.0254, 0.0219964},
    };
    const std::string name = GetName();
    for (const Spacings& s : kSpacings) {
        if (name != s.name)
            continue;
        if (auto* v = FindRealVariable("VertSpacing"))
            v->SetValue(s.vertical);
        if (auto* h = FindRealVariable("HorizSpacing"))
            h->SetValue(s.horizontal);
    }
}

std::string CCoilPattern::GetDescription() const {
    std::string vertical;
    std::string horizontal;
    if (const auto* v = FindRealVariable("VertSpacing"))
        v->GetValueText(vertical, framework::CurrentUnitSystems());
    if (const auto* h = FindRealVariable("HorizSpacing"))
        h->GetValueText(horizontal, framework::CurrentUnitSystems());
    return GetName() + " (" + vertical + " x " + horizontal + ")";
}

void CCoilPattern::ListTubeWalls(std::vector<framework::ThicknessEntry>& out) const {
    out.clear();
    for (const TubeWall& wall : tubeWalls) {
        std::string text;
        wall.thickness->GetValueText(text, framework::CurrentUnitSystems());
        if (wall.type->value == kSmooth)
            text += "(smooth)";
        else if (wall.type->value == kRifled)
            text += "(rifled)";
        out.push_back({wall.thickness.get(), wall.type.get(), text});
    }
}

}  // namespace components
