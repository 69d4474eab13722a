/*
 * Turns numeric error, warning and solver trace codes into message texts and writes them into
 * fixed-size character fields. Error and warning codes are split into a group (code / 1000) that
 * picks a table and prefix, and a number (code % 1000) that picks the row. The compose functions
 * build the text as a string or report that there is none, and the MessageTable methods then hand
 * it to fillField. No state is kept between calls. For error and warning codes without a text the
 * caller's field is left as it was, so callers must not take its content as proof of a match.
 */
#include "auxiliary/shared/message_table.h"

#include <algorithm>
#include <string_view>

#include "auxiliary/shared/fixed_text.h"

namespace auxiliary {
namespace {

// One row of a text table: numbers `from` to `to` share `text`; a null text
// marks numbers that have no text at all. `zeroByte` marks texts that are
// followed by a zero byte in their field.
struct TextRow {
    // Both ends of the range are inclusive, and a single number has from equal to to. What is
    // stored depends on the table: most hold code % 1000, while kRatingErrors and
    // kSolverTraceNotes hold whole codes, so the lookup must pass the matching form.
    std::int32_t from;
    std::int32_t to;
    // A null text is not the same as a missing row. For exchanger errors a missing row falls back
    // to a general sentence, while a null text suppresses the message altogether.
    const char* text;
    // Only the warning and solver trace paths read this flag. The error paths pass true to
    // fillField whatever the row says, so changing it in an error table has no effect.
    bool zeroByte;
};

// Texts are Windows-1252 byte strings; they write the accent byte 0xB4 where
// English has an apostrophe ("can" 0xB4 "t").
constexpr TextRow kGeneralErrors[] = {
    {0, 0,
     "Calculations can\xB4"
     "t be performed. \nCheck input values.",
     false},
    {2, 5,
     "Calculations can\xB4"
     "t be performed. \nCheck input values.",
     false},
    {10, 10,
     "Invalid Compresor\xB4"
     "s volumetric efficiency correlation.",
     false},
    {11, 11, "Invalid compresor efficiency correlation.", false},
    {12, 12, "Invalid secondary fluid HTC correlation.", false},
    {13, 13, "Invalid refrigerant HTC correlation.", false},
    {14, 14, "Invalid Heat Exchager type.", false},
    {15, 15,
     "Invalid coil\xB4"
     "s fin type.",
     false},
    {100, 100, "The refrigerant specified can not be selected for the calculations.", false},
    {201, 201,
     "The pressure in the evaporator is too low. Possible mismatch between the evaporator and the compressor.",
     false},
    {202, 202,
     "The pressure in the condenser is too high. Possible mismatch between the condenser and the compressor.",
     false},
    {203, 203,
     "The circulating mass flow rate tends to be zero. Possible mismatch between the compressor and the heat exchangers.",
     false},
    {204, 204,
     "The secondary mass flow rate in the evaporator tends to be zero. The temperature difference in the heat source is too high.",
     false},
    {205, 205,
     "The secondary mass flow rate in the condenser tends to be zero. The temperature difference in the heat sink is too high.",
     false},
    {206, 206,
     "The pressure in the evaporator is too high. Possible mismatch between the evaporator and the compressor.",
     false},
    {207, 207,
     "The pressure in the condenser is too high. Possible mismatch between the condenser and refrigerant charge.",
     false},
    {290, 290, "Unexpected floating point error.", false},
    {295, 295, "The Corvex routine takes long time to calculate.", false},
    {300, 300, "Pressure higher than maximum map Pressure", false},
    {301, 301, "Pressure lower than minimum map Pressure", false},
    {304, 304, "It is not possible to calculate a two-phase point.", false},
    {333, 333, "Temperature higher than maximum map Temperature", false},
    {334, 334, "Temperature lower than minimum map Temperature", false},
    {335, 335, "Compressor: Enthalpy higher than maximum map Temperature", false},
    {336, 336, "Compressor: Enthalpy lower than minimum map Temperature", false},
    {337, 337, "Compressor: Entropy higher than maximum map Temperature", false},
    {338, 338, "Compressor: Entropy lower than minimum map Temperature", false},
    {339, 339, "Compressor: Density higher than maximum map Temperature", false},
    {340, 340, "Compressor: Density lower than minimum map Temperature", false},
    {355, 355, "Value out of map limits", false},
    {551, 551, "Secondary fluid Freezing Temperature is too low, introduce a higher value", false},
    {552, 552, "Secondary fluid Concentration is too low, introduce a higher value", false},
    {553, 553, "Secondary fluid Freezing Temperature is too high, introduce a lower value", false},
    {554, 554, "Secondary fluid Concentration is too high, introduce a lower value", false},
    {555, 555, "Secondary fluid temperature is lower than Freezing Temperature, introduce a higher value", false},
    {556, 556, "Secondary fluid Temperature is too high, introduce a lower value", false},
    {557, 557, "Secondary fluid Temperature is too low, introduce a higher value", false},
    {599, 612, "Unexpected floating point error.", false},
};

// These texts already begin with "Compressor:" where they need it, so composeError returns them
// without adding a prefix. Numbers not listed here get kCompressorDefault instead of the general
// check-input sentence.
constexpr TextRow kCompressorErrors[] = {
    {1, 1, "Compressor: condensation temp. given at compressor catalog data above than upper limit.", false},
    {2, 2, "Compressor: evaporation temp. given at compressor catalog data below than lower limit.", false},
    {297, 297, "Compressor: Invalid compressor efficiency correlation type.", false},
    {298, 298, "Compressor: Invalid volumetric efficiency correlation type.", false},
    {300, 300, "Compressor: Pressure higher than maximum map Pressure", false},
    {301, 301, "Compressor: Pressure lower than minimum map Pressure", false},
    {333, 333, "Compressor: Temperature higher than maximum map Temperature", false},
    {334, 334, "Compressor: Temperature lower than minimum map Temperature", false},
    {335, 335, "Compressor: Enthalpy higher than maximum map Temperature", false},
    {336, 336, "Compressor: Enthalpy lower than minimum map Temperature", false},
    {337, 337, "Compressor: Entropy higher than maximum map Temperature", false},
    {338, 338, "Compressor: Entropy lower than minimum map Temperature", false},
    {339, 339, "Compressor: Density higher than maximum map Temperature", false},
    {340, 340, "Compressor: Density lower than minimum map Temperature", false},
};

// Shared by the evaporator (group 11) and the condenser (group 21). The prefix is put in front
// later, so a text here must suit both exchangers and read well after "Evaporator:" or
// "Condenser:". The row 79 to 100 has a null text, which makes 11085 yield no message, while the
// unlisted 11200 yields the prefix and the general check-input sentence.
constexpr TextRow kExchangerErrors[] = {
    {1, 1,
     "secondary fluid: inlet pressure losses are too high. Check port\xB4"
     "s data.",
     false},
    {2, 2,
     "refrigerant: inlet pressure losses are too high. Check port\xB4"
     "s data.",
     false},
    {3, 3, "refrigerant: pressure losses in distributor orifice are too high. Check its diameter.", false},
    {4, 4, "secondary fluid: internal pressure losses are too high.", false},
    {5, 5, "refrigerant: internal pressure losses are too high.", false},
    {6, 6, "refrigerant: total pressure losses are too high.", false},
    {7, 7, "secondary fluid: pressure losses in distributor orifice are too high.", false},
    {8, 8,
     "secondary fluid: outlet pressure losses are too high. Check port\xB4"
     "s data.",
     false},
    {9, 9, "Maybe the number of calculation cells is too low, try a higher value.", false},
    {10, 10,
     "refrigerant: outlet pressure losses are too high. Check port\xB4"
     "s data.",
     false},
    {13, 13, "secondary fluid: pressure losses are too high. Check heat exchanger geometrics data.", false},
    {20, 20,
     "coil can\xB4"
     "t be initialized",
     false},
    {21, 21, "cell number above maximun allowed.", false},
    {22, 22, "Incorect data for calculation.", false},
    {23, 23, "Minimum free flow area lower than zero.", false},
    {24, 24, "Minimum free flow area is too lower.", false},
    {25, 25, "is not possible to reach the convergence criterium.", false},
    {52, 52, "Refrigerant Reynolds less than 2100", false},
    {53, 53, "Refrigerant Reynolds greater than 1E7", false},
    {54, 54, "Refrigerant Reynolds less than 0.0", false},
    {55, 55, "Refrigerant Reynolds greater than 20000", false},
    {56, 56, "Refrigerant Reynolds less than 1000", false},
    {71, 71, "Refrigerant Prandtl less than 0.1", false},
    {72, 72, "Refrigerant Prandtl greater than 5000", false},
    {79, 100, nullptr, false},
    {107, 107,
     "Calculations can\xB4"
     "t be performed. Maybe the number of calculation cells in plate heat exchanger is too low, try a higher value.",
     false},
    {290, 290, "The Corvex routine takes long time to calculate.", false},
    {293, 294, "invalid HTC correlation.", false},
    {295, 295, "invalid secondary fluid pressure drop correlation.", false},
    {296, 296, "invalid secondary fluid HTC correlation.", false},
    {297, 297, "invalid refrigerant pressure drop correlation.", false},
    {298, 298, "invalid refrigerant HTC correlation.", false},
    {299, 299,
     "can\xB4"
     "t be calculated.",
     false},
    {300, 300, "Pressure higher than maximum map Pressure", false},
    {301, 301, "Pressure lower than minimum map Pressure", false},
    {302, 302, "Secondary Reynolds less than 2100", false},
    {303, 303, "Secondary Reynolds greater than 1E7", false},
    {304, 304, "Secondary Reynolds less than 0.0", false},
    {305, 305, "Secondary Reynolds greater than 20000", false},
    {307, 307, "Cell length less than 0.01 m", false},
    {308, 308, "Tube diameter less than 0.0015 m", false},
    {309, 309, "Tube diameter greater than 0.2 m", false},
    {310, 310, "Thermal conductivity less than 0.0", false},
    {311, 311, "Thermal conductivity greater than 10000", false},
    {312, 312, "Refrigerant pressure is too low", false},
    {313, 313, "Refrigerant pressure near to critical pressure", false},
    {315, 315, "Heat flux less than 0", false},
    {316, 316, "refrigerant quality less than 0 at bifasic calculations", false},
    {317, 317, "Refrigerant quality greater than 1 at bifasic calculations", false},
    {318, 318, "Refrigerant mass flow rate less than 0", false},
    {321, 321, "Secondary Prandtl less than 0.1", false},
    {322, 322, "Secondary Prandtl greater than 5000", false},
    {333, 333, "Temperature higher than maximum map Temperature", false},
    {334, 334, "Temperature lower than minimum map Temperature", false},
    {335, 335, "Enthalpy higher than maximum map Temperature", false},
    {336, 336, "Enthalpy lower than minimum map Temperature", false},
    {337, 337, "Entropy higher than maximum map Temperature", false},
    {338, 338, "Entropy lower than minimum map Temperature", false},
    {339, 339, "Density higher than maximum map Temperature", false},
    {340, 340, "Density lower than minimum map Temperature", false},
    {351, 351, "pressure higher than maximum map pressure.", false},
    {352, 352, "pressure lower than minimum map pressure.", false},
    {353, 353, "temperature higher than maximum map temperature.", false},
    {354, 354, "temperature lower than minimum map temperature.", false},
    {401, 401, "secondary fluid water or ice saturaded pressure is lower than minimum allowed.", false},
    {501, 501, "Reynolds number is negative in the secondary fluid.", false},
    {551, 551, "secondary fluid freezing temperature is too low, introduce a higher value.", false},
    {552, 552, "secondary fluid concentration is too low, introduce a higher value.", false},
    {553, 553, "secondary fluid freezing temperature is too high, introduce a lower value.", false},
    {554, 554, "secondary fluid concentration is too high, introduce a lower value.", false},
    {555, 555, "secondary fluid temperature is lower than freezing temperature, introduce a higher value.", false},
    {556, 556, "secondary fluid temperature is too high, introduce a lower value.", false},
    {557, 557, "secondary fluid temperature is too low, introduce a higher value.", false},
};

// Shared by groups 31, 32 and 33, whose prefixes are the bare words "Discharge", "Liquid" and
// "Suction". Some texts therefore supply the word "line" themselves: 31001 becomes "Discharge
// line: Refrigerant pressure drop is too high."
constexpr TextRow kLineErrors[] = {
    {1, 1, "line: Refrigerant pressure drop is too high.", false},
    {52, 52, "Refrigerant Reynolds less than 2100", false},
    {53, 53, "Refrigerant Reynolds greater than 1E7", false},
    {54, 54, "Refrigerant Reynolds less than 0.0", false},
    {55, 55, "Refrigerant Reynolds greater than 20000", false},
    {56, 56, "Refrigerant Reynolds less than 1000", false},
    {69, 69,
     "line heat balance can\xB4"
     "t be converged.",
     false},
    {71, 71, "Refrigerant Prandtl less than 0.1", false},
    {72, 72, "Refrigerant Prandtl greater than 5000", false},
    {73, 73,
     "line: external air\xB4"
     "s velocity is too low",
     false},
    {295, 295, "invalid external fluid pressure drop correlation.", false},
    {296, 296, "invalid external fluid HTC correlation.", false},
    {297, 297, "invalid refrigerant pressure drop correlation.", false},
    {298, 298, "invalid refrigerant HTC correlation.", false},
    {299, 299,
     "line can\xB4"
     "t be calculated.",
     false},
    {300, 300, "Pressure higher than maximum map Pressure", false},
    {301, 301, "Pressure lower than minimum map Pressure", false},
    {302, 302,
     "external fluid\xB4"
     "s Reynolds number less than 2100",
     false},
    {303, 303,
     "external fluid\xB4"
     "s Reynolds number greater than 1E7",
     false},
    {304, 304,
     "external fluid\xB4"
     "s Reynolds number less than 0.0",
     false},
    {305, 305,
     "external fluid\xB4"
     "s Reynolds number greater than 20000",
     false},
    {307, 307, "Cell length less than 0.01 m", false},
    {308, 308, "Tube diameter less than 0.0015 m", false},
    {309, 309, "Tube diameter greater than 0.2 m", false},
    {310, 310, "Thermal conductivity less than 0.0", false},
    {311, 311, "Thermal conductivity greater than 10000", false},
    {312, 312, "Refrigerant pressure is too low", false},
    {313, 313, "Refrigerant pressure near to critical pressure", false},
    {315, 315, "Heat flux less than 0", false},
    {316, 316, "refrigerant quality less than 0 at bifasic calculations", false},
    {317, 317, "Refrigerant quality greater than 1 at bifasic calculations", false},
    {318, 318, "Refrigerant mass flow rate less than 0", false},
    {321, 321,
     "external fluid\xB4"
     "s Prandtl number less than 0.1",
     false},
    {322, 322,
     "external fluid\xB4"
     "s Prandtl number greater than 5000",
     false},
    {333, 333, "Temperature higher than maximum map Temperature", false},
    {334, 334, "Temperature lower than minimum map Temperature", false},
    {335, 335, "Enthalpy higher than maximum map Temperature", false},
    {336, 336, "Enthalpy lower than minimum map Temperature", false},
    {337, 337, "Entropy higher than maximum map Temperature", false},
    {338, 338, "Entropy lower than minimum map Temperature", false},
    {339, 339, "Density higher than maximum map Temperature", false},
    {340, 340, "Density lower than minimum map Temperature", false},
    {551, 557,
     "external fluid can\xB4"
     "t be calculated.",
     false},
};

// Rows here hold the whole code, not code % 1000, because groups 51 and 61 share the table and
// both use the numbers 1 and 2: 51001 and 61001 have different texts. No row may have a null text,
// since composeError does not test for one in this table.
constexpr TextRow kRatingErrors[] = {
    {51001, 51002, "Refrigerant properties outside of range.", false},
    {51003, 51003, "Refrigerant temperature higher than maximum allowed temperature.", false},
    {51004, 51004,
     "Negative evaporator\xB4"
     "s secondary mass flow rate.",
     false},
    {51005, 51005,
     "Negative condenser\xB4"
     "s secondary mass flow rate.",
     false},
    {51006, 51006, "Negative Refrigerant mass flow rate.", false},
    {51008, 51008, "Refrigerant temperature higher than maximum allowed temperature.", false},
    {61001, 61001, "Refrigerant pressure higher than maximum allowed pressure.", false},
    {61002, 61002, "Refrigerant pressure lower than minimum allowed pressure.", false},
};

// Unlike the compressor error texts, these carry no "Compressor:" of their own, because
// composeWarning adds it. A text that included it would show it twice.
constexpr TextRow kCompressorWarnings[] = {
    {1, 1, "Pressure ratio above maximum allowed.", false},
    {2, 2, "Correlation for volumetric efficiency: pressure ratio below minimum allowed.", false},
    {3, 3, "Correlation for volumetric efficiency: pressure ratio above maximum allowed.", false},
    {4, 4, "Correlation for isentropic efficiency: pressure ratio below minimum allowed.", false},
    {5, 5, "Correlation for isentropic efficiency: pressure ratio above maximum allowed.", false},
    {6, 6,
     "Volumetric efficiency above maximum.The Volumetric efficiency is limited to 120%. Please Check the input data. The calculation may not be right!!!.",
     false},
    {7, 7,
     "Volumetric efficiency below minimum. The Volumetric efficiency is limited to 30%. Please Check the input data. The calculation may not be right!!!.",
     false},
    {8, 8,
     "Compressor efficiency above maximum.The Compressor efficiency is limited to 100%. Please Check the input data. The calculation may not be right!!!.",
     false},
    {9, 9,
     "Compressor efficiency below minimum.The Compressor efficiency is limited to 30%. Please Check the input data. The calculation may not be right!!!.",
     false},
    {10, 10,
     "incorrect admission quality which can indicate that the expansion device has more capacity than the necessary.",
     false},
};

// Shared by groups 11 and 21, like the exchanger errors, but the numbering is separate: number 3
// is a distributor orifice message there and a refrigerant pressure drop here. Only the rows 551
// to 557 ask for the zero byte. A row added between 400 and 820 could hide a correlation limit
// warning, because this table is searched first.
constexpr TextRow kExchangerWarnings[] = {
    {1, 1, "UA in is too low, 1 has been assumed as minimum value. Check UA correlation, please.", false},
    {2, 2, "UA is too high, 20000 has been assumed as maximum value. Check UA correlation, please.", false},
    {3, 3, "Refrigerant pressure drop is too high.", false},
    {4, 4, "Inlet Refrigerant velocity is too high.", false},
    {5, 5, "Outlet Refrigerant velocity is too high.", false},
    {6, 6, "Refrigerant vapour velocity is too high.", false},
    {7, 7, "secondary fluid: internal pressure losses are too high.", false},
    {8, 8, "refrigerant: internal pressure losses are too high.", false},
    {9, 9, "refrigerant: pressure losses in distributor orifice are too high.", false},
    {10, 10, "refrigerant: pressure losses in port are too high.", false},
    {11, 11, "refrigerant: total pressure losses are too high.", false},
    {12, 12, "Face velocity is too high. Check heat exchanger general dimensions.", false},
    {13, 13, "Channel velocity for secondary fluid is high.", false},
    {14, 14, "Refrigerant vapour velocity is too high.", false},
    {15, 15, "secondary fluid total pressure losses are too high.", false},
    {16, 16, "secondary fluid: channel pressure losses are too high.", false},
    {17, 17, "refrigerant: channel pressure losses are too high.", false},
    {18, 18, "secondary fluid: pressure losses in port are too high.", false},
    {19, 19, "secondary fluid: inlet velocity is too high.", false},
    {20, 20,
     "is posible to find frost on heat exchanger\xB4"
     "s wall.",
     false},
    {52, 52, "Refrigerant Reynolds less than 2100", false},
    {53, 53, "Refrigerant Reynolds greater than 1E7", false},
    {54, 54, "Refrigerant Reynolds less than 0.0", false},
    {55, 55, "Refrigerant Reynolds greater than 20000", false},
    {56, 56, "Refrigerant Reynolds less than 1000", false},
    {62, 62, "Refrigerant pressure is too low", false},
    {63, 63, "Refrigerant pressure near to critical pressure", false},
    {65, 65, "Heat flux less than 0", false},
    {66, 66, "refrigerant quality less than 0 at bifasic calculations", false},
    {67, 67, "Refrigerant quality greater than 1 at bifasic calculations", false},
    {68, 68, "Refrigerant mass flow rate less than 0", false},
    {69, 69,
     "heat balance can\xB4"
     "t be converged.",
     false},
    {71, 71, "Refrigerant Prandtl less than 0.1", false},
    {72, 72, "Refrigerant Prandtl greater than 5000", false},
    {73, 73, "Heat Flux Lower than 100 W/m2", false},
    {80, 80, "The heat exchanger has an unexpected efficiency. The calcultations could be wrong.", false},
    {302, 302, "Secondary Reynolds less than 2100", false},
    {303, 303, "Secondary Reynolds greater than 1E7", false},
    {304, 304, "Secondary Reynolds less than 0.0", false},
    {305, 305, "Secondary Reynolds greater than 20000", false},
    {307, 307, "Cell length less than 0.01 m", false},
    {308, 308, "Tube diameter less than 0.0015 m", false},
    {309, 309, "Tube diameter greater than 0.2 m", false},
    {310, 310, "Thermal conductivity less than 0.0", false},
    {311, 311, "Thermal conductivity greater than 10000", false},
    {312, 312, "Refrigerant pressure is too low", false},
    {313, 313, "Refrigerant pressure near to critical pressure", false},
    {315, 315, "Heat flux less than 0", false},
    {316, 316, "refrigerant quality less than 0 at bifasic calculations", false},
    {317, 317, "Refrigerant quality greater than 1 at bifasic calculations", false},
    {318, 318, "Refrigerant mass flow rate less than 0", false},
    {320, 320, "Outlet quality is too high, increase refrigerant charge.", false},
    {321, 321, "Secondary Prandtl less than 0.1", false},
    {322, 322, "Secondary Prandtl greater than 5000", false},
    {551, 551, "secondary fluid freezing temperature is too low, introduce a higher value.", true},
    {552, 552, "secondary fluid concentration is too low, introduce a higher value.", true},
    {553, 553, "secondary fluid freezing temperature is too high, introduce a lower value.", true},
    {554, 554, "secondary fluid concentration is too high, introduce a lower value.", true},
    {555, 555, "secondary fluid temperature is lower than freezing temperature, introduce a higher value.", true},
    {556, 556, "secondary fluid temperature is too high, introduce a lower value.", true},
    {557, 557, "secondary fluid temperature is too low, introduce a higher value.", true},
};

// Keyed by the last two digits of a warning number, so 401, 501, 601, 701 and 801 all select the
// first phrase. Each phrase is only the start of a sentence that kCorrelationLimitSuffix
// completes, and so has no full stop.
constexpr TextRow kCorrelationLimitPhrases[] = {
    {1, 1, "Reynolds number is too high", false},
    {2, 2, "Reynolds number is too low", false},
    {3, 3, "Outer diameter of tube is too low", false},
    {4, 4, "Outer diameter of tube is too high", false},
    {5, 5, "Transversal spacing of heat exchanger is too low", false},
    {6, 6, "Transversal spacing of heat exchanger is too high", false},
    {7, 7, "Longitudinal spacing of heat exchanger is too low", false},
    {8, 8, "Longitudinal spacing of heat exchanger is too high", false},
    {9, 9, "Fin pitch of heat exchanger is too low", false},
    {10, 10, "Fin pitch of heat exchanger is too high", false},
    {11, 11, "Number of tube row of heat exchanger is too low", false},
    {12, 12, "Number of tube row of heat exchanger is too high", false},
    {13, 13, "Fin Corrugation angle of heat exchanger is too low", false},
    {14, 14, "Fin Corrugation angle of heat exchanger is too high", false},
};

// Shared by groups 31 to 33. The prefixes for warnings are longer than those for errors, for
// example "Discharge pipe:", so 31001 as a warning reads "Discharge pipe: line Refrigerant
// pressure drop is too high."
constexpr TextRow kLineWarnings[] = {
    {1, 1, "line Refrigerant pressure drop is too high.", true},
    {19, 19, "Refrigerant velocity is too high.", false},
    {52, 52, "Refrigerant Reynolds less than 2100", false},
    {53, 53, "Refrigerant Reynolds greater than 1E7", false},
    {54, 54, "Refrigerant Reynolds less than 0.0", false},
    {55, 55, "Refrigerant Reynolds greater than 20000", false},
    {56, 56, "Refrigerant Reynolds less than 1000", false},
    {62, 62, "Refrigerant pressure is too low", false},
    {63, 63, "Refrigerant pressure near to critical pressure", false},
    {65, 65, "Heat flux less than 0", false},
    {66, 66, "refrigerant quality less than 0 at bifasic calculations", false},
    {67, 67, "Refrigerant quality greater than 1 at bifasic calculations", false},
    {68, 68, "Refrigerant mass flow rate less than 0", false},
    {71, 71, "Refrigerant Prandtl less than 0.1", false},
    {72, 72, "Refrigerant Prandtl greater than 5000", false},
    {73, 73,
     "line: external air\xB4"
     "s velocity is too low",
     false},
    {302, 302,
     "external fluid\xB4"
     "s Reynolds number less than 2100",
     false},
    {303, 303,
     "external fluid\xB4"
     "s Reynolds number greater than 1E7",
     false},
    {304, 304,
     "external fluid\xB4"
     "s Reynolds number less than 0.0",
     false},
    {305, 305,
     "external fluid\xB4"
     "s Reynolds number greater than 20000",
     false},
    {307, 307, "Cell length less than 0.01 m", false},
    {308, 308, "Tube diameter less than 0.0015 m", false},
    {309, 309, "Tube diameter greater than 0.2 m", false},
    {310, 310, "Thermal conductivity less than 0.0", false},
    {311, 311, "Thermal conductivity greater than 10000", false},
    {312, 312, "Refrigerant pressure is too low", false},
    {313, 313, "Refrigerant pressure near to critical pressure", false},
    {315, 315, "Heat flux less than 0", false},
    {316, 316, "refrigerant quality less than 0 at bifasic calculations", false},
    {317, 317, "Refrigerant quality greater than 1 at bifasic calculations", false},
    {318, 318, "Refrigerant mass flow rate less than 0", false},
    {321, 321,
     "external fluid\xB4"
     "s Prandtl number less than 0.1",
     false},
    {322, 322,
     "external fluid\xB4"
     "s Prandtl number greater than 5000",
     false},
    {551, 551, "secondary fluid freezing temperature is too low, introduce a higher value.", true},
    {552, 552, "secondary fluid concentration is too low, introduce a higher value.", true},
    {553, 553, "secondary fluid freezing temperature is too high, introduce a lower value.", true},
    {554, 554, "secondary fluid concentration is too high, introduce a lower value.", true},
    {555, 555, "secondary fluid temperature is lower than freezing temperature, introduce a higher value.", true},
    {556, 556, "secondary fluid temperature is too high, introduce a lower value.", true},
    {557, 557, "secondary fluid temperature is too low, introduce a higher value.", true},
};

// Holds the numbers of group 71, which are shown without a prefix. composeWarning checks only for
// a missing row here, so every row needs a text. The blank that begins the text of number 6 is
// kept in the output.
constexpr TextRow kGeneralWarnings[] = {
    {1, 1,
     "The refrigerant coming out of the condenser has a two-phase flow condition which indicates a low refrigerant charge.",
     true},
    {6, 6,
     " The calculation has been finished with a convergence criteria less severe than normal. The calcultations could be wrong.",
     true},
};

// Looked up with the undivided code, so 1010 is a key in its own right and not number 10 of group
// 1. The trailing blanks of notes 3 and 4 are part of the texts.
constexpr TextRow kSolverTraceNotes[] = {
    {1, 1, "Jacobiano, resultado iflag", false},
    {2, 2, "Evalua funcion, resultado iflag", false},
    {3, 3, "dogleg funcion, delta ", false},
    {4, 4, "norma residuo, fnorm1 ", false},
    {1010, 1010,
     "You are using a Capillary Tube/Short Tube as expansion device. If you want fix this warning increase the CT/ST length or decrease the CT/ST diameter so that the mass flow rate becomes lower.",
     true},
};

// General sentence for errors whose group or number has no text of its own. The literal is split
// after the accent byte because a hex escape takes in every hex digit that follows it: a next
// letter from a to f would become part of the escape. Keep the split when editing such texts.
constexpr std::string_view kCheckInput =
    "Calculations can\xB4"
    "t be performed. Check input values.";
// Used for capillary tube errors with any number but 1. It starts in lower case because it
// continues a prefix, as in "Capillary tube: can", whereas number 1 uses kCheckInput.
constexpr std::string_view kCapillaryOther =
    "can\xB4"
    "t be calculated. Check input values.";
constexpr std::string_view kCompressorDefault =
    "Compressor can\xB4"
    "t be calculated.";
// The leading blank separates this from the phrase before it, since the two are appended directly
// without joined.
constexpr std::string_view kCorrelationLimitSuffix =
    " for the limit of correlations in the secondary fluid. The calculations could be wrong.";

// Taking the table as an array reference lets the compiler deduce its length, so rows can be added
// without updating a count. The returned pointer refers to a constant table with static lifetime
// and stays valid after the call.
template <std::size_t N>
const TextRow* findRow(const TextRow (&table)[N], std::int32_t number) {
    // The scan is linear and the first matching row wins, so sorting is not required, but a row
    // whose range overlaps an earlier one would be hidden for the shared numbers.
    for (const TextRow& row : table) {
        if (number >= row.from && number <= row.to) {
            return &row;
        }
    }
    // Null means that no range covers the number. Callers must test for this before reading the
    // row, and separately for a null text where their table may hold one.
    return nullptr;
}

// The blank is added even for an empty prefix. Groups 42 to 49 pass one and so get a text that
// starts with a blank.
std::string joined(std::string_view prefix, std::string_view base) {
    std::string text(prefix);
    text += ' ';
    text += base;
    return text;
}

// Selects the group 0 numbers that GetErrorText sends to GetPropertyMapErrorText, which writes a
// shorter field. Each number accepted here needs a row in kGeneralErrors, otherwise the field
// stays unchanged. For example, 333 to 340 are accepted, while 302 is not.
bool isPropertyMapNumber(std::int32_t number) {
    return number == 300 || number == 301 || number == 304 || (number >= 333 && number <= 340) || number == 355;
}

// Error text of a code, as it is composed before it is written into a field.
std::optional<std::string> composeError(std::int32_t code) {
    // Integer division splits the code: 21052 gives group 21 and number 52. Both parts round
    // toward zero, so a negative code such as -5 gives group 0 and number -5, which matches no
    // row.
    const std::int32_t group = code / 1000;
    const std::int32_t number = code % 1000;
    // The parameter must stay a reference to the array. Each table has its own length and thus its
    // own type, and passing by value would turn it into a pointer from which findRow cannot deduce
    // the length.
    auto fromTable = [&](const auto& table, std::string_view fallback) -> std::optional<std::string> {
        const TextRow* row = findRow(table, number);
        // A missing row gives the fallback, so a table used this way produces some text for every
        // number except those listed with a null text.
        if (row == nullptr) {
            return std::string(fallback);
        }
        if (row->text == nullptr) {
            return std::nullopt;
        }
        return std::string(row->text);
    };
    // Adds the component name to an exchanger or line text. With number 52, "Condenser:" and
    // kExchangerErrors give "Condenser: Refrigerant Reynolds less than 2100".
    auto prefixed = [&](std::string_view prefix, const auto& table) -> std::optional<std::string> {
        auto base = fromTable(table, kCheckInput);
        // An empty result comes from a null text and has to be passed on. Joining regardless would
        // read an empty optional.
        if (!base) {
            return std::nullopt;
        }
        return joined(prefix, *base);
    };
    switch (group) {
        case 0: {
            // Group 0 has no fallback, so small codes without a row, such as 1 or 6, give no text.
            // Code 0 does have a row and returns a message, so callers must not expect an empty
            // result for it.
            const TextRow* row = findRow(kGeneralErrors, number);
            if (row == nullptr || row->text == nullptr) {
                return std::nullopt;
            }
            return std::string(row->text);
        }
        case 1:
            return fromTable(kCompressorErrors, kCompressorDefault);
        case 11:
            return prefixed("Evaporator:", kExchangerErrors);
        case 21:
            return prefixed("Condenser:", kExchangerErrors);
        case 31:
            return prefixed("Discharge", kLineErrors);
        case 32:
            return prefixed("Liquid", kLineErrors);
        case 33:
            return prefixed("Suction", kLineErrors);
        case 41:
            // Number 1 selects the sentence about the input values and every other number, 0
            // included, the one that continues the prefix. There is no table for this group, so no
            // code in it is without a text.
            return joined("Capillary tube:", number == 1 ? kCheckInput : kCapillaryOther);
        case 42:
        case 43:
        case 44:
        case 45:
        case 46:
        case 47:
        case 48:
        case 49:
            // Same choice of sentence as for group 41 but without a component name, which leaves
            // only the separating blank in front.
            return joined("", number == 1 ? kCheckInput : kCapillaryOther);
        case 51:
        case 61: {
            // Searches with the whole code because the rows store it that way. With number
            // instead, no row would match and every code would fall back: 51007, which has no row,
            // shows what that gives, namely kCheckInput.
            const TextRow* row = findRow(kRatingErrors, code);
            return std::string(row != nullptr ? std::string_view(row->text) : kCheckInput);
        }
        default:
            // Unknown groups still get a general sentence, in contrast to unknown numbers in group
            // 0. Code 99001 therefore produces a text while code 1 does not. Negative codes of
            // -1000 and below also end up here.
            return std::string(kCheckInput);
    }
}

// Carries the zero-byte flag along with the finished text, because the row it came from is no
// longer at hand when GetWarningText writes the field.
struct WarningText {
    std::string text;
    bool zeroByte;
};

// Unlike composeError, this never substitutes a general sentence: an unknown group or number gives
// an empty result. GetWarningText relies on that to go on to the correlation limit warnings, so a
// fallback added here would cut them off.
std::optional<WarningText> composeWarning(std::int32_t group, std::int32_t number) {
    auto prefixed = [&](std::string_view prefix, const auto& table) -> std::optional<WarningText> {
        const TextRow* row = findRow(table, number);
        if (row == nullptr || row->text == nullptr) {
            return std::nullopt;
        }
        // The flag is taken from the row and not from the prefix or group, so 11551 asks for a
        // zero byte and 11052 does not, although both come from the same table.
        return WarningText{joined(prefix, row->text), row->zeroByte};
    };
    switch (group) {
        case 1:
            return prefixed("Compressor:", kCompressorWarnings);
        case 11:
            return prefixed("Evaporator:", kExchangerWarnings);
        case 21:
            return prefixed("Condenser:", kExchangerWarnings);
        case 31:
            return prefixed("Discharge pipe:", kLineWarnings);
        case 32:
            return prefixed("Liquid pipe:", kLineWarnings);
        case 33:
            return prefixed("Suction pipe:", kLineWarnings);
        // This group has a single warning, number 1, written out in full here, prefix and
        // zero-byte flag included. In composeError the same group number selects kRatingErrors, so
        // a code means different things as an error and as a warning.
        case 61:
            if (number == 1) {
                return WarningText{
                    "Capillary tube: inlet refrigerant subcooled, indicates a low refrigerant charge.", true};
            }
            return std::nullopt;
        case 71: {
            // General warnings skip the prefixed helper, as joined would put a blank in front even
            // with an empty prefix.
            const TextRow* row = findRow(kGeneralWarnings, number);
            if (row == nullptr) {
                return std::nullopt;
            }
            return WarningText{row->text, row->zeroByte};
        }
        default:
            return std::nullopt;
    }
}

// Accepts 400 to 420, 500 to 520 and so on up to 800 to 820. For 703 the parts are 7 and 3, which
// passes; for 551 the rest is 51, which does not, so the freezing and concentration warnings stay
// outside this range.
bool isCorrelationLimitNumber(std::int32_t number) {
    const std::int32_t hundreds = number / 100;
    const std::int32_t rest = number % 100;
    return hundreds >= 4 && hundreds <= 8 && rest <= 20 && number >= 0;
}

}  // namespace

// Writes the text of an error code into the caller's field, or leaves the field untouched if the
// code has none, as with 1 or 11085. A caller that reuses a field would then still see the
// previous message.
void MessageTable::GetErrorText(std::int32_t code, std::span<char, 512> text) {
    const std::int32_t group = code / 1000;
    const std::int32_t number = code % 1000;
    // Tested before composeError, which would find the same row but have it written over all 512
    // characters. Here the general numbers of this set go through the 255-character path. The
    // group must be 0: 1300 is a compressor error with its own text.
    if (group == 0 && isPropertyMapNumber(number)) {
        GetPropertyMapErrorText(number, text);
        return;
    }
    if (auto composed = composeError(code)) {
        fillField(text, *composed, true);
    }
}

// Takes the number within group 0, not a full code with a group. Any row of kGeneralErrors can be
// found this way, as the restriction to property map numbers is made by GetErrorText and not
// repeated here.
void MessageTable::GetPropertyMapErrorText(std::int32_t number, std::span<char, 512> text) {
    const TextRow* row = findRow(kGeneralErrors, number);
    if (row != nullptr && row->text != nullptr) {
        // Only the first 255 characters are handed on, so the remaining 257 keep whatever the
        // caller had there.
        fillField(text.first<255>(), row->text, true);
    }
}

// Tries the tables first and the correlation limit numbers second. For 21703 no row matches, but
// 703 is a correlation limit number, so the result begins "Condenser: Outer diameter of tube is
// too low". If neither step applies, the field is left as it was.
void MessageTable::GetWarningText(std::int32_t code, std::span<char, 512> text) {
    const std::int32_t group = code / 1000;
    const std::int32_t number = code % 1000;
    if (auto warning = composeWarning(group, number)) {
        fillField(text, warning->text, warning->zeroByte);
        return;
    }
    // Only the evaporator and condenser groups have these warnings. This check also lets the next
    // call treat any group other than 11 as the condenser.
    if ((group == 11 || group == 21) && isCorrelationLimitNumber(number)) {
        GetSecondaryCorrelationLimitText(number, group == 11 ? "Evaporator:" : "Condenser:", text);
    }
}

// Builds the field from two separate writes: the prefix at the start, then a 255-character part
// directly behind it. The prefix may have at most 257 characters, since prefix and part must fit
// into 512. Numbers are not checked here but by the caller.
void MessageTable::GetSecondaryCorrelationLimitText(std::int32_t number, std::string_view prefix,
                                                    std::span<char, 512> text) {
    // Starts with the blank that separates the text from the prefix. If the last two digits have
    // no phrase, as with 415 or 400, this blank is all that follows "Evaporator:" or "Condenser:".
    std::string base = " ";
    const std::int32_t rest = number % 100;
    if (const TextRow* row = findRow(kCorrelationLimitPhrases, rest)) {
        base += row->text;
        base += kCorrelationLimitSuffix;
    }
    // The prefix is copied as it is, without padding or a zero byte, because the second write
    // begins exactly where it ends.
    std::copy(prefix.begin(), prefix.end(), text.begin());
    // With "Evaporator:", 11 characters long, this covers positions 11 to 265, and everything from
    // 266 on keeps its earlier content. The last argument is false, so no zero byte is requested.
    fillField(text.subspan(prefix.size(), 255), base, false);
}

// Looks up a trace note by its whole code and reports through found whether there was one: 1 for a
// match, 0 otherwise. Unlike the error and warning methods it writes the field in both cases, so
// no earlier note can remain.
void MessageTable::GetSolverTraceText(std::int32_t code, std::span<char, 255> note, std::int32_t& found) {
    if (const TextRow* row = findRow(kSolverTraceNotes, code)) {
        fillField(note, row->text, row->zeroByte);
        found = 1;
        return;
    }
    // Replaces the earlier note with an empty text before found is cleared. Callers should still
    // go by found rather than by the content of the field.
    fillField(note, "", true);
    found = 0;
}

// Gives the error text as a string, without the field lengths and zero bytes of GetErrorText.
// Property map numbers need no special path here, because composeError finds them in
// kGeneralErrors too. An empty result stands for the codes for which GetErrorText leaves its field
// unchanged.
std::optional<std::string> MessageTable::ErrorText(std::int32_t code) { return composeError(code); }

}  // namespace auxiliary
