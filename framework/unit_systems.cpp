#include "framework/unit_systems.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "framework/calyx_exception.h"
#include "platform/user_file.h"

namespace framework {

CUnitSystems theUnitSystems;

namespace {

constexpr const char* kUnitSystemsPath = "./conf/UnitSystem.bin";
constexpr const char* kLoadFailure = "An error ocucurred while loading the Units System.";

// Generous bounds on the counts; every count is further bounded by the file's
// length, since each kind needs bytes of its own.
constexpr int kMaxSystems = 64;
constexpr int kMaxKinds = 10000;

bool isBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

int truncateToInt(double value) {
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);  // truncation toward zero
}

// Walks the stored bytes of a unit-systems file.
class Scanner {
public:
    explicit Scanner(std::string_view data) : m_data(data) {}

    // The next white-space separated token, or nothing at the end of the data
    // or when the token is longer than maxLength.
    std::optional<std::string_view> token(std::size_t maxLength) {
        skipBlanks();
        std::size_t start = m_pos;
        while (m_pos < m_data.size() && !isBlank(static_cast<unsigned char>(m_data[m_pos])))
            ++m_pos;
        std::size_t length = m_pos - start;
        if (length == 0 || length > maxLength)
            return std::nullopt;
        return m_data.substr(start, length);
    }

    // The rest of a line after white space: at most maxLength bytes before
    // the line feed (a carriage return before it is dropped too).
    std::optional<std::string_view> line(std::size_t maxLength) {
        skipBlanks();
        std::size_t start = m_pos;
        std::size_t limit = std::min(m_data.size(), start + maxLength + 2);
        std::size_t end = start;
        while (end < limit && m_data[end] != '\n')
            ++end;
        if (end >= limit)
            return std::nullopt;  // no line end within reach
        m_pos = end + 1;
        std::size_t length = end - start;
        if (length > 0 && m_data[end - 1] == '\r')
            --length;
        if (length == 0 || length > maxLength)
            return std::nullopt;
        return m_data.substr(start, length);
    }

private:
    void skipBlanks() {
        while (m_pos < m_data.size() && isBlank(static_cast<unsigned char>(m_data[m_pos])))
            ++m_pos;
    }

