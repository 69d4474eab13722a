/*
 * Checks the reading of old working-cycle bodies, and the two conversions that follow it, by a
 * round trip. A test fills a LegacyFileOutline, LegacyCycleBody turns it into bytes, and
 * ReadLegacyCycleArchive turns those back into numbered fields, which are compared directly or
 * after ToOldExchangerRecord or ToOldCompressorRecord. The successful reads go through Read, which
 * also demands that no byte is left over; the refusal test calls the reader itself because it
 * expects a throw. The tests share no state, so they can run in any order.
 */
#include "cycle/legacy_cycle_archive.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cycle/legacy_cycle_fixture.h"
#include "framework/calyx_exception.h"
#include "platform/archive.h"

namespace cycle {
namespace {

using testing::CompressorFields;
using testing::CountOnly;
using testing::FieldValues;
using testing::LegacyFileOutline;

// The end check catches a layout error that leaves the compared fields intact, such as a trailing
// field not read. It is an EXPECT, not an ASSERT, so the file is still returned and the caller's
// comparisons show where the reading went astray. The bytes are a named local declared before the
// reader, and so outlive it.
LegacyCycleArchive Read(const LegacyFileOutline& outline) {
    const std::string bytes = testing::LegacyCycleBody(outline);
    platform::ArchiveReader reader(bytes);
    LegacyCycleArchive file = ReadLegacyCycleArchive(reader);
    EXPECT_TRUE(reader.atEnd()) << reader.remaining() << " bytes left";
    return file;
}

// Sequence(60.0, 20) gives 60 to 79, and a count of 0 gives an empty list. The values are whole
// numbers that a double holds exactly, so the tests can compare lists with ==.
std::vector<double> Sequence(double first, int count) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i)
        values.push_back(first + i);
    return values;
}

