/*
 * Checks FreeFormatReader, which reads Fortran-style lists from text: reals, integers, logicals
 * and fixed-length texts. The table-driven tests build a fresh reader per row, so no position
 * carries over between rows. The statement test shares one reader across many reads, because there
 * the position left by one read is what the next depends on. The remaining tests cover error
 * messages, opening a file from disk and the process exit of ErrorStop.
 */
#include "auxiliary/shared/free_format_reader.h"

#include <gtest/gtest.h>

#include <vector>

#include "auxiliary/shared/test_support.h"

namespace auxiliary {
namespace {

TEST(FreeFormatReaderTest, RealLists) {
    struct Row {
        const char* input;
        std::vector<double> expected;  // 9 marks a target left unchanged
    };
    // Separators are commas, blanks and line ends, and only a second comma makes an empty item.
    // "1,,3" therefore skips the middle target, "2* 7" skips two targets before storing 7 in the
    // third, and a slash ends the list with the remaining targets untouched. Items beyond the
    // third are not read.
    const Row rows[] = {
        {"1.0,2.0,3.0", {1, 2, 3}},
        {"1.0 2.0\n3.0", {1, 2, 3}},
        {"1.0\n\n  2.0 , 3.0", {1, 2, 3}},
        {"1.0,\n2.0,3.0", {1, 2, 3}},
        {"1.0\r\n2.0\r\n3.0\r\n", {1, 2, 3}},
        {"\t.5,5. , +1", {0.5, 5, 1}},
        {"3.231500E+002 1.5D+03 -2.5e-1", {323.15, 1500, -0.25}},
        {"1d0 2E+002 3", {1, 200, 3}},
        {"1,,3", {1, 9, 3}},
        {",2,3", {9, 2, 3}},
        {"1 , , 3", {1, 9, 3}},
        {"1 / 5 6", {1, 9, 9}},
        {"/", {9, 9, 9}},
        {"2*4.5 1", {4.5, 4.5, 1}},
        {"2* 7", {9, 9, 7}},
        {"3*0.25", {0.25, 0.25, 0.25}},
        {"1 2 3 4 5 'anything' /", {1, 2, 3}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        FreeFormatReader reader("t.txt", row.input);
        // The starting value 9 makes a skipped target visible, so no row may use 9 as a real input
        // value.
        std::vector<double> values(3, 9.0);
        reader.ReadReals(values, "values");
        EXPECT_EQ(values, row.expected);
    }
}

TEST(FreeFormatReaderTest, Texts) {
    struct Row {
        const char* input;
        std::size_t length;
        std::vector<std::string> expected;  // blank-padded to length
    };
    // Quoted texts keep blanks and slashes, turn a doubled quote into one, and continue over a
    // line end without storing it. Unquoted ones stop at a blank, comma, slash or line end. Both
    // are cut or blank-padded to the length: "name/other" with length 5 gives "name ".
    const Row rows[] = {
        {"'Cond. temp.'", 12, {"Cond. temp. "}},
        {"'it''s' x", 6, {"it's  "}},
        {"R134a.idx trailing words", 10, {"R134a.idx "}},
        {"\n\n  R410A.idx\r\n", 9, {"R410A.idx"}},
        {"R22,R32", 3, {"R22", "R32"}},
        {"R22 'R 32'", 4, {"R22 ", "R 32"}},
        {"name/other", 5, {"name "}},
        {"'abc\r\ndef'", 6, {"abcdef"}},
        {"'abcdefgh'", 4, {"abcd"}},
        {"\"dq\"", 2, {"dq"}},
        {"''", 3, {"   "}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        FreeFormatReader reader("t.txt", row.input);
        // All fields lie back to back in one string, so "R22,R32" with length 3 fills six
        // characters. The '#' filler would show up wherever the reader failed to write its
        // padding.
        std::string fields(row.expected.size() * row.length, '#');
        reader.ReadTexts(fields, row.length, "names");
        std::string expected;
        for (const std::string& e : row.expected)
            expected += e;
        EXPECT_EQ(fields, expected);
    }
}

// Every statement starts on a new line and skips the rest of its last line.
TEST(FreeFormatReaderTest, StatementsStartOnNewLines) {
    FreeFormatReader reader(
        "Cuatro_elementos.txt",
        "'Version'\n'3.03' ignored\n3 4\n5\n'Label', 1\n1.0,\n2.0,3.0 4.0\n.TRUE. F\nt .false.\n");
    FixedText<100> caption;
    reader.ReadText(caption, "version caption");
    EXPECT_EQ(trimRight(view(caption)), "Version");
    reader.ReadText(caption, "version");
    EXPECT_EQ(trimRight(view(caption)), "3.03");
    std::int32_t n = 0;
    reader.ReadInteger(n, "case count");
    EXPECT_EQ(n, 3);
    reader.ReadInteger(n, "parameter count");
    EXPECT_EQ(n, 5);
    FixedText<1000> label;
    reader.ReadText(label, "label");
    EXPECT_EQ(trimRight(view(label)), "Label");
    EXPECT_EQ(reader.NextLine(), 6u);
    double values[3] = {};
    reader.ReadReals(values, "values");
    EXPECT_EQ(values[2], 3.0);
    bool logicals[4] = {};
    reader.ReadLogicals(logicals, "flags");
    EXPECT_TRUE(logicals[0] && !logicals[1] && logicals[2] && !logicals[3]);
    EXPECT_TRUE(reader.AtEnd());
}

TEST(FreeFormatReaderTest, ErrorsNameFileLineAndItem) {
    enum class Op { kInteger, kReal, kLogical, kText, kTwoIntegers };
    struct Row {
        const char* input;
        Op op;
        const char* message;
    };
    // Messages are matched as substrings, so only the rows that spell out "in.txt, line N" check
    // the position. The quoted part ends where reading failed: "'abc'def" is reported up to the d
    // that follows the closing quote.
    const Row rows[] = {
        {"3.0", Op::kInteger, "in.txt, line 1: cannot read item: \"3.0\" is not an integer"},
        {"\n abc", Op::kInteger, "in.txt, line 2: cannot read item: \"abc\" is not an integer"},
        {"99999999999", Op::kInteger, "\"99999999999\" is not an integer"},
        {"'7'", Op::kInteger, "\"7\" is not an integer"},
        {"1.0.0", Op::kReal, "\"1.0.0\" is not a real number"},
        {"1e", Op::kReal, "\"1e\" is not a real number"},
        {"1e999", Op::kReal, "\"1e999\" is not a real number in range"},
        {"yes", Op::kLogical, "\"yes\" is not a logical value"},
        {"'abc'def", Op::kText, "\"'abc'd\" is not a text followed by a separator"},
        {"0*5", Op::kInteger, "\"0*\" is not a repeat count"},
        {"", Op::kInteger, "in.txt, line 1: end of file while reading item"},
        {"\n\n", Op::kText, "in.txt, line 3: end of file while reading item"},
        {"'abc\n", Op::kText, "end of file while reading item"},
        {"1\n", Op::kTwoIntegers, "in.txt, line 2: end of file while reading item"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        FreeFormatReader reader("in.txt", row.input);
        std::int32_t integers[2] = {};
        double real = 0;
        bool logical = false;
        FixedText<10> text;
        try {
            switch (row.op) {
                case Op::kInteger:
                    reader.ReadInteger(integers[0], "item");
                    break;
                case Op::kReal:
                    reader.ReadReal(real, "item");
                    break;
                case Op::kLogical:
                    reader.ReadLogical(logical, "item");
                    break;
                case Op::kText:
                    reader.ReadText(text, "item");
                    break;
                case Op::kTwoIntegers:
                    reader.ReadIntegers(integers, "item");
                    break;
            }
            // Reached only if the read did not throw. ADD_FAILURE records this without leaving the
            // test, so the other rows still run.
            ADD_FAILURE() << "no error";
        } catch (const FreeFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(row.message), std::string::npos) << e.what();
            // A message must stay on one line even when the input that caused it contains line
            // ends.
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
        }
    }
}

TEST(FreeFormatReaderTest, OpenReadsWholeFileOrFails) {
    testing::TempDir dir;
    testing::writeFile(dir.file("Refrigerantes.txt"), "2\r\nR22.idx\r\n");
    FreeFormatReader reader = FreeFormatReader::Open(dir.file("Refrigerantes.txt"));
    std::int32_t n = 0;
    reader.ReadInteger(n, "fluid count");
    EXPECT_EQ(n, 2);
    try {
        FreeFormatReader::Open(dir.file("missing.txt"));
        FAIL() << "no error for a missing file";
    } catch (const FreeFormatError& e) {
        EXPECT_NE(std::string(e.what()).find("missing.txt: cannot open"), std::string::npos) << e.what();
    }
}

TEST(FreeFormatReaderTest, ErrorStopPrintsOneLineAndExitsWithTwo) {
    // EXPECT_EXIT runs the call in a child process, so ending the process does not end the test
    // run. The pattern is matched against what that child writes to stderr.
    EXPECT_EXIT(ErrorStop("in.txt, line 1: end of file while reading item"), ::testing::ExitedWithCode(2),
                "^in.txt, line 1: end of file while reading item\n$");
}

}  // namespace
}  // namespace auxiliary