    std::string_view m_data;
    std::size_t m_pos = 0;
};

std::optional<int> parseWholeInt(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<double> parseWholeReal(std::string_view text) {
    // Only the characters of a decimal number: no hexadecimal, no inf or nan.
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return std::nullopt;
    }
    double value = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

std::string ScrambleUnitText(std::string_view plain, unsigned char shift) {
    std::string stored(plain);
    for (char& c : stored)
        c = static_cast<char>(static_cast<unsigned char>(c) + shift);
    return stored;
}

std::string UnscrambleUnitText(std::string_view stored, unsigned char shift) {
    std::string plain(stored);
    for (char& c : plain)
        c = static_cast<char>(static_cast<unsigned char>(c) - shift);
    return plain;
}

void CUnitSystems::SetCurrentSystem(int index) {
    if (index >= 0 && index < GetSystemCount())
        m_currentSystem = index;
}

const UnitEntry* CUnitSystems::GetEntry(int system, int unitKind) const {
    if (system < 0 || system >= GetSystemCount())
        return nullptr;
    if (unitKind < 0 || unitKind >= m_kindCount)
        return nullptr;
    return &m_tables[static_cast<std::size_t>(system)][static_cast<std::size_t>(unitKind)];
}

const UnitEntry* CUnitSystems::current(int unitKind) const { return GetEntry(m_currentSystem, unitKind); }

double CUnitSystems::ToDisplay(double si, int unitKind) const {
    const UnitEntry* entry = current(unitKind);
    return entry ? si * entry->factor + entry->offset : si;
}

int CUnitSystems::IntToDisplay(int si, int unitKind) const { return truncateToInt(ToDisplay(si, unitKind)); }

double CUnitSystems::FromDisplay(double shown, int unitKind) const {
    const UnitEntry* entry = current(unitKind);
    return entry ? (shown - entry->offset) / entry->factor : shown;
}

int CUnitSystems::IntFromDisplay(int shown, int unitKind) const {
    return truncateToInt(FromDisplay(shown, unitKind));
}

int CUnitSystems::GetDecimals(int unitKind) const {
    const UnitEntry* entry = current(unitKind);
    return entry ? entry->decimals : 0;
}

std::string CUnitSystems::GetUnitName(int unitKind) const {
    const UnitEntry* entry = current(unitKind);
    if (entry == nullptr || entry->unit == "none")
        return std::string();
    return entry->unit;
}

std::string CUnitSystems::TextToDisplay(const std::string& text, int /*unitKind*/) const { return text; }

bool CUnitSystems::Parse(std::string_view contents) {
    Scanner scan(contents);

    auto systems = scan.token(kUnitTokenMaxLength);
    auto kinds = scan.token(kUnitTokenMaxLength);
    if (!systems || !kinds)
        return false;
    std::optional<int> systemCount = parseWholeInt(*systems);
    std::optional<int> kindCount = parseWholeInt(*kinds);
    if (!systemCount || !kindCount)
        return false;
    if (*systemCount < 1 || *systemCount > kMaxSystems || *kindCount < 1 || *kindCount > kMaxKinds)
        return false;

    std::vector<std::string> names;
    for (int s = 0; s < *systemCount; ++s) {
        auto name = scan.token(kUnitTokenMaxLength);
        if (!name)
            return false;
        names.push_back(UnscrambleUnitText(*name, kUnitTextShift));
    }

    std::vector<std::vector<UnitEntry>> tables(static_cast<std::size_t>(*systemCount));
    for (int k = 0; k < *kindCount; ++k) {
        auto magnitude = scan.token(kUnitMagnitudeMaxLength);
        if (!magnitude)
            return false;
        std::string name = UnscrambleUnitText(*magnitude, kUnitTextShift);
        for (int s = 0; s < *systemCount; ++s) {
            UnitEntry entry;
            entry.name = name;
            auto label = scan.line(kUnitLabelMaxLength);
            if (!label)
                return false;
            entry.unit = UnscrambleUnitText(*label, kUnitTextShift);

            auto decimals = scan.token(kUnitTokenMaxLength);
            auto factor = scan.token(kUnitTokenMaxLength);
            auto offset = scan.token(kUnitTokenMaxLength);
            if (!decimals || !factor || !offset)
                return false;
            std::optional<int> d = parseWholeInt(UnscrambleUnitText(*decimals, kUnitNumberShift));
            std::optional<double> f = parseWholeReal(UnscrambleUnitText(*factor, kUnitNumberShift));
            std::optional<double> o = parseWholeReal(UnscrambleUnitText(*offset, kUnitNumberShift));
            if (!d || !f || !o)
                return false;
            if (*d < 0 || *d > kUnitMaxDecimals || *f == 0.0)
                return false;
            entry.decimals = *d;
            entry.factor = *f;
            entry.offset = *o;
            tables[static_cast<std::size_t>(s)].push_back(std::move(entry));
        }
    }

    m_kindCount = *kindCount;
    m_systemNames = std::move(names);
    m_tables = std::move(tables);
    if (m_currentSystem >= GetSystemCount())
        m_currentSystem = 0;
    return true;
}

int CUnitSystems::ReadFile() { return ReadFile(kUnitSystemsPath); }

int CUnitSystems::ReadFile(const std::string& path) { return ReadFileNamingFailure(path) ? -1 : 0; }

std::optional<std::string> CUnitSystems::ReadFileNamingFailure(const std::string& path) {
    // The largest sound file is far below this; anything longer is not one.
    constexpr std::size_t kMaxFileSize = 4 * 1024 * 1024;
    const platform::UserFile file = platform::readUserFile(path, kMaxFileSize);
    if (file.wasRead() && Parse(file.bytes))
        return std::nullopt;
    std::error_code error;
    const std::filesystem::path named = std::filesystem::absolute(path, error).lexically_normal();
    return (error ? path : named.string()) + ": " +
           (file.wasRead() ? std::string("its content is not unit systems in their format") : file.reason);
}

void CUnitSystems::Load() { Load(kUnitSystemsPath); }

void CUnitSystems::Load(const std::string& path) {
    const std::optional<std::string> failure = ReadFileNamingFailure(path);
    if (!failure)
        return;
    throw CCalyxUtf8Exception(std::string(kLoadFailure) + "\n" + *failure, kCodeStartupError);
}

}  // namespace framework
