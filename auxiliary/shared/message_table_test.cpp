/*
 * Checks the message lookups at hand-picked codes, byte by byte. Each row names a code, its text
 * and a fill kind; expectedField turns these into the full 512-byte image, which is compared with
 * a field that held '#' before the call, so bytes that must stay as the caller left them are
 * checked as well. The note lookup has a field of 255 bytes, and its rows spell out the whole
 * image themselves. A last sweep over a range of codes looks at byte values and not at wording.
 */
#include "auxiliary/shared/message_table.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace auxiliary {
namespace {

// The filler must not occur in an expected text, or a byte left alone could pass for a written
// one. Fill::kUntouched may share the name because the enum is scoped.
constexpr char kUntouched = '#';
// A hex escape takes in all hex digits that follow it, so the literal ends right after \xB4 and a
// second one carries on the word. The two are joined into one string with a single byte for the
// accent.
const std::string kCheck =
    "Calculations can\xB4"
    "t be performed. Check input values.";
// Differs from kCheck by one line feed after the blank. The rows below expect it for codes of
// group 0, and the one-line form elsewhere.
const std::string kCheckTwoLines =
    "Calculations can\xB4"
    "t be performed. \nCheck input values.";

// How a lookup fills a 512-byte field that the caller filled with '#'.
enum class Fill {
    kText,         // text, zero byte, blanks to 512
    kTextNoZero,   // text, blanks to 512
    kFirst255,     // text, zero byte, blanks to 255; the rest untouched
    kPrefixed255,  // text fills the first characters, then blanks up to
                   // 11 + 255 or 10 + 255 (prefix length + 255); the rest untouched
    kUntouched,
};

// Starts from a field full of '#' and overwrites just the part the lookup is expected to write.
// The result must come out at 512 bytes for each kind, since the tests compare whole fields.
std::string expectedField(const std::string& text, Fill fill) {
    std::string field(512, kUntouched);
    switch (fill) {
        case Fill::kText:
            // The text may have at most 511 characters here, because the subtraction is unsigned
            // and would wrap. For "Invalid Heat Exchager type." that is 27 characters, one zero
            // byte and 484 blanks.
            field = text + '\0' + std::string(512 - text.size() - 1, ' ');
            break;
        case Fill::kTextNoZero:
            field = text + std::string(512 - text.size(), ' ');
            break;
        case Fill::kFirst255:
            // Replaces 255 bytes by 255 bytes, so the field keeps its length. "Value out of map
            // limits" gives 23 characters, a zero byte and 231 blanks, and the last 257 bytes stay
            // '#'.
            field.replace(0, 255, text + '\0' + std::string(255 - text.size() - 1, ' '));
            break;
        case Fill::kPrefixed255: {
            // The prefix length is read from the text itself, so a row of this kind needs a colon,
            // and its first colon must end the prefix. "Evaporator:" gives 11, so 266 bytes are
            // written and 246 stay '#'; "Condenser:" gives 10 and 265.
            const std::size_t prefix = text.find(':') + 1;
            field.replace(0, prefix + 255, text + std::string(prefix + 255 - text.size(), ' '));
            break;
        }
        case Fill::kUntouched:
            break;
    }
    return field;
}

struct Row {
    int code;
    std::string text;
    // With Fill::kUntouched the text is ignored, which is why those rows leave it empty.
    Fill fill;
};

TEST(MessageTableTest, ErrorTextsByCode) {
    // Many rows sit on the edges of a rule. -999 still belongs to group 0 and has no text, while
    // -1000 is group -1 and gets the general one; 11078 and 11101 get the default text, but 11079
    // and 11100 between them have none. 335 and 1335 share a text and differ in how much of the
    // field is written.
    const Row rows[] = {
        {2, kCheckTwoLines, Fill::kText},
        {0, kCheckTwoLines, Fill::kText},
        {3, kCheckTwoLines, Fill::kText},
        {5, kCheckTwoLines, Fill::kText},
        {1, "", Fill::kUntouched},
        {6, "", Fill::kUntouched},
        {101, "", Fill::kUntouched},
        {999, "", Fill::kUntouched},
        {-1, "", Fill::kUntouched},
        {-999, "", Fill::kUntouched},
        {-1000, kCheck, Fill::kText},
        {-72000, kCheck, Fill::kText},
        {72000, kCheck, Fill::kText},
        {2000000000, kCheck, Fill::kText},
        {10,
         "Invalid Compresor\xB4"
         "s volumetric efficiency correlation.",
         Fill::kText},
        {14, "Invalid Heat Exchager type.", Fill::kText},
        {100, "The refrigerant specified can not be selected for the calculations.", Fill::kText},
        {295, "The Corvex routine takes long time to calculate.", Fill::kText},
        {300, "Pressure higher than maximum map Pressure", Fill::kFirst255},
        {304, "It is not possible to calculate a two-phase point.", Fill::kFirst255},
        {335, "Compressor: Enthalpy higher than maximum map Temperature", Fill::kFirst255},
        {355, "Value out of map limits", Fill::kFirst255},
        {557, "Secondary fluid Temperature is too low, introduce a higher value", Fill::kText},
        {605, "Unexpected floating point error.", Fill::kText},
        {1335, "Compressor: Enthalpy higher than maximum map Temperature", Fill::kText},
        {1002, "Compressor: evaporation temp. given at compressor catalog data below than lower limit.",
         Fill::kText},
        {1500,
         "Compressor can\xB4"
         "t be calculated.",
         Fill::kText},
        {11001,
         "Evaporator: secondary fluid: inlet pressure losses are too high. Check port\xB4"
         "s data.",
         Fill::kText},
        {11335, "Evaporator: Enthalpy higher than maximum map Temperature", Fill::kText},
        {11078, "Evaporator: " + kCheck, Fill::kText},
        {11079, "", Fill::kUntouched},
        {11100, "", Fill::kUntouched},
        {21079, "", Fill::kUntouched},
        {21100, "", Fill::kUntouched},
        {11101, "Evaporator: " + kCheck, Fill::kText},
        {21294, "Condenser: invalid HTC correlation.", Fill::kText},
        {21999, "Condenser: " + kCheck, Fill::kText},
        {31001, "Discharge line: Refrigerant pressure drop is too high.", Fill::kText},
        {32069,
         "Liquid line heat balance can\xB4"
         "t be converged.",
         Fill::kText},
        {33553,
         "Suction external fluid can\xB4"
         "t be calculated.",
         Fill::kText},
        {33999, "Suction " + kCheck, Fill::kText},
        {41000,
         "Capillary tube: can\xB4"
         "t be calculated. Check input values.",
         Fill::kText},
        {41001, "Capillary tube: " + kCheck, Fill::kText},
        {42000,
         " can\xB4"
         "t be calculated. Check input values.",
         Fill::kText},
        {49001, " " + kCheck, Fill::kText},
        {51004,
         "Negative evaporator\xB4"
         "s secondary mass flow rate.",
         Fill::kText},
        {51007, kCheck, Fill::kText},
        {51008, "Refrigerant temperature higher than maximum allowed temperature.", Fill::kText},
        {61002, "Refrigerant pressure lower than minimum allowed pressure.", Fill::kText},
        {61003, kCheck, Fill::kText},
        {50001, kCheck, Fill::kText},
    };
    for (const Row& row : rows) {
        // Adds the code to the failure messages of this pass, as the loop's assertions would
        // otherwise not say which row failed.
        SCOPED_TRACE(row.code);
        std::array<char, 512> field;
        field.fill(kUntouched);
        MessageTable::GetErrorText(row.code, field);
        // The string is built with an explicit size; built from the pointer alone it would end at
        // the first zero byte and the padding would go unchecked.
        EXPECT_EQ(std::string(field.data(), field.size()), expectedField(row.text, row.fill));
        if (row.fill == Fill::kUntouched) {
            EXPECT_FALSE(MessageTable::ErrorText(row.code).has_value());
        } else {
            // An optional equals a string only when it holds a value, so a missing text fails here
            // too.
            EXPECT_EQ(MessageTable::ErrorText(row.code), row.text);
        }
    }
}

TEST(MessageTableTest, WarningTextsByCode) {
    const std::string correlationTail =
        " for the limit of correlations in the secondary fluid. The calculations could be wrong.";
    // Unlike errors, warnings have no default text, so an unlisted number such as 1011 leaves the
    // field alone. 11400 and 11415 give just the prefix and blanks, while 11421 and 11900 lie
    // outside the correlation-limit numbers and write nothing.
    const Row rows[] = {
        {11001, "Evaporator: UA in is too low, 1 has been assumed as minimum value. Check UA correlation, please.",
         Fill::kTextNoZero},
        {21001, "Condenser: UA in is too low, 1 has been assumed as minimum value. Check UA correlation, please.",
         Fill::kTextNoZero},
        {31001, "Discharge pipe: line Refrigerant pressure drop is too high.", Fill::kText},
        {33019, "Suction pipe: Refrigerant velocity is too high.", Fill::kTextNoZero},
        {32302,
         "Liquid pipe: external fluid\xB4"
         "s Reynolds number less than 2100",
         Fill::kTextNoZero},
        {11509, "Evaporator: Fin pitch of heat exchanger is too low" + correlationTail, Fill::kPrefixed255},
        {21401, "Condenser: Reynolds number is too high" + correlationTail, Fill::kPrefixed255},
        {11814, "Evaporator: Fin Corrugation angle of heat exchanger is too high" + correlationTail,
         Fill::kPrefixed255},
        {11415, "Evaporator:", Fill::kPrefixed255},
        {11400, "Evaporator:", Fill::kPrefixed255},
        {11421, "", Fill::kUntouched},
        {11900, "", Fill::kUntouched},
        {11555,
         "Evaporator: secondary fluid temperature is lower than freezing temperature, introduce a higher value.",
         Fill::kText},
        {21020,
         "Condenser: is posible to find frost on heat exchanger\xB4"
         "s wall.",
         Fill::kTextNoZero},
        {1010,
         "Compressor: incorrect admission quality which can indicate that the expansion device has more "
         "capacity than the necessary.",
         Fill::kTextNoZero},
        {1011, "", Fill::kUntouched},
        {61001, "Capillary tube: inlet refrigerant subcooled, indicates a low refrigerant charge.", Fill::kText},
        {61002, "", Fill::kUntouched},
        {71001,
         "The refrigerant coming out of the condenser has a two-phase flow condition which indicates a low "
         "refrigerant charge.",
         Fill::kText},
        {71006,
         " The calculation has been finished with a convergence criteria less severe than normal. The "
         "calcultations could be wrong.",
         Fill::kText},
        {3, "", Fill::kUntouched},
        {0, "", Fill::kUntouched},
        {41001, "", Fill::kUntouched},
        {-11001, "", Fill::kUntouched},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        std::array<char, 512> field;
        field.fill(kUntouched);
        MessageTable::GetWarningText(row.code, field);
        EXPECT_EQ(std::string(field.data(), field.size()), expectedField(row.text, row.fill));
    }
}

TEST(MessageTableTest, SolverTraceNotes) {
    struct NoteRow {
        int code;
        std::string field;  // the whole 255 bytes
        int found;
    };
    const std::string capillary =
        "You are using a Capillary Tube/Short Tube as expansion device. If you want fix this warning increase "
        "the CT/ST length or decrease the CT/ST diameter so that the mass flow rate becomes lower.";
    // Notes are looked up by the whole code: 1 has a note, 11001 has none although its number is
    // also 1. The padding is counted by hand, for example 22 characters of text and 233 blanks for
    // code 3.
    const NoteRow rows[] = {
        {3, "dogleg funcion, delta " + std::string(255 - 22, ' '), 1},
        {1, "Jacobiano, resultado iflag" + std::string(255 - 26, ' '), 1},
        {1010, capillary + '\0' + std::string(255 - capillary.size() - 1, ' '), 1},
        {5, '\0' + std::string(254, ' '), 0},
        {11001, '\0' + std::string(254, ' '), 0},
    };
    for (const NoteRow& row : rows) {
        SCOPED_TRACE(row.code);
        std::array<char, 255> note;
        note.fill(kUntouched);
        // Neither valid result is -1, so a lookup that forgets to set the flag fails in both
        // cases.
        std::int32_t found = -1;
        MessageTable::GetSolverTraceText(row.code, note, found);
        EXPECT_EQ(std::string(note.data(), note.size()), row.field);
        EXPECT_EQ(found, row.found);
    }
}

// Every text of every group is made of printable ASCII, the accent byte
// 0xB4, the one line feed of the general texts and its own zero byte: a
// mistyped escape in the tables would show here.
TEST(MessageTableTest, AllTextsUseOnlyExpectedBytes) {
    auto check = [](const std::array<char, 512>& field, int code) {
        for (char c : field) {
            // Plain char may be signed, and 0xB4 would then be negative and fail the range
            // comparisons.
            const auto b = static_cast<unsigned char>(c);
            const bool ok = (b >= 0x20 && b < 0x7F) || b == 0xB4 || b == '\n' || b == '\0';
            if (!ok) {
                ADD_FAILURE() << "code " << code << " has byte 0x" << std::hex << int(b);
                return false;
            }
        }
        return true;
    };
    // Runs through groups -2 to 74. Blanks serve as filler because they are an allowed byte, so a
    // code without a text passes.
    for (int code = -2000; code < 75000; ++code) {
        std::array<char, 512> field;
        field.fill(' ');
        MessageTable::GetErrorText(code, field);
        if (!check(field, code))
            return;
        // Refilled so that remains of the error text are not checked again under the warning
        // lookup.
        field.fill(' ');
        MessageTable::GetWarningText(code, field);
        if (!check(field, code))
            return;
    }
}

}  // namespace
}  // namespace auxiliary
