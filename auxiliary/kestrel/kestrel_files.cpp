#include "auxiliary/kestrel/kestrel_files.h"

namespace auxiliary {

namespace {

std::string trimLineEnd(std::string text) {
    const auto end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

}  // namespace

std::string KestrelFiles::BaseNameFromCommandLine(const std::string& commandLine) {
    return trimLineEnd(commandLine.substr(0, kBaseNameLength));
}

std::string KestrelFiles::CommandLineFromArguments(int argc, const char* const* argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            line += ' ';
        line += argv[i];
    }
    return line;
}

KestrelFileNames KestrelFiles::MakeFileNames(const std::string& baseName) {
    const std::string base = trimLineEnd(baseName.substr(0, kBaseNameLength));
    if (base.empty())
        return {"Cuatro_elementos.txt", "Summary", "Cases.rcr", "Execution.log"};
    return {base + ".txt", base, base + ".rcr", base + ".log"};
}

}  // namespace auxiliary
