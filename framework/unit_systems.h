#pragma once

// The unit systems: every value inside the program is SI; this is the one
// place where a value meets the user. Per unit kind (a small integer that
// every variable carries) each system gives a label, a number of decimals and
// the linear map  display = SI * factor + offset.
//
// The systems are read from the unit-systems file "./conf/UnitSystem.bin", a
// text file whose names, labels and numbers are stored scrambled:
//
//   <systemCount> <kindCount>                 plain decimal integers
//   <system name> ...                         systemCount tokens (text shift)
//   then per kind:
//     <magnitude name>                        one token (text shift)
//     per system:
//       <unit label>                          rest of a line, at most 18 bytes (text shift)
//       <decimals> <factor> <offset>          three tokens (number shift)
//
// Tokens are separated by white space; the unit label is the next line after
// white space is skipped, so it may contain scrambled blanks but cannot start
// with white space.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

// Scrambling of the unit-systems file: each stored byte is the plain byte
// shifted up (modulo 256) by one of these.
inline constexpr unsigned char kUnitTextShift = 47;    // names and labels
inline constexpr unsigned char kUnitNumberShift = 23;  // decimals, factors, offsets

// Limits of the file's fields, in plain bytes.
inline constexpr std::size_t kUnitTokenMaxLength = 103;
inline constexpr std::size_t kUnitMagnitudeMaxLength = 29;
inline constexpr std::size_t kUnitLabelMaxLength = 18;
// Decimals that a kind may ask for.
inline constexpr int kUnitMaxDecimals = 20;

struct UnitEntry {
    std::string name;  // the magnitude, e.g. "Temperature"
    std::string unit;  // the label shown after values; "none" for no unit
    int decimals = 0;
    double factor = 1.0;
    double offset = 0.0;
};

class CUnitSystems {
public:
    CUnitSystems() = default;

    int GetCurrentSystem() const { return m_currentSystem; }
    // An index outside 0 .. systemCount-1 is ignored.
    void SetCurrentSystem(int index);

    // All conversions use the current system. A unit kind that the file does
    // not define (or any kind before the file is read) converts as the
    // identity, has 0 decimals and no unit label.
    double ToDisplay(double si, int unitKind) const;
    // si * factor + offset, truncated toward zero (clamped to the int range).
    int IntToDisplay(int si, int unitKind) const;
    double FromDisplay(double shown, int unitKind) const;
    // (shown - offset) / factor, truncated toward zero (clamped to the int range).
    int IntFromDisplay(int shown, int unitKind) const;
    int GetDecimals(int unitKind) const;
    // The unit label; empty when the label is exactly "none".
    std::string GetUnitName(int unitKind) const;
    // Texts have no unit: the text unchanged.
    std::string TextToDisplay(const std::string& text, int unitKind) const;

    // Reads "./conf/UnitSystem.bin" relative to the current directory: 0 when
    // read, -1 when the file cannot be opened or is damaged (too short, bad
    // counts, a number that does not parse, a zero or non-finite factor, a
    // field longer than the format allows). A failed read changes nothing.
    int ReadFile();
    int ReadFile(const std::string& path);
    // ReadFile; on -1 throws CCalyxUtf8Exception "An error ocucurred while
    // loading the Units System." with code 2, then the file (as the file
    // system names it) and why: the system's reason (no such file, too
    // large, cannot be read) or that its content is not unit systems.
    void Load();
    void Load(const std::string& path);

    int GetSystemCount() const { return static_cast<int>(m_systemNames.size()); }
    int GetKindCount() const { return m_kindCount; }
    const std::vector<std::string>& GetSystemNames() const { return m_systemNames; }
    // The entry of one system and kind; null when either is out of range.
    const UnitEntry* GetEntry(int system, int unitKind) const;

    // Parses the contents of a unit-systems file; false (and nothing changed)
    // when the contents are damaged.
    bool Parse(std::string_view contents);

private:
    const UnitEntry* current(int unitKind) const;
    // ReadFile: nothing when read; else why not: the file, then the
    // system's reason or that the content is damaged.
    std::optional<std::string> ReadFileNamingFailure(const std::string& path);

    int m_kindCount = 0;
    std::vector<std::string> m_systemNames;
    std::vector<std::vector<UnitEntry>> m_tables;  // [system][kind]
    int m_currentSystem = 0;
};

// The program's one set of unit systems.
extern CUnitSystems theUnitSystems;

// Scrambling helpers of the file format (used by the file's writer too).
std::string ScrambleUnitText(std::string_view plain, unsigned char shift);
std::string UnscrambleUnitText(std::string_view stored, unsigned char shift);

}  // namespace framework
