#include "components/materials_check.h"

#include <map>

#include <gtest/gtest.h>

#include "components/catalogues_startup.h"
#include "framework/recording_presenter.h"
#include "framework/settings_files.h"
#include "testing/scoped_value.h"

namespace components {
namespace {

using framework::testing::RecordingPresenter;

const std::string kLeadIn =
    "Some materials and/or insulations used in your cycle are not available in the materials and insulations "
    "lists. Do you want to add these materials and/or insulations to the lists? (If you click \"No\", these "
    "materials and/or insulations will be replaced with the defaults).\n";

// A component that holds only the variables the check looks for, by key.
class Plain : public framework::CComponent {
public:
    Plain(const std::string& name, const std::map<std::string, std::string>& texts,
          const std::map<std::string, double>& reals)
        : CComponent(name) {
        for (const auto& [key, value] : texts)
            DefineText(framework::TextDefinition{.key = key, .label = key, .init = value});
        for (const auto& [key, value] : reals)
            DefineReal(framework::RealDefinition{.key = key, .label = key, .init = value});
    }
    std::string Text(const char* key) const { return FindStringVariable(key)->value; }
    double Real(const char* key) const { return FindRealVariable(key)->value; }
};

struct CoilSpec {
    std::string name, type, tube, fin;
    double tubeConductivity = 100.0;
};

struct PipeSpec {
    std::string name, material, insulation;
};

std::unique_ptr<Plain> coil(const CoilSpec& c) {
    return std::make_unique<Plain>(
        c.name,
        std::map<std::string, std::string>{
            {"ExchangerType", c.type}, {"CoilTubeMaterial", c.tube}, {"CoilFinMaterial", c.fin}},
        std::map<std::string, double>{{"CoilTubeMatThermCond", c.tubeConductivity},
                                      {"CoilTubeMatSupRugosity", 2e-6},
                                      {"CoilFinMatThermCond", 200.0},
                                      {"CoilFinMatSupRugosity", 3e-6}});
}

std::unique_ptr<Plain> pipe(const PipeSpec& p) {
    return std::make_unique<Plain>(
        p.name, std::map<std::string, std::string>{{"Material", p.material}, {"Insulation", p.insulation}},
        std::map<std::string, double>{
            {"ThermalConductivity", 50.0}, {"SupRugosity", 4e-6}, {"InsThermalConductivity", 0.05}});
}

class MaterialsCheck : public ::testing::Test {
protected:
    void SetUp() override {
        AddDefaultMaterials(m_materials);
        AddDefaultInsulations(m_insulations);
    }

    // Builds the components, collects over them and resolves with the answer.
    void run(const std::vector<CoilSpec>& coils, const std::vector<PipeSpec>& pipes, int answer) {
        m_coils.clear();
        m_pipes.clear();
        std::vector<framework::CComponent*> e, p;
        for (const CoilSpec& c : coils) {
            m_coils.push_back(coil(c));
            e.push_back(m_coils.back().get());
        }
        for (const PipeSpec& x : pipes) {
            m_pipes.push_back(pipe(x));
            p.push_back(m_pipes.back().get());
        }
        CMaterialsCheck check(m_materials, m_insulations);
        CollectMissingCoilMaterials(check, e);
        CollectMissingPipeMaterials(check, p);
        m_presenter.boxes.clear();
        m_presenter.answer = answer;
        check.AskAndResolve();
    }

