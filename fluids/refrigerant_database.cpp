#include "fluids/refrigerant_database.h"

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "fluids/limites_run.h"
#include "framework/calyx_exception.h"
#include "framework/context.h"
#include "framework/limits_file_reader.h"
#include "framework/messages.h"
#include "framework/settings_files.h"
#include "platform/atomic_file.h"
#include "platform/c_numbers.h"
#include "platform/cp1252.h"
#include "platform/path_case.h"
#include "platform/user_file.h"
#include "platform/working_file.h"
#include "platform/working_files_lock.h"

namespace fluids {

CRefrigerantDatabase theRefrigerantDatabase;

namespace fs = std::filesystem;

// The two exports of the property library that the load needs. A library
// that lacks either counts as not loaded.
class CRefrigerantDatabase::Library {
public:
    using LeeInfo = void (*)(const char* path, int* a, int* b, char* text);
    using Info = void (*)(int component, double* molarMass, double* tripleT, double* boilingT, double* criticalT,
                          double* criticalP, double* criticalD, double* criticalZ, double* acentric, double* dipole,
                          double* gasConstant);

    // Null when it cannot be loaded, and `failure` says why, naming the
    // file (the system loader's text).
    static std::unique_ptr<Library> Open(const fs::path& path, std::string& failure) {
        const auto failed = [&path, &failure]() -> std::unique_ptr<Library> {
            const char* text = dlerror();
            failure = text != nullptr ? text : path.string() + ": cannot be loaded";
            return nullptr;
        };
        dlerror();
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr)
            return failed();
        auto library = std::unique_ptr<Library>(new Library(handle));
        library->m_leeInfo = reinterpret_cast<LeeInfo>(dlsym(handle, "leeinfo_intdll"));
        if (library->m_leeInfo == nullptr)
            return failed();
        library->m_info = reinterpret_cast<Info>(dlsym(handle, "info_intdll"));
        if (library->m_info == nullptr)
            return failed();
        return library;
    }
    ~Library() { dlclose(m_handle); }

    LeeInfo leeInfo() const { return m_leeInfo; }
    Info info() const { return m_info; }

private:
    explicit Library(void* handle) : m_handle(handle) {}

    void* m_handle;
    LeeInfo m_leeInfo = nullptr;
    Info m_info = nullptr;
};

namespace {

constexpr std::size_t kLibraryPathLength = 80;
constexpr std::size_t kLibraryTextLength = 255;
// Component name field of a ".mix" record, then its fraction.
constexpr std::size_t kMixNameLength = 15;
constexpr std::size_t kMixRecordLength = kMixNameLength + 8;
constexpr std::size_t kMaxMixBytes = 1u << 20;
constexpr std::size_t kMaxLimitsLine = 5000;

// A run of `limites` that failed is an error of the program, not of its data.
[[noreturn]] void FailAsError(const std::string& text) { throw framework::CCalyxErrorException(text, 2); }
// A working file that could not be made, removed or opened: the text, then
// the file as the file system names it and the system's reason. Shown in
// UTF-8; the limits file's failures, as a failed run of limites, as errors
// of the program.
std::string NamingFile(const char* text, const fs::path& file, const std::string& reason) {
    return std::string(text) + "\n" + file.string() + ": " + reason;
}
std::string NamingFile(const char* text, const fs::path& file, int errorNumber) {
    return NamingFile(text, file, std::generic_category().message(errorNumber));
}

// What a lock on the fluid list that cannot be held leaves undone.
constexpr const char* kFluidListNotBuilt = "the list of fluids was not built.";
constexpr const char* kFluidListNotRead = "the list of fluids was not read.";

bool EndsWithIdx(const std::string& name) {
    if (name.size() <= 4)
        return false;
    std::string extension = name.substr(name.size() - 4);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".idx";
}

std::string LowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The entries of Fluids_int/, listed once for the whole load: a fluid file
// name is looked up as platform::resolvePathIgnoringCase finds it (the exact
// name, else the first in byte order that differs only in ASCII case), and
// the load does not list the folder again for each fluid's ".mix". Every
// entry named "*.idx" is a fluid file, whatever it is: one that cannot be
// read (a folder, a pipe) is not left out unseen, limites refuses it.
class FluidFolder {
public:
    explicit FluidFolder(const fs::path& cwd) {
        const std::optional<fs::path> folder = platform::resolvePathIgnoringCase(cwd, "Fluids_int");
        std::error_code error;
        if (!folder || !fs::is_directory(*folder, error))
            return;
        m_folder = *folder;
        for (const fs::directory_entry& entry : fs::directory_iterator(*folder, error)) {
            std::string name = entry.path().filename().string();
            if (EndsWithIdx(name))
                m_fluidFiles.push_back(name);
            m_entries.push_back(std::move(name));
        }
        std::sort(m_entries.begin(), m_entries.end());
        std::sort(m_fluidFiles.begin(), m_fluidFiles.end(), RefrigerantNameLess());
        for (const std::string& name : m_entries)
            m_byLowerName.emplace(LowerAscii(name), name);  // the first in byte order stays
    }

