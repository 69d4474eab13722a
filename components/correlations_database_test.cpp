/*
 * Tests the catalogue from raw bytes up to the selections stored in an exchanger. Most tests load
 * a small catalogue of three records, whose masks make one match everywhere, one in a single case
 * and one nowhere, and compare the results with ids worked out by hand. Others feed in cut or
 * inconsistent bytes, name a missing file, or send a text table through the encoder and back. The
 * last one loads the real data file through the global pointer and releases it at the end.
 */
#include "components/correlations_database.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "components/correlations_table.h"
#include "framework/binary_results_reader.h"
#include "framework/calyx_exception.h"
#include "framework/component.h"
#include "framework/record_bytes.h"
#include "platform/atomic_file.h"

namespace components {
namespace {

using framework::testing::RecordBytes;

// The variables the catalogue looks at, as an exchanger holds them.
class TestExchanger : public framework::CComponent {
public:
    TestExchanger(const std::string& type, int mode, const std::string& fluid) : CComponent("E") {
        DefineText({.key = "ExchangerType", .init = type});
        DefineText({.key = "SecondaryFluid", .init = fluid});
        DefineInteger({.key = "Type", .init = mode});
        DefineInteger({.key = "CoilInnerSurface", .init = 0});
        DefineInteger({.key = "CoilFinType", .init = 0});
        // All selections start at -1, the value that InitSelectionsIfUnset takes as unset.
        for (const char* key : kSelectionKeys)
            DefineInteger({.key = key, .init = -1});
        RebuildIndex();
    }
    // The lookup result is used without a null check, so the key must be one that the constructor
    // defines.
    void Set(const char* key, int value) { FindIntegerVariable(key)->SetValue(value); }
    int Get(const char* key) const { return FindIntegerVariable(key)->value; }
};

// Returns the builder it was given, so calls can be nested: the inner call's seven masks are
// written before the outer call's.
RecordBytes& Condition(RecordBytes& b, std::array<std::int32_t, 7> masks) {
    for (std::int32_t m : masks)
        b.int32(m);
    return b;
}

// Adds the closing zero byte that the reader needs to find the end of a name, and returns the
// builder for the counts that follow.
RecordBytes& Name(RecordBytes& b, const std::string& name) {
    for (char c : name)
        b.byte(static_cast<std::uint8_t>(c));
    return b.byte(0);
}

// Shares a bit with each code an exchanger can get, as they all have a bit among the low sixteen.
constexpr std::array<std::int32_t, 7> kAll = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};

// A catalogue of three records, built byte by byte:
//   10 "Any": applies everywhere, default everywhere
//   20 "Coil HTC": applies to the coil's one-phase heat transfer; default there too (later: wins)
//   30 "Never": a 0 mask at position 6, so it applies nowhere and is no default
std::string ThreeRecordCatalogue() {
    RecordBytes b;
    // The header is the set name, then the width of 7 masks per condition, then the number of
    // records, which must equal the records appended below.
    Name(b, "Test set").int32(7).int32(3);
    Name(b.int32(10), "Any").int32(1).int32(1);
    // The inner call writes the applicable condition and the outer one the default condition, in
    // the order the reader expects.
    Condition(Condition(b, kAll), kAll);
    Name(b.int32(20), "Coil HTC").int32(1).int32(1);
    // For a coil in mode 0 and kind 0 the codes are {5, 2, 4, 1, 1, 2, 4}, and each shares a bit
    // with its mask. Mask 3 at position 5 takes both modes, and 15 at position 6 takes the four
    // defined fin codes.
    Condition(Condition(b, {5, 6, 4, 1, 1, 3, 15}), {5, 6, 4, 1, 1, 3, 15});
    Name(b.int32(30), "Never").int32(1).int32(1);
    const std::array<std::int32_t, 7> zeroAtFin = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0};
    Condition(Condition(b, zeroAtFin), zeroAtFin);
    return b.str();
}

class RecordingCombo : public CorrelationComboBox {
public:
    void ResetContent() override { entries.clear(); }
    int AddString(const std::string& text) override {
        // The -99 is an id no test catalogue uses, so an entry whose item data was never set would
        // show up in the comparison.
        entries.push_back({text, -99});
        return static_cast<int>(entries.size()) - 1;
    }
    void SetItemData(int index, std::int32_t data) override { entries.at(index).second = data; }
    std::vector<std::pair<std::string, std::int32_t>> entries;
};