// Values are spread over the beginning, middle and end of the records, so that a field of the
// wrong width or a missing one shifts a later value and is noticed.
TEST(LegacyCycleArchiveTest, EveryPartIsReadWhereTheLayoutPutsIt) {
    LegacyFileOutline outline;
    outline.parametric = 1;
    // These hit the first and last index of c, p, q and r, and the last of e. The early flags
    // differ on purpose: c0 is set but e0 is not, so exchanging the two arrays would fail.
    outline.flags = {"c0", "e1", "c69", "e69", "p0", "p29", "q0", "q6", "r0", "r4"};
    outline.evaporatorName = "Evap";
    outline.condenserName = "Cond";
    outline.compressorName = "Comp";
    // Two copies mean one parametric case. The outline's lastCopy is left alone here, and the file
    // must give N = 1, one less than the number of copies.
    outline.copies.resize(2);
    outline.copies[0].refrigerant = "R134a";
    outline.copies[0].condenser = {{16, 5.5}, {18, 2}, {152, 7}};
    // Field 96 directly follows the list of 60 doubles, so its 1.25 comes back only if exactly 60
    // values were taken for field 95.
    outline.copies[0].evaporator = {{95, Sequence(1.0, 60)}, {96, 1.25}};
    outline.copies[0].compressorPart = {{2, 1}, {24, Sequence(60.0, 20)}, {37, std::string("Scroll")}, {40, 8.5}};
    outline.copies[0].suctionPipe = {{2, std::string("Copper")}, {27, 3.5}};
    outline.copies[0].liquidPipe = {{22, 4}};
    outline.copies[0].valveInletOption = 3;
    outline.copies[0].valveInletTemperatureC = 40.0;
    outline.copies[0].valveInletSubcoolingK = 2.0;
    outline.copies[1].refrigerant = "PROPANE";
    outline.copies[1].dischargePipe = {{5, 22.2}};
    outline.copies[1].valveInletSubcoolingK = 4.0;
    outline.exchangers = {{"Cond", {{4, 3}, {149, 0}}}, {"Evap", {{4, 1}, {149, 1}}}};
    FieldValues compressor = CompressorFields("Comp");
    // An empty counted list directly before one of two values: the reader must take a count of 0
    // and no elements, or field 14 would start at the wrong place.
    compressor[13] = std::vector<double>{};
    compressor[14] = std::vector<double>{1.5, 2.5};
    compressor[37] = 2.0;
    outline.compressors = {compressor};
    outline.finalBlock = {{1, 2}, {12, 1.5}, {13, 6.0}, {14, 9}, {15, 1}, {44, 3}};

    const LegacyCycleArchive file = Read(outline);
    EXPECT_EQ(file.parametric, 1);
    EXPECT_EQ(file.lastCopy, 1);
    EXPECT_EQ(file.c[0], 1);
    EXPECT_EQ(file.e[0], 0);
    EXPECT_EQ(file.e[1], 1);
    EXPECT_EQ(file.c[69], 1);
    EXPECT_EQ(file.e[69], 1);
    // Six flags of value 1 add up to 6; one that landed at another index would make the sum 5. The
    // next line looks at neighbours that must have stayed 0.
    EXPECT_EQ(file.p[0] + file.p[29] + file.q[0] + file.q[6] + file.r[0] + file.r[4], 6);
    EXPECT_EQ(file.p[1] + file.q[1] + file.r[1], 0);
    EXPECT_EQ(file.evaporatorName, "Evap");
    EXPECT_EQ(file.condenserName, "Cond");
    EXPECT_EQ(file.compressorName, "Comp");

    // ASSERT ends the test on a wrong size, since copies[0] and copies[1] are indexed below
    // without a check.
    ASSERT_EQ(file.copies.size(), 2u);
    const LegacyCycleCopy& base = file.copies[0];
    EXPECT_EQ(base.refrigerant, "R134a");
    // The accessor is part of the check: Real, Int, Text and Reals use std::get, which throws
    // std::bad_variant_access when the field was stored as another kind. Field 18 read as a double
    // would therefore fail even if its value were 2.
    EXPECT_EQ(base.condenser.Real(16), 5.5);
    EXPECT_EQ(base.condenser.Int(18), 2);
    EXPECT_EQ(base.condenser.Int(152), 7);
    EXPECT_EQ(base.evaporator.Reals(95), Sequence(1.0, 60));
    EXPECT_EQ(base.evaporator.Real(96), 1.25);
    EXPECT_EQ(base.compressorPart.Int(2), 1);
    EXPECT_EQ(base.compressorPart.Reals(24), Sequence(60.0, 20));
    EXPECT_EQ(base.compressorPart.Text(37), "Scroll");
    EXPECT_EQ(base.compressorPart.Real(40), 8.5);
    EXPECT_EQ(base.suctionPipe.Text(2), "Copper");
    EXPECT_EQ(base.suctionPipe.Real(27), 3.5);
    EXPECT_EQ(base.liquidPipe.Int(22), 4);
    EXPECT_EQ(base.valveInletOption, 3);
    EXPECT_EQ(base.valveInletTemperatureC, 40.0);
    EXPECT_EQ(base.valveInletSubcoolingK, 2.0);
    EXPECT_EQ(file.copies[1].refrigerant, "PROPANE");
    EXPECT_EQ(file.copies[1].dischargePipe.Real(5), 22.2);
    EXPECT_EQ(file.copies[1].valveInletSubcoolingK, 4.0);

    ASSERT_EQ(file.exchangers.size(), 2u);
    // The second exchanger is the one examined because its name is found only after all the fields
    // of the first record have been taken in the right widths.
    EXPECT_EQ(file.exchangers[1].name, "Evap");
    EXPECT_EQ(file.exchangers[1].record.Int(4), 1);
    EXPECT_EQ(file.exchangers[1].record.Int(149), 1);
    ASSERT_EQ(file.compressors.size(), 1u);
    // An empty list must still be stored as a list; a field left as a number would make Reals(13)
    // throw.
    EXPECT_TRUE(file.compressors[0].Reals(13).empty());
    EXPECT_EQ(file.compressors[0].Reals(14), (std::vector<double>{1.5, 2.5}));
    EXPECT_EQ(file.compressors[0].Real(37), 2.0);

    EXPECT_EQ(file.finalBlock.Real(12), 1.5);
    EXPECT_EQ(file.finalBlock.Real(13), 6.0);
    EXPECT_EQ(file.finalBlock.Int(15), 1);
    EXPECT_EQ(file.finalBlock.Int(44), 3);
}

