#pragma once

// The correlations catalogue ("correlations.cor"): for each of the six
// calculations an exchanger names a correlation for (heat transfer and
// pressure drop, refrigerant side in one and two phases, secondary side), the
// correlations that apply to that exchanger and the one that is its default.
// Conditions are bit masks over seven codes that describe the exchanger; a
// condition matches when, at every position, mask and code share a bit.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/result_grid.h"

namespace framework {
class BinaryResultsReader;
class CComponent;
}  // namespace framework

namespace components {

inline constexpr const char* kCorrelationsFileName = "correlations.cor";
inline constexpr const char* kCorrelationsNotFound = "Correlations file not found.";
inline constexpr const char* kCorrelationsWrongWidth = "Number of variables per case differ from constant!.";
inline constexpr const char* kCorrelationsDamaged = "Incorrect Correlations file size, or index out of range.";

// Masks per condition in the file.
inline constexpr int kCorrelationCodeCount = 7;
// The built-in correlation: always applicable, the default where no record is.
inline constexpr std::int32_t kConstantCorrelationId = 0;
inline constexpr const char* kConstantCorrelationName = "Constant";

// Selection kinds, in the order of the exchanger's selection variables.
inline constexpr int kSelectionKindCount = 6;
inline constexpr std::array<const char*, kSelectionKindCount> kSelectionKeys = {
    "HTCMonoCorr", "HTCBifCorr", "HTCSecCorr", "PDMonoCorr", "PDBifCorr", "PDSecCorr"};

using ExchangerCodes = std::array<std::int32_t, kCorrelationCodeCount>;

struct CCorrelationCondition {
    std::array<std::int32_t, kCorrelationCodeCount> masks{};

    bool Matches(const ExchangerCodes& codes) const;
    // Seven 32-bit masks.
    void Read(framework::BinaryResultsReader& in);
};

struct CCorrelation {
    std::int32_t id = 0;
    std::string name{};
    std::vector<CCorrelationCondition> applicable{};
    std::vector<CCorrelationCondition> defaults{};

    bool AppliesTo(const ExchangerCodes& codes) const;
    bool IsDefaultFor(const ExchangerCodes& codes) const;
    // Id, name, both counts, then the conditions. A count beyond what the
    // bytes left can hold fails before anything is allocated.
    void Read(framework::BinaryResultsReader& in);
};

// A combo box that also keeps one number per entry (the correlation's id).
class CorrelationComboBox : public framework::ResultComboBox {
public:
    virtual void SetItemData(int index, std::int32_t data) = 0;
};

class CCorrelationsDatabase {
public:
    // An empty catalogue.
    CCorrelationsDatabase() = default;
    // An empty catalogue, then LoadFromFile(path); exceptions pass.
    explicit CCorrelationsDatabase(const std::filesystem::path& path);

    // Replaces the catalogue by the file's. Throws CCalyxUtf8Exception
    // (code 2): kCorrelationsNotFound, then the file and the system's reason
    // on a line of their own, for a file that is not there or cannot be
    // read; kCorrelationsDamaged and the same for a file larger than any
    // catalogue; kCorrelationsWrongWidth or kCorrelationsDamaged, then the
    // file, for one that is damaged. A file that ends inside the set name
    // fails with the zero-terminated reader's own text and code, then the
    // file. A failed load leaves the catalogue as it was.
    void LoadFromFile(const std::filesystem::path& path);
    // The same from the file's bytes.
    void LoadFromBytes(std::string_view bytes);

    // "Constant" for 0, else the name of the record with that id; empty
    // when no record has it.
    std::string GetCorrelationName(std::int32_t id) const;

    // The exchanger's codes with the quantity position (2) open (65535) and
    // the secondary-fluid code at the side position (4).
    static ExchangerCodes GetExchangerCodes(const framework::CComponent& exchanger);
    // Position 2 for the kind; position 4 = 1 (refrigerant) for kinds 0, 1, 3, 4.
    static ExchangerCodes AdjustCodesForKind(ExchangerCodes codes, int kind);
    // "Constant" first, then the ids of the records that apply, in file order.
    // defaultId receives the id of the last record whose default conditions
    // match; it is left as it was when none does (callers set it to 0).
    std::vector<std::int32_t> GetApplicable(const ExchangerCodes& codes, std::int32_t& defaultId) const;

    // Per kind, the applicable correlations' names appended to the kind's box
    // with their ids as item data.
    void FillComboBoxes(const framework::CComponent& exchanger,
                        const std::array<CorrelationComboBox*, kSelectionKindCount>& boxes) const;
    // Appends every kind whose selection is not applicable; true when none is.
    bool CheckSelection(const framework::CComponent& exchanger, std::vector<int>& kinds) const;
    // Sets the kind's selection to the kind's default id.
    void ResetSelection(framework::CComponent& exchanger, int kind) const;
    void ResetSelections(framework::CComponent& exchanger, const std::vector<int>& kinds) const;
    // All six reset while HTCMonoCorr is -1 (nothing ever chosen).
    void InitSelectionsIfUnset(framework::CComponent& exchanger) const;
    // CheckSelection, then ResetSelections of what it reported.
    void ValidateSelection(framework::CComponent& exchanger) const;
    // Each id that does not apply to the exchanger is replaced by its kind's default.
    void ValidateSelectionArray(const framework::CComponent& exchanger,
                                std::array<std::int32_t, kSelectionKindCount>& ids) const;

    const std::string& GetSetName() const { return m_setName; }
    const std::vector<CCorrelation>& GetRecords() const { return m_records; }
    // For the catalogue writer and tests.
    void SetContents(std::string setName, std::vector<CCorrelation> records);

private:
    std::vector<std::int32_t> ApplicableForKind(const framework::CComponent& exchanger, int kind,
                                                std::int32_t& defaultId) const;

    std::string m_setName;
    std::vector<CCorrelation> m_records;
};

// The file's bytes for a catalogue (the layout LoadFromBytes reads).
std::string EncodeCorrelationsFile(const CCorrelationsDatabase& catalogue);

// The program's catalogue, created by the start-up.
extern std::unique_ptr<CCorrelationsDatabase> theCorrelationsDatabase;

// Creates theCorrelationsDatabase from binFolder/correlations.cor; the load's
// exceptions pass to the start-up, which shows their text and ends.
void LoadCorrelationsCatalogue(const std::filesystem::path& binFolder);
// Deletes it; for the program's exit.
void ReleaseCorrelationsCatalogue();

}  // namespace components