TEST(CorrelationsDatabaseTest, ExchangerCodesFollowTypeSurfaceFinFluidAndMode) {
    const TestExchanger plates("Plates", 1, "Water");
    const ExchangerCodes base = CCorrelationsDatabase::GetExchangerCodes(plates);
    // The base codes are {2, 65535, 65535, 2, 4, 1, 65535}. Kind 2 is on the secondary side, so
    // position 4 keeps water's 4; kind 0 below replaces it with 1.
    EXPECT_EQ(CCorrelationsDatabase::AdjustCodesForKind(base, 2), (ExchangerCodes{2, 65535, 4, 2, 4, 1, 65535}));
    EXPECT_EQ(CCorrelationsDatabase::AdjustCodesForKind(base, 0), (ExchangerCodes{2, 65535, 4, 2, 1, 1, 65535}));
    // AdjustCodesForKind worked on copies, so the base set still has its open quantity.
    EXPECT_EQ(base[2], 65535);

    TestExchanger coil("Coil", 0, "Air");
    coil.Set("CoilInnerSurface", 1);
    coil.Set("CoilFinType", 2);
    const ExchangerCodes c = CCorrelationsDatabase::GetExchangerCodes(coil);
    EXPECT_EQ(c[0], 5);
    EXPECT_EQ(c[1], 4);
    EXPECT_EQ(c[3], 1);
    EXPECT_EQ(c[6], 2);
    EXPECT_EQ(c[4], 2) << "air";
    EXPECT_EQ(c[5], 2) << "condenser";

    struct Row {
        int kind;
        std::int32_t quantity, side;
    };
    // Covers all six kinds: the side is 1 except for kinds 2 and 5, which keep the 2 that stands
    // for air.
    for (const Row& row : {Row{0, 4, 1}, Row{1, 8, 1}, Row{2, 4, 2}, Row{3, 1, 1}, Row{4, 2, 1}, Row{5, 1, 2}}) {
        SCOPED_TRACE(row.kind);
        const ExchangerCodes k = CCorrelationsDatabase::AdjustCodesForKind(c, row.kind);
        EXPECT_EQ(k[2], row.quantity);
        EXPECT_EQ(k[4], row.side);
    }
    coil.Set("CoilFinType", 7);
    EXPECT_EQ(CCorrelationsDatabase::GetExchangerCodes(coil)[6], 65535) << "a fin type without a code";
    const TestExchanger brine("Coil", 1, "Ethylene Glycol");
    EXPECT_EQ(CCorrelationsDatabase::GetExchangerCodes(brine)[4], 8);
    EXPECT_EQ(CCorrelationsDatabase::GetExchangerCodes(brine)[5], 1);
}

TEST(CorrelationsDatabaseTest, ApplicableListsConstantFirstAndTheLastMatchingDefaultWins) {
    CCorrelationsDatabase db;
    db.LoadFromBytes(ThreeRecordCatalogue());
    EXPECT_EQ(db.GetSetName(), "Test set");
    ASSERT_EQ(db.GetRecords().size(), 3u);
    EXPECT_EQ(db.GetRecords()[1].name, "Coil HTC") << "names keep no zero byte";

    const TestExchanger coil("Coil", 0, "Air");
    std::int32_t defaultId = 0;
    // One base set of codes serves both queries below, adjusted for kind 0 and then for kind 4.
    const auto codes = CCorrelationsDatabase::GetExchangerCodes(coil);
    EXPECT_EQ(db.GetApplicable(CCorrelationsDatabase::AdjustCodesForKind(codes, 0), defaultId),
              (std::vector<std::int32_t>{0, 10, 20}));
    EXPECT_EQ(defaultId, 20) << "two defaults match: the later record wins";
    // Must be set back to 0, since GetApplicable would otherwise keep the 20 if no default
    // matched.
    defaultId = 0;
    // Kind 4 has quantity code 2, which shares no bit with the mask 4 of record 20, so that record
    // drops out of both the list and the default.
    EXPECT_EQ(db.GetApplicable(CCorrelationsDatabase::AdjustCodesForKind(codes, 4), defaultId),
              (std::vector<std::int32_t>{0, 10}));
    EXPECT_EQ(defaultId, 10);

    CCorrelationsDatabase none;
    // This record has an applicable condition but no default one. It is queried with unadjusted
    // codes, whose open position 2 matches as well.
    none.SetContents("s", {CCorrelation{.id = 5, .name = "Only", .applicable = {{kAll}}}});
    defaultId = 0;
    EXPECT_EQ(none.GetApplicable(codes, defaultId), (std::vector<std::int32_t>{0, 5}));
    EXPECT_EQ(defaultId, 0) << "no default condition matches: Constant";

    EXPECT_EQ(db.GetCorrelationName(0), "Constant");
    EXPECT_EQ(db.GetCorrelationName(30), "Never");
    EXPECT_EQ(db.GetCorrelationName(99), "");
}

