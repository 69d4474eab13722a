// The copy of a test file that the unity build compiles: every way of
// writing an anonymous namespace is named after the file, comments and
// literals are not code, and what no renaming keeps apart is refused by line.
#include "testing/test_file_isolation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace calyx::testing {
namespace {

std::string noFileBeside(std::string_view) { return {}; }

std::vector<int> problemLines(const IsolatedTestFile& isolated) {
    std::vector<int> lines;
    for (const IsolationProblem& problem : isolated.problems)
        lines.push_back(problem.line);
    return lines;
}

TEST(TestFileIsolationTest, NamesEveryAnonymousNamespaceOpenedOutsideIt) {
    struct Row {
        const char* name;
        const char* text;
        const char* copy;
    };
    const Row rows[] = {
        {"plain", "namespace {\nint f();\n}\n", "namespace N { namespace {\nint f();\n} }\n"},
        {"with a comment", "namespace /* c */ {\n}\n", "namespace N { namespace /* c */ {\n} }\n"},
        {"with a line comment", "namespace // c\n{\n}\n", "namespace N { namespace // c\n{\n} }\n"},
        {"brace on the next line", "namespace\n{\n}\n", "namespace N { namespace\n{\n} }\n"},
        {"with an attribute", "namespace [[maybe_unused]] {\n}\n",
         "namespace N { namespace [[maybe_unused]] {\n} }\n"},
        {"on the line of a named one", "namespace a { namespace {\n} }\n",
         "namespace a { namespace N { namespace {\n} } }\n"},
        {"inside nested named ones", "namespace a::b {\nnamespace c {\nnamespace{}\n}\n}\n",
         "namespace a::b {\nnamespace c {\nnamespace N { namespace{} }\n}\n}\n"},
        {"twice in a file", "namespace {\n}\nnamespace a {\nnamespace {\n}\n}\n",
         "namespace N { namespace {\n} }\nnamespace a {\nnamespace N { namespace {\n} }\n}\n"},
        // Within the file's own namespace everything is the file's already.
        {"one inside the file's own", "namespace {\nnamespace {\n}\n}\n",
         "namespace N { namespace {\nnamespace {\n}\n} }\n"},
        {"words in comments and literals", "// namespace {\nnamespace {\nauto s = \"namespace {\";\n}\n",
         "// namespace {\nnamespace N { namespace {\nauto s = \"namespace {\";\n} }\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const IsolatedTestFile isolated = isolateTestFile(row.text, "N", noFileBeside);
        EXPECT_EQ(problemLines(isolated), std::vector<int>{});
        EXPECT_EQ(isolated.text, row.copy);
    }
}

TEST(TestFileIsolationTest, RefusesWhatItCannotKeepApartByLine) {
    struct Row {
        const char* name;
        const char* text;
        std::vector<int> lines;
        const char* says;  // part of the first problem's message
    };
    const Row rows[] = {
        {"a helper in the enclosing named namespace",
         "namespace a {\nint helper() { return 20; }\nnamespace {\n}\n}\n",
         {2},
         "in namespace a"},
        {"a file-scope static",
         "#include <x>\nstatic int twice(int v) { return 2 * v; }\nnamespace {\n}\n",
         {2},
         "`static`"},
        {"a static variable", "namespace {\n}\nstatic int count = 6;\n", {3}, "at file scope"},
        {"a test outside", "namespace a {\nnamespace {\n}\n}\nTEST(S, C) {\n  f();\n}\n", {5}, "a test"},
        {"a using line before the anonymous namespace",
         "namespace a::b {\nusing namespace c_form;\nnamespace {\n}\n}\n",
         {2},
         "in namespace a::b"},
        {"a type in a named namespace", "namespace a {\nstruct Helper {\n};\nnamespace {\n}\n}\n", {2}, "`struct`"},
        {"an alias, a directive and an inline namespace",
         "namespace {\n}\nnamespace x = y;\nusing namespace std;\ninline namespace v1 {\n}\n",
         {3, 4, 5},
         "`namespace`"},
        {"a diagnostics push never popped", "#pragma GCC diagnostic push\nnamespace {\n}\n", {1}, "not popped"},
        {"a pop of an earlier file's push", "namespace {\n}\n#pragma GCC diagnostic pop\n", {3}, "without a push"},
        {"a packing pop of an earlier file's push",
         "#pragma pack ( pop )\nnamespace {\n}\n",
         {1},
         "without a push"},
        {"a pragma whose effect stays", "#pragma GCC poison gets\nnamespace {\n}\n", {1}, "poison"},
        {"the pragma operator", "namespace {\n_Pragma(\"pack(push, 1)\")\n}\n", {2}, "_Pragma"},
        {"the pragma operator in a macro", "#define PACKED _Pragma(\"pack(1)\")\nnamespace {\n}\n", {1}, "_Pragma"},
        {"no anonymous namespace", "#include <x>\nnamespace a {\n}\n", {1}, "none found"},
        {"a brace that closes nothing", "namespace {\n}\n}\n", {3}, "closes nothing"},
        // Lines counted through what is not code: a raw string with quotes and
        // braces, digit separators, a continued comment, a character literal.
        {"lines after literals and comments",
         "namespace {\nauto s = R\"x(}\"\n{)x\";\nint n = 1'000;\n// a \\\ncontinued comment }\nchar c = '}';\n}\n"
         "int leaked;\n",
         {9},
         "`int`"},
        {"a raw string's prefix", "namespace {\nauto s = u8R\"(})\";\n}\nint leaked;\n", {4}, "`int`"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const IsolatedTestFile isolated = isolateTestFile(row.text, "N", noFileBeside);
        EXPECT_EQ(problemLines(isolated), row.lines);
        if (!isolated.problems.empty()) {
            EXPECT_NE(isolated.problems.front().message.find(row.says), std::string::npos)
                << isolated.problems.front().message;
        }
    }
}

// Whatever the file does to a macro or the packing, the next file sees the
// state before it: the copy saves it first and restores it after the file,
// in reverse order. A macro counts wherever its directive stands.
TEST(TestFileIsolationTest, SavesAndRestoresTheMacrosAndPragmasTheFileChanges) {
    struct Row {
        const char* name;
        const char* text;
        std::vector<const char*> macros;
    };
    const Row rows[] = {
        {"nothing", "namespace {\n}\n", {}},
        {"a macro left defined", "#define TWICE(v) (2 * (v))\nnamespace {\n}\n", {"TWICE"}},
        {"an #undef of a macro from elsewhere", "#undef NDEBUG\nnamespace {\n}\n", {"NDEBUG"}},
        {"an #undef the preprocessor skips", "#define A 1\n#if 0\n#undef A\n#endif\nnamespace {\n}\n", {"A"}},
        {"a comment after the hash", "#/**/define B 1\n# /* c */ undef C\nnamespace {\n}\n", {"B", "C"}},
        {"the digraph of the hash", "%:define D 1\n  %: undef E\nnamespace {\n}\n", {"D", "E"}},
        {"a packing pushed and never popped", "#pragma pack(push, 1)\nnamespace {\n}\n", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const IsolatedTestFile isolated = isolateTestFile(row.text, "N", noFileBeside);
        EXPECT_EQ(problemLines(isolated), std::vector<int>{});
        std::string before;
        std::string after;
        for (const char* macro : row.macros) {
            before += "#pragma push_macro(\"" + std::string(macro) + "\")\n";
            after.insert(0, "#pragma pop_macro(\"" + std::string(macro) + "\")\n");
        }
        before +=
            "#pragma pack(push, calyx_test_file)\n#pragma GCC diagnostic push\n"
            "#ifndef __clang__\n#pragma GCC push_options\n#endif\n";
        after.insert(0,
                     "#ifndef __clang__\n#pragma GCC pop_options\n#endif\n"
                     "#pragma GCC diagnostic pop\n#pragma pack(pop, calyx_test_file)\n");
        EXPECT_EQ(isolated.before, before);
        EXPECT_EQ(isolated.after, after);
    }
}

TEST(TestFileIsolationTest, BalancedPragmasAreAccepted) {
    const char* text =
        "#pragma once\n#pragma GCC diagnostic push\n#pragma GCC diagnostic ignored \"-Wunused\"\nnamespace {\n}\n"
        "#pragma GCC diagnostic pop\n#pragma pack(push, 1)\n#pragma pack(pop)\n#pragma push_macro(\"X\")\n"
        "#pragma pop_macro(\"X\")\n";
    EXPECT_EQ(problemLines(isolateTestFile(text, "N", noFileBeside)), std::vector<int>{});
}

// The copy lives in the build tree: a quoted include found beside the test
// file must name it there, or the compiler looks beside the copy.
TEST(TestFileIsolationTest, QuotedIncludesFoundBesideTheSourceNameIt) {
    const auto beside = [](std::string_view name) {
        return name == "sibling.h" || name == "sub/deeper.h" ? "/source/dir/" + std::string(name) : std::string();
    };
    const char* text =
        "#include \"sibling.h\"\n#  include \"sub/deeper.h\" // c\n#include \"framework/other.h\"\n"
        "#include <sibling.h>\nnamespace {\n}\n";
    const IsolatedTestFile isolated = isolateTestFile(text, "N", beside);
    EXPECT_EQ(problemLines(isolated), std::vector<int>{});
    EXPECT_EQ(isolated.text,
              "#include \"/source/dir/sibling.h\"\n#  include \"/source/dir/sub/deeper.h\" // c\n"
              "#include \"framework/other.h\"\n#include <sibling.h>\nnamespace N { namespace {\n} }\n");
}

}  // namespace
}  // namespace calyx::testing
