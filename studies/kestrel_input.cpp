// The solver's input file of a theoretical-cycle study: a six-line header
// (version, number of cases, number of varied parameters) and one labelled
// record per input in the order the solver reads them. Single-byte text, CR LF
// line ends, numbers in the C locale.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "framework/calyx_exception.h"
#include "framework/messages.h"
#include "platform/atomic_file.h"
#include "platform/working_file.h"
#include "studies/theoretical_cycle.h"

namespace studies {
namespace {

using framework::VariableEntry;

constexpr const char* kCannotWrite =
    "Couldn't generate temporary output file.\nMaybe you don't have enough space in your hard disk.";
// kCannotWrite, followed by the file and the system's reason when the
// file could not be written.
constexpr int kCannotWriteCode = 1001;
// "You have to introduce values for all cases of selected variables."
constexpr int kMissingCaseValues = 5300;

// The version the solver is told, whatever the study's own version.
constexpr const char* kHeader =
    "'Version parte grafica'\n"
    "'3.03'\n"
    "'N\xFAmero de estudios'\n";
constexpr const char* kParameterCaption = "'Numero de parametros'\n";

// A FILE* that collects what the variables write into memory.
class MemoryStream {
public:
    MemoryStream() : m_file(open_memstream(&m_buffer, &m_size)) {}
    ~MemoryStream() {
        if (m_file != nullptr)
            std::fclose(m_file);
        std::free(m_buffer);
    }
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;

    std::FILE* get() const { return m_file; }
    // Closes the stream; false when it failed (out of memory).
    bool take(std::string& out) {
        const bool failed = m_file == nullptr || std::ferror(m_file) != 0;
        if (m_file != nullptr && std::fclose(m_file) != 0) {
            m_file = nullptr;
            return false;
        }
        m_file = nullptr;
        if (failed)
            return false;
        out.assign(m_buffer, m_size);
        return true;
    }

private:
    char* m_buffer = nullptr;
    std::size_t m_size = 0;
    std::FILE* m_file = nullptr;
};

std::string withCrLf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        if (c == '\n')
            out.push_back('\r');
        out.push_back(c);
    }
    return out;
}

}  // namespace