// Field 1 decides which of the fields before 15 are present in the file. Fields 15, 21 and 44 are
// given for each device, so taking the wrong set of device fields would displace them.
TEST(LegacyCycleArchiveTest, FinalBlockHoldsTheFieldsOfItsDevice) {
    struct Row {
        std::int32_t device;
        FieldValues given;
        int field;  // a double of the device's fields
        double expected;
    };
    const Row rows[] = {
        {0, {{3, 7.5}}, 3, 7.5},
        {1, {{4, 1}, {11, 1.5}}, 11, 1.5},
        {2, {{12, 1.2}, {14, 3}}, 12, 1.2},
        // Neither superheat nor a tube: field 15 follows field 2.
        {7, {}, 3, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.device);
        LegacyFileOutline outline;
        outline.finalBlock = row.given;
        // Set after the row's own fields, which do not use numbers 1, 15, 21 or 44, so nothing
        // given in a row is overwritten.
        outline.finalBlock[1] = row.device;
        outline.finalBlock[15] = 1;
        outline.finalBlock[21] = std::string("AMMONIA");
        outline.finalBlock[44] = 9;
        const LegacyCycleArchive file = Read(outline);
        EXPECT_EQ(file.finalBlock.Int(1), row.device);
        EXPECT_EQ(file.finalBlock.Int(15), 1);
        EXPECT_EQ(file.finalBlock.Text(21), "AMMONIA");
        EXPECT_EQ(file.finalBlock.Int(44), 9);
        // For device 7 nothing was given for field 3, yet Real(3) must return 0.0 and not throw:
        // an absent field keeps its kind as well as its zero.
        EXPECT_EQ(file.finalBlock.Real(row.field), row.expected);
    }
}

// Replacement depends on field 4 being 2 and on the whole text matching, and fields 23 and 27 are
// treated separately. A different case or a trailing space leaves the name as it was, and with
// Chen and "Other" only the first changes.
TEST(LegacyCycleArchiveTest, OldNamesAreReplacedExactlyWhileReading) {
    struct Row {
        std::int32_t model;
        std::string htc, pd;
        std::string expectedHtc, expectedPd;
    };
    const Row rows[] = {
        {2, "Thonon Correlation", "Chisholm Correlation", "Default Correlation", "Adapted Chisholm Correlation"},
        {2, "Shah Correlation", "Friedel Correlation", "Adapted Shah Correlation", "Adapted Friedel Correlation"},
        {2, "Chen Correlation", "Other", "Adapted Chen Correlation", "Other"},
        {2, "shah correlation", "Friedel Correlation ", "shah correlation", "Friedel Correlation "},
        {1, "Shah Correlation", "Friedel Correlation", "Shah Correlation", "Friedel Correlation"},
        {3, "Chen Correlation", "Chisholm Correlation", "Chen Correlation", "Chisholm Correlation"},
    };
    for (const Row& row : rows) {
        // The model belongs in the trace because "Shah Correlation" occurs with model 2, where it
        // is replaced, and with model 1, where it is kept.
        SCOPED_TRACE(row.htc + " / " + std::to_string(row.model));
        LegacyFileOutline outline;
        const FieldValues record = {{4, row.model}, {23, row.htc}, {27, row.pd}};
        // The same record is placed in a copy and in the list of defined exchangers, since the
        // replacement has to happen in both places.
        outline.copies[0].condenser = record;
        outline.exchangers = {{"X", record}};
        const LegacyCycleArchive file = Read(outline);
        for (const LegacyFields* fields : {&file.copies[0].condenser, &file.exchangers[0].record}) {
            EXPECT_EQ(fields->Text(23), row.expectedHtc);
            EXPECT_EQ(fields->Text(27), row.expectedPd);
        }
    }
}