    // The fluid files in byte order, and the folder that holds them (empty
    // when there is none).
    const std::vector<std::string>& FluidFiles() const { return m_fluidFiles; }
    const fs::path& Folder() const { return m_folder; }

    std::optional<fs::path> Find(const std::string& name) const {
        if (m_folder.empty())
            return std::nullopt;
        if (std::binary_search(m_entries.begin(), m_entries.end(), name))
            return m_folder / name;
        const auto found = m_byLowerName.find(LowerAscii(name));
        if (found == m_byLowerName.end())
            return std::nullopt;
        return m_folder / found->second;
    }

private:
    fs::path m_folder;
    std::vector<std::string> m_entries;  // byte order
    std::vector<std::string> m_fluidFiles;
    std::map<std::string, std::string> m_byLowerName;
};

// The composition text of the ".mix" file at path (1, pure, when there is
// none or it cannot be read as a blend's). A file that is there but cannot
// be read (a folder, a pipe, no permission) or does not hold a composition
// (cut short, a count of no component) is pure too, and `unusable`, when
// given, gets the file and why: the system's reason, or what the file
// lacks.
int ReadMixFile(const std::optional<fs::path>& path, const std::string& name, std::string& composition,
                std::string* unusable = nullptr);

// "R134A.idx" is listed as "R134A"; the file names of these fluids are upper
// case where their display names are not.
constexpr std::array<std::pair<const char*, const char*>, 10> kDisplayNames = {{
    {"R134A", "R134a"},
    {"R152A", "R152a"},
    {"R141B", "R141b"},
    {"R142B", "R142b"},
    {"R143A", "R143a"},
    {"R227EA", "R227ea"},
    {"R236EA", "R236ea"},
    {"R236FA", "R236fa"},
    {"R245CA", "R245ca"},
    {"R245FA", "R245fa"},
}};

double ReadLittleEndianDouble(const char* bytes) {
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | static_cast<unsigned char>(bytes[i]);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::int32_t ReadLittleEndianInt32(const char* bytes) {
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i)
        bits = (bits << 8) | static_cast<unsigned char>(bytes[i]);
    return static_cast<std::int32_t>(bits);
}

// The property library's text of a set-up that failed, blank-padded to its
// field, without the library's own name of the file ("./Fluids_int/R22.idx:
// fluid file of ... bytes is too large"): the message names the file once,
// in full.
std::string LibraryReason(const char* field) {
    std::string text(field, strnlen(field, kLibraryTextLength));
    const std::size_t end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
    const std::size_t named = LowerAscii(text).find(".idx: ");
    if ((text.starts_with("./") || text.starts_with("/")) && named != std::string::npos)
        text.erase(0, named + 6);
    if (text.empty())
        return "the property library cannot read it";
    return text;
}

// A limits line as a message quotes it: its first characters only.
std::string QuotedLimitsLine(std::string line) {
    constexpr std::size_t kQuoted = 120;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    if (line.size() > kQuoted)
        line = line.substr(0, kQuoted) + "...";
    return "\"" + line + "\"";
}

}  // namespace