CTheoreticalCycle::KestrelInputItems CTheoreticalCycle::GetKestrelInputItems() const {
    const auto real = [this](const char* key) {
        return VariableEntry{FindRealVariable(key), framework::kRealKind};
    };
    const auto integer = [this](const char* key) {
        return VariableEntry{FindIntegerVariable(key), framework::kIntegerKind};
    };
    const auto text = [this](const char* key) {
        return VariableEntry{FindStringVariable(key), framework::kStringKind};
    };
    const auto option = [this](const char* key) { return FindIntegerVariable(key)->value; };

    KestrelInputItems input;
    input.withCases = option("TheoCycParametrics") != 0;
    if (input.withCases) {
        input.caseCount = GetParametricCaseCount();
        if (input.caseCount == 0)
            input.caseCount = 1;
        input.parameterCount = GetParametricVariableCount();
    }

    // Items 7, 9 and 11 follow the option written just before them: 0 the
    // fixed temperature, any other value the difference. The options and the
    // catalogue's refrigerant and rating point are never written per case.
    std::vector<KestrelInputItem>& records = input.items;
    using auxiliary::CycleInput;
    records = {
        {text("TheoCycRef"), CycleInput::kRefrigerant},
        {real("TheoCycCondTemp"), CycleInput::kCondensingTemperature},
        {real("TheoCycCondPressureDrop"), CycleInput::kCondenserPressureDrop},
        {real("TheoCycEvapTemp"), CycleInput::kEvaporatingTemperature},
        {real("TheoCycEvapPressureDrop"), CycleInput::kEvaporatorPressureDrop},
        {integer("TheoCycCompInlet"), CycleInput::kCompressorInletOption, false},
        {real(option("TheoCycCompInlet") == 0 ? "TheoCycCompInletFixTemp" : "TheoCycCompInletAddSH"),
         CycleInput::kCompressorInletValue},
        {integer("TheoCycEvapOutlet"), CycleInput::kEvaporatorOutletOption, false},
        {real(option("TheoCycEvapOutlet") == 0 ? "TheoCycEvapOutletFixTemp" : "TheoCycEvapOutletFixSH"),
         CycleInput::kEvaporatorOutletValue},
        {integer("TheoCycExpValve"), CycleInput::kExpansionValveOption, false},
        {real(option("TheoCycExpValve") == 0 ? "TheoCycExpValveFixTemp" : "TheoCycExpValveSC"),
         CycleInput::kExpansionValveValue},
        {integer("TheoCycCompDeff"), CycleInput::kCompressorMode, false},
    };
    switch (option("TheoCycCompDeff")) {
        case 0:
        case 1:
        case 2: {
            static constexpr const char* kDemand[] = {"TheoCoolingCapacity", "TheoHeatingCapacity",
                                                      "TheoCycVolFlowRate"};
            records.push_back({real(kDemand[option("TheoCycCompDeff")]),
                               option("TheoCycCompDeff") == 2 ? CycleInput::kSweptVolume : CycleInput::kCapacity});
            records.push_back({real("TheoCycCompVolEff"), CycleInput::kVolumetricEfficiency});
            records.push_back({real("TheoCycCompEff"), CycleInput::kCompressorEfficiency});
            break;
        }
        case 3:
            records.push_back({real("TheoCycCatalogueVolFlowRate"), CycleInput::kCatalogueSweptVolume});
            records.push_back({text("TheoCycCompRef"), CycleInput::kRatingRefrigerant, false});
            records.push_back({real("TheoCycCompEvapTemp"), CycleInput::kRatingEvaporatingTemperature, false});
            records.push_back({real("TheoCycCompCondTemp"), CycleInput::kRatingCondensingTemperature, false});
            records.push_back({real("TheoCycCompSC"), CycleInput::kRatingSubcooling, false});
            records.push_back({real("TheoCycCompSH"), CycleInput::kRatingSuperheat, false});
            records.push_back({real("TheoCycCompRefCap"), CycleInput::kRatingCapacity});
            records.push_back({real("TheoCycCompPowerInput"), CycleInput::kRatingPowerInput});
            break;
        default:
            break;
    }
    records.push_back({real("TheoCycCompHeatLosses"), CycleInput::kHeatLosses});
    for (KestrelInputItem& record : records)
        record.perCase = record.perCase && input.withCases;

    // A record with its own case list must hold one value per case: the
    // solver reads exactly that many values and would take the lines of the
    // next record for the rest.
    for (const KestrelInputItem& record : records) {
        const int values = framework::CaseValueCount(record.entry);
        if (record.perCase && record.entry.variable->varied && values > 0 && values != input.caseCount)
            throw framework::CCalyxException(framework::ErrorMessageText(kMissingCaseValues),
                                             framework::kCodeLoadFailed);
    }
    return input;
}

std::string CTheoreticalCycle::BuildKestrelInput() const {
    const KestrelInputItems input = GetKestrelInputItems();
    MemoryStream stream;
    if (stream.get() == nullptr)
        throw framework::CCalyxException(kCannotWrite, framework::kCodeLoadFailed);
    const std::string head = std::string(kHeader) + std::to_string(input.caseCount) + "\n" + kParameterCaption +
                             std::to_string(input.parameterCount) + "\n";
    std::fwrite(head.data(), 1, head.size(), stream.get());
    for (const KestrelInputItem& record : input.items)
        record.entry.variable->WriteToInput(stream.get(), record.perCase);
    std::string content;
    if (!stream.take(content))
        throw framework::CCalyxException(kCannotWrite, framework::kCodeLoadFailed);
    return withCrLf(content);
}

void CTheoreticalCycle::WriteKestrelInput() const {
    const std::string bytes = BuildKestrelInput();
    try {
        platform::writeWorkingFile(kInputFileName, bytes);
    } catch (const platform::FileError& failure) {
        // The file named as the engineer finds it: in the data folder's bin/
        // (a folder that is gone has no path left to name).
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::current_path(error);
        const std::filesystem::path file = error ? failure.file() : folder / failure.file();
        throw framework::CCalyxException(
            framework::SaveFailedMessageText(kCannotWriteCode, file.string(),
                                             std::generic_category().message(failure.errorNumber())),
            framework::kCodeLoadFailed);
    }
}

}  // namespace studies