TEST(CorrelationsDatabaseTest, SelectionsAreCheckedResetAndInitialisedOnlyWhenUnset) {
    CCorrelationsDatabase db;
    db.LoadFromBytes(ThreeRecordCatalogue());
    TestExchanger coil("Coil", 0, "Air");

    std::vector<int> kinds;
    // No record has the id -1, so all six kinds are reported, in ascending order.
    EXPECT_FALSE(db.CheckSelection(coil, kinds)) << "-1 is never valid";
    EXPECT_EQ(kinds, (std::vector<int>{0, 1, 2, 3, 4, 5}));

    // A valid choice in the last kind, to show that it does not survive the reset: only
    // HTCMonoCorr is looked at.
    coil.Set("PDSecCorr", 0);
    db.InitSelectionsIfUnset(coil);
    EXPECT_EQ(coil.Get("HTCMonoCorr"), 20);
    EXPECT_EQ(coil.Get("HTCBifCorr"), 10);
    EXPECT_EQ(coil.Get("PDSecCorr"), 10) << "every kind reset while HTCMonoCorr was -1";

    for (const char* key : kSelectionKeys)
        coil.Set(key, 0);
    // CheckSelection appends to the vector, so the kinds from the earlier call have to be cleared.
    kinds.clear();
    EXPECT_TRUE(db.CheckSelection(coil, kinds)) << "0 is always valid";
    EXPECT_TRUE(kinds.empty());

    coil.Set("HTCBifCorr", 20);  // applies to one-phase heat transfer only
    coil.Set("PDMonoCorr", 30);  // applies nowhere
    db.InitSelectionsIfUnset(coil);
    EXPECT_EQ(coil.Get("HTCBifCorr"), 20) << "HTCMonoCorr is not -1: nothing initialised";
    kinds.clear();
    EXPECT_FALSE(db.CheckSelection(coil, kinds));
    EXPECT_EQ(kinds, (std::vector<int>{1, 3}));
    // Only the reported kinds 1 and 3 change. Record 20 does not match there, so both get the
    // default 10.
    db.ValidateSelection(coil);
    EXPECT_EQ(coil.Get("HTCBifCorr"), 10);
    EXPECT_EQ(coil.Get("PDMonoCorr"), 10);
    EXPECT_EQ(coil.Get("HTCMonoCorr"), 0) << "valid selections stay";

    // The -1 becomes kind 0's default 20. The 0 stays, as Constant always applies, and so does the
    // 10 of kind 4. In kinds 2, 3 and 5 the ids 20, 30 and 20 do not apply and become 10.
    std::array<std::int32_t, kSelectionKindCount> ids = {-1, 0, 20, 30, 10, 20};
    db.ValidateSelectionArray(coil, ids);
    EXPECT_EQ(ids, (std::array<std::int32_t, kSelectionKindCount>{20, 0, 10, 10, 10, 10}));
}

TEST(CorrelationsDatabaseTest, FillComboBoxesListsNamesWithTheirIds) {
    CCorrelationsDatabase db;
    db.LoadFromBytes(ThreeRecordCatalogue());
    // Mode 1 gives code 1 at position 5, which mask 3 also accepts, so "Coil HTC" is still
    // expected for kind 0.
    const TestExchanger coil("Coil", 1, "Air");
    std::array<RecordingCombo, kSelectionKindCount> combos;
    std::array<CorrelationComboBox*, kSelectionKindCount> boxes{};
    // The array takes base-class pointers, while the recording boxes stay in their own array so
    // that their entries can be read afterwards.
    for (int i = 0; i < kSelectionKindCount; ++i)
        boxes[i] = &combos[i];
    db.FillComboBoxes(coil, boxes);
    using Entries = std::vector<std::pair<std::string, std::int32_t>>;
    EXPECT_EQ(combos[0].entries, (Entries{{"Constant", 0}, {"Any", 10}, {"Coil HTC", 20}}));
    EXPECT_EQ(combos[5].entries, (Entries{{"Constant", 0}, {"Any", 10}}));
}