CRefrigerantDatabase::CRefrigerantDatabase() = default;

CRefrigerantDatabase::~CRefrigerantDatabase() { framework::SetRefrigerantNames(nullptr); }

std::string CRefrigerantDatabase::NormaliseName(const std::string& fileName) {
    for (const auto& [file, display] : kDisplayNames)
        if (fileName == file)
            return display;
    return fileName;
}

int CRefrigerantDatabase::ReadComposition(const std::string& name, std::string& composition,
                                          const std::string& folder) {
    const std::optional<fs::path> fluidFolder = platform::resolvePathIgnoringCase(folder, "Fluids_int");
    return ReadMixFile(fluidFolder ? platform::resolvePathIgnoringCase(*fluidFolder, name + ".mix") : std::nullopt,
                       name, composition);
}

namespace {

int ReadMixFile(const std::optional<fs::path>& path, const std::string& name, std::string& composition,
                std::string* unusable) {
    const std::string pure = name + " (100%)";
    const auto asPure = [&](const std::string& why) {
        if (unusable != nullptr)
            *unusable = path->string() + ": " + why;
        composition = pure;
        return 1;
    };
    if (!path) {
        composition = pure;
        return 1;
    }
    platform::UserFile file = platform::readUserFile(*path, kMaxMixBytes);
    if (file.outcome == platform::UserFileOutcome::absent) {
        composition = pure;
        return 1;
    }
    if (!file.wasRead())
        return asPure(file.reason);
    const std::string& bytes = file.bytes;
    const std::string size = platform::formatInteger(static_cast<long long>(bytes.size()));
    if (bytes.size() < 4)
        return asPure("cut short: " + size + " bytes, too few for the count of components");
    const std::int32_t count = ReadLittleEndianInt32(bytes.data());
    const std::size_t records = (bytes.size() - 4) / kMixRecordLength;
    if (count <= 0)
        return asPure("the count of components is " + platform::formatInteger(count));
    if (static_cast<std::size_t>(count) > records)
        return asPure("cut short: " + platform::formatInteger(count) + " components announced, " +
                      platform::formatInteger(static_cast<long long>(records)) + " whole in its " + size +
                      " bytes");
    std::string text;
    double sum = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        const char* record = bytes.data() + 4 + i * kMixRecordLength;
        const std::string component(record, strnlen(record, kMixNameLength));
        const double fraction = ReadLittleEndianDouble(record + kMixNameLength);
        if (i + 1 < count) {
            // The shown percentages add up to exactly 100: the last one is
            // what the rounded others leave.
            const std::string percent = platform::formatFixed(fraction * 100.0, 2);
            sum += platform::roundFixed(fraction * 100.0, 2);
            text += component + " (" + percent + "%) - ";
        } else {
            text += component + " (" + platform::formatFixed(100.0 - sum, 2) + "%)";
        }
    }
    composition = text;
    return 2;
}

}  // namespace

int CRefrigerantDatabase::ReadFluidConstants(const std::string& name, const std::string& /*folder*/,
                                             double& molarMass, double& criticalTemperature,
                                             double& criticalPressure, double& criticalDensity,
                                             std::string* failure) {
    if (!m_library)
        return -1;
    std::string path = "./FLUIDS_INT/" + name;
    path.resize(kLibraryPathLength, ' ');
    int componentCount = 0;
    int errorNumber = 0;
    std::array<char, kLibraryTextLength + 1> text{};
    m_library->leeInfo()(path.data(), &componentCount, &errorNumber, text.data());
    if (errorNumber != 0) {
        if (failure != nullptr)
            *failure = LibraryReason(text.data());
        return 1;
    }
    double values[10] = {};
    m_library->info()(1, &values[0], &values[1], &values[2], &values[3], &values[4], &values[5], &values[6],
                      &values[7], &values[8], &values[9]);
    molarMass = values[0];
    criticalTemperature = values[3];
    criticalPressure = values[4];
    criticalDensity = values[5];
    return 0;
}

