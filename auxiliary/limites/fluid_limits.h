// Limites: the working limits of every fluid of the fluid folder.
//
// Reads "Refrigerantes.txt" from the current directory (the number n of
// fluids, then n fluid file names, each on its own line, read free-format),
// takes six limits from the 146-byte head of each file "./Fluids_int/<name>"
// (folder and file names matched without regard to case) and writes
// "Limites.txt": one line per fluid, in the listed order, of six fields, each
// two blanks and the number in Fortran F20.4 (20 asterisks when it does not
// fit), 132 characters and CR LF:
//   L1 (K), L2 (K), L3 x 1000 (kPa -> Pa), L4 x 1000, L5 (K), L6 (K).
// The main program reads them as: maximum superheated temperature, minimum
// saturation temperature, maximum pressure, minimum pressure, maximum
// saturation temperature, minimum subcooled temperature.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace auxiliary {

class FluidLimits {
public:
    static constexpr std::size_t kHeadSize = 146;
    static constexpr std::size_t kLineLength = 132;  // without CR LF
    // The six reals of the head: L1 .. L6, each after one unused byte.
    static constexpr std::array<std::size_t, 6> kLimitOffsets = {21, 30, 39, 48, 57, 66};

    // L1 .. L6 of a fluid file head (at least kHeadSize bytes, little-endian).
    static std::array<double, 6> LimitsOfHead(std::string_view head);

    // Reads the head of the file at `path`, without waiting on a pipe.
    // Throws FreeFormatError naming the file by its absolute path when it
    // cannot be read (with the system's reason, or what is there in its
    // place: "Is a directory", "Is a named pipe") or holds fewer than
    // kHeadSize bytes.
    static std::array<double, 6> ReadHead(const std::string& path);

    // The line of "Limites.txt" for L1 .. L6, CR LF included.
    static std::string FormatLine(const std::array<double, 6>& limits);

    // The whole job in the current directory. "Limites.txt" is made anew,
    // whoever made an earlier one (platform::createWorkingFile), and written
    // line by line. A missing or unreadable "Refrigerantes.txt", count or
    // name, a fluid file missing, unreadable or shorter than its head throws
    // FreeFormatError; "Limites.txt" then keeps the lines written before. A
    // "Limites.txt" that cannot be made or written throws
    // platform::FileError.
    static void WriteLimitsFile();
};

class LimitesApp {
public:
    // The program: writes "Limites.txt" and returns exit code 0; a failure
    // ends it through the error stop (one line on stderr, exit code 2).
    static int WinMain();
};

}  // namespace auxiliary
