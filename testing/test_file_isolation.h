#pragma once

// The copy of a test file that the unity build compiles, and the checks that
// keep it apart from the folder's other test files. In one unity file every
// test file sees what the files before it declared, so the copy names the
// file's anonymous namespace after the file (however it is written: with a
// comment, on the next line, on the line of a named namespace) and the
// checks refuse what no renaming keeps apart:
//  - any declaration outside the anonymous namespace (a helper, a `static`,
//    a test, a `using` line), at file scope or in a named namespace: the
//    next files see it, and argument-dependent lookup or a better overload
//    hands it their calls;
//  - a macro the file #defines and does not #undef before its end, and an
//    #undef of a macro the file did not #define: both change the next files;
//  - a file without an anonymous namespace.
// A quoted include that names a file beside the source is rewritten to that
// file's absolute path: the compiler looks for it beside the copy otherwise.
// Lines stay where they are, so diagnostics name the source's lines.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace calyx::testing {

struct IsolationProblem {
    int line = 0;  // 1-based, in the test file
    std::string message;
};

struct IsolatedTestFile {
    std::string text;                        // the copy, without a #line directive
    std::vector<IsolationProblem> problems;  // by line; the copy is not to be compiled unless empty
};

// `besideSource` gives the absolute path of a quoted include's file when it
// exists beside the test file, an empty text otherwise.
IsolatedTestFile isolateTestFile(std::string_view text, std::string_view fileNamespace,
                                 const std::function<std::string(std::string_view)>& besideSource);

}  // namespace calyx::testing
