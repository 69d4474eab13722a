#include "components/pipe.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "components/catalogues_startup.h"
#include "components/component_test_support.h"
#include "components/materials_check.h"
#include "framework/recording_presenter.h"
#include "framework/settings_files.h"
#include "framework/unit_systems.h"
#include "testing/scoped_value.h"

namespace components {
namespace {

using namespace components::testing;

// The pipe's variables as its definition tables give them.
const std::vector<VariableRow> kPipeVariables = {
    {Kind::LimitedReal, "ExtDiameter", "External Diameter", 20, 0.0127, "", Closed(0, 1), "PD"},
    {Kind::LimitedReal, "PipeThick", "Pipe Thickness", 20, 0.000813, "", Exclusive(0, kLargest, true, false), "PD"},
    {Kind::LimitedReal, "Length", "Length", 22, 1, "", Exclusive(0, 10000, true, false), "PD"},
    {Kind::LimitedReal, "FricPressLoss", "Friction Press. Loss. EnhF", 36, 1, "", Closed(0.3, 3), "PDN"},
    {Kind::LimitedReal, "InletHeight", "Inlet Height", 22, 0, "", {}, "PDN"},
    {Kind::LimitedReal, "OutletHeight", "Outlet Height", 22, 0, "", {}, "PDN"},
    {Kind::LimitedReal, "InsulationThickness", "Insulation Thickness", 20, 0.001, "",
     Exclusive(0, kLargest, true, false), "PD"},
    {Kind::LimitedReal, "HeatTransfer", "Heat Transfer EnhF", 36, 1, "", Closed(0.3, 3), "PDN"},
    {Kind::LimitedReal, "ExtTemperature", "External Temperature", 1, 293.15, "", Closed(223.15, 333.15), "DN"},
    {Kind::LimitedReal, "AirVelocity", "Air Velocity", 9, 0, "", {}, "D"},
    {Kind::LimitedReal, "Extra", "Extra", 2, 0, "", {}, "PD"},
    {Kind::LimitedReal, "TotalDiameter", "Total Diameter", 20, 0.00318, "", Closed(0, 1), "PHD"},
    {Kind::LimitedReal, "GrosorTotal", "Grosor Total", 20, 0.0127, "", Exclusive(0, kLargest, true, false), "PHD"},
    {Kind::LimitedReal, "Perdidas", "Inc.Perdidas Presion", 0, 0, "", Exclusive(0, kLargest, true, false), "PHD"},
    {Kind::LimitedReal, "ThermalConductivity", "Thermal Conductivity", 10, 339.2, "",
     Exclusive(0, 1000, true, false), "D"},
    {Kind::LimitedReal, "SupRugosity", "Superficial Rugosity", 20, 1e-6, "", Closed(0, 0.1), "D"},
    {Kind::LimitedReal, "InsThermalConductivity", "Thermal Conductivity", 10, 0.035, "",
     Exclusive(0, 50, true, false), "D"},
    {Kind::LimitedInteger, "Glove", "Glove Valve", 0, 0, "", Exclusive(0, 11, false, true), ""},
    {Kind::LimitedInteger, "Angle", "Angle Valve", 0, 0, "", Exclusive(0, 11, false, true), ""},
    {Kind::LimitedInteger, "Short", "Short Radius", 0, 0, "", Exclusive(0, 11, false, true), ""},
    {Kind::LimitedInteger, "Long", "Long Radius", 0, 0, "", Exclusive(0, 11, false, true), ""},
    {Kind::LimitedInteger, "TeeLine", "Tee Line Flow", 0, 0, "", Exclusive(0, 11, false, true), ""},
    {Kind::LimitedInteger, "TeeBranch", "Tee Branch Flow", 0, 0, "", Exclusive(0, 11, false, true), ""},
    {Kind::Integer, "UseGlove", "Glove Valve", 0, 0, "", {}, ""},
    {Kind::Integer, "UseAngle", "Angle Valve", 0, 0, "", {}, ""},
    {Kind::Integer, "UseShort", "Short Radius", 0, 0, "", {}, ""},
    {Kind::Integer, "UseLong", "Long Radius", 0, 0, "", {}, ""},
    {Kind::Integer, "UseTeeLine", "Tee Line Flow", 0, 0, "", {}, ""},
    {Kind::Integer, "UseTeeBranch", "Tee Branch Flow", 0, 0, "", {}, ""},
    {Kind::Text, "Material", "Material", 0, 0, "Copper", {}, "F"},
    {Kind::Text, "Insulation", "Insulation", 0, 0, "none", {}, "F"},
    {Kind::Text, "ExtHeatTransf", "External Heat Transfer", 0, 0, "Natural convection (horiz)", {}, "F"},
};

TEST(PipeTest, VariablesAsDefined) {
    CPipe pipe("Suction");
    ExpectDefinitions(pipe, kPipeVariables);
    EXPECT_EQ(pipe.GetIndex().size(), 32u) << "the index holds every variable";
    EXPECT_EQ(ModelInput(pipe, true), "") << "a pipe has no section of the input text";

    framework::CUnitSystems units;
    std::string message;
    const auto* glove = static_cast<const framework::CLimitedIntegerVariable*>(pipe.FindIntegerVariable("Glove"));
    EXPECT_EQ(glove->CheckValue(10, units, message), 0);
    EXPECT_EQ(glove->CheckValue(11, units, message), 2);
    const auto* thick = static_cast<const framework::CLimitedRealVariable*>(pipe.FindRealVariable("PipeThick"));
    EXPECT_EQ(thick->CheckValue(0.0, units, message), -2);
    const auto* length = static_cast<const framework::CLimitedRealVariable*>(pipe.FindRealVariable("Length"));
    EXPECT_EQ(length->CheckValue(10000.0, units, message), 0);
    EXPECT_EQ(length->CheckValue(std::nextafter(10000.0, 20000.0), units, message), 2);
}

TEST(PipeTest, Archive) { ExpectArchiveBehaviour<CPipe>("Liquid", kPipeVariables); }

// A cycle file may hold a line the dialog refuses at Ok (1e6 m): it loads as
// written, neither clamped nor refused.
TEST(PipeTest, ALengthBeyondTheDialogsLimitLoadsAsWritten) {
    CPipe source("Suction");
    source.FindRealVariable("Length")->SetValue(1e6);
    CPipe loaded("Suction");
    LoadSaved(loaded, source);
    EXPECT_EQ(loaded.FindRealVariable("Length")->value, 1e6);
}

TEST(PipeTest, ActiveVariables) {
    struct Case {
        std::string insulation;
        std::string heatTransfer;
        bool insulationThickness;
        bool airVelocity;
    };
    const Case cases[] = {
        {"none", "Natural convection (horiz)", false, false}, {"None", "Natural convection (horiz)", true, false},
        {"Armaflex", "Forced convection", true, true},        {"none", "Natural convection (vert)", false, false},
        {"none", "forced convection", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.insulation + " / " + c.heatTransfer);
        CPipe pipe("Discharge");
        pipe.FindStringVariable("Insulation")->SetValue(c.insulation);
        pipe.FindStringVariable("ExtHeatTransf")->SetValue(c.heatTransfer);
        std::vector<framework::VariableEntry> active = {{nullptr, 0}};
        pipe.GetActiveVariables(active);

        // The index in its order, less the variables that do not apply.
        std::vector<framework::VariableEntry> expected;
        for (const framework::VariableEntry& e : pipe.GetIndex()) {
            if ((e.variable->key == "InsulationThickness" && !c.insulationThickness) ||
                (e.variable->key == "AirVelocity" && !c.airVelocity))
                continue;
            expected.push_back(e);
        }
        EXPECT_EQ(active, expected);
        EXPECT_EQ(active.size(), 30u + c.insulationThickness + c.airVelocity);
    }
}

// Columns of the fittings table: diameter (mm) and the loss of one globe
// valve, angle valve, short-radius bend, long-radius bend, tee with line
// flow and tee with branch flow.
struct Column {
    double diameter, glove, angle, shortRadius, longRadius, teeLine, teeBranch;
};
constexpr Column kFirst = {3.18, 18.79, 6.01, 0.498, 0.342, 0.1037, 0.3546};
constexpr Column k12_7 = {12.7, 21.35, 7.32, 1.4335, 0.976, 0.5185, 2.013};
constexpr Column k15_875 = {15.875, 21.96, 7.625, 1.7385, 1.1895, 0.7015, 2.501};
constexpr Column k19_05 = {19.05, 22.875, 7.625, 1.9825, 1.3725, 0.8845, 2.9585};
constexpr Column k28_575 = {28.575, 29.585, 8.845, 0.8235, 0.5795, 0.7625, 2.44};
constexpr Column kLast = {155.575, 105.53, 36.295, 5.185, 3.05, 2.8365, 15.25};

TEST(PipeTest, FittingsLoss) {
    struct Case {
        const char* what;
        double diameter;  // m
        int counts[6];    // glove, angle, short, long, tee line, tee branch
        int useFlags[6];
        double expected;
    };
    const double between = k15_875.shortRadius + (15.9 - 15.875) * (k19_05.shortRadius - k15_875.shortRadius) /
                                                     (k19_05.diameter - k15_875.diameter);
    const Case cases[] = {
        {"two globe valves at a table diameter", 0.0127, {2, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, 2 * k12_7.glove},
        {"a short bend between two diameters", 0.0159, {0, 0, 1, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, between},
        {"every fitting",
         0.028575,
         {1, 2, 3, 4, 5, 6},
         {1, 1, 1, 1, 1, 1},
         k28_575.glove + 2 * k28_575.angle + 3 * k28_575.shortRadius + 4 * k28_575.longRadius +
             5 * k28_575.teeLine + 6 * k28_575.teeBranch},
        {"below the table: first column",
         0.001,
         {0, 1, 0, 0, 0, 3},
         {0, 1, 0, 0, 0, 1},
         kFirst.angle + 3 * kFirst.teeBranch},
        {"above the table: last column",
         0.3,
         {1, 0, 0, 2, 0, 0},
         {1, 0, 0, 1, 0, 0},
         kLast.glove + 2 * kLast.longRadius},
        {"only a use flag of exactly 1 counts", 0.0127, {5, 5, 5, 0, 0, 1}, {2, -1, 0, 0, 0, 1}, k12_7.teeBranch},
    };
    const char* countKeys[] = {"Glove", "Angle", "Short", "Long", "TeeLine", "TeeBranch"};
    const char* useKeys[] = {"UseGlove", "UseAngle", "UseShort", "UseLong", "UseTeeLine", "UseTeeBranch"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPipe pipe("Suction");
        pipe.SetCaseCount(2);
        pipe.FindRealVariable("ExtDiameter")->SetValue(c.diameter);
        for (int i = 0; i < 6; ++i) {
            pipe.FindIntegerVariable(countKeys[i])->value = c.counts[i];
            pipe.FindIntegerVariable(useKeys[i])->value = c.useFlags[i];
        }
        pipe.ComputeFittingsLoss();
        // Interpolation in doubles: agreement to 1e-9 of the loss.
        const auto* losses = pipe.FindRealVariable("Perdidas");
        EXPECT_NEAR(losses->value, c.expected, 1e-9 * (1 + c.expected));
        ASSERT_EQ(losses->caseValues.size(), 2u);
        EXPECT_EQ(losses->caseValues[0], losses->value) << "the case values follow the value";
        EXPECT_EQ(losses->caseValues[1], losses->value);
    }
}

TEST(PipeTest, CopyIsTheBaseCopy) {
    CPipe source("Liquid");
    source.FindRealVariable("Length")->SetValue(3.5);
    source.FindStringVariable("Insulation")->SetValue("Armaflex");
    CPipe target("Suction");
    target.CopyFrom(source);
    EXPECT_EQ(target.GetName(), "Liquid");
    EXPECT_EQ(Saved(target), Saved(source));
    target.FindIntegerVariable("UseGlove")->value = 1;
    target.FindIntegerVariable("Glove")->value = 1;
    target.ComputeFittingsLoss();
    EXPECT_NEAR(target.FindRealVariable("Perdidas")->value, k12_7.glove, 1e-12) << "the copy keeps its table";
}

// The working cycle's check of its three pipes against the catalogues, with
// the default entries of the materials and insulations tables.
class PipeMaterialsCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddDefaultMaterials(m_materials);
        AddDefaultInsulations(m_insulations);
        m_pipes[1].FindStringVariable("Material")->SetValue("Brass");
        m_pipes[1].FindRealVariable("ThermalConductivity")->SetValue(120.0);
        m_pipes[1].FindRealVariable("SupRugosity")->SetValue(2e-6);
        m_pipes[2].FindStringVariable("Insulation")->SetValue("Foam");
        m_pipes[2].FindRealVariable("InsThermalConductivity")->SetValue(0.04);
    }

    void Check(int answer) {
        CMaterialsCheck check(m_materials, m_insulations);
        std::vector<framework::CComponent*> pipes = {&m_pipes[0], &m_pipes[1], &m_pipes[2]};
        CollectMissingPipeMaterials(check, pipes);
        m_presenter.answer = answer;
        check.AskAndResolve();
    }

    const calyx::testing::ScopedValue<std::string> m_title{framework::theConfiguration.PROGRAMTITLE, "Calyx"};
    CMaterialList m_materials{"Materials List"};
    CInsulationList m_insulations{"Insulations List"};
    framework::testing::RecordingPresenter m_presenter;
    CPipe m_pipes[3] = {CPipe("Suction"), CPipe("Liquid"), CPipe("Discharge")};
};

TEST_F(PipeMaterialsCheckTest, NewPipesPass) {
    m_pipes[1].FindStringVariable("Material")->SetValue("copper");
    m_pipes[2].FindStringVariable("Insulation")->SetValue("none");
    Check(framework::kIdYes);
    EXPECT_TRUE(m_presenter.boxes.empty()) << "catalogue names compared without regard to case";
}

TEST_F(PipeMaterialsCheckTest, MissingEntriesAskedOnceThenReplaced) {
    Check(framework::kIdNo);
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text,
              "Some materials and/or insulations used in your cycle are not available in the materials and "
              "insulations lists. Do you want to add these materials and/or insulations to the lists? (If you "
              "click \"No\", these materials and/or insulations will be replaced with the defaults).\n"
              "Materials:\n- Brass in Liquid Pipe (Copper as default).\n"
              "Insulations:\n- Foam in Discharge Pipe (Default as default).\n");
    EXPECT_EQ(m_pipes[1].FindStringVariable("Material")->value, "Copper");
    EXPECT_EQ(m_pipes[1].FindRealVariable("ThermalConductivity")->value, 339.2);
    EXPECT_EQ(m_pipes[1].FindRealVariable("SupRugosity")->value, 1.524e-6);
    EXPECT_EQ(m_pipes[2].FindStringVariable("Insulation")->value, "Default");
    EXPECT_EQ(m_pipes[2].FindRealVariable("InsThermalConductivity")->value, 0.035);
    EXPECT_EQ(m_pipes[0].FindStringVariable("Material")->value, "Copper");
}

TEST_F(PipeMaterialsCheckTest, MissingEntriesAddedFromThePipes) {
    Check(framework::kIdYes);
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    const CMaterial* brass = m_materials.Find("Brass");
    ASSERT_NE(brass, nullptr);
    EXPECT_EQ(brass->FindRealVariable("ThermalConductivity")->value, 120.0);
    EXPECT_EQ(brass->FindRealVariable("SupRugosity")->value, 2e-6);
    const CInsulation* foam = m_insulations.Find("Foam");
    ASSERT_NE(foam, nullptr);
    EXPECT_EQ(foam->FindRealVariable("ThermalConductivity")->value, 0.04);
    EXPECT_EQ(m_pipes[1].FindStringVariable("Material")->value, "Brass") << "the pipe keeps its names";
}

}  // namespace
}  // namespace components