TEST(CorrelationsDatabaseTest, DamagedFilesGiveTheirTextAndLeaveTheCatalogueAsItWas) {
    const std::string good = ThreeRecordCatalogue();
    CCorrelationsDatabase db;
    db.LoadFromBytes(good);

    // Each attempt runs against the catalogue loaded above. After the failure it must still have
    // its three records and its name, which shows that no partly read data reached the members.
    auto expectFailure = [&](const std::string& bytes, const std::string& text, int code) {
        try {
            db.LoadFromBytes(bytes);
            ADD_FAILURE() << "loaded";
        } catch (const framework::CCalyxException& e) {
            EXPECT_EQ(e.GetMessage(), text);
            EXPECT_EQ(e.GetCode(), code);
        }
        EXPECT_EQ(db.GetRecords().size(), 3u);
        EXPECT_EQ(db.GetSetName(), "Test set");
    };
    // The width is checked before the record count, so the missing records play no part in this
    // failure.
    RecordBytes six;
    Name(six, "S").int32(6).int32(0);
    expectFailure(six.str(), kCorrelationsWrongWidth, 2);

    // No bytes follow the count, so not even one record of 13 bytes could fit, and the load fails
    // before it allocates.
    RecordBytes huge;
    Name(huge, "S").int32(7).int32(0x7FFFFFFF);
    expectFailure(huge.str(), kCorrelationsDamaged, 2);
    // The 14 bytes after the record count satisfy the check for one record, so the failure comes
    // from the condition counts. Their sum is 0x80000000, which would turn negative in 32-bit
    // signed arithmetic.
    RecordBytes hugeConditions;
    Name(Name(hugeConditions, "S").int32(7).int32(1).int32(1), "R").int32(0x40000000).int32(0x40000000);
    expectFailure(hugeConditions.str(), kCorrelationsDamaged, 2);
    // The total of -1 and 0 must not pass as small: the sign is tested for each count.
    RecordBytes negative;
    Name(Name(negative, "S").int32(7).int32(1).int32(1), "R").int32(-1).int32(0);
    expectFailure(negative.str(), kCorrelationsDamaged, 2);

    // Eight letters and the zero byte make 9. Lengths 0 to 8 therefore cut the name, and length 9
    // is the first with a complete one.
    const std::size_t setNameEnd = std::string("Test set").size() + 1;
    // Stops one byte short of the full length, since the complete bytes load without a failure.
    for (std::size_t length = 0; length < good.size(); ++length) {
        SCOPED_TRACE(length);
        // Inside the set name the zero-terminated reader's own failure;
        // anywhere after it, in the counts or a record, the record text.
        if (length < setNameEnd)
            expectFailure(good.substr(0, length), framework::kResultsFileEnded, 0);
        else
            expectFailure(good.substr(0, length), kCorrelationsDamaged, 2);
    }
}

TEST(CorrelationsDatabaseTest, MissingFileIsReported) {
    try {
        // The constructor loads at once, so the exception comes from this line and no object
        // exists afterwards.
        CCorrelationsDatabase db(std::filesystem::path(CALYX_BINARY_DIR) / "no-such-folder" / "correlations.cor");
        ADD_FAILURE() << "loaded";
    } catch (const framework::CCalyxUtf8Exception& e) {
        // The text is the fixed message, a line break, the path, a colon and the system's wording
        // for ENOENT. That wording is taken from the library because it differs between systems.
        EXPECT_EQ(e.GetMessage(), "Correlations file not found.\n" CALYX_BINARY_DIR "/no-such-folder/correlations.cor: " +
                                      std::generic_category().message(ENOENT));
        EXPECT_EQ(e.GetCode(), 2);
    }
}

TEST(CorrelationsDatabaseTest, TableRoundTripsThroughTheFileBytes) {
    // The third field lists the applicable conditions and the fourth the defaults, with a
    // semicolon between conditions. The input also covers a comment line, a blank line, a
    // hexadecimal mask, stars, empty fields and a carriage return at a line end.
    const CCorrelationsDatabase table = ParseCorrelationTable(
        "# comment\n"
        "set My set\n"
        "\n"
        "7 | Seven |  1 2 3 4 5 6 0x10; * * 4 * * * * | \n"
        "8 | Eight |  | 5 6 4 1 1 3 15\r\n");
    CCorrelationsDatabase loaded;
    loaded.LoadFromBytes(EncodeCorrelationsFile(table));
    EXPECT_EQ(loaded.GetSetName(), "My set");
    ASSERT_EQ(loaded.GetRecords().size(), 2u);
    const CCorrelation& seven = loaded.GetRecords()[0];
    EXPECT_EQ(seven.id, 7);
    EXPECT_EQ(seven.name, "Seven");
    ASSERT_EQ(seven.applicable.size(), 2u);
    // 0x10 in the table arrives as 16, and each star in the next condition as 0xFFFF.
    EXPECT_EQ(seven.applicable[0].masks, (std::array<std::int32_t, 7>{1, 2, 3, 4, 5, 6, 16}));
    EXPECT_EQ(seven.applicable[1].masks,
              (std::array<std::int32_t, 7>{0xFFFF, 0xFFFF, 4, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}));
    EXPECT_TRUE(seven.defaults.empty());
    EXPECT_TRUE(loaded.GetRecords()[1].applicable.empty());
    EXPECT_EQ(loaded.GetRecords()[1].defaults.size(), 1u);

    // Three bad lines: a condition with three masks instead of seven, a line without its condition
    // fields, and an id that is not a number.
    EXPECT_THROW(ParseCorrelationTable("1 | X | 1 2 3 |"), CorrelationTableError);
    EXPECT_THROW(ParseCorrelationTable("1 | X"), CorrelationTableError);
    EXPECT_THROW(ParseCorrelationTable("x1 | X | |"), CorrelationTableError);
}

