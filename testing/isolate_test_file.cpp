// calyx_isolate_test_file <test file> <copy> <namespace>
// Writes the copy of a test file that the unity build compiles
// (testing/test_file_isolation.h), after a #line directive, so that
// diagnostics, assertion messages and debuggers still name the source and
// its lines. A file the copy cannot keep apart from the folder's other test
// files stops the build, each problem named by file and line.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "testing/test_file_isolation.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: " << argv[0] << " <test file> <copy> <namespace>\n";
        return 2;
    }
    const std::filesystem::path source = argv[1];
    const std::filesystem::path copy = argv[2];
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::cerr << source.string() << ": cannot be read\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();

    const std::filesystem::path folder = source.parent_path();
    const auto besideSource = [&folder](std::string_view name) {
        const std::filesystem::path path = folder / name;
        std::error_code ignored;
        return std::filesystem::is_regular_file(path, ignored) ? path.lexically_normal().string() : std::string();
    };
    const calyx::testing::IsolatedTestFile isolated =
        calyx::testing::isolateTestFile(text.str(), argv[3], besideSource);
    for (const calyx::testing::IsolationProblem& problem : isolated.problems)
        std::cerr << source.string() << ":" << problem.line << ": error: " << problem.message << "\n";
    if (!isolated.problems.empty())
        return 1;

    // An unchanged copy keeps its time, so that a change of this program
    // recompiles only the copies it changes.
    const std::string written = isolated.before + "#line 1 \"" + source.string() + "\"\n" + isolated.text +
                                (isolated.text.ends_with('\n') ? "" : "\n") + isolated.after;
    std::ifstream previous(copy, std::ios::binary);
    std::ostringstream before;
    before << previous.rdbuf();
    if (previous && before.str() == written)
        return 0;
    std::filesystem::create_directories(copy.parent_path());
    std::ofstream out(copy, std::ios::binary | std::ios::trunc);
    out << written;
    out.close();
    if (!out) {
        std::cerr << copy.string() << ": cannot be written\n";
        return 1;
    }
    return 0;
}
