#include "framework/settings_files.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "framework/calyx_exception.h"
#include "framework/messages.h"
#include "platform/atomic_file.h"
#include "platform/c_numbers.h"
#include "platform/cp1252.h"
#include "platform/user_file.h"

namespace framework {

CConfiguration theConfiguration;
CPreferences thePreferences;

namespace {

constexpr const char* kConfigurationProtected = "./Configuration.bin";
constexpr const char* kConfigurationPlainRead = "./configuration.txt";
constexpr const char* kConfigurationPlainWritten = "./Configuration.txt";
constexpr const char* kPreferencesProtected = "./conf/Preferences.bin";
constexpr const char* kPreferencesPlain = "./conf/Preferences.txt";

constexpr const char* kCorrupted = "The configuration file is corrupted. The application can not be opened.";

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// True when a white-space delimited word equal to `word` begins at `at`.
bool wordAt(const std::string& text, std::size_t at, std::string_view word) {
    if (text.compare(at, word.size(), word) != 0)
        return false;
    std::size_t end = at + word.size();
    return end == text.size() || isBlank(text[end]);
}

// Index of the first key line: right after the line end of the begin
// marker; npos when there is no begin marker line.
std::size_t keyLinesStart(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && isBlank(text[at]))
            ++at;
        if (at >= text.size())
            break;
        if (wordAt(text, at, kBeginProtected)) {
            std::size_t lineEnd = text.find('\n', at);
            return lineEnd == std::string::npos ? std::string::npos : lineEnd + 1;
        }
        while (at < text.size() && !isBlank(text[at]))
            ++at;
    }
    return std::string::npos;
}

// Shifts every character of the key lines but the line feeds; returns the
// index where the end marker's word begins (after white space), or npos.
// The marker counts only where the format puts it, on a line of its own
// (white space before it): inside a key line the same bytes are a value.
std::size_t shiftKeyLines(std::string& text, std::size_t start, int shift) {
    // The first non-blank index at or after each position, so that a long
    // run of blanks is not rescanned for every character.
    std::vector<std::size_t> nextWord(text.size() + 1 - std::min(start, text.size()));
    std::size_t next = text.size();
    for (std::size_t i = text.size(); i-- > start;) {
        if (!isBlank(text[i]))
            next = i;
        nextWord[i - start] = next;
    }
    for (std::size_t i = start; i < text.size(); ++i) {
        const bool lineStart = i == start || text[i - 1] == '\n';
        std::size_t word = nextWord[i - start];
        if (lineStart && word < text.size() && wordAt(text, word, kEndProtected))
            return word;
        if (text[i] != '\n')
            text[i] = static_cast<char>(static_cast<unsigned char>(text[i]) + shift);
    }
    return std::string::npos;
}

// Text-mode reading: CR LF becomes LF.
std::string withoutCarriageReturns(const std::string& bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;
        text.push_back(bytes[i]);
    }
    return text;
}

// Text-mode writing: LF becomes CR LF.
std::string withCarriageReturns(const std::string& text) {
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n')
            bytes.push_back('\r');
        bytes.push_back(c);
    }
    return bytes;
}

// A settings file as a message names it: its full path, as the file
// system names it.
std::string NamedPath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path named = std::filesystem::absolute(path, error).lexically_normal();
    return error ? path : named.string();
}

// Control bytes have no place in a one-line value, and some of them would
// scramble into line ends.
bool holdsControlByte(const std::string& value) {
    return std::any_of(value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

}  // namespace

// --- CProtectedSettingsFile --------------------------------------------------

void CProtectedSettingsFile::Load() {
    ReadProtectedFile();
    ApplyDefaults();
}

void CProtectedSettingsFile::FailProtectedFileWrite(const std::string&, const platform::FileError&) const {
    FailProtectedWrite();
}

void CProtectedSettingsFile::AppendKeyValue(std::string& text, const std::string& key, const std::string& value) {
    text += key;
    text += '=';
    text += value;
    text += '\n';
}

std::size_t CProtectedSettingsFile::ScrambleProtectedSection(std::string& text) {
    std::size_t start = keyLinesStart(text);
    if (start == std::string::npos)
        return text.size();
    std::size_t marker = shiftKeyLines(text, start, kSettingsShift);
    if (marker == std::string::npos)
        return text.size();
    std::size_t lineEnd = text.find('\n', marker);
    return lineEnd == std::string::npos ? text.size() : lineEnd + 1;
}

std::size_t CProtectedSettingsFile::UnscrambleProtectedSection(std::string& text) {
    std::size_t start = keyLinesStart(text);
    if (start == std::string::npos)
        return text.size();
    shiftKeyLines(text, start, -static_cast<int>(kSettingsShift));
    return start;
}

std::string CProtectedSettingsFile::NextBufferValue(const std::string& text, std::size_t& position) {
    std::size_t equals = text.find('=', position);
    if (equals == std::string::npos) {
        position = text.size();
        return std::string();
    }
    std::size_t lineEnd = text.find('\n', equals);
    if (lineEnd == std::string::npos)
        lineEnd = text.size();
    std::size_t valueEnd = lineEnd;
    if (valueEnd > equals + 1 && text[valueEnd - 1] == '\r')
        --valueEnd;
    position = lineEnd;
    return text.substr(equals + 1, valueEnd - equals - 1);
}

void CProtectedSettingsFile::AssignValues(const std::vector<std::string>& values) {
    std::vector<Field> fields = Fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].text != nullptr) {
            *fields[i].text = values[i];
        } else {
            *fields[i].number = platform::parseInt(values[i]);
        }
    }
}

