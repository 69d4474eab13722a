#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/compressor.h"

namespace components {
namespace {

using Lines = std::vector<std::string>;

// The engine's correlation-type lines.
const std::string V =
    "'Tipo corr rend vol 1=Corr(p2/p1) 2=ARI corr(Td,Ts) 3=ARI Simple 4=Punto Catalogo at given pressure ratio "
    "5=Punto Catalogo 6= Punto Catalogo ARI 7=Splines'";
const std::string I =
    "'Tipo corr rend isen 1=Corr(p2/p1) 2=ARI corr(Td,Ts) 3=ARI Simple 4=Punto Catalogo at given pressure ratio "
    "5=Punto Catalogo 6= Punto Catalogo ARI 7=Splines'";
const std::string C =
    "'Tipo corr comp vol 1=Corr(p2/p1) 2=ARI corr(Td,Ts) 3=ARI Simple 4=Punto Catalogo at given pressure ratio "
    "5=Punto Catalogo 6= Punto Catalogo ARI 7=Splines'";

std::string WrittenModelInput(const CCompressor& c, bool withCases) {
    std::FILE* file = std::tmpfile();
    c.WriteModelInput(file, withCases);
    std::string text(static_cast<std::size_t>(std::ftell(file)), '\0');
    std::rewind(file);
    text.resize(std::fread(text.data(), 1, text.size(), file));
    std::fclose(file);
    return text;
}

std::string Join(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The header line, the Name record and the six data records of a compressor
// named "Comp" with its default data.
Lines Head(const Lines& nominalSpeed = {"'Nominal Speed'", "0", "4.833333E+001"}) {
    return Lines{"'***** Compressor *****'",
                 "'Name'",
                 "0",
                 "'Comp'",
                 "'Compressor Displacement'",
                 "0",
                 "1.500000E-005",
                 "'Oil Volume'",
                 "0",
                 "0.000000E+000"} +
           nominalSpeed +
           Lines{"'Heat Losses'",  "0", "5.000000E-002", "'Oil Circulation Rate'", "0", "0.000000E+000",
                 "'Scale Factor'", "0", "1.000000E+000"};
}

const Lines kDefaultType = {"'Deffault Compressor'", "0"};

TEST(CompressorModelInputTest, SectionsOfEachModeAndBranch) {
    using Setup = std::function<void(CCompressor&)>;
    auto set = [](CCompressor& c, const char* key, int v) { c.FindIntegerVariable(key)->SetValue(v); };
    auto setText = [](CCompressor& c, const char* key, const char* v) { c.FindStringVariable(key)->SetValue(v); };
    struct Row {
        const char* name;
        Setup setup;
        Lines block;
    };
    const Row rows[] = {
        {"no mode", [](CCompressor&) {}, {}},
        {"constant, given efficiencies",
         [&](CCompressor& c) { set(c, "CETipoCompresor", 0); },
         {V, "0", "1", "'Grado del polinomio'", "0", "0", "'Volumetric Efficiency'", "0", "9.000000E-001", C, "0",
          "1", "'Grado del polinomio'", "0", "0", "'Compressor Efficiency'", "0", "8.000000E-001"}},
        {"constant, catalogue point",
         [&](CCompressor& c) {
             set(c, "CETipoCompresor", 0);
             set(c, "CEConstantCompressor", 1);
         },
         {V,
          "0",
          "3",
          "'Condensation Temperature'",
          "0",
          "3.275944E+002",
          "'Evaporation Temprature'",
          "0",
          "2.803700E+002",
          "'Subcooling'",
          "0",
          "8.333333E+000",
          "'Superheat'",
          "0",
          "1.111111E+001",
          "'Refrigeration Capacity'",
          "0",
          "2.500000E+003",
          "'Power Input'",
          "0",
          "8.000000E+002",
          "'Refrigerant'",
          "0",
          "'R22'"}},
        {"single point, catalogue, screw",
         [&](CCompressor& c) {
             set(c, "CETipoCompresor", 1);
             setText(c, "SPType", "Screw");
         },
         Lines{V, "0", "6"} + kDefaultType + Lines{"3", I, "0", "6"} + kDefaultType +
             Lines{"3",
                   "'Evaporation Temperature'",
                   "0",
                   "2.803700E+002",
                   "'Condensation Temperature'",
                   "0",
                   "3.275944E+002",
                   "'Subcooling'",
                   "0",
                   "8.333333E+000",
                   "'Superheat'",
                   "0",
                   "1.111111E+001",
                   "'Refrigeration Capacity'",
                   "0",
                   "2.500000E+003",
                   "'Power Input'",
                   "0",
                   "8.000000E+002",
                   "'Refrigerants'",
                   "0",
                   "'R22'"}},
        {"single point at a pressure ratio, scroll",
         [&](CCompressor& c) {
             set(c, "CETipoCompresor", 1);
             set(c, "SPEffComp", 0);
         },
         Lines{V, "0", "4"} + kDefaultType + Lines{"0", I, "0", "4"} + kDefaultType +
             Lines{"0", "'Compressor Efficiency'", "0", "8.000000E-001", "'Volumetric Efficiency'", "0",
                   "9.000000E-001", "'Pressure Ratio'", "0", "4.000000E+000"}},
        {"detailed, polynomials (a new compressor's pages)",
         [&](CCompressor& c) { set(c, "CETipoCompresor", 3); },
         {V, "0", "1", "'Polynomial degree'", "0", "0", "'Coefficients'", "0", "9.000000E-001", I, "0", "1",
          "'Polynomial degree'", "0", "0", "'Coefficients'", "0", "8.000000E-001"}},
        {"detailed, maps win over polynomials",
         [&](CCompressor& c) {
             set(c, "CETipoCompresor", 3);
             set(c, "DECoeff1", 1);
             set(c, "DECoeff2", 1);
             setText(c, "DERefrigerant1", "R134a");
             c.CompressorARI->SetValues({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
             c.VolumetricARI->SetValues({-0.5, 0.25});
         },
         {V,
          "0",
          "2",
          "'Numero de coeficientes del polinomio'",
          "0",
          "10",
          "'Coefficients'",
          "0",
          "-5.000000E-001,2.500000E-001",
          "'Refrigerant'",
          "0",
          "'R22'",
          I,
          "0",
          "2",
          "'Numero de coeficientes del polinomio'",
          "0",
          "10",
          "'Coefficients'",
          "0",
          "1.000000E+000,2.000000E+000,3.000000E+000,4.000000E+000,5.000000E+000,6.000000E+000,7.000000E+000,"
          "8.000000E+000,9.000000E+000,1.000000E+001",
          "'Refrigerant'",
          "0",
          "'R134a'"}},
        {"detailed, point tables, the volumetric one empty",
         [&](CCompressor& c) {
             set(c, "CETipoCompresor", 3);
             set(c, "DEPointsCorr1", 0);
             set(c, "DEPointsCorr2", 0);
             set(c, "DENumbPoint1", 4);
             c.CompPressureRatio1->SetValues({1.5, 2, 3.25, 8});
             c.CompPressureRatio2->SetValues({0.5, 0.6, 0.65, 0.55});
         },
         {V,
          "0",
          "7",
          "'Number of points'",
          "0",
          "3",
          "'Pressure Ratio'",
          "0",
          "",
          "'Volumetric Effic. (%)'",
          "0",
          "",
          I,
          "0",
          "7",
          "'Number of points'",
          "0",
          "4",
          "'Pressure Ratio'",
          "0",
          "1.500000E+000,2.000000E+000,3.250000E+000,8.000000E+000",
          "'Compressor Effic. (%)'",
          "0",
          "5.000000E-001,6.000000E-001,6.500000E-001,5.500000E-001"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CCompressor c("Comp");
        row.setup(c);
        EXPECT_EQ(WrittenModelInput(c, false), Join(Head() + row.block));
    }
    EXPECT_EQ(Head().size(), 22u);
}

// The default mode names the type by code; keys are compared exactly.
TEST(CompressorModelInputTest, TypeCodes) {
    struct Row {
        const char* type;
        const char* code;
    };
    const Row rows[] = {{"ScrollHerm", "0"}, {"RecipSemiHerm", "1"}, {"RecipHerm", "2"},
                        {"Screw", "3"},      {"Rotary", "4"},        {"", "4"},
                        {"screw", "4"},      {"ScrollHerm ", "4"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        CCompressor c("Comp");
        c.FindIntegerVariable("CETipoCompresor")->SetValue(2);
        c.FindStringVariable("DEType")->SetValue(row.type);
        EXPECT_EQ(WrittenModelInput(c, false), Join(Head() + Lines{V, "0", "0"} + kDefaultType +
                                                    Lines{row.code, I, "0", "0"} + kDefaultType + Lines{row.code}));
    }
}

// withCases hands on to every record: a varied variable writes its case
// values, lists always their one value line.
TEST(CompressorModelInputTest, WithCasesWritesCaseValuesOfVariedVariables) {
    CCompressor c("Comp");
    framework::CRealVariable* speed = c.FindRealVariable("CompDataNomSp");
    speed->varied = true;
    speed->caseValues = {40.0, 45.0, 50.5};
    c.FindIntegerVariable("CETipoCompresor")->SetValue(3);
    c.FindIntegerVariable("DECoeff1")->SetValue(1);
    const Lines detailed = {V,
                            "0",
                            "1",
                            "'Polynomial degree'",
                            "0",
                            "0",
                            "'Coefficients'",
                            "0",
                            "9.000000E-001",
                            I,
                            "0",
                            "2",
                            "'Numero de coeficientes del polinomio'",
                            "0",
                            "10",
                            "'Coefficients'",
                            "0",
                            "0.000000E+000,0.000000E+000,0.000000E+000,0.000000E+000,0.000000E+000,"
                            "0.000000E+000,0.000000E+000,0.000000E+000,0.000000E+000,0.000000E+000",
                            "'Refrigerant'",
                            "0",
                            "'R22'"};
    EXPECT_EQ(WrittenModelInput(c, true),
              Join(Head({"'Nominal Speed'", "1", "4.000000E+001,4.500000E+001,5.050000E+001"}) + detailed));
    EXPECT_EQ(WrittenModelInput(c, false), Join(Head() + detailed));
}

}  // namespace
}  // namespace components