// Each text is longer than its field, so the expected strings show the cut itself: 40 characters
// become 30, 60 become 49, and 35 become 30.
TEST(LegacyCycleArchiveTest, CompressorTextsAreCutAndRotativeBecomesRotary) {
    const std::string longText(60, 'x');
    LegacyFileOutline outline;
    outline.copies[0].compressorPart = {{37, std::string("Rotative")}};
    FieldValues compressor = CompressorFields(std::string(40, 'N'));
    compressor[11] = longText;
    compressor[12] = longText;
    compressor[21] = std::string("Rotative");
    compressor[36] = std::string(35, 'R');
    // A second compressor is needed because field 21 of the first already holds "Rotative". Its 60
    // characters must come back as 31.
    FieldValues longType = CompressorFields("Second");
    longType[21] = longText;
    outline.compressors = {compressor, longType};
    const LegacyCycleArchive file = Read(outline);
    // The type is also held in field 37 of a copy's compressor part, and has to be renamed there
    // as well as in the compressor record.
    EXPECT_EQ(file.copies[0].compressorPart.Text(37), "Rotary");
    const components::OldCompressorRecord record = ToOldCompressorRecord(file.compressors[0]);
    EXPECT_EQ(record.compressorName, std::string(30, 'N'));
    EXPECT_EQ(record.spareText1, std::string(49, 'x'));
    EXPECT_EQ(record.spareText2, std::string(49, 'x'));
    EXPECT_EQ(record.compressorType, "Rotary");
    EXPECT_EQ(record.refrigerantName, std::string(30, 'R'));
    EXPECT_EQ(ToOldCompressorRecord(file.compressors[1]).compressorType, std::string(31, 'x'));
}

// Every field of a record set to a value that names it: int32 fields their
// number, doubles their number + 0.5, texts "f" and the number, lists
// number * 1000 + position.
FieldValues Distinct(const testing::detail::Kinds& kinds) {
    FieldValues values;
    // Field numbers start at 1 and include the last one. A field in none of the sets is a double,
    // which is why that is the final branch.
    for (int field = 1; field <= kinds.count; ++field) {
        if (kinds.ints.count(field) != 0) {
            values[field] = static_cast<std::int32_t>(field);
        } else if (kinds.texts.count(field) != 0) {
            values[field] = "f" + std::to_string(field);
        } else if (kinds.counted.count(field) != 0 || kinds.lists.count(field) != 0) {
            // A fixed list must have exactly the length of the layout, or everything after it
            // shifts. A counted list brings its own count, so 3 is simply a short length that is
            // not empty.
            const int length = kinds.lists.count(field) != 0 ? kinds.lists.at(field) : 3;
            // Field 29 starts at 29000, so position 38 holds 29038. Lists of up to 1000 values
            // cannot overlap those of the next field, and a wrong value reveals both its field and
            // its position.
            values[field] = Sequence(field * 1000.0, length);
        } else {
            values[field] = field + 0.5;
        }
    }
    return values;
}