namespace {

// A settings file that is there but cannot be read fails with its store's
// message followed by the file and the system's reason, in UTF-8 as the
// file system names the file; an absent one with the message alone.
template <typename Fail>
[[noreturn]] void failNamingFile(const platform::UserFile& file, const std::string& path, const Fail& fail) {
    if (file.outcome == platform::UserFileOutcome::absent)
        fail();
    try {
        fail();
    } catch (const CCalyxException& failure) {
        throw CCalyxUtf8Exception(
            platform::cp1252ToUtf8(failure.GetMessage()) + "\n" + NamedPath(path) + ": " + file.reason,
            failure.GetCode());
    }
    // A store's failure always throws.
    std::abort();
}

// A settings file whose content is not what the format holds: the text of
// a corrupted file, then the file and what is wrong with it.
[[noreturn]] void failCorruptedNamingFile(const std::string& path, const std::string& why) {
    throw CCalyxUtf8Exception(std::string(kCorrupted) + "\n" + NamedPath(path) + ": " + why, kCodeStartupError);
}

std::string settingsHeld(std::size_t held, std::size_t wanted) {
    return "it holds " + platform::formatInteger(static_cast<long long>(held)) + " of its " +
           platform::formatInteger(static_cast<long long>(wanted)) + " settings";
}

}  // namespace

void CProtectedSettingsFile::ReadProtectedFileFrom(const std::string& path) {
    const platform::UserFile file = platform::readUserFile(path, kSettingsMaxFileSize);
    if (file.outcome == platform::UserFileOutcome::tooLarge)
        failCorruptedNamingFile(path, file.reason);
    if (!file.wasRead())
        failNamingFile(file, path, [this] { FailProtectedOpen(); });
    std::string text = withoutCarriageReturns(file.bytes);
    std::size_t start = keyLinesStart(text);
    if (start == std::string::npos)
        failCorruptedNamingFile(path, std::string("no ") + kBeginProtected + " line");
    std::size_t end = shiftKeyLines(text, start, -static_cast<int>(kSettingsShift));
    if (end == std::string::npos)
        failCorruptedNamingFile(path, std::string("no ") + kEndProtected + " line");

    // Only the key lines count: an "=" past the end marker belongs to no key.
    const std::string section = text.substr(0, end);
    std::vector<std::string> values;
    std::size_t position = start;
    for (std::size_t i = 0; i < ConstFields().size(); ++i) {
        if (section.find('=', position) == std::string::npos)
            failCorruptedNamingFile(path, settingsHeld(i, ConstFields().size()));
        values.push_back(NextBufferValue(section, position));
    }
    AssignValues(values);
}

void CProtectedSettingsFile::ReadPlainFileFrom(const std::string& path) {
    const platform::UserFile file = platform::readUserFile(path, kSettingsMaxFileSize);
    if (file.outcome == platform::UserFileOutcome::tooLarge)
        failCorruptedNamingFile(path, file.reason);
    if (!file.wasRead())
        failNamingFile(file, path, [this] { FailPlainOpen(); });
    const std::string& bytes = file.bytes;
    std::size_t position = keyLinesStart(bytes);
    if (position == std::string::npos) {
        ReportMissingBeginMarker();
        return;
    }
    std::vector<std::string> values;
    for (std::size_t i = 0; i < ConstFields().size(); ++i) {
        std::size_t lineEnd = bytes.find('\n', position);
        if (lineEnd == std::string::npos)
            failCorruptedNamingFile(path, settingsHeld(i, ConstFields().size()));
        std::string line = bytes.substr(position, lineEnd - position);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string setting = "setting " + platform::formatInteger(static_cast<long long>(i + 1));
        if (line.size() > kSettingsMaxLineLength)
            failCorruptedNamingFile(path, "the line of " + setting + " is longer than " +
                                              platform::formatInteger(static_cast<long long>(kSettingsMaxLineLength)) +
                                              " characters");
        std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            failCorruptedNamingFile(path, "the line of " + setting + " has no \"=\"");
        values.push_back(line.substr(equals + 1));
        position = lineEnd + 1;
    }
    AssignValues(values);
}

