#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/catalogues_startup.h"
#include "components/heat_exchanger.h"
#include "components/materials_check.h"

namespace components {
namespace {

// The materials check on real exchangers: only a generic coil names
// materials that must be in the catalogue; the round-tube plate-fin coil's
// materials are not checked.
TEST(HeatExchangerMaterialsTest, OnlyGenericCoilsAreChecked) {
    CMaterialList materials("Materials List");
    CInsulationList insulations("Insulations List");
    AddDefaultMaterials(materials);
    AddDefaultInsulations(insulations);

    struct Exchanger {
        const char* name;
        const char* type;
        const char* tube;  // empty: the new exchanger's material
        const char* fin;
    };
    const Exchanger exchangers[] = {
        {"New", kCoil, "", ""},
        {"Evaporator 1", kCoil, "Brass", ""},
        {"Condenser 1", kCoil, "", "Zinc"},
        {"Evaporator 2", kCoilDrv, "Brass", "Zinc"},
        {"Condenser 2", kConstTemp, "Brass", "Zinc"},
    };
    std::vector<std::unique_ptr<CHeatExchanger>> owned;
    std::vector<framework::CComponent*> list;
    for (const Exchanger& e : exchangers) {
        owned.push_back(std::make_unique<CHeatExchanger>(e.name));
        CHeatExchanger& hx = *owned.back();
        hx.FindStringVariable("ExchangerType")->SetValue(e.type);
        if (*e.tube != '\0')
            hx.FindStringVariable("CoilTubeMaterial")->SetValue(e.tube);
        if (*e.fin != '\0')
            hx.FindStringVariable("CoilFinMaterial")->SetValue(e.fin);
        list.push_back(&hx);
    }

    CMaterialsCheck check(materials, insulations);
    CollectMissingCoilMaterials(check, list);

    struct Missing {
        std::string place;
        const framework::CStringVariable* name;
        const framework::CRealVariable* conductivity;
        const framework::CRealVariable* roughness;
        std::string defaultName;
    };
    const CHeatExchanger& tube = *owned[1];
    const CHeatExchanger& fin = *owned[2];
    const Missing expected[] = {
        {"Evaporator 1 HE Tube", tube.FindStringVariable("CoilTubeMaterial"),
         tube.FindRealVariable("CoilTubeMatThermCond"), tube.FindRealVariable("CoilTubeMatSupRugosity"), "Copper"},
        {"Condenser 1 HE Fin", fin.FindStringVariable("CoilFinMaterial"),
         fin.FindRealVariable("CoilFinMatThermCond"), fin.FindRealVariable("CoilFinMatSupRugosity"), "Aluminium"},
    };
    const auto& missing = check.GetMissingMaterials();
    ASSERT_EQ(missing.size(), std::size(expected));
    for (std::size_t i = 0; i < missing.size(); ++i) {
        SCOPED_TRACE(expected[i].place);
        EXPECT_EQ(missing[i].place, expected[i].place);
        EXPECT_EQ(missing[i].nameVariable, expected[i].name);
        EXPECT_EQ(missing[i].conductivityVariable, expected[i].conductivity);
        EXPECT_EQ(missing[i].roughnessVariable, expected[i].roughness);
        ASSERT_NE(missing[i].defaultMaterial, nullptr);
        EXPECT_EQ(missing[i].defaultMaterial->GetName(), expected[i].defaultName);
    }
    EXPECT_TRUE(check.GetMissingInsulations().empty());
}

}  // namespace
}  // namespace components