// The old exchanger record's members against the cycle file's field numbers
// of the layout table (the old file's fields with 3, 5, 9-14 and 61 added,
// 103 and 104 swapped).
TEST(LegacyCycleArchiveTest, ExchangerFieldsReachTheOldRecord) {
    LegacyFileOutline outline;
    outline.exchangers = {{"Named", Distinct(testing::detail::ExchangerKinds())}};
    // The conversion returns its record by value, so r stays valid after the temporary archive
    // from Read is destroyed at the end of this statement.
    const components::COldExchangerRecord r = ToOldExchangerRecord(Read(outline).exchangers[0].record);
    // Model 4 also keeps the correlation names out of the replacement done for model 2, so "f23"
    // and "f27" arrive as written.
    EXPECT_EQ(r.model, 4);
    EXPECT_EQ(r.secondaryFluid, "f5");
    EXPECT_EQ(r.concentrationPercent, 6.5);
    EXPECT_EQ(r.freezingMode, 7);
    EXPECT_EQ(r.freezingTemperatureC, 8.5);
    EXPECT_EQ(r.inletTemperatureC, 9.5);
    EXPECT_EQ(r.outletFlowMode, 10);
    EXPECT_EQ(r.flowInputMode, 11);
    EXPECT_EQ(r.inletFlow, 12.5);
    EXPECT_EQ(r.outletTemperatureC, 13.5);
    EXPECT_EQ(r.pressureKPa, 14.5);
    EXPECT_EQ(r.areaPressureDrop, 15.5);
    EXPECT_EQ(r.heatTransferArea, 17.5);
    EXPECT_EQ(r.uRangeMax, 21.5);
    EXPECT_EQ(r.uOption, "f22");
    EXPECT_EQ(r.htcTwoPhaseName, "f23");
    EXPECT_EQ(r.htcSecondaryName, "f26");
    EXPECT_EQ(r.pdTwoPhaseName, "f27");
    EXPECT_EQ(r.pdSecondaryName, "f30");
    EXPECT_EQ(r.uKind, 31);
    EXPECT_EQ(r.uPointCount, 40);
    EXPECT_EQ(r.uDegree, 41);
    EXPECT_EQ(r.plateChannelCount, 42);
    EXPECT_EQ(r.ioPressureLossFactor, 44.5);
    EXPECT_EQ(r.flowArrangement, 45);
    EXPECT_EQ(r.platePitchMm, 48.5);
    EXPECT_EQ(r.htcTwoPhaseConstant, 58.5);
    EXPECT_EQ(r.htcLiquidConstant, 60.5);
    EXPECT_EQ(r.humidityPercent, 61.5);
    // One field feeds two members: both the plain and the wet constant come from field 62.
    EXPECT_EQ(r.htcSecondaryConstant, 62.5);
    EXPECT_EQ(r.htcSecondaryWetConstant, 62.5);
    EXPECT_EQ(r.pdTwoPhaseConstant, 64.5);
    EXPECT_EQ(r.pdSecondaryConstant, 67.5);
    EXPECT_EQ(r.tubeDiameterMm, 71.5);
    EXPECT_EQ(r.circuitCount, 72);
    EXPECT_EQ(r.transSpacingMm, 73.5);
    EXPECT_EQ(r.longitSpacingMm, 75.5);
    EXPECT_EQ(r.rowCount, 76);
    EXPECT_EQ(r.tubesPerRow, 77);
    EXPECT_EQ(r.finThicknessMm, 80.5);
    EXPECT_EQ(r.finConductivity, 82.5);
    // Field 95 is split over several members: position 0 goes to the first X, position 1 to the
    // first Y and position 59, the last, to coefficient 19.
    EXPECT_EQ(r.uPointX[0], 95000.0);
    EXPECT_EQ(r.uPointY[0], 95001.0);
    EXPECT_EQ(r.uCoefficients[19], 95059.0);
    EXPECT_EQ(r.refHtcFactor, 96.5);
    EXPECT_EQ(r.secPdFactor, 99.5);
    EXPECT_EQ(r.finTypeName, "f100");
    EXPECT_EQ(r.finSpacingMode, 102);
    EXPECT_EQ(r.finDensity, 104);
    EXPECT_EQ(r.tubeDiameterIndex, 105);
    EXPECT_EQ(r.tubeThicknessMm, 106.5);
    EXPECT_EQ(r.innerSurface, 107);
    EXPECT_EQ(r.platePortDiameterMm, 109.5);
    EXPECT_EQ(r.plateChannelType, 110);
    EXPECT_EQ(r.finMaterial, "f111");
    EXPECT_EQ(r.tubeMaterial, "f112");
    EXPECT_EQ(r.tubeConductivity, 114.5);
    EXPECT_EQ(r.refInletPort, 119);
    EXPECT_EQ(r.capillaryB, 126);
    EXPECT_EQ(r.refInletPortDiameterMm, 128.5);
    EXPECT_EQ(r.distributorDiameterMmA, 130.5);
    EXPECT_EQ(r.distributorFactorB, 136.5);
    EXPECT_EQ(r.secOutletPortFactor, 142.5);
    EXPECT_EQ(r.capillaryLengthA, 143.5);
    EXPECT_EQ(r.capillaryDiameterMmB, 147.5);
    EXPECT_EQ(r.capillaryFactorB, 148.5);
    EXPECT_EQ(r.type, 149);
}