std::string CProtectedSettingsFile::BuildKeyLinesText() const {
    std::string text;
    for (const Field& field : ConstFields()) {
        AppendKeyValue(text, field.key, field.text ? *field.text : platform::formatInteger(*field.number));
    }
    return text;
}

std::string CProtectedSettingsFile::BuildProtectedText() const {
    std::string text = std::string(kSettingsHeader) + "\n\n" + kBeginProtected + "\n";
    const std::string keyLines = BuildKeyLinesText();
    text += keyLines;
    text += std::string(kEndProtected) + "\n";
    // The reader finds the section's end by the marker word. A value that
    // holds the marker, plain or in its stored (shifted) bytes, is refused:
    // a reader that looked for the marker anywhere would end the section
    // there and lose the lines after it. The only marker of the written
    // bytes is the last line.
    if (keyLines.find(kEndProtected) != std::string::npos || ScrambleProtectedSection(text) != text.size())
        return std::string();
    const std::size_t marker = text.size() - std::string_view(kEndProtected).size() - 1;
    if (text.find(kEndProtected) != marker)
        return std::string();
    return withCarriageReturns(text);
}

std::string CProtectedSettingsFile::BuildPlainText() const {
    std::string text = std::string(kSettingsHeader) + "\n\n" + kBeginProtected + "\n" + BuildKeyLinesText();
    if (WritesEndMarkerInPlainForm())
        text += std::string(kEndProtected) + "\n";
    return withCarriageReturns(text);
}

void CProtectedSettingsFile::WriteProtectedFileTo(const std::string& path, const platform::PlayedOwners& played) {
    for (const Field& field : ConstFields()) {
        if (field.text != nullptr && holdsControlByte(*field.text)) {
            FailProtectedWrite();
            return;
        }
    }
    std::string bytes = BuildProtectedText();
    if (bytes.empty()) {
        FailProtectedWrite();
        return;
    }
    // Written by the name a message gives it, so that the message tells a
    // file behind links from the path.
    const std::string named = NamedPath(path);
    try {
        platform::writeFileBehindLinks(named, bytes, {}, platform::FileOwner::dataFolder, played);
    } catch (const platform::FileError& failure) {
        FailProtectedFileWrite(named, failure);
    }
}

void CProtectedSettingsFile::WritePlainFileTo(const std::string& path) {
    for (const Field& field : ConstFields()) {
        if (field.text != nullptr && holdsControlByte(*field.text))
            FailPlainWrite();
    }
    try {
        platform::writeFileBehindLinks(path, BuildPlainText(), {}, platform::FileOwner::dataFolder);
    } catch (const platform::FileError&) {
        FailPlainWrite();
    }
}

// --- CConfiguration ----------------------------------------------------------

std::vector<CProtectedSettingsFile::Field> CConfiguration::Fields() {
    return {
        {"PROGRAMTITLE", &PROGRAMTITLE, nullptr},
        {"PROGRAMSUBTITLE", &PROGRAMSUBTITLE, nullptr},
        {"SPLASHWINDOW", nullptr, &SPLASHWINDOW},
        {"SPLASHPATH", &SPLASHPATH, nullptr},
        {"COILDRAVEL", nullptr, &COILDRAVEL},
        {"COILNORMAL", nullptr, &COILNORMAL},
        {"PROGRAMVERSION", &PROGRAMVERSION, nullptr},
        {"CORVEXDRAVEL", nullptr, &CORVEXDRAVEL},
        {"SHOWSTANDALONECORVEX", nullptr, &SHOWSTANDALONECORVEX},
        {"SHOWSATURATION", nullptr, &SHOWSATURATION},
        {"SHOWSUPERHEAT", nullptr, &SHOWSUPERHEAT},
        {"SHOWTHEOCYCLE", nullptr, &SHOWTHEOCYCLE},
        {"SHOWPLATES", nullptr, &SHOWPLATES},
        {"SHOWTOTALAREA", nullptr, &SHOWTOTALAREA},
        {"SHOWDETAILEDCOMP", nullptr, &SHOWDETAILEDCOMP},
        {"SHOWSINGLEPOINTCOMP", nullptr, &SHOWSINGLEPOINTCOMP},
        {"SHOWPIPES", nullptr, &SHOWPIPES},
        {"SHOWRECUPERATOR", nullptr, &SHOWRECUPERATOR},
        {"SHOW4WAYVALVE", nullptr, &SHOW4WAYVALVE},
        {"SHOWCAPILLARYTUBE", nullptr, &SHOWCAPILLARYTUBE},
        {"SHOWSHORTTUBE", nullptr, &SHOWSHORTTUBE},
        {"ABOUTTYPE", nullptr, &ABOUTTYPE},
        {"SHOWDETAILSUMMARY", nullptr, &SHOWDETAILSUMMARY},
        {"SHOWDETAILEXCHANGER", nullptr, &SHOWDETAILEXCHANGER},
        {"SHOWCONSTANTTEMP", nullptr, &SHOWCONSTANTTEMP},
        {"EMAIL", &EMAIL, nullptr},
        {"COMPANY", &COMPANY, nullptr},
    };
}

