#include "auxiliary/kestrel/kestrel_files.h"

#include <gtest/gtest.h>

namespace auxiliary {
namespace {

TEST(KestrelFilesTest, NamesFromTheCommandLine) {
    struct Row {
        std::string commandLine;
        KestrelFileNames expected;
    };
    const std::string ninety = std::string(78, 'a') + "  bbbbbbbbbb";
    const std::string cut = std::string(78, 'a');
    const Row rows[] = {
        {"", {"Cuatro_elementos.txt", "Summary", "Cases.rcr", "Execution.log"}},
        {"     ", {"Cuatro_elementos.txt", "Summary", "Cases.rcr", "Execution.log"}},
        {"study1", {"study1.txt", "study1", "study1.rcr", "study1.log"}},
        {"my study  ", {"my study.txt", "my study", "my study.rcr", "my study.log"}},
        // 90 characters: the first 80 count, and the blanks that end them go.
        {ninety, {cut + ".txt", cut, cut + ".rcr", cut + ".log"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.commandLine);
        const KestrelFileNames names =
            KestrelFiles::MakeFileNames(KestrelFiles::BaseNameFromCommandLine(row.commandLine));
        EXPECT_EQ(names.input, row.expected.input);
        EXPECT_EQ(names.resultsBase, row.expected.resultsBase);
        EXPECT_EQ(names.progress, row.expected.progress);
        EXPECT_EQ(names.log, row.expected.log);
    }
}

TEST(KestrelFilesTest, ArgumentsJoinIntoOneCommandLine) {
    const char* argv[] = {"kestrel", "my", "study"};
    EXPECT_EQ(KestrelFiles::CommandLineFromArguments(3, argv), "my study");
    EXPECT_EQ(KestrelFiles::CommandLineFromArguments(1, argv), "");
}

}  // namespace
}  // namespace auxiliary