// The old compressor record's members against the cycle file's field numbers
// (the old file's fields with the name 2 and 17 to 19 added).
TEST(LegacyCycleArchiveTest, CompressorFieldsReachTheOldRecord) {
    LegacyFileOutline outline;
    outline.compressors = {Distinct(testing::detail::CompressorKinds())};
    const components::OldCompressorRecord r = ToOldCompressorRecord(Read(outline).compressors[0]);
    EXPECT_EQ(r.spareInt3, 1);
    EXPECT_EQ(r.compressorName, "f2");
    EXPECT_EQ(r.displacement, 4.5);
    EXPECT_EQ(r.oilVolume, 5.5);
    EXPECT_EQ(r.nominalSpeed, 8.5);
    EXPECT_EQ(r.heatLosses, 10.5);
    EXPECT_EQ(r.spareText1, "f11");
    EXPECT_EQ(r.spareText2, "f12");
    // Counted lists must arrive whole, with their length as well as their values, so the entire
    // vector is compared.
    EXPECT_EQ(r.volumetricMap, Sequence(13000.0, 3));
    EXPECT_EQ(r.compressorMap, Sequence(14000.0, 3));
    EXPECT_EQ(r.volumetricPoly, Sequence(15000.0, 3));
    EXPECT_EQ(r.compressorPoly, Sequence(16000.0, 3));
    EXPECT_EQ(r.efficiencyMode, 20);
    EXPECT_EQ(r.compressorType, "f21");
    EXPECT_EQ(r.spareInt2, 22);
    EXPECT_EQ(r.catalogueCapacity, 23.5);
    EXPECT_EQ(r.cataloguePower, 24.5);
    EXPECT_EQ(r.compressorCorrelation, 25);
    EXPECT_EQ(r.volumetricCorrelation, 26);
    // The point counts are fields of their own and come across unchanged; they are not worked out
    // from the values in field 29.
    EXPECT_EQ(r.compressorPointCount, 27);
    EXPECT_EQ(r.volumetricPointCount, 28);
    EXPECT_EQ(r.compressorRatios[0], 29000.0);
    EXPECT_EQ(r.compressorEfficiencies[0], 29001.0);
    // Positions 38 and 39 of field 29 end up as the tenth volumetric pair, while positions 0 and 1
    // above are the first compressor pair.
    EXPECT_EQ(r.volumetricRatios[9], 29038.0);
    EXPECT_EQ(r.volumetricEfficiencies[9], 29039.0);
    EXPECT_EQ(r.singlePointKind, 30);
    EXPECT_EQ(r.catalogueCondTemp, 31.5);
    EXPECT_EQ(r.catalogueSuperheat, 34.5);
    EXPECT_EQ(r.conditionCode, 35);
    EXPECT_EQ(r.refrigerantName, "f36");
    EXPECT_EQ(r.oilCirculation, 37.5);
}

TEST(LegacyCycleArchiveTest, DamagedHeadersAndCountsAreRefused) {
    // Gives field 14 a bare count in place of a vector, so that the count can disagree with the
    // data that follows.
    const auto withList = [](std::int32_t count) {
        LegacyFileOutline outline;
        FieldValues compressor = CompressorFields("C");
        compressor[14] = CountOnly{count};
        outline.compressors = {compressor};
        return outline;
    };
    struct Row {
        const char* what;
        LegacyFileOutline outline;
    };
    std::vector<Row> rows;
    // -1 and 20 lie just outside the range. The largest int32 also requires the check to come
    // before any N + 1, which would overflow.
    for (const std::int32_t n : {-1, 20, 0x7fffffff}) {
        LegacyFileOutline outline;
        outline.lastCopy = n;
        rows.push_back({"N outside 0 to 19", outline});
    }
    // Twenty cases, all present: one copy more than a file may hold.
    LegacyFileOutline tooMany;
    // 19 + 2 gives 21 copies, so N is 20. Because the copies are all present, the refusal has to
    // come from the limit and not from running out of bytes.
    tooMany.copies.resize(kLegacyMaxLastCopy + 2);
    rows.push_back({"21 copies", tooMany});
    // A negative count, the largest int32, and a modest 1000 that is still more than the remaining
    // bytes can hold. Each is tried at the three places where a count is read.
    for (const std::int32_t count : {-1, 0x7fffffff, 1000}) {
        LegacyFileOutline exchangers;
        exchangers.exchangerCount = count;
        rows.push_back({"exchanger count", exchangers});
        LegacyFileOutline compressors;
        compressors.compressorCount = count;
        rows.push_back({"compressor count", compressors});
        rows.push_back({"counted list", withList(count)});
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string bytes = testing::LegacyCycleBody(row.outline);
        // The bytes and the reader are made outside the try, so an error while preparing them
        // cannot pass for a refusal.
        platform::ArchiveReader reader(bytes);
        try {
            ReadLegacyCycleArchive(reader);
            // Reached only if nothing was thrown. An exception of another type, such as
            // std::bad_alloc from a huge allocation, is not caught below and fails the test too.
            ADD_FAILURE() << "read";
        } catch (const framework::CCalyxException& e) {
            EXPECT_EQ(e.GetMessage(), kLegacyCycleRefused);
            EXPECT_EQ(e.GetCode(), framework::kCodeLoadFailed);
        }
    }
}

}  // namespace
}  // namespace cycle