void CConfiguration::ReadPlainFile() { ReadPlainFileFrom(kConfigurationPlainRead); }
// Read from the starting directory, or else from the program's own folder.
void CConfiguration::ReadProtectedFile() {
    std::error_code error;
    if (std::filesystem::exists(kConfigurationProtected, error)) {
        ReadProtectedFileFrom(kConfigurationProtected);
        return;
    }
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path beside = program.parent_path() / "Configuration.bin";
        if (std::filesystem::exists(beside, error)) {
            ReadProtectedFileFrom(beside.string());
            return;
        }
    }
    ReadProtectedFileFrom(kConfigurationProtected);
}
void CConfiguration::WritePlainFile() { WritePlainFileTo(kConfigurationPlainWritten); }
void CConfiguration::WriteProtectedFile() { WriteProtectedFileTo(kConfigurationProtected); }

void CConfiguration::ApplyDefaults() {
    if (EMAIL.empty())
        EMAIL = kDefaultEmail;
}

void CConfiguration::FailProtectedOpen() const {
    throw CCalyxException("Cannot open Configuration File.", kCodeStartupError);
}

void CConfiguration::FailPlainOpen() const {
    throw CCalyxException("Cannot open Configuration File (Plain text version).", kCodeStartupError);
}

void CConfiguration::ReportMissingBeginMarker() const { ShowErrorMessage(1011); }

void CConfiguration::FailProtectedWrite() const {
    throw CCalyxException("Cannot open Configuration File.", kCodeStartupError);
}

void CConfiguration::FailPlainWrite() const {
    throw CCalyxException("Cannot open Configuration File (Plain text version).", kCodeStartupError);
}

// --- CPreferences ------------------------------------------------------------

std::vector<CProtectedSettingsFile::Field> CPreferences::Fields() {
    return {
        {"UNITSYSTEM", nullptr, &UNITSYSTEM},
        {"THEODEFAULTPATH", &THEODEFAULTPATH, nullptr},
        {"REALDEFAULTPATH", &REALDEFAULTPATH, nullptr},
    };
}

void CPreferences::ReadPlainFile() { ReadPlainFileFrom(kPreferencesPlain); }
void CPreferences::ReadProtectedFile() { ReadProtectedFileFrom(kPreferencesProtected); }
void CPreferences::WritePlainFile() { WritePlainFileTo(kPreferencesPlain); }
void CPreferences::WriteProtectedFile() { WriteProtectedFileTo(kPreferencesProtected); }

void CPreferences::ApplyDefaults() {
    std::error_code error;
    std::string folder = std::filesystem::current_path(error).string();
    if (error)
        folder.clear();
    folder = folder.size() > 4 ? folder.substr(0, folder.size() - 4) : std::string();
    if (THEODEFAULTPATH.empty())
        THEODEFAULTPATH = folder;
    if (REALDEFAULTPATH.empty())
        REALDEFAULTPATH = folder;
}

void CPreferences::FailProtectedOpen() const {
    throw CCalyxException("Cannot open Preferences File (Encrypted version).", kCodeLoadFailed);
}

void CPreferences::FailPlainOpen() const {
    throw CCalyxException("Cannot open Preferences File (Plain text version).", kCodeLoadFailed);
}

void CPreferences::ReportMissingBeginMarker() const { ShowErrorMessage(1004); }

void CPreferences::FailProtectedWrite() const { ShowErrorMessage(1003); }

void CPreferences::FailProtectedFileWrite(const std::string& path, const platform::FileError& failure) const {
    ShowSaveFailedMessage(1003, path, failure);
}

void CPreferences::FailPlainWrite() const {
    throw CCalyxException("Cannot open Preferences File (Text version).", kCodeLoadFailed);
}

}  // namespace framework
