#pragma once

// The copy of a test file that the unity build compiles, and the checks that
// keep it apart from the folder's other test files. In one unity file every
// test file sees what the files before it declared, defined or switched on,
// so the copy
//  - puts the file's anonymous namespace (however it is written: with a
//    comment or an attribute, on the next line, on the line of a named
//    namespace) inside a namespace named after the file, where it stays
//    internal;
//  - saves, before the file, every macro the file #defines or #undefs
//    (under `#if 0` too, and written `%:define` or `#/**/undef`), the
//    packing, the diagnostics and the optimisation options, and restores
//    them after it;
// and the checks refuse what neither keeps apart:
//  - any declaration outside the anonymous namespace (a helper, a `static`,
//    a test, a `using` line), at file scope or in a named namespace: the
//    next files see it, and argument-dependent lookup or a better overload
//    hands it their calls;
//  - a diagnostic, options, visibility or macro push not popped (or a pop
//    without a push), a pragma of another kind, and `_Pragma`;
//  - a file without an anonymous namespace.
// What the headers an earlier file includes declare stays seen by the later
// files (an overload from such a header can take a later file's call): no
// copy can take an #include back.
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
    std::string before;                      // lines that save the state the file may change
    std::string text;                        // the copy, without a #line directive
    std::string after;                       // lines that restore it, from a line of their own
    std::vector<IsolationProblem> problems;  // by line; the copy is not to be compiled unless empty
};

// `besideSource` gives the absolute path of a quoted include's file when it
// exists beside the test file, an empty text otherwise.
IsolatedTestFile isolateTestFile(std::string_view text, std::string_view fileNamespace,
                                 const std::function<std::string(std::string_view)>& besideSource);

}  // namespace calyx::testing