// The identifiers that older exchanger files are converted to, by exchanger
// model and working mode (plate exchangers and coils, condenser 0 and
// evaporator 1), as the conversion table of older files gives them. Converted
// exchangers keep the default secondary fluid "Air" and fin type 0.
TEST(CorrelationsDatabaseTest, ShippedCatalogueLoadsAndKeepsEveryConvertedIdentifier) {
    LoadCorrelationsCatalogue(std::filesystem::path(CALYX_DATA_DIR) / "bin");
    ASSERT_NE(theCorrelationsDatabase, nullptr);
    EXPECT_GT(theCorrelationsDatabase->GetRecords().size(), 20u);

    struct Row {
        const char* type;
        int mode;
        int kind;
        std::vector<std::int32_t> ids;
    };
    const Row rows[] = {
        {"Plates", 0, 0, {23004}},
        {"Plates", 1, 0, {23004}},
        {"Plates", 0, 1, {23400, 23401}},
        {"Plates", 1, 1, {23302, 23306, 23303, 21300, 23301, 23304}},
        {"Plates", 0, 2, {23004}},
        {"Plates", 1, 2, {23004}},
        {"Plates", 0, 3, {13003}},
        {"Plates", 1, 4, {13103, 13104}},
        {"Plates", 0, 4, {13103, 13104}},
        {"Plates", 1, 5, {13003}},
        {"Coil", 0, 0, {21000}},
        {"Coil", 1, 0, {21000}},
        {"Coil", 0, 1, {21402, 21400, 21401}},
        {"Coil", 1, 1, {21300, 21301, 21307, 21302, 21305, 21304}},
        {"Coil", 0, 2, {24000}},
        {"Coil", 1, 2, {24000}},
        {"Coil", 1, 3, {11000}},
        {"Coil", 0, 4, {11102, 11101}},
        {"Coil", 1, 4, {11102, 11101}},
        {"Coil", 0, 5, {14000}},
    };
    for (const Row& row : rows) {
        const TestExchanger exchanger(row.type, row.mode, "Air");
        for (std::int32_t id : row.ids) {
            SCOPED_TRACE(std::string(row.type) + " mode " + std::to_string(row.mode) + " kind " +
                         std::to_string(row.kind) + " id " + std::to_string(id));
            // The other five kinds hold 0, which always applies, so only the kind under test can
            // change.
            std::array<std::int32_t, kSelectionKindCount> ids{0, 0, 0, 0, 0, 0};
            ids[row.kind] = id;
            // An id that did not apply would be replaced by the default, so an unchanged id shows
            // that the catalogue still accepts it for this exchanger. The name check after it
            // shows that a record with that id exists.
            theCorrelationsDatabase->ValidateSelectionArray(exchanger, ids);
            EXPECT_EQ(ids[row.kind], id);
            EXPECT_FALSE(theCorrelationsDatabase->GetCorrelationName(id).empty());
        }
    }
    // Every kind of a coil and a plate exchanger has a published default.
    for (const char* type : {"Plates", "Coil"}) {
        // A new exchanger has -1 in all selections, so the call below resets every kind to its
        // default.
        TestExchanger exchanger(type, 1, "Air");
        theCorrelationsDatabase->InitSelectionsIfUnset(exchanger);
        // Only the refrigerant-side kinds are checked. A value of 0 here would mean that no
        // default condition matched.
        for (int kind : {0, 1, 3, 4})
            EXPECT_NE(exchanger.Get(kSelectionKeys[kind]), 0) << type << " kind " << kind;
    }
    // The pointer is global, so it is released here and does not carry over into other tests of
    // the same process.
    ReleaseCorrelationsCatalogue();
    EXPECT_EQ(theCorrelationsDatabase, nullptr);
}

}  // namespace
}  // namespace components
