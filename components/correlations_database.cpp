/*
 * Holds a catalogue of correlations and decides which of them suit an exchanger, using seven
 * integer codes tested against bit masks. Loading goes from file to bytes to local records, and
 * the members change only once everything has parsed. A query turns the exchanger's variables into
 * codes, adjusts them for one selection kind and scans the records in file order, giving the
 * matching ids and a default. The checks, resets and combo boxes all go through that same query,
 * so they agree on what applies. The encoder writes the layout that the loader reads.
 */
#include "components/correlations_database.h"

#include <algorithm>
#include <string>

#include "framework/binary_results_reader.h"
#include "framework/calyx_exception.h"
#include "framework/component.h"
#include "platform/archive.h"
#include "platform/cp1252.h"
#include "platform/user_file.h"

namespace components {
namespace {

// Larger than any real catalogue by far; a bigger file is not a catalogue.
constexpr std::size_t kMaxCatalogueBytes = 16u << 20;

// All sixteen low bits are set, so this code passes a mask that has at least one of those bits. A
// mask of 0 still fails, because 0 & 65535 is 0.
constexpr std::int32_t kAnyCode = 65535;

// Quantity and phase of each selection kind (code position 2).
constexpr std::array<std::int32_t, kSelectionKindCount> kQuantityCodes = {4, 8, 4, 1, 2, 1};

// Kinds 2 and 5 are the secondary-side ones in kSelectionKeys. The order of that array, of
// kQuantityCodes and of these numbers must stay in step.
bool IsRefrigerantSide(int kind) { return kind != 2 && kind != 5; }

// The caller picks the value that stands for a missing variable, and the choice matters:
// SelectionOf passes -1 so that a missing selection fails the check, while InitSelectionsIfUnset
// passes 0 so that it does not count as unset.
int IntegerValue(const framework::CComponent& c, std::string_view key, int absent) {
    const framework::CIntegerVariable* v = c.FindIntegerVariable(key);
    return v != nullptr ? v->value : absent;
}

std::string TextValue(const framework::CComponent& c, std::string_view key) {
    const framework::CStringVariable* v = c.FindStringVariable(key);
    return v != nullptr ? v->value : std::string();
}

int SelectionOf(const framework::CComponent& exchanger, int kind) {
    return IntegerValue(exchanger, kSelectionKeys[kind], -1);
}

std::int32_t FinTypeCode(int finType) {
    switch (finType) {
        case 0:
            return 4;  // Louvered
        case 1:
            return 1;  // Plain
        case 2:
            return 2;  // Wavy
        case 3:
            return 8;  // SuperSlit
        default:
            return kAnyCode;  // no defined code: matches like a non-coil
    }
}

[[noreturn]] void FailDamaged() { throw framework::CCalyxException(kCorrelationsDamaged, 2); }

// Sizes the vector before reading, so the count must already have been checked against the bytes
// left, as CCorrelation::Read does.
void ReadConditions(framework::BinaryResultsReader& in, int count, std::vector<CCorrelationCondition>& out) {
    out.resize(count);
    for (CCorrelationCondition& condition : out)
        condition.Read(in);
}

void WriteConditions(platform::ArchiveWriter& out, const std::vector<CCorrelationCondition>& conditions) {
    for (const CCorrelationCondition& condition : conditions)
        for (std::int32_t mask : condition.masks)
            out.writeInt32(mask);
}

}  // namespace

// Null until LoadCorrelationsCatalogue succeeds and again after ReleaseCorrelationsCatalogue.
std::unique_ptr<CCorrelationsDatabase> theCorrelationsDatabase;

// One position without a common bit is enough to fail. For example, mask 6 accepts code 2 or 4,
// but not 1.
bool CCorrelationCondition::Matches(const ExchangerCodes& codes) const {
    for (int i = 0; i < kCorrelationCodeCount; ++i)
        if ((masks[i] & codes[i]) == 0)
            return false;
    return true;
}

void CCorrelationCondition::Read(framework::BinaryResultsReader& in) {
    for (std::int32_t& mask : masks)
        mask = in.ReadInt32();
}

// Conditions are alternatives: one match suffices, and a record with an empty list applies
// nowhere.
bool CCorrelation::AppliesTo(const ExchangerCodes& codes) const {
    return std::any_of(applicable.begin(), applicable.end(), [&](const auto& c) { return c.Matches(codes); });
}

bool CCorrelation::IsDefaultFor(const ExchangerCodes& codes) const {
    return std::any_of(defaults.begin(), defaults.end(), [&](const auto& c) { return c.Matches(codes); });
}

void CCorrelation::Read(framework::BinaryResultsReader& in) {
    constexpr std::size_t kConditionBytes = 4 * kCorrelationCodeCount;
    id = in.ReadInt32();
    name = in.ReadText();
    const std::int32_t applicableCount = in.ReadInt32();
    const std::int32_t defaultCount = in.ReadInt32();
    // The counts are widened before they are added, since two counts of 0x40000000 would overflow
    // a 32-bit signed sum. Negative counts are rejected first in the test below, so their huge
    // converted values never matter. A condition takes 28 bytes, so 56 bytes left allow at most
    // two.
    const std::size_t conditions =
        static_cast<std::size_t>(applicableCount) + static_cast<std::size_t>(defaultCount);
    if (applicableCount < 0 || defaultCount < 0 || conditions > in.Remaining() / kConditionBytes)
        FailDamaged();
    ReadConditions(in, applicableCount, applicable);
    ReadConditions(in, defaultCount, defaults);
}

CCorrelationsDatabase::CCorrelationsDatabase(const std::filesystem::path& path) { LoadFromFile(path); }

void CCorrelationsDatabase::LoadFromFile(const std::filesystem::path& path) {
    const platform::UserFile file = platform::readUserFile(path, kMaxCatalogueBytes);
    switch (file.outcome) {
        case platform::UserFileOutcome::absent:
        case platform::UserFileOutcome::unreadable:
            // The file and the system's reason.
            throw framework::CCalyxUtf8Exception(
                std::string(kCorrelationsNotFound) + "\n" + path.string() + ": " + file.reason, 2);
        case platform::UserFileOutcome::tooLarge:
            throw framework::CCalyxUtf8Exception(
                std::string(kCorrelationsDamaged) + "\n" + path.string() + ": " + file.reason, 2);
        case platform::UserFileOutcome::read:
            break;
    }
    // The byte loader knows nothing of the path, so its failures are caught here and thrown again
    // with the path added and the code kept. The text is converted because the new exception
    // carries UTF-8.
    try {
        LoadFromBytes(file.bytes);
    } catch (const framework::CCalyxException& failure) {
        // What is wrong is the text's; which file, the path's.
        throw framework::CCalyxUtf8Exception(
            platform::cp1252ToUtf8(failure.GetMessage()) + "\n" + path.string(), failure.GetCode());
    }
}

void CCorrelationsDatabase::LoadFromBytes(std::string_view bytes) {
    // The smallest record: id, an empty name's zero byte, two counts.
    constexpr std::size_t kMinRecordBytes = 4 + 1 + 4 + 4;
    framework::BinaryResultsReader in(bytes);
    std::string setName = in.ReadText();  // its own failure passes
    std::vector<CCorrelation> records;
    // From here on, running out of bytes means a damaged catalogue, so the reader's file exception
    // is turned into that text. The width and damage exceptions are not file exceptions and pass
    // through the handler unchanged.
    try {
        if (in.ReadInt32() != kCorrelationCodeCount)
            throw framework::CCalyxException(kCorrelationsWrongWidth, 2);
        const std::int32_t count = in.ReadInt32();
        // Bounds the count before the resize below allocates. With 26 bytes left, at most two
        // records of the minimum 13 bytes can follow, so a count of 3 fails at once.
        if (count < 0 || static_cast<std::size_t>(count) > in.Remaining() / kMinRecordBytes)
            FailDamaged();
        records.resize(count);
        for (CCorrelation& record : records)
            record.Read(in);
    } catch (const framework::CCalyxFileException&) {
        FailDamaged();
    }
    // Nothing before this point touches the members, which is what keeps the old catalogue intact
    // after a failed load.
    m_setName = std::move(setName);
    m_records = std::move(records);
}

std::string CCorrelationsDatabase::GetCorrelationName(std::int32_t id) const {
    // Tested before the records, so a record with id 0 could not change this name. Among records
    // sharing an id, the first one gives the name.
    if (id == kConstantCorrelationId)
        return kConstantCorrelationName;
    for (const CCorrelation& record : m_records)
        if (record.id == id)
            return record.name;
    return {};
}

// Missing variables fall back to an empty text or 0. A coil with Type 0, fluid "Air", inner
// surface 0 and fin type 0 gives {5, 2, 65535, 1, 2, 2, 4}. For a type other than "Coil",
// positions 1 and 6 are left open, as inner surface and fins are read for coils only.
ExchangerCodes CCorrelationsDatabase::GetExchangerCodes(const framework::CComponent& exchanger) {
    const bool coil = TextValue(exchanger, "ExchangerType") == "Coil";
    const std::string fluid = TextValue(exchanger, "SecondaryFluid");
    ExchangerCodes codes{};
    codes[0] = coil ? 5 : 2;
    codes[1] = coil ? (IntegerValue(exchanger, "CoilInnerSurface", 0) == 0 ? 2 : 4) : kAnyCode;
    codes[2] = kAnyCode;
    codes[3] = coil ? 1 : 2;
    // Texts other than these two exact spellings, the empty one included, get 8.
    codes[4] = fluid == "Air" ? 2 : fluid == "Water" ? 4 : 8;
    codes[5] = IntegerValue(exchanger, "Type", 0) == 0 ? 2 : 1;
    codes[6] = coil ? FinTypeCode(IntegerValue(exchanger, "CoilFinType", 0)) : kAnyCode;
    return codes;
}

// Takes the codes by value, so one base set can serve several kinds. A kind outside 0 to 5 returns
// them unchanged, with position 2 still open.
ExchangerCodes CCorrelationsDatabase::AdjustCodesForKind(ExchangerCodes codes, int kind) {
    if (kind < 0 || kind >= kSelectionKindCount)
        return codes;
    codes[2] = kQuantityCodes[kind];
    if (IsRefrigerantSide(kind))
        codes[4] = 1;
    return codes;
}

std::vector<std::int32_t> CCorrelationsDatabase::GetApplicable(const ExchangerCodes& codes,
                                                               std::int32_t& defaultId) const {
    std::vector<std::int32_t> ids{kConstantCorrelationId};
    for (const CCorrelation& record : m_records) {
        if (record.AppliesTo(codes))
            ids.push_back(record.id);
        // Tested separately from the applicable conditions, and without stopping at the first
        // match, so that a later record overrides an earlier one.
        if (record.IsDefaultFor(codes))
            defaultId = record.id;
    }
    return ids;
}

std::vector<std::int32_t> CCorrelationsDatabase::ApplicableForKind(const framework::CComponent& exchanger, int kind,
                                                                   std::int32_t& defaultId) const {
    // GetApplicable leaves defaultId alone when no default matches, so it is set to Constant here,
    // whatever the caller passed in.
    defaultId = kConstantCorrelationId;
    return GetApplicable(AdjustCodesForKind(GetExchangerCodes(exchanger), kind), defaultId);
}

void CCorrelationsDatabase::FillComboBoxes(
    const framework::CComponent& exchanger,
    const std::array<CorrelationComboBox*, kSelectionKindCount>& boxes) const {
    for (int kind = 0; kind < kSelectionKindCount; ++kind) {
        if (boxes[kind] == nullptr)
            continue;
        std::int32_t defaultId = 0;
        for (std::int32_t id : ApplicableForKind(exchanger, kind, defaultId)) {
            // The id is attached at the index AddString returns, so name and id stay paired
            // wherever the box puts the entry. The box is not emptied first: filling it twice
            // repeats the entries.
            const int index = boxes[kind]->AddString(GetCorrelationName(id));
            boxes[kind]->SetItemData(index, id);
        }
    }
}

bool CCorrelationsDatabase::CheckSelection(const framework::CComponent& exchanger, std::vector<int>& kinds) const {
    bool allValid = true;
    for (int kind = 0; kind < kSelectionKindCount; ++kind) {
        std::int32_t defaultId = 0;
        const std::vector<std::int32_t> ids = ApplicableForKind(exchanger, kind, defaultId);
        // A missing variable reads as -1 and is reported like an unsuitable id. Constant is in
        // each list, so a selection of 0 passes.
        if (std::find(ids.begin(), ids.end(), SelectionOf(exchanger, kind)) == ids.end()) {
            kinds.push_back(kind);
            allValid = false;
        }
    }
    return allValid;
}

void CCorrelationsDatabase::ResetSelection(framework::CComponent& exchanger, int kind) const {
    if (kind < 0 || kind >= kSelectionKindCount)
        return;
    // An exchanger without this variable is left alone, even though CheckSelection reports the
    // kind.
    framework::CIntegerVariable* selection = exchanger.FindIntegerVariable(kSelectionKeys[kind]);
    if (selection == nullptr)
        return;
    std::int32_t defaultId = 0;
    // Called for defaultId alone; the list of ids is not used.
    ApplicableForKind(exchanger, kind, defaultId);
    selection->SetValue(defaultId);
}

void CCorrelationsDatabase::ResetSelections(framework::CComponent& exchanger, const std::vector<int>& kinds) const {
    for (int kind : kinds)
        ResetSelection(exchanger, kind);
}

void CCorrelationsDatabase::InitSelectionsIfUnset(framework::CComponent& exchanger) const {
    // Only the first selection decides. If it is -1, the other five are overwritten too, whatever
    // they hold.
    if (IntegerValue(exchanger, kSelectionKeys[0], 0) != -1)
        return;
    for (int kind = 0; kind < kSelectionKindCount; ++kind)
        ResetSelection(exchanger, kind);
}

void CCorrelationsDatabase::ValidateSelection(framework::CComponent& exchanger) const {
    std::vector<int> kinds;
    if (!CheckSelection(exchanger, kinds))
        ResetSelections(exchanger, kinds);
}

// Works on the caller's ids and leaves the exchanger unchanged; it is read only for its codes.
void CCorrelationsDatabase::ValidateSelectionArray(const framework::CComponent& exchanger,
                                                   std::array<std::int32_t, kSelectionKindCount>& ids) const {
    for (int kind = 0; kind < kSelectionKindCount; ++kind) {
        std::int32_t defaultId = 0;
        const std::vector<std::int32_t> applicable = ApplicableForKind(exchanger, kind, defaultId);
        if (std::find(applicable.begin(), applicable.end(), ids[kind]) == applicable.end())
            ids[kind] = defaultId;
    }
}

void CCorrelationsDatabase::SetContents(std::string setName, std::vector<CCorrelation> records) {
    m_setName = std::move(setName);
    m_records = std::move(records);
}

std::string EncodeCorrelationsFile(const CCorrelationsDatabase& catalogue) {
    platform::ArchiveWriter out;
    // The zero byte is the only end mark, so a text holding a zero byte itself would be cut short
    // on reading.
    auto writeZeroTerminated = [&](const std::string& text) {
        out.writeBytes(std::string_view(text));
        out.writeByte(0);
    };
    writeZeroTerminated(catalogue.GetSetName());
    out.writeInt32(kCorrelationCodeCount);
    out.writeInt32(static_cast<std::int32_t>(catalogue.GetRecords().size()));
    for (const CCorrelation& record : catalogue.GetRecords()) {
        out.writeInt32(record.id);
        writeZeroTerminated(record.name);
        // Both counts go before both condition lists, because CCorrelation::Read checks their sum
        // before it reads a condition. A record named "Any" with one condition in each list takes
        // 4 + 4 + 8 + 56 = 72 bytes.
        out.writeInt32(static_cast<std::int32_t>(record.applicable.size()));
        out.writeInt32(static_cast<std::int32_t>(record.defaults.size()));
        WriteConditions(out, record.applicable);
        WriteConditions(out, record.defaults);
    }
    return out.take();
}

void LoadCorrelationsCatalogue(const std::filesystem::path& binFolder) {
    // The new catalogue is built completely before the assignment, so an exception leaves the
    // pointer as it was. On success the previous catalogue is deleted, and references into it
    // become invalid.
    theCorrelationsDatabase = std::make_unique<CCorrelationsDatabase>(binFolder / kCorrelationsFileName);
}

void ReleaseCorrelationsCatalogue() { theCorrelationsDatabase.reset(); }

}  // namespace components
