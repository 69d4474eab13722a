// Every row of the auxiliary programs' message tables (general, compressor,
// exchanger, line and rating errors; compressor, exchanger, line and general
// warnings; the notes), code, text and zero byte as the tables give them,
// transcribed once; then every code from -75000 to 75000 against what the
// group table says of it, so that a row moved to another number, a number
// between rows that gains or loses a text, or a group with the wrong default
// shows.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>

#include "auxiliary/shared/message_table.h"

namespace auxiliary {
namespace {

// Numbers `from` to `to` of a group share `text`; null: no text at all.
struct Range {
    // Both ends are inclusive, and a single number has the same value twice. The ranges within a
    // table do not overlap, so the order of rows does not affect the result.
    std::int32_t from;
    std::int32_t to;
    // Null is not the same as leaving the number out: a null row means the code has no text, while
    // an unlisted number falls back to the group's default.
    const char* text;
};

// A warning or note; zeroByte: a zero byte follows the text in its field.
struct MessageRow {
    // What the number stands for depends on the table: the last three digits of the code for the
    // group warnings, the last two for the correlation-limit phrases, and the whole code for the
    // notes.
    std::int32_t number;
    const char* text;
    // The zero byte is stated per row because warnings differ in it within one table. Error texts
    // need no such flag, as expectedErrorField puts a zero byte after each of them.
    bool zeroByte;
};

// Group 0 has no default, so the gaps matter: 1, 6 to 9 and the negative numbers have no text. The
// rows 335 to 340 carry "Compressor:" in the text itself, since nothing is put in front of a text
// of this group.
const Range kGeneralErrors[] = {
    {0, 0,
     "Calculations can\xB4"
     "t be performed. \nCheck input values."},
    {2, 5,
     "Calculations can\xB4"
     "t be performed. \nCheck input values."},
    {10, 10,
     "Invalid Compresor\xB4"
     "s volumetric efficiency correlation."},
    {11, 11, "Invalid compresor efficiency correlation."},
    {12, 12, "Invalid secondary fluid HTC correlation."},
    {13, 13, "Invalid refrigerant HTC correlation."},
    {14, 14, "Invalid Heat Exchager type."},
    {15, 15,
     "Invalid coil\xB4"
     "s fin type."},
    {100, 100, "The refrigerant specified can not be selected for the calculations."},
    {201, 201,
     "The pressure in the evaporator is too low. Possible mismatch between the evaporator and the compressor."},
    {202, 202,
     "The pressure in the condenser is too high. Possible mismatch between the condenser and the compressor."},
    {203, 203,
     "The circulating mass flow rate tends to be zero. Possible mismatch between the compressor and the heat exchangers."},
    {204, 204,
     "The secondary mass flow rate in the evaporator tends to be zero. The temperature difference in the heat source is too high."},
    {205, 205,
     "The secondary mass flow rate in the condenser tends to be zero. The temperature difference in the heat sink is too high."},
    {206, 206,
     "The pressure in the evaporator is too high. Possible mismatch between the evaporator and the compressor."},
    {207, 207,
     "The pressure in the condenser is too high. Possible mismatch between the condenser and refrigerant charge."},
    {290, 290, "Unexpected floating point error."},
    {295, 295, "The Corvex routine takes long time to calculate."},
    {300, 300, "Pressure higher than maximum map Pressure"},
    {301, 301, "Pressure lower than minimum map Pressure"},
    {304, 304, "It is not possible to calculate a two-phase point."},
    {333, 333, "Temperature higher than maximum map Temperature"},
    {334, 334, "Temperature lower than minimum map Temperature"},
    {335, 335, "Compressor: Enthalpy higher than maximum map Temperature"},
    {336, 336, "Compressor: Enthalpy lower than minimum map Temperature"},
    {337, 337, "Compressor: Entropy higher than maximum map Temperature"},
    {338, 338, "Compressor: Entropy lower than minimum map Temperature"},
    {339, 339, "Compressor: Density higher than maximum map Temperature"},
    {340, 340, "Compressor: Density lower than minimum map Temperature"},
    {355, 355, "Value out of map limits"},
    {551, 551, "Secondary fluid Freezing Temperature is too low, introduce a higher value"},
    {552, 552, "Secondary fluid Concentration is too low, introduce a higher value"},
    {553, 553, "Secondary fluid Freezing Temperature is too high, introduce a lower value"},
    {554, 554, "Secondary fluid Concentration is too high, introduce a lower value"},
    {555, 555, "Secondary fluid temperature is lower than Freezing Temperature, introduce a higher value"},
    {556, 556, "Secondary fluid Temperature is too high, introduce a lower value"},
    {557, 557, "Secondary fluid Temperature is too low, introduce a higher value"},
    {599, 612, "Unexpected floating point error."},
};

// These texts already contain their "Compressor: " prefix, so expectedError returns them as they
// stand. A new row has to bring the prefix along. Numbers not listed, such as 3, give "Compressor
// can´t be calculated."
const Range kCompressorErrors[] = {
    {1, 1, "Compressor: condensation temp. given at compressor catalog data above than upper limit."},
    {2, 2, "Compressor: evaporation temp. given at compressor catalog data below than lower limit."},
    {297, 297, "Compressor: Invalid compressor efficiency correlation type."},
    {298, 298, "Compressor: Invalid volumetric efficiency correlation type."},
    {300, 300, "Compressor: Pressure higher than maximum map Pressure"},
    {301, 301, "Compressor: Pressure lower than minimum map Pressure"},
    {333, 333, "Compressor: Temperature higher than maximum map Temperature"},
    {334, 334, "Compressor: Temperature lower than minimum map Temperature"},
    {335, 335, "Compressor: Enthalpy higher than maximum map Temperature"},
    {336, 336, "Compressor: Enthalpy lower than minimum map Temperature"},
    {337, 337, "Compressor: Entropy higher than maximum map Temperature"},
    {338, 338, "Compressor: Entropy lower than minimum map Temperature"},
    {339, 339, "Compressor: Density higher than maximum map Temperature"},
    {340, 340, "Compressor: Density lower than minimum map Temperature"},
};

// Shared by groups 11 and 21, so the rows leave out the name of the exchanger and prefixed adds
// it. Number 9 becomes "Evaporator: Maybe the number..." for 11009 and "Condenser: Maybe the
// number..." for 21009. The row 79 to 100 is the one with a null text: those numbers have no
// message, whereas 78 and 101 on either side get the default.
const Range kExchangerErrors[] = {
    {1, 1,
     "secondary fluid: inlet pressure losses are too high. Check port\xB4"
     "s data."},
    {2, 2,
     "refrigerant: inlet pressure losses are too high. Check port\xB4"
     "s data."},
    {3, 3, "refrigerant: pressure losses in distributor orifice are too high. Check its diameter."},
    {4, 4, "secondary fluid: internal pressure losses are too high."},
    {5, 5, "refrigerant: internal pressure losses are too high."},
    {6, 6, "refrigerant: total pressure losses are too high."},
    {7, 7, "secondary fluid: pressure losses in distributor orifice are too high."},
    {8, 8,
     "secondary fluid: outlet pressure losses are too high. Check port\xB4"
     "s data."},
    {9, 9, "Maybe the number of calculation cells is too low, try a higher value."},
    {10, 10,
     "refrigerant: outlet pressure losses are too high. Check port\xB4"
     "s data."},
    {13, 13, "secondary fluid: pressure losses are too high. Check heat exchanger geometrics data."},
    {20, 20,
     "coil can\xB4"
     "t be initialized"},
    {21, 21, "cell number above maximun allowed."},
    {22, 22, "Incorect data for calculation."},
    {23, 23, "Minimum free flow area lower than zero."},
    {24, 24, "Minimum free flow area is too lower."},
    {25, 25, "is not possible to reach the convergence criterium."},
    {52, 52, "Refrigerant Reynolds less than 2100"},
    {53, 53, "Refrigerant Reynolds greater than 1E7"},
    {54, 54, "Refrigerant Reynolds less than 0.0"},
    {55, 55, "Refrigerant Reynolds greater than 20000"},
    {56, 56, "Refrigerant Reynolds less than 1000"},
    {71, 71, "Refrigerant Prandtl less than 0.1"},
    {72, 72, "Refrigerant Prandtl greater than 5000"},
    {79, 100, nullptr},
    {107, 107,
     "Calculations can\xB4"
     "t be performed. Maybe the number of calculation cells in plate heat exchanger is too low, try a higher value."},
    {290, 290, "The Corvex routine takes long time to calculate."},
    {293, 294, "invalid HTC correlation."},
    {295, 295, "invalid secondary fluid pressure drop correlation."},
    {296, 296, "invalid secondary fluid HTC correlation."},
    {297, 297, "invalid refrigerant pressure drop correlation."},
    {298, 298, "invalid refrigerant HTC correlation."},
    {299, 299,
     "can\xB4"
     "t be calculated."},
    {300, 300, "Pressure higher than maximum map Pressure"},
    {301, 301, "Pressure lower than minimum map Pressure"},
    {302, 302, "Secondary Reynolds less than 2100"},
    {303, 303, "Secondary Reynolds greater than 1E7"},
    {304, 304, "Secondary Reynolds less than 0.0"},
    {305, 305, "Secondary Reynolds greater than 20000"},
    {307, 307, "Cell length less than 0.01 m"},
    {308, 308, "Tube diameter less than 0.0015 m"},
    {309, 309, "Tube diameter greater than 0.2 m"},
    {310, 310, "Thermal conductivity less than 0.0"},
    {311, 311, "Thermal conductivity greater than 10000"},
    {312, 312, "Refrigerant pressure is too low"},
    {313, 313, "Refrigerant pressure near to critical pressure"},
    {315, 315, "Heat flux less than 0"},
    {316, 316, "refrigerant quality less than 0 at bifasic calculations"},
    {317, 317, "Refrigerant quality greater than 1 at bifasic calculations"},
    {318, 318, "Refrigerant mass flow rate less than 0"},
    {321, 321, "Secondary Prandtl less than 0.1"},
    {322, 322, "Secondary Prandtl greater than 5000"},
    {333, 333, "Temperature higher than maximum map Temperature"},
    {334, 334, "Temperature lower than minimum map Temperature"},
    {335, 335, "Enthalpy higher than maximum map Temperature"},
    {336, 336, "Enthalpy lower than minimum map Temperature"},
    {337, 337, "Entropy higher than maximum map Temperature"},
    {338, 338, "Entropy lower than minimum map Temperature"},
    {339, 339, "Density higher than maximum map Temperature"},
    {340, 340, "Density lower than minimum map Temperature"},
    {351, 351, "pressure higher than maximum map pressure."},
    {352, 352, "pressure lower than minimum map pressure."},
    {353, 353, "temperature higher than maximum map temperature."},
    {354, 354, "temperature lower than minimum map temperature."},
    {401, 401, "secondary fluid water or ice saturaded pressure is lower than minimum allowed."},
    {501, 501, "Reynolds number is negative in the secondary fluid."},
    {551, 551, "secondary fluid freezing temperature is too low, introduce a higher value."},
    {552, 552, "secondary fluid concentration is too low, introduce a higher value."},
    {553, 553, "secondary fluid freezing temperature is too high, introduce a lower value."},
    {554, 554, "secondary fluid concentration is too high, introduce a lower value."},
    {555, 555, "secondary fluid temperature is lower than freezing temperature, introduce a higher value."},
    {556, 556, "secondary fluid temperature is too high, introduce a lower value."},
    {557, 557, "secondary fluid temperature is too low, introduce a higher value."},
};

// Shared by groups 31, 32 and 33. The word put in front has no colon, so rows that need "line"
// spell it out: number 1 reads "Discharge line: Refrigerant pressure drop is too high." and number
// 52 reads "Discharge Refrigerant Reynolds less than 2100". Numbers 551 to 557 share one text
// here, while the exchanger table has a separate text for each.
const Range kLineErrors[] = {
    {1, 1, "line: Refrigerant pressure drop is too high."},
    {52, 52, "Refrigerant Reynolds less than 2100"},
    {53, 53, "Refrigerant Reynolds greater than 1E7"},
    {54, 54, "Refrigerant Reynolds less than 0.0"},
    {55, 55, "Refrigerant Reynolds greater than 20000"},
    {56, 56, "Refrigerant Reynolds less than 1000"},
    {69, 69,
     "line heat balance can\xB4"
     "t be converged."},
    {71, 71, "Refrigerant Prandtl less than 0.1"},
    {72, 72, "Refrigerant Prandtl greater than 5000"},
    {73, 73,
     "line: external air\xB4"
     "s velocity is too low"},
    {295, 295, "invalid external fluid pressure drop correlation."},
    {296, 296, "invalid external fluid HTC correlation."},
    {297, 297, "invalid refrigerant pressure drop correlation."},
    {298, 298, "invalid refrigerant HTC correlation."},
    {299, 299,
     "line can\xB4"
     "t be calculated."},
    {300, 300, "Pressure higher than maximum map Pressure"},
    {301, 301, "Pressure lower than minimum map Pressure"},
    {302, 302,
     "external fluid\xB4"
     "s Reynolds number less than 2100"},
    {303, 303,
     "external fluid\xB4"
     "s Reynolds number greater than 1E7"},
    {304, 304,
     "external fluid\xB4"
     "s Reynolds number less than 0.0"},
    {305, 305,
     "external fluid\xB4"
     "s Reynolds number greater than 20000"},
    {307, 307, "Cell length less than 0.01 m"},
    {308, 308, "Tube diameter less than 0.0015 m"},
    {309, 309, "Tube diameter greater than 0.2 m"},
    {310, 310, "Thermal conductivity less than 0.0"},
    {311, 311, "Thermal conductivity greater than 10000"},
    {312, 312, "Refrigerant pressure is too low"},
    {313, 313, "Refrigerant pressure near to critical pressure"},
    {315, 315, "Heat flux less than 0"},
    {316, 316, "refrigerant quality less than 0 at bifasic calculations"},
    {317, 317, "Refrigerant quality greater than 1 at bifasic calculations"},
    {318, 318, "Refrigerant mass flow rate less than 0"},
    {321, 321,
     "external fluid\xB4"
     "s Prandtl number less than 0.1"},
    {322, 322,
     "external fluid\xB4"
     "s Prandtl number greater than 5000"},
    {333, 333, "Temperature higher than maximum map Temperature"},
    {334, 334, "Temperature lower than minimum map Temperature"},
    {335, 335, "Enthalpy higher than maximum map Temperature"},
    {336, 336, "Enthalpy lower than minimum map Temperature"},
    {337, 337, "Entropy higher than maximum map Temperature"},
    {338, 338, "Entropy lower than minimum map Temperature"},
    {339, 339, "Density higher than maximum map Temperature"},
    {340, 340, "Density lower than minimum map Temperature"},
    {551, 557,
     "external fluid can\xB4"
     "t be calculated."},
};

// By code: group 51 and group 61.
const Range kRatingErrors[] = {
    {51001, 51002, "Refrigerant properties outside of range."},
    {51003, 51003, "Refrigerant temperature higher than maximum allowed temperature."},
    {51004, 51004,
     "Negative evaporator\xB4"
     "s secondary mass flow rate."},
    {51005, 51005,
     "Negative condenser\xB4"
     "s secondary mass flow rate."},
    {51006, 51006, "Negative Refrigerant mass flow rate."},
    {51008, 51008, "Refrigerant temperature higher than maximum allowed temperature."},
    {61001, 61001, "Refrigerant pressure higher than maximum allowed pressure."},
    {61002, 61002, "Refrigerant pressure lower than minimum allowed pressure."},
};

// In contrast to the compressor errors, these texts come without the prefix, and rowField adds
// "Compressor: ". A prefix written into a row here would appear twice.
const MessageRow kCompressorWarnings[] = {
    {1, "Pressure ratio above maximum allowed.", false},
    {2, "Correlation for volumetric efficiency: pressure ratio below minimum allowed.", false},
    {3, "Correlation for volumetric efficiency: pressure ratio above maximum allowed.", false},
    {4, "Correlation for isentropic efficiency: pressure ratio below minimum allowed.", false},
    {5, "Correlation for isentropic efficiency: pressure ratio above maximum allowed.", false},
    {6,
     "Volumetric efficiency above maximum.The Volumetric efficiency is limited to 120%. Please Check the input data. The calculation may not be right!!!.",
     false},
    {7,
     "Volumetric efficiency below minimum. The Volumetric efficiency is limited to 30%. Please Check the input data. The calculation may not be right!!!.",
     false},
    {8,
     "Compressor efficiency above maximum.The Compressor efficiency is limited to 100%. Please Check the input data. The calculation may not be right!!!.",
     false},
    {9,
     "Compressor efficiency below minimum.The Compressor efficiency is limited to 30%. Please Check the input data. The calculation may not be right!!!.",
     false},
    {10,
     "incorrect admission quality which can indicate that the expansion device has more capacity than the necessary.",
     false},
};

// Shared by groups 11 and 21. Only the rows 551 to 557 have a zero byte after the text. Their last
// two digits are above 20, so they stay clear of the correlation-limit numbers that
// expectedWarningField works out separately.
const MessageRow kExchangerWarnings[] = {
    {1, "UA in is too low, 1 has been assumed as minimum value. Check UA correlation, please.", false},
    {2, "UA is too high, 20000 has been assumed as maximum value. Check UA correlation, please.", false},
    {3, "Refrigerant pressure drop is too high.", false},
    {4, "Inlet Refrigerant velocity is too high.", false},
    {5, "Outlet Refrigerant velocity is too high.", false},
    {6, "Refrigerant vapour velocity is too high.", false},
    {7, "secondary fluid: internal pressure losses are too high.", false},
    {8, "refrigerant: internal pressure losses are too high.", false},
    {9, "refrigerant: pressure losses in distributor orifice are too high.", false},
    {10, "refrigerant: pressure losses in port are too high.", false},
    {11, "refrigerant: total pressure losses are too high.", false},
    {12, "Face velocity is too high. Check heat exchanger general dimensions.", false},
    {13, "Channel velocity for secondary fluid is high.", false},
    {14, "Refrigerant vapour velocity is too high.", false},
    {15, "secondary fluid total pressure losses are too high.", false},
    {16, "secondary fluid: channel pressure losses are too high.", false},
    {17, "refrigerant: channel pressure losses are too high.", false},
    {18, "secondary fluid: pressure losses in port are too high.", false},
    {19, "secondary fluid: inlet velocity is too high.", false},
    {20,
     "is posible to find frost on heat exchanger\xB4"
     "s wall.",
     false},
    {52, "Refrigerant Reynolds less than 2100", false},
    {53, "Refrigerant Reynolds greater than 1E7", false},
    {54, "Refrigerant Reynolds less than 0.0", false},
    {55, "Refrigerant Reynolds greater than 20000", false},
    {56, "Refrigerant Reynolds less than 1000", false},
    {62, "Refrigerant pressure is too low", false},
    {63, "Refrigerant pressure near to critical pressure", false},
    {65, "Heat flux less than 0", false},
    {66, "refrigerant quality less than 0 at bifasic calculations", false},
    {67, "Refrigerant quality greater than 1 at bifasic calculations", false},
    {68, "Refrigerant mass flow rate less than 0", false},
    {69,
     "heat balance can\xB4"
     "t be converged.",
     false},
    {71, "Refrigerant Prandtl less than 0.1", false},
    {72, "Refrigerant Prandtl greater than 5000", false},
    {73, "Heat Flux Lower than 100 W/m2", false},
    {80, "The heat exchanger has an unexpected efficiency. The calcultations could be wrong.", false},
    {302, "Secondary Reynolds less than 2100", false},
    {303, "Secondary Reynolds greater than 1E7", false},
    {304, "Secondary Reynolds less than 0.0", false},
    {305, "Secondary Reynolds greater than 20000", false},
    {307, "Cell length less than 0.01 m", false},
    {308, "Tube diameter less than 0.0015 m", false},
    {309, "Tube diameter greater than 0.2 m", false},
    {310, "Thermal conductivity less than 0.0", false},
    {311, "Thermal conductivity greater than 10000", false},
    {312, "Refrigerant pressure is too low", false},
    {313, "Refrigerant pressure near to critical pressure", false},
    {315, "Heat flux less than 0", false},
    {316, "refrigerant quality less than 0 at bifasic calculations", false},
    {317, "Refrigerant quality greater than 1 at bifasic calculations", false},
    {318, "Refrigerant mass flow rate less than 0", false},
    {320, "Outlet quality is too high, increase refrigerant charge.", false},
    {321, "Secondary Prandtl less than 0.1", false},
    {322, "Secondary Prandtl greater than 5000", false},
    {551, "secondary fluid freezing temperature is too low, introduce a higher value.", true},
    {552, "secondary fluid concentration is too low, introduce a higher value.", true},
    {553, "secondary fluid freezing temperature is too high, introduce a lower value.", true},
    {554, "secondary fluid concentration is too high, introduce a lower value.", true},
    {555, "secondary fluid temperature is lower than freezing temperature, introduce a higher value.", true},
    {556, "secondary fluid temperature is too high, introduce a lower value.", true},
    {557, "secondary fluid temperature is too low, introduce a higher value.", true},
};

// The correlation-limit phrases by the last two digits.
const MessageRow kCorrelationLimitPhrases[] = {
    {1, "Reynolds number is too high", false},
    {2, "Reynolds number is too low", false},
    {3, "Outer diameter of tube is too low", false},
    {4, "Outer diameter of tube is too high", false},
    {5, "Transversal spacing of heat exchanger is too low", false},
    {6, "Transversal spacing of heat exchanger is too high", false},
    {7, "Longitudinal spacing of heat exchanger is too low", false},
    {8, "Longitudinal spacing of heat exchanger is too high", false},
    {9, "Fin pitch of heat exchanger is too low", false},
    {10, "Fin pitch of heat exchanger is too high", false},
    {11, "Number of tube row of heat exchanger is too low", false},
    {12, "Number of tube row of heat exchanger is too high", false},
    {13, "Fin Corrugation angle of heat exchanger is too low", false},
    {14, "Fin Corrugation angle of heat exchanger is too high", false},
};

// Shared by groups 31, 32 and 33, with "Discharge pipe:", "Liquid pipe:" or "Suction pipe:" in
// front. The wording is not that of the line errors: number 1 has no colon after "line", and 551
// to 557 speak of the secondary fluid. The zero byte belongs to number 1 and to 551 to 557.
const MessageRow kLineWarnings[] = {
    {1, "line Refrigerant pressure drop is too high.", true},
    {19, "Refrigerant velocity is too high.", false},
    {52, "Refrigerant Reynolds less than 2100", false},
    {53, "Refrigerant Reynolds greater than 1E7", false},
    {54, "Refrigerant Reynolds less than 0.0", false},
    {55, "Refrigerant Reynolds greater than 20000", false},
    {56, "Refrigerant Reynolds less than 1000", false},
    {62, "Refrigerant pressure is too low", false},
    {63, "Refrigerant pressure near to critical pressure", false},
    {65, "Heat flux less than 0", false},
    {66, "refrigerant quality less than 0 at bifasic calculations", false},
    {67, "Refrigerant quality greater than 1 at bifasic calculations", false},
    {68, "Refrigerant mass flow rate less than 0", false},
    {71, "Refrigerant Prandtl less than 0.1", false},
    {72, "Refrigerant Prandtl greater than 5000", false},
    {73,
     "line: external air\xB4"
     "s velocity is too low",
     false},
    {302,
     "external fluid\xB4"
     "s Reynolds number less than 2100",
     false},
    {303,
     "external fluid\xB4"
     "s Reynolds number greater than 1E7",
     false},
    {304,
     "external fluid\xB4"
     "s Reynolds number less than 0.0",
     false},
    {305,
     "external fluid\xB4"
     "s Reynolds number greater than 20000",
     false},
    {307, "Cell length less than 0.01 m", false},
    {308, "Tube diameter less than 0.0015 m", false},
    {309, "Tube diameter greater than 0.2 m", false},
    {310, "Thermal conductivity less than 0.0", false},
    {311, "Thermal conductivity greater than 10000", false},
    {312, "Refrigerant pressure is too low", false},
    {313, "Refrigerant pressure near to critical pressure", false},
    {315, "Heat flux less than 0", false},
    {316, "refrigerant quality less than 0 at bifasic calculations", false},
    {317, "Refrigerant quality greater than 1 at bifasic calculations", false},
    {318, "Refrigerant mass flow rate less than 0", false},
    {321,
     "external fluid\xB4"
     "s Prandtl number less than 0.1",
     false},
    {322,
     "external fluid\xB4"
     "s Prandtl number greater than 5000",
     false},
    {551, "secondary fluid freezing temperature is too low, introduce a higher value.", true},
    {552, "secondary fluid concentration is too low, introduce a higher value.", true},
    {553, "secondary fluid freezing temperature is too high, introduce a lower value.", true},
    {554, "secondary fluid concentration is too high, introduce a lower value.", true},
    {555, "secondary fluid temperature is lower than freezing temperature, introduce a higher value.", true},
    {556, "secondary fluid temperature is too high, introduce a lower value.", true},
    {557, "secondary fluid temperature is too low, introduce a higher value.", true},
};

// Used for group 71 with an empty prefix, so the blank at the start of number 6 is part of the
// text and has to stay.
const MessageRow kGeneralWarnings[] = {
    {1,
     "The refrigerant coming out of the condenser has a two-phase flow condition which indicates a low refrigerant charge.",
     true},
    {6,
     " The calculation has been finished with a convergence criteria less severe than normal. The calcultations could be wrong.",
     true},
};

// Matched against the whole code, so 1010 here is the full code and not a number within a group.
// The same code also has a compressor warning, and the two lookups are independent. The texts of 3
// and 4 end in a blank that cannot be told from the padding once it is in the field.
const MessageRow kNotes[] = {
    {1, "Jacobiano, resultado iflag", false},
    {2, "Evalua funcion, resultado iflag", false},
    {3, "dogleg funcion, delta ", false},
    {4, "norma residuo, fnorm1 ", false},
    {1010,
     "You are using a Capillary Tube/Short Tube as expansion device. If you want fix this warning increase the CT/ST length or decrease the CT/ST diameter so that the mass flow rate becomes lower.",
     true},
};

// The default for exchangers, lines, ratings and the groups without a table. It lacks the line
// feed that the texts of group 0 have, so the two must not be exchanged.
const std::string kTablesCheck =
    "Calculations can\xB4"
    "t be performed. Check input values.";

// The array is taken by reference so that its length is deduced and a new row needs no count to be
// updated. The result points into the table, which has static storage, so it stays valid; null
// means the number is not listed. The two overloads are told apart by the row type.
template <std::size_t N>
const Range* find(const Range (&table)[N], std::int32_t number) {
    for (const Range& r : table)
        if (number >= r.from && number <= r.to)
            return &r;
    return nullptr;
}

// Matches one exact number. The callers read null as "no warning" or "no note", since these tables
// have no default.
template <std::size_t N>
const MessageRow* find(const MessageRow (&table)[N], std::int32_t number) {
    for (const MessageRow& r : table)
        if (number == r.number)
            return &r;
    return nullptr;
}

// A listed number gives its text (or none); an unlisted one the group's
// default (none when the default is nullopt).
template <std::size_t N>
std::optional<std::string> listedOr(const Range (&table)[N], std::int32_t number,
                                    std::optional<std::string> unlisted) {
    // There are three outcomes. In the exchanger table 1 is listed with a text, 78 is not listed
    // and gives the default, and 79 is listed with null and gives nothing.
    const Range* r = find(table, number);
    if (r == nullptr)
        return unlisted;
    // Has to be tested before the string is built, because constructing a std::string from a null
    // pointer is undefined. The default is deliberately not used here: a null row overrides it.
    if (r->text == nullptr)
        return std::nullopt;
    return std::string(r->text);
}

std::optional<std::string> prefixed(const char* prefix, std::optional<std::string> base) {
    // A missing text stays missing. Otherwise codes such as 11079 would be expected to show the
    // bare prefix.
    if (!base)
        return std::nullopt;
    // One blank separates the two parts, so neither the prefixes nor the rows bring their own.
    return std::string(prefix) + " " + *base;
}

// The group table of the error texts.
std::optional<std::string> expectedError(std::int32_t code) {
    // Integer division truncates toward zero and the remainder keeps the sign of the code. -999 is
    // therefore group 0, number -999, which is not listed and has no text, while -1000 is group
    // -1, number 0, and gets the default text.
    const std::int32_t group = code / 1000;
    const std::int32_t number = code % 1000;
    // Groups 41 to 49 have no table: number 1 gives the general sentence and all other numbers the
    // shorter one. 41001 reads "Capillary tube: Calculations can´t be performed. Check input
    // values." and 41000 reads "Capillary tube: can´t be calculated. Check input values."
    const std::string capillary = number == 1 ? kTablesCheck
                                              : "can\xB4"
                                                "t be calculated. Check input values.";
    switch (group) {
        case 0:
            // The only group without a default: a number missing from the table means no text at
            // all.
            return listedOr(kGeneralErrors, number, std::nullopt);
        case 1:
            return listedOr(kCompressorErrors, number,
                            "Compressor can\xB4"
                            "t be calculated.");
        case 11:
            return prefixed("Evaporator:", listedOr(kExchangerErrors, number, kTablesCheck));
        case 21:
            return prefixed("Condenser:", listedOr(kExchangerErrors, number, kTablesCheck));
        case 31:
            // No colon after the word here, unlike the exchanger prefixes, because the line texts
            // continue the phrase. An unlisted number gives "Discharge Calculations can´t be
            // performed. Check input values."
            return prefixed("Discharge", listedOr(kLineErrors, number, kTablesCheck));
        case 32:
            return prefixed("Liquid", listedOr(kLineErrors, number, kTablesCheck));
        case 33:
            return prefixed("Suction", listedOr(kLineErrors, number, kTablesCheck));
        case 41:
            return "Capillary tube: " + capillary;
        case 42:
        case 43:
        case 44:
        case 45:
        case 46:
        case 47:
        case 48:
        case 49:
            // These groups have an empty name, but the separating blank remains, so their texts
            // begin with a blank: 42000 gives " can´t be calculated. Check input values."
            return " " + capillary;
        case 51:
        case 61:
            // Looked up by the whole code, since one table serves both groups and the number alone
            // would confuse 51001 with 61001. A gap such as 51007 gets the default.
            return listedOr(kRatingErrors, code, kTablesCheck);
        default:
            // Reached by the groups not named above, such as 2, 50 and 72, and by the negative
            // groups. A code with an unknown group thus still has an error text, in contrast to
            // the warnings.
            return kTablesCheck;
    }
}

// The 512-byte field the error lookup leaves when the caller filled it with
// '#': the text, a zero byte and blanks; the property-map texts of group 0
// only over the first 255 bytes.
std::string expectedErrorField(std::int32_t code) {
    std::string field(512, '#');
    const std::optional<std::string> text = expectedError(code);
    // Without a text the expected field is all '#', which also catches a lookup that merely blanks
    // the field or writes a zero byte.
    if (!text)
        return field;
    const std::int32_t number = code % 1000;
    // The group is part of the condition because other groups use the same numbers: 335 is written
    // over 255 bytes, but 1335 and 11335 over the full field. This list has to agree with the
    // property-map rows of the general table.
    const bool propertyMap = code / 1000 == 0 && (number == 300 || number == 301 || number == 304 ||
                                                  (number >= 333 && number <= 340) || number == 355);
    const std::size_t width = propertyMap ? 255 : 512;
    // The text must be shorter than the width, or the unsigned count of blanks wraps. For code 300
    // the text has 41 characters, so a zero byte and 213 blanks complete the 255, and the 257
    // bytes after them stay '#'.
    field.replace(0, width, *text + '\0' + std::string(width - text->size() - 1, ' '));
    return field;
}

// Builds the expected field of a warning that fills all 512 bytes. A number without a row gives
// the field of '#' back.
template <std::size_t N>
std::string rowField(const char* prefix, const MessageRow (&table)[N], std::int32_t number) {
    std::string field(512, '#');
    const MessageRow* row = find(table, number);
    if (row == nullptr)
        return field;
    // An empty prefix adds no blank either, so the texts of group 71 start at the first byte. The
    // zero byte is built as a string of length one and counted in the size: 31001 has 59
    // characters and the zero byte, which leaves 452 blanks.
    const std::string text = (prefix[0] != '\0' ? std::string(prefix) + " " : std::string()) + row->text +
                             (row->zeroByte ? std::string(1, '\0') : std::string());
    return text + std::string(512 - text.size(), ' ');
}

// The correlation-limit warnings of the exchanger groups: the prefix, then
// 255 bytes of a blank, the phrase of the last two digits with its tail
// (h01 to h14) or nothing (h00, h15 to h20), and blanks.
std::string correlationLimitField(const char* prefix, std::int32_t number) {
    std::string field(512, '#');
    // The hundreds digit has no effect on the text: 401, 501 and 801 all give the phrase of row 1.
    const std::int32_t rest = number % 100;
    // The blank after the prefix belongs to the 255 bytes and not to the prefix. It is also what
    // remains when there is no phrase, so 11400 and 11415 show "Evaporator:" followed by blanks.
    std::string text = " ";
    if (const MessageRow* phrase = find(kCorrelationLimitPhrases, rest))
        text += std::string(phrase->text) +
                " for the limit of correlations in the secondary fluid. The calculations could be wrong.";
    // The written part ends at the prefix length plus 255, so it depends on the group: byte 266
    // for "Evaporator:" and byte 265 for "Condenser:". The bytes after it stay '#', and no zero
    // byte is written.
    const std::size_t at = std::string(prefix).size();
    field.replace(0, at, prefix);
    field.replace(at, 255, text + std::string(255 - text.size(), ' '));
    return field;
}

// Same split into group and number as for the errors, but without defaults: an unknown group or
// number leaves the field as it was.
std::string expectedWarningField(std::int32_t code) {
    const std::int32_t group = code / 1000;
    const std::int32_t number = code % 1000;
    switch (group) {
        case 1:
            return rowField("Compressor:", kCompressorWarnings, number);
        case 11:
        case 21: {
            const char* prefix = group == 11 ? "Evaporator:" : "Condenser:";
            // A listed row takes precedence over the correlation-limit numbers, which run from h00
            // to h20 for h from 4 to 8. 11420 passes and gives the prefix alone, 11421 fails the
            // last test and 11900 the upper bound; both then find no row and leave the field
            // untouched.
            if (find(kExchangerWarnings, number) == nullptr && number >= 400 && number < 900 && number % 100 <= 20)
                return correlationLimitField(prefix, number);
            return rowField(prefix, kExchangerWarnings, number);
        }
        case 31:
            return rowField("Discharge pipe:", kLineWarnings, number);
        case 32:
            return rowField("Liquid pipe:", kLineWarnings, number);
        case 33:
            return rowField("Suction pipe:", kLineWarnings, number);
        case 61: {
            // Group 61 means the capillary tube among the warnings but a refrigerant pressure
            // limit among the errors, so the two tables must not be merged. Just number 1 has a
            // warning.
            static const MessageRow kCapillary[] = {
                {1, "inlet refrigerant subcooled, indicates a low refrigerant charge.", true}};
            return rowField("Capillary tube:", kCapillary, number);
        }
        case 71:
            // The empty prefix also drops the separating blank, so 71001 begins directly with "The
            // refrigerant".
            return rowField("", kGeneralWarnings, number);
        default:
            // Takes in group 0, the negative groups and groups such as 41 and 51, which have error
            // texts but no warnings.
            return std::string(512, '#');
    }
}

// Returns the 255 expected bytes and sets the flag through the reference. The code is not split
// into group and number, so 2001 does not find note 1.
std::string noteField(std::int32_t code, std::int32_t& found) {
    const MessageRow* row = find(kNotes, code);
    found = row != nullptr ? 1 : 0;
    // A code without a note still overwrites the field, unlike a missing error or warning text: a
    // zero byte first, then 254 blanks.
    if (row == nullptr)
        return '\0' + std::string(254, ' ');
    // The zero byte, where there is one, counts toward the 255. Note 1 has 26 characters and no
    // zero byte, so 229 blanks follow.
    const std::string text = std::string(row->text) + (row->zeroByte ? std::string(1, '\0') : std::string());
    return text + std::string(255 - text.size(), ' ');
}

std::string errorField(std::int32_t code) {
    std::array<char, 512> field;
    // Has to be the same filler that the expected fields start from, otherwise the bytes left
    // alone would differ.
    field.fill('#');
    MessageTable::GetErrorText(code, field);
    // The size is passed so that the zero byte and what follows it become part of the comparison.
    return std::string(field.data(), field.size());
}

// The counterpart of errorField for warnings. The field is new for each call, so nothing from the
// previous code can remain in it.
std::string warningField(std::int32_t code) {
    std::array<char, 512> field;
    field.fill('#');
    MessageTable::GetWarningText(code, field);
    return std::string(field.data(), field.size());
}

// Stops a check after a few differences instead of one per code.
class FailureBudget {
public:
    bool spent() const { return m_left <= 0; }
    void spend() { --m_left; }

private:
    // Bounds the output when a whole group is off, where up to a thousand neighbouring codes could
    // fail for the same reason.
    int m_left = 10;
};

TEST(MessageTablesTest, EveryCodeGivesWhatItsGroupsTableSays) {
    std::vector<std::int32_t> codes;
    // Covers groups -75 to 75, and with them all groups named in the two switches, the gaps
    // between them and the negative side.
    for (std::int32_t code = -75000; code <= 75000; ++code)
        codes.push_back(code);
    // The ends of the integer range and two round values far out. They belong to no named group,
    // so the general error text, no warning and no note are expected.
    for (std::int32_t code : {std::numeric_limits<std::int32_t>::min(), -2000000000, 2000000000,
                              std::numeric_limits<std::int32_t>::max()})
        codes.push_back(code);
    // One budget per lookup, so a flood of wrong error texts does not keep a wrong warning or note
    // from being reported.
    FailureBudget errors, warnings, notes;
    for (const std::int32_t code : codes) {
        // The budget is tested first so that the comparisons are skipped once it is used up. The
        // field and the optional are checked together: they must agree with the same table, and a
        // difference in either counts as one failure.
        if (!errors.spent() && (errorField(code) != expectedErrorField(code) ||
                                MessageTable::ErrorText(code) != expectedError(code))) {
            errors.spend();
            // value_or keeps the message printable when one side has no text, which is itself one
            // of the differences looked for.
            ADD_FAILURE() << "error text of code " << code << ": \""
                          << MessageTable::ErrorText(code).value_or("(none)") << "\", expected \""
                          << expectedError(code).value_or("(none)") << "\"";
        }
        if (!warnings.spent() && warningField(code) != expectedWarningField(code)) {
            warnings.spend();
            // Prints the field as it was written, '#' included, so the output shows how far the
            // lookup got.
            ADD_FAILURE() << "warning text of code " << code << ": \"" << warningField(code) << "\"";
        }
        std::array<char, 255> note;
        note.fill('#');
        // Set to a value that is neither 0 nor 1, so a flag left unset is noticed even for codes
        // without a note.
        std::int32_t found = -1;
        MessageTable::GetSolverTraceText(code, note, found);
        std::int32_t expectedFound = 0;
        // Sets expectedFound as well, so it has to run before the comparison below.
        const std::string expectedNote = noteField(code, expectedFound);
        // Text and flag are compared together, since a correct note with the wrong flag would
        // still mislead a caller that relies on the flag.
        if (!notes.spent() && (std::string(note.data(), note.size()) != expectedNote || found != expectedFound)) {
            notes.spend();
            ADD_FAILURE() << "note of code " << code;
        }
    }
}

}  // namespace
}  // namespace auxiliary