    const calyx::testing::ScopedValue<std::string> m_title{framework::theConfiguration.PROGRAMTITLE, "Calyx"};
    CMaterialList m_materials{"Materials List"};
    CInsulationList m_insulations{"Insulations List"};
    RecordingPresenter m_presenter;
    std::vector<std::unique_ptr<Plain>> m_coils, m_pipes;
};

TEST_F(MaterialsCheck, QuestionText) {
    struct Row {
        const char* what;
        std::vector<CoilSpec> coils;
        std::vector<PipeSpec> pipes;
        std::string expected;  // empty: no question
    };
    const Row rows[] = {
        {"catalogued entries, \"none\" insulation, names in other case",
         {{"Evaporator 1", "Coil", "copper", "ALUMINIUM"}},
         {{"Suction", "Steel", "none"}, {"Liquid", "Stainless Steel", "armaflex"}},
         ""},
        {"a CoilDrv exchanger is not checked", {{"Evaporator 1", "CoilDrv", "Brass", "Zinc"}}, {}, ""},
        {"a type that is not exactly Coil", {{"Evaporator 1", "coil", "Brass", "Zinc"}}, {}, ""},
        {"missing tube material",
         {{"Evaporator 1", "Coil", "Brass", "Aluminium"}},
         {},
         kLeadIn + "Materials:\n- Brass in Evaporator 1 HE Tube (Copper as default).\nInsulations:\n- None."},
        {"missing fin material and pipe entries",
         {{"Condenser", "Coil", "Copper", "Zinc"}},
         {{"Discharge", "Lead", "Foam"}},
         kLeadIn + "Materials:\n- Zinc in Condenser HE Fin (Aluminium as default).\n"
                   "- Lead in Discharge Pipe (Copper as default).\n"
                   "Insulations:\n- Foam in Discharge Pipe (Default as default).\n"},
        {"missing insulation alone",
         {},
         {{"Suction", "Copper", "Foam"}},
         kLeadIn + "Materials:\n- None.\nInsulations:\n- Foam in Suction Pipe (Default as default).\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        run(row.coils, row.pipes, framework::kIdNo);
        if (row.expected.empty()) {
            EXPECT_TRUE(m_presenter.boxes.empty());
            continue;
        }
        ASSERT_EQ(m_presenter.boxes.size(), 1u);
        EXPECT_TRUE(m_presenter.boxes[0].question);
        EXPECT_EQ(m_presenter.boxes[0].caption, "Calyx");
        EXPECT_EQ(m_presenter.boxes[0].text, row.expected);
    }
}

TEST_F(MaterialsCheck, YesAddsEachNameOnceWithTheFirstValues) {
    run({{"Evaporator", "Coil", "Brass", "Aluminium", 109.0}, {"Condenser", "Coil", "BRASS", "Aluminium", 120.0}},
        {{"Suction", "Copper", "Foam"}}, framework::kIdYes);
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_materials.GetCount(), 5u);
    const CMaterial* brass = m_materials.Find("Brass");
    ASSERT_NE(brass, nullptr);
    EXPECT_EQ(brass->GetName(), "Brass");
    EXPECT_EQ(brass->FindRealVariable("ThermalConductivity")->value, 109.0);
    EXPECT_EQ(brass->FindRealVariable("SupRugosity")->value, 2e-6);
    const CInsulation* foam = m_insulations.Find("Foam");
    ASSERT_NE(foam, nullptr);
    EXPECT_EQ(foam->FindRealVariable("ThermalConductivity")->value, 0.05);
    // The case keeps its own names and values.
    EXPECT_EQ(m_coils[1]->Text("CoilTubeMaterial"), "BRASS");
    EXPECT_EQ(m_coils[1]->Real("CoilTubeMatThermCond"), 120.0);
}

TEST_F(MaterialsCheck, NoPutsTheDefaultsIntoTheCase) {
    run({{"Evaporator", "Coil", "Brass", "Zinc"}}, {{"Suction", "Lead", "Foam"}}, framework::kIdNo);
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_materials.GetCount(), 4u);
    EXPECT_EQ(m_insulations.GetCount(), 3u);
    // Values of the default entries' table.
    struct Row {
        Plain* component;
        const char* name;
        const char* conductivity;
        const char* roughness;
        const char* expectedName;
        double expectedConductivity;
        double expectedRoughness;
    };
    const Row rows[] = {
        {m_coils[0].get(), "CoilTubeMaterial", "CoilTubeMatThermCond", "CoilTubeMatSupRugosity", "Copper", 339.2,
         1.524e-6},
        {m_coils[0].get(), "CoilFinMaterial", "CoilFinMatThermCond", "CoilFinMatSupRugosity", "Aluminium", 173.0,
         3.048e-5},
        {m_pipes[0].get(), "Material", "ThermalConductivity", "SupRugosity", "Copper", 339.2, 1.524e-6},
        {m_pipes[0].get(), "Insulation", "InsThermalConductivity", nullptr, "Default", 0.035, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.component->Text(row.name), row.expectedName);
        EXPECT_EQ(row.component->Real(row.conductivity), row.expectedConductivity);
        if (row.roughness != nullptr) {
            EXPECT_EQ(row.component->Real(row.roughness), row.expectedRoughness);
        }
    }
}

TEST_F(MaterialsCheck, RemovedDefaultEntrySkipsItsItems) {
    ASSERT_TRUE(m_materials.Remove("Copper"));
    ASSERT_TRUE(m_insulations.Remove("Default"));
    run({{"Evaporator", "Coil", "Brass", "Zinc"}}, {{"Suction", "Lead", "Foam"}}, framework::kIdNo);
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text, kLeadIn +
                                             "Materials:\n- Zinc in Evaporator HE Fin (Aluminium as default).\n"
                                             "Insulations:\n- None.");
    EXPECT_EQ(m_coils[0]->Text("CoilTubeMaterial"), "Brass");
    EXPECT_EQ(m_coils[0]->Text("CoilFinMaterial"), "Aluminium");
    EXPECT_EQ(m_pipes[0]->Text("Material"), "Lead");
}

}  // namespace
}  // namespace components
