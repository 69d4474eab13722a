/*
 * Pins the text that the input writers produce, record by record and in order. Each table row
 * names a case, arranges a new exchanger, picks the writer to call and gives the whole expected
 * text; ExpectRows runs them all in the same way. The helpers L and R build that text, and common
 * pieces such as heads and inlet records are put together once and reused between rows. Values
 * that a row does not set come from the exchanger's defaults, so changing a default also changes
 * expectations here.
 */
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "components/heat_exchanger.h"
#include "components/heat_exchanger_input_test_support.h"

namespace components {
namespace {

using namespace components::testing;

// The writer is a member function pointer, so one table can cover the whole section or a single
// block. Expected is the complete output, not a fragment, so an extra record fails as well as a
// missing one.
struct InputRow {
    const char* name;
    Arrange arrange;
    Writer writer;
    bool withCases;
    std::string expected;
};

// Runs the rows one by one. EXPECT rather than ASSERT lets the remaining rows run after a
// mismatch.
void ExpectRows(const std::vector<InputRow>& rows) {
    for (const InputRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A new exchanger for each row keeps settings from leaking into the next. The name
        // matters, because it appears in kNewHead.
        CHeatExchanger hx("Cond 1");
        // The arrangement has to come before the writing, since the writers read the variables as
        // they stand at that moment.
        row.arrange(hx);
        const std::string text = Written(hx, row.writer, row.withCases);
        EXPECT_EQ(text, row.expected);
        // Lines must end in a bare newline, so a carriage return is rejected separately, which
        // makes that failure easy to recognise.
        EXPECT_EQ(text.find('\r'), std::string::npos);
    }
}

// The head of a new exchanger (ConstTemp condenser, air, humidity and outlet
// temperature given) up to its model section.
const std::string kNewHead =
    L({"'Tipo Intercambiador'", "0", "2"}) + R("Name", "'Cond 1'") + L({"'**** Fluido Secundario ****'"}) +
    R("", "'Air'") + L({"'Opcion Fluido'", "0", "1", "'Temperatura de congelaci\xF3n'", "0", "0"}) +
    R("Inlet Air", "0") + R("Inlet Relative Humidity", "5.000000E-001") + R("Inlet Temperature", "2.998160E+002") +
    R("Atmospheric Pressure", "1.013529E+005") + L({"'Condicion de contorno'", "0", "2"}) +
    R("Outlet Temperature", "3.081500E+002") + L({"'Tipo Modelo'", "0"});

// Covers the full path through WriteModelInput for a default exchanger. The type "constTemp"
// differs from the known name only in case and must yield the head alone, with no model section.
TEST(HeatExchangerInputTest, WholeSectionOfANewExchanger) {
    // GetActiveVariables is called for its effect on the variables' labels; the list it fills is
    // thrown away.
    const auto relabel = [](CHeatExchanger& hx) {
        std::vector<framework::VariableEntry> active;
        hx.GetActiveVariables(active);
    };
    // The first two rows differ only in the relabelling: the same value is written under
    // "Temperature" at first and under "Condensation Temperature (Buble)" afterwards.
    ExpectRows({
        {"as defined", [](CHeatExchanger&) {}, &CHeatExchanger::WriteModelInput, false,
         kNewHead + L({"7"}) + R("Temperature", "3.231500E+002") + R("Estimated Pressure Drop", "0.000000E+000")},
        {"after the active variables", relabel, &CHeatExchanger::WriteModelInput, false,
         kNewHead + L({"7"}) + R("Condensation Temperature (Buble)", "3.231500E+002") +
             R("Estimated Pressure Drop", "0.000000E+000")},
        {"evaporator relabelled, then a condenser again",
         [relabel](CHeatExchanger& hx) {
             // The exchanger is relabelled as an evaporator and then switched back without a
             // second relabelling. The mode code follows the current Type and is 2 again, but the
             // temperature record keeps its evaporator label, since writing does not refresh
             // labels.
             SetInteger(hx, "Type", 1);
             relabel(hx);
             SetInteger(hx, "Type", 0);
         },
         &CHeatExchanger::WriteModelInput, false,
         kNewHead + L({"7"}) + R("Evaporation Temperature (Dew)", "3.231500E+002") +
             R("Estimated Pressure Drop", "0.000000E+000")},
        {"unknown type", [](CHeatExchanger& hx) { SetText(hx, "ExchangerType", "constTemp"); },
         &CHeatExchanger::WriteModelInput, false, kNewHead},
    });
}

// Guards the encoding of the accented letter, which an editor or a conversion to UTF-8 could
// change without any visible difference.
TEST(HeatExchangerInputTest, TheTextIsWindows1252) {
    CHeatExchanger hx("Cond 1");
    const std::string text = Written(hx, &CHeatExchanger::WriteModelInput, false);
    // The hex escape ends at the n because n is no hex digit. A following letter from a to f would
    // be taken into the escape and would need a split literal.
    EXPECT_NE(text.find("congelaci\xF3n'\n"), std::string::npos);
    // These two bytes are the UTF-8 form of the same letter, so finding them means that the text
    // was converted.
    EXPECT_EQ(text.find("\xC3\xB3"), std::string::npos) << "no UTF-8";
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

// Calls the secondary fluid writer directly and covers its branches: air, water and brine, each
// with one of the three boundary conditions.
TEST(HeatExchangerInputTest, SecondaryFluidBlock) {
    const Writer write = &CHeatExchanger::WriteSecondaryFluid;
    // The head for air with InletAir at its default of 0, where the relative humidity follows. The
    // wet-bulb row cannot use it and spells out its own.
    const std::string airHead = R("", "'Air'") +
                                L({"'Opcion Fluido'", "0", "1", "'Temperatura de congelaci\xF3n'", "0", "0"}) +
                                R("Inlet Air", "0") + R("Inlet Relative Humidity", "5.000000E-001");
    // These two records follow the fluid's own records for every kind of fluid, so all rows share
    // them.
    const std::string inlet = R("Inlet Temperature", "2.998160E+002") + R("Atmospheric Pressure", "1.013529E+005");
    // Code 2 with the outlet temperature is what a new exchanger writes, so rows that leave
    // OutletFlow alone end with this.
    const std::string outletGiven =
        L({"'Condicion de contorno'", "0", "2"}) + R("Outlet Temperature", "3.081500E+002");
    const auto water = [](CHeatExchanger& hx) { SetText(hx, "SecondaryFluid", "Water"); };
    const std::string waterHead =
        R("", "'Water'") + L({"'Opcion Fluido'", "0", "1", "'Temperatura de congelaci\xF3n'", "0", "0"});
    // Makes the inlet temperature a varied one on top of the water setup. Two rows share it and
    // differ only in withCases.
    const auto variedInlet = [water](CHeatExchanger& hx) {
        water(hx);
        framework::CRealVariable* v = hx.FindRealVariable("SecFluidInletTemperature");
        v->varied = true;
        // With cases, the record's 0 becomes 1 and the two values follow, joined by a comma.
        // Without cases, the varied flag has no effect and the ordinary value 2.998160E+002 is
        // written.
        v->caseValues = {290.0, 300.5};
    };
    ExpectRows({
        {"air, face velocity",
         [](CHeatExchanger& hx) {
             // OutletFlow must be nonzero before SecFluidFlowInlet has any effect, as the writer
             // returns early at 0.
             SetInteger(hx, "OutletFlow", 1);
             SetText(hx, "SecFluidFlowInlet", "InletVeloc");
         },
         write, false,
         airHead + inlet + L({"'Condicion de contorno'", "0", "3"}) +
             R("Sec. Fluid Face Velocity", "1.000000E+000") + L({"'Standard Conditions'", "0", ".False."})},
        {"air, wet bulb, flow rate, standard conditions",
         [](CHeatExchanger& hx) {
             // Setting 1 swaps the humidity record for the wet-bulb temperature.
             SetInteger(hx, "InletAir", 1);
             // -1 checks that any nonzero value leaves the outlet temperature branch, not just 1.
             // SecFluidFlowInlet is not set here, so code 1 also shows that its default is
             // "FlowRate".
             SetInteger(hx, "OutletFlow", -1);
             SetInteger(hx, "StandardConditions", 1);
         },
         write, false,
         R("", "'Air'") + L({"'Opcion Fluido'", "0", "1", "'Temperatura de congelaci\xF3n'", "0", "0"}) +
             R("Inlet Air", "1") + R("Wet-bulb Temp", "2.931500E+002") + inlet +
             L({"'Condicion de contorno'", "0", "1"}) + R("Sec. Fluid Inlet Flow Rate", "1.388889E+000") +
             L({"'Standard Conditions'", "0", ".True."})},
        {"water, face velocity",
         [water](CHeatExchanger& hx) {
             // Same flow settings as the first air row, but the expected text has no standard
             // conditions switch, because that belongs to air.
             water(hx);
             SetInteger(hx, "OutletFlow", 1);
             SetText(hx, "SecFluidFlowInlet", "InletVeloc");
         },
         write, false,
         waterHead + inlet + L({"'Condicion de contorno'", "0", "3"}) +
             R("Sec. Fluid Face Velocity", "1.000000E+000")},
        {"water, unknown flow option",
         [water](CHeatExchanger& hx) {
             // Checks the fallback: a flow option that is not "FlowRate" is written as the face
             // velocity, code 3, with no error.
             water(hx);
             SetInteger(hx, "OutletFlow", 1);
             SetText(hx, "SecFluidFlowInlet", "");
         },
         write, false,
         waterHead + inlet + L({"'Condicion de contorno'", "0", "3"}) +
             R("Sec. Fluid Face Velocity", "1.000000E+000")},
        {"brine of fixed concentration (SFTempConc -1)",
         [](CHeatExchanger& hx) { SetText(hx, "SecondaryFluid", "Glycerol/Water"); }, write, false,
         R("", "'Glycerol/Water'") + L({"'Opcion Fluido'", "0", "2"}) + R("Fixed Concentration", "0.000000E+000") +
             inlet + outletGiven},
        {"brine of fixed freezing temperature",
         [](CHeatExchanger& hx) {
             // The lower-case name is deliberate input: it does not match "Air", so it takes the
             // brine path and is written as it stands.
             SetText(hx, "SecondaryFluid", "air");
             // The default is -1, which selects the fixed concentration, so 0 has to be set to
             // reach the freezing temperature.
             SetInteger(hx, "SFTempConc", 0);
         },
         write, false,
         R("", "'air'") + L({"'Opcion Fluido'", "0", "1"}) + R("Fixed Freezing Temperature", "2.731500E+002") +
             inlet + outletGiven},
        {"varied inlet temperature with cases", variedInlet, write, true,
         waterHead + L({"'Inlet Temperature'", "1", "2.900000E+002,3.005000E+002"}) +
             R("Atmospheric Pressure", "1.013529E+005") + outletGiven},
        {"varied inlet temperature without cases", variedInlet, write, false, waterHead + inlet + outletGiven},
    });
}

// Distinct enhancement factors, so that each record shows whose it is.
void DistinctFactors(CHeatExchanger& hx) {
    // The whole number tells the exchanger type, 1 for plates and 2 for the coil. The decimal
    // tells the use: .1 and .2 are heat transfer and pressure drop on the secondary side, .3 and
    // .4 the same on the refrigerant side.
    SetReal(hx, "PlateHeatTransfSecFluid", 1.1);
    SetReal(hx, "PlatePressDropSec", 1.2);
    SetReal(hx, "PlateHeatTransfRef", 1.3);
    SetReal(hx, "PlatePressDropRef", 1.4);
    SetReal(hx, "CoilHeatTransfSec", 2.1);
    SetReal(hx, "CoilPressDropSec", 2.2);
    SetReal(hx, "CoilHeatTransfRef", 2.3);
    SetReal(hx, "CoilPressDropRef", 2.4);
}

// Selects the constant correlation in all six groups, so that the constants are written too. The
// order of the keys is of no importance, as the writer follows its own table.
void AllSelectionsZero(CHeatExchanger& hx) {
    for (const char* key : {"HTCMonoCorr", "HTCBifCorr", "HTCSecCorr", "PDMonoCorr", "PDBifCorr", "PDSecCorr"})
        SetInteger(hx, key, 0);
}

// Checks the order of the six groups and, inside each one, selection, factor and constants. The
// refrigerant factors are expected twice, once for one-phase and once for two-phase flow.
TEST(HeatExchangerInputTest, CorrelationsBlock) {
    const Writer write = &CHeatExchanger::WriteCorrelations;
    ExpectRows({
        {"plates, air, constant correlations",
         [](CHeatExchanger& hx) {
             // The type is needed even though the block is written directly, because the writer
             // reads it to choose between the plate and coil factors.
             SetText(hx, "ExchangerType", "Plates");
             DistinctFactors(hx);
             AllSelectionsZero(hx);
         },
         write, false,
         L({"'******Correlaciones******'"}) + R("HTC Secondary fluid", "0") +
             R("Sec.Fluid HTC EnhF", "1.100000E+000") + R("Liquid", "7.000000E+003") + R("Wet", "7.000000E+003") +
             R("PD Secondary fluid", "0") + R("Sec. Fluid PD EnhF", "1.200000E+000") +
             R("Liquid", "3.000000E+002") + R("HTC One-phase", "0") + R("Refrigerant HTC EnhF", "1.300000E+000") +
             R("Liquid", "3.000000E+002") + R("Vapour", "3.000000E+002") + R("PD One-phase", "0") +
             R("Refrigerant PD EnhF", "1.400000E+000") + R("Liquid", "3.000000E+002") +
             R("Vapor", "7.000000E+002") + R("HTC Two-phase", "0") + R("Refrigerant HTC EnhF", "1.300000E+000") +
             R("Liquid", "1.000000E+003") + R("PD Two-phase", "0") + R("Refrigerant PD EnhF", "1.400000E+000") +
             R("Liquid", "5.000000E+002")},
        {"coil, water, constant correlations",
         [](CHeatExchanger& hx) {
             SetText(hx, "ExchangerType", "Coil");
             // Water drops the "Wet" record of the first group, which air writes as its second
             // constant. Everything else keeps its place.
             SetText(hx, "SecondaryFluid", "Water");
             DistinctFactors(hx);
             AllSelectionsZero(hx);
         },
         write, false,
         L({"'******Correlaciones******'"}) + R("HTC Secondary fluid", "0") +
             R("Sec.Fluid HTC EnhF", "2.100000E+000") + R("Liquid", "7.000000E+003") +
             R("PD Secondary fluid", "0") + R("Sec. Fluid PD EnhF", "2.200000E+000") +
             R("Liquid", "3.000000E+002") + R("HTC One-phase", "0") + R("Refrigerant HTC EnhF", "2.300000E+000") +
             R("Liquid", "3.000000E+002") + R("Vapour", "3.000000E+002") + R("PD One-phase", "0") +
             R("Refrigerant PD EnhF", "2.400000E+000") + R("Liquid", "3.000000E+002") +
             R("Vapor", "7.000000E+002") + R("HTC Two-phase", "0") + R("Refrigerant HTC EnhF", "2.300000E+000") +
             R("Liquid", "1.000000E+003") + R("PD Two-phase", "0") + R("Refrigerant PD EnhF", "2.400000E+000") +
             R("Liquid", "5.000000E+002")},
        {"another type, no correlation chosen yet",
         [](CHeatExchanger& hx) {
             // The factors are set, yet none is expected: the exchanger keeps its default type,
             // which is neither plates nor coil.
             DistinctFactors(hx);
             // One group gets 1 and the others stay at -1, so both kinds of nonzero selection are
             // shown to leave out the constants.
             SetInteger(hx, "PDBifCorr", 1);
         },
         write, false,
         L({"'******Correlaciones******'"}) + R("HTC Secondary fluid", "-1") + R("PD Secondary fluid", "-1") +
             R("HTC One-phase", "-1") + R("PD One-phase", "-1") + R("HTC Two-phase", "-1") +
             R("PD Two-phase", "1")},
    });
}

// Covers the correlation options combined with points, polynomial and neither. The pieces below
// are common to the rows; what differs is the code line after the head and whatever follows the
// last heading.
TEST(HeatExchangerInputTest, TotalAreaSection) {
    const Writer write = &CHeatExchanger::WriteTotalArea;
    // Ends with the "0" line that precedes the correlation code, so that the row with an unknown
    // option can go straight on to the factor.
    const std::string head = L({"1"}) + R("Heat Transfer Area", "1.000000E+000") +
                             R("Estimated Pressure Drop", "0.000000E+000") +
                             L({"'Tipo de "
                                "Correlacion'(1=U.vs.HeatFlux;2=U.vs.Re;3=U.vs.Sec.FluidMassFlow)",
                                "0"});
    const std::string factor = R("Enhancement Factor", "1.000000E+000");
    const std::string pointsOrPolynomial = L({"'Puntos o Polinomio'(1=Puntos;2=Polinomios;", "0"});
    // Returns an arrangement for one row. The inner lambda captures by copy, since it runs later
    // in ExpectRows, when the parameters no longer exist.
    const auto option = [](const char* name, int givenAs, int degree) {
        return [=](CHeatExchanger& hx) {
            SetText(hx, "TAOptionCorrelation", name);
            SetInteger(hx, "TACorrelation", givenAs);
            SetInteger(hx, "TANDegree", degree);
            // Four coefficients match the degree of 3 in the mass flow row. All three lists are
            // filled whatever the option is, so a writer that picked the wrong list would be
            // noticed.
            hx.TAMassFlowDegree->values = {1.5, -2.25, 3e-5, 4.0};
            hx.TAHeatFluxPoints->values = {1000.0, 2000.0, 3000.0};
            hx.TUAHeatFluxPoints->values = {100.0, 200.0, 300.0};
        };
    };
    // The constant polynomial row passes degree 3 but expects a count of 1, while the mass flow
    // row turns degree 3 into 4. The unknown option "umassflow" ends after the coefficients
    // heading, with neither a count nor a list. The constant points row writes its count of 3 with
    // no list after it.
    ExpectRows({
        {"mass flow polynomial", option("UMassFlow", 1, 3), write, false,
         head + L({"3"}) + factor + pointsOrPolynomial +
             L({"2", "'Numero de Coeficientes del Polinomio'", "0", "4"}) +
             R("Coefficients", "1.500000E+000,-2.250000E+000,3.000000E-005,4.000000E+000")},
        {"constant polynomial", option("Constant", 1, 3), write, false,
         head + L({"1"}) + factor + pointsOrPolynomial +
             L({"2", "'Numero de Coeficientes del Polinomio'", "0", "1"}) + R("Coefficients", "1.800000E+003")},
        {"heat flux polynomial", option("UHeatFlux", 1, 0), write, false,
         head + L({"1"}) + factor + pointsOrPolynomial +
             L({"2", "'Numero de Coeficientes del Polinomio'", "0", "1"}) + R("Coefficients", "1.800000E+003")},
        {"unknown option polynomial", option("umassflow", 1, 2), write, false,
         head + factor + pointsOrPolynomial + L({"2", "'Numero de Coeficientes del Polinomio'"})},
        {"heat flux points", option("UHeatFlux", 0, 0), write, false,
         head + L({"1"}) + factor + pointsOrPolynomial + L({"1"}) + R("Number of points", "3") +
             R("Heat Flux", "1.000000E+003,2.000000E+003,3.000000E+003") +
             R("U", "1.000000E+002,2.000000E+002,3.000000E+002")},
        {"mass flow points, empty lists", option("UMassFlow", 0, 0), write, false,
         head + L({"3"}) + factor + pointsOrPolynomial + L({"1"}) + R("Number of points", "3") +
             R("Mass Flow", "") + R("U", "")},
        {"constant points", option("Constant", 0, 0), write, false,
         head + L({"1"}) + factor + pointsOrPolynomial + L({"1"}) + R("Number of points", "3")},
        {"neither points nor polynomial", option("Constant", 2, 0), write, false,
         head + L({"1"}) + factor + pointsOrPolynomial},
    });
}

// Checks the plates section from the configuration code to the last port, with the correlations
// block embedded in the middle.
TEST(HeatExchangerInputTest, PlateSection) {
    const Writer write = &CHeatExchanger::WritePlates;
    // Default flow arrangement (CoilDravelFlow 1) is counter-current: code 2.
    const std::string head =
        L({"2", "'Configuracion'", "0", "2", "'***** Geometria *****'"}) + R("VPCD", "4.400000E-001") +
        R("HPCD", "1.100000E-001") + R("Port Diameter(PD)", "3.000000E-002") +
        R("Plate Pitch(PP)", "2.350000E-003") + R("Channel Type Index", "2") + R("Total number of plates", "46") +
        L({"'******Correlaciones******'"}) + R("HTC Secondary fluid", "-1") +
        R("Sec.Fluid HTC EnhF", "1.000000E+000") + R("PD Secondary fluid", "-1") +
        R("Sec. Fluid PD EnhF", "1.000000E+000") + R("HTC One-phase", "-1") +
        R("Refrigerant HTC EnhF", "1.000000E+000") + R("PD One-phase", "-1") +
        R("Refrigerant PD EnhF", "1.000000E+000") + R("HTC Two-phase", "-1") +
        R("Refrigerant HTC EnhF", "1.000000E+000") + R("PD Two-phase", "-1") +
        R("Refrigerant PD EnhF", "1.000000E+000") + R("I/O Press. Losses EnhF", "1.500000E+000");
    // These two records are the same at the inlet and at the outlet, so the expected text shows
    // the orifice's place by where this piece is inserted.
    const std::string distributor =
        R("Distributor Orifice Diameter", "2.000000E-003") + R("Distributor Orifice EnhF", "1.000000E+000");
    // Builds an arrangement from the mode and the distributor flag; the captures are copies,
    // because the returned lambda outlives the call.
    const auto plates = [](int mode, int distributorFlag) {
        return [=](CHeatExchanger& hx) {
            // WritePlates is called directly, but the correlations inside it read the type, and
            // without "Plates" the factor records in head would be missing.
            SetText(hx, "ExchangerType", "Plates");
            SetInteger(hx, "Type", mode);
            SetInteger(hx, "PlateRefDist", distributorFlag);
            // Unlike the other factors, which stay at 1.0, this one is 1.5, so its record cannot
            // be mistaken for one of them.
            SetReal(hx, "PlatePressureLoss", 1.5);
        };
    };
    // The first two rows move the distributor orifice: a condenser has it at the outlet and an
    // evaporator at the inlet. Flag 2 in the second row shows that any nonzero value counts as
    // present.
    ExpectRows({
        {"condenser with distributor", plates(0, 1), write, false,
         head +
             L({"'Inlet Port'", "0", ".False.", "'Inlet Distributor Orifice'", "0", ".False.", "'Outlet Port'", "0",
                ".False.", "'Outlet Distributor Orifice'", "0", ".True."}) +
             distributor +
             L({"'Inlet Secondary Fluid Port'", "0", ".False.", "'Outlet Secondary Fluid Port'", "0", ".False."})},
        {"evaporator with distributor flag 2", plates(1, 2), write, false,
         head + L({"'Inlet Port'", "0", ".False.", "'Inlet Distributor Orifice'", "0", ".True."}) + distributor +
             L({"'Outlet Port'", "0", ".False.", "'Outlet Distributor Orifice'", "0", ".False.",
                "'Inlet Secondary Fluid Port'", "0", ".False.", "'Outlet Secondary Fluid Port'", "0", ".False."})},
        {"co-current condenser with every port",
         [plates](CHeatExchanger& hx) {
             // The common arrangement is applied first and then adjusted. Mode 0 with no
             // distributor leaves both orifice entries at ".False.".
             plates(0, 0)(hx);
             // -1 again stands for a nonzero flag other than 1; it must switch each of the four
             // ports on.
             for (const char* key : {"PlateRefInPort", "PlateRefOutPort", "PlateSecInPort", "PlateSecOutPort"})
                 SetInteger(hx, key, -1);
             // This turns the configuration code from 2 into 1, so the expected text replaces the
             // first four lines of head and reuses the rest.
             SetInteger(hx, "CoilDravelFlow", 0);
             // Four different diameters tie each port to its own variable; with equal values,
             // swapped keys would go unnoticed.
             SetReal(hx, "PlateRefInPortDiameter", 0.021);
             SetReal(hx, "PlateRefOutPortDiameter", 0.022);
             SetReal(hx, "PlateSecInDiameter", 0.023);
             SetReal(hx, "PlateSecOutDiameter", 0.024);
         },
         write, false,
         L({"2", "'Configuracion'", "0", "1"}) + head.substr(L({"2", "'Configuracion'", "0", "2"}).size()) +
             L({"'Inlet Port'", "0", ".True."}) + R("Inlet Port Diameter", "2.100000E-002") +
             R("Inlet Port EnhF", "1.000000E+000") +
             L({"'Inlet Distributor Orifice'", "0", ".False.", "'Outlet Port'", "0", ".True."}) +
             R("Outlet Port Diameter", "2.200000E-002") + R("Outlet Port EnhF", "1.000000E+000") +
             L({"'Outlet Distributor Orifice'", "0", ".False.", "'Inlet Secondary Fluid Port'", "0", ".True."}) +
             R("Inlet Secondary Port Diameter", "2.300000E-002") + R("Inlet Secondary Port EnhF", "1.000000E+000") +
             L({"'Outlet Secondary Fluid Port'", "0", ".True."}) +
             R("Outlet Secondary Port Diameter", "2.400000E-002") +
             R("Outlet Secondary Port EnhF", "1.000000E+000")},
    });
}

}  // namespace
}  // namespace components