std::string FluidListBusyText(const std::string& folder, std::chrono::milliseconds limit) {
    return "Another copy of " + platform::cp1252ToUtf8(framework::CurrentConfiguration().PROGRAMTITLE) +
           " is starting in the data folder\n" + folder + "\nand has held its list of fluids for " +
           std::to_string((limit.count() + 999) / 1000) + " s. Start again once it has started, or end it first.";
}

int CRefrigerantDatabase::LoadFluids(const FluidLoadWaits& waits) {
    std::error_code error;
    const fs::path cwd = fs::current_path(error);
    const FluidFolder fluidFolder(cwd);
    const std::vector<std::string>& files = fluidFolder.FluidFiles();
    std::vector<std::string> names = files;
    if (names.empty())
        return -1;

    const auto waiting = [&waits](FluidLoadWaits::For what, std::chrono::milliseconds limit) {
        return [&waits, what, limit](std::chrono::milliseconds waited) {
            if (waits.waiting)
                waits.waiting(what, waited, limit);
        };
    };
    // Another copy of the program starting on this data folder writes the
    // same fluid list and limits: it goes first, this one waits (Limites
    // takes moments), then has the files to itself until it has read them.
    platform::WorkingFilesLock lock(cwd / platform::kFluidListLock, waits.otherCopyLimit,
                                    waiting(FluidLoadWaits::For::OtherCopy, waits.otherCopyLimit));
    if (lock.busy())
        throw framework::CCalyxUtf8Exception(FluidListBusyText(cwd.string(), waits.otherCopyLimit), 2);
    // Unguarded, another copy starting now would write the same files.
    if (!lock.held())
        throw framework::CCalyxUtf8Exception(framework::WorkingFilesLockText(lock, kFluidListNotBuilt), 2);
    {
        std::string list = platform::formatInteger(static_cast<long long>(names.size())) + "\r\n";
        for (const std::string& file : names)
            list += file + "\r\n";
        // Made anew: the list an earlier start of another user wrote cannot
        // be written in place.
        try {
            platform::writeWorkingFile(cwd / "Refrigerantes.txt", list);
        } catch (const platform::FileError& failure) {
            throw framework::CCalyxUtf8Exception(
                NamingFile(kRefrigerantsFileFailed, failure.file(), failure.errorNumber()), 2);
        }
    }
    for (std::string& name : names)
        name = NormaliseName(name.substr(0, name.size() - 4));

    // An older limits file must not pass for this run's.
    if (!fs::remove(cwd / "Limites.txt", error) && error && error != std::errc::no_such_file_or_directory)
        throw framework::CCalyxUtf8ErrorException(NamingFile(kLimitsFileFailed, cwd / "Limites.txt", error.value()),
                                                  2);
    const LimitesRun run =
        RunLimites(cwd / "limites", waits.limitesLimit, waiting(FluidLoadWaits::For::Limites, waits.limitesLimit));
    if (!run.started)
        throw framework::CCalyxUtf8ErrorException(NamingFile(kLimitesStartFailed, cwd / "limites", run.startReason),
                                                  2);
    // A failed run leaves the lines written before the failure: a cut list
    // of fluids must not pass for the whole one.
    if (!run.Succeeded())
        FailAsError(std::string(kLimitsFileFailed) + "\n" + run.Failure());
    // Its lock file removed or replaced meanwhile, another copy may have
    // written the limits of its own list.
    if (!lock.stillHeld())
        throw framework::CCalyxUtf8Exception(framework::WorkingFilesLockText(lock, kFluidListNotRead), 2);
    const platform::UserFile limitsFile =
        platform::readUserFile(cwd / "Limites.txt", platform::kLargestUserDataFile);
    if (!limitsFile.wasRead())
        throw framework::CCalyxUtf8ErrorException(
            NamingFile(kLimitsFileFailed, cwd / "Limites.txt", limitsFile.errorNumber), 2);
    std::istringstream limits(limitsFile.bytes);
    std::string libraryFailure;
    m_library = Library::Open(cwd / "libthermolink.so", libraryFailure);
    if (!m_library)
        throw framework::CCalyxUtf8Exception(std::string(kLibraryFailed) + "\n" + libraryFailure, 2);

    RefrigerantSet loaded;
    std::string line;
    // The fluids that cannot be used: left out of every list, and the
    // engineer is told which file and why, rather than missing a fluid
    // (or getting another in its place) unexplained.
    std::string leftOut;
    // The ".mix" files that are there but cannot be read or hold no
    // composition: their blends are offered all the same (their properties
    // are those of their ".idx"), but the engineer is told why a
    // composition reads as one fluid.
    std::string unreadableCompositions;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        const std::string fluidFile = (fluidFolder.Folder() / files[i]).string();
        if (!std::getline(limits, line)) {
            leftOut += "\n" + fluidFile + ": no line of limits in Limites.txt";
            continue;
        }
        if (line.size() > kMaxLimitsLine)
            line.resize(kMaxLimitsLine);
        const std::optional<std::array<double, 6>> columns = framework::ParseLimitsLine(line);
        if (!columns) {
            leftOut +=
                "\n" + fluidFile + ": its limits in Limites.txt are not six numbers: " + QuotedLimitsLine(line);
            continue;
        }
        RefrigerantData data{.maxSuperheatedTemperature = (*columns)[0],
                             .minSaturationTemperature = (*columns)[1],
                             .maxPressure = (*columns)[2],
                             .minPressure = (*columns)[3],
                             .maxSaturationTemperature = (*columns)[4],
                             .minSubcooledTemperature = (*columns)[5],
                             .acentricFactor = kAcentricFactorPlaceholder};
        std::string failure;
        if (ReadFluidConstants(name, cwd.string(), data.molarMass, data.criticalTemperature, data.criticalPressure,
                               data.criticalDensity, &failure) != 0) {
            leftOut += "\n" + fluidFile + ": " + failure;
            continue;
        }
        std::string composition;
        std::string unusable;
        ReadMixFile(fluidFolder.Find(name + ".mix"), name, composition, &unusable);
        if (!unusable.empty())
            unreadableCompositions += "\n" + unusable;
        // Of two files with the same display name the first stays.
        loaded.insert(std::make_unique<CRefrigerant>(name, data, composition));
    }
    m_library.reset();
    m_refrigerants = std::move(loaded);
    framework::SetRefrigerantNames(this);
    // One box for all of them, before any window can offer a list without
    // the fluids left out.
    std::string text;
    if (!leftOut.empty())
        text = kFluidsLeftOut + leftOut;
    if (!unreadableCompositions.empty())
        text += (text.empty() ? "" : "\n\n") + std::string(kCompositionsUnread) + unreadableCompositions;
    if (!text.empty())
        framework::ShowPlainMessageUtf8(text);
    return 0;
}

CRefrigerant* CRefrigerantDatabase::Find(const std::string& name) const {
    for (const auto& refrigerant : m_refrigerants)
        if (refrigerant->GetName() == name)
            return refrigerant.get();
    return nullptr;
}

bool CRefrigerantDatabase::Contains(const std::string& name) const { return Find(name) != nullptr; }

CRefrigerantDatabase::RefrigerantSet::const_iterator CRefrigerantDatabase::FindOrdered(
    const std::string& name) const {
    const auto found = m_refrigerants.lower_bound(name);
    if (found == m_refrigerants.end() || RefrigerantNameLess()(name, (*found)->GetName()))
        return m_refrigerants.end();
    return found;
}

void CRefrigerantDatabase::FillComboBox(framework::ResultComboBox& box) const {
    box.ResetContent();
    for (const auto& refrigerant : m_refrigerants)
        box.AddString(refrigerant->GetName());
}

void CRefrigerantDatabase::Clear() { m_refrigerants.clear(); }

}  // namespace fluids
