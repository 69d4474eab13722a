#pragma once

#include <string>

namespace auxiliary {

// The four files of one solver run, all relative to the current directory.
struct KestrelFileNames {
    std::string input;        // "Cuatro_elementos.txt" or B.txt
    std::string resultsBase;  // "Summary" or B; the results writer appends ".bin"
    std::string progress;     // "Cases.rcr" or B.rcr
    std::string log;          // "Execution.log" or B.log
};

class KestrelFiles {
public:
    static constexpr std::size_t kBaseNameLength = 80;

    // The base name from the command-line text that follows the program name:
    // its first 80 characters with trailing blanks removed (empty when blank).
    static std::string BaseNameFromCommandLine(const std::string& commandLine);

    // Joins the program arguments the way the command line delivers them:
    // separated by one blank.
    static std::string CommandLineFromArguments(int argc, const char* const* argv);

    // Default names for a blank base name; otherwise the base name with its
    // trailing blanks removed and ".txt", "", ".rcr", ".log" appended.
    static KestrelFileNames MakeFileNames(const std::string& baseName);
};

}  // namespace auxiliary
