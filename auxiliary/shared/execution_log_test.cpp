/*
 * Checks the log bytes that Encode builds and what Write leaves on disk and in the warning list,
 * then the rules of the list itself. The fixture sets up a tree, a list and a log whose files go
 * to a temporary folder. Layout tests compare Encode with bytes put together by hand; others call
 * Write and read the files back. A Write that ends the process runs in a child, and the parent
 * then examines the files it left.
 */
#include "auxiliary/shared/execution_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "auxiliary/shared/test_support.h"

namespace auxiliary {
namespace {

using testing::Bytes;
using testing::TempDir;

// Expected text field. With the zero byte, "dogleg funcion, delta" gives 21 characters, the zero
// and 490 blanks. The text may then have 511 characters at most, since the unsigned subtraction
// would wrap for a longer one.
std::string field512(const std::string& text, bool zeroByte = true) {
    std::string field = text;
    if (zeroByte)
        field += '\0';
    return field + std::string(512 - field.size(), ' ');
}

const std::string kCodeTwoText =
    "Calculations can\xB4"
    "t be performed. \nCheck input values.";

class ExecutionLogTest : public ::testing::Test {
protected:
    ExecutionLogTest() : m_log(m_tree, m_warnings) {
        m_tree.SetBaseName(m_dir.file("Summary"));
        m_log.SetLogName(m_dir.file("Execution.log"));
    }
    std::string logBytes() const { return testing::readFile(m_dir.file("Execution.log")); }
    bool exists(const char* name) const { return std::filesystem::exists(m_dir.file(name)); }

    // Declared in this order because m_log is built with references to m_tree and m_warnings,
    // which therefore exist before it and outlive it.
    TempDir m_dir;
    ResultsTree m_tree;
    WarningList m_warnings;
    ExecutionLog m_log;
};

TEST_F(ExecutionLogTest, CodeZeroWritesNothing) {
    m_log.Write(0);
    EXPECT_FALSE(exists("Execution.log"));
    EXPECT_FALSE(exists("Summary.bin"));
}

TEST_F(ExecutionLogTest, FinishedRunWritesStatusZeroAndResults) {
    m_log.Write(1);
    EXPECT_EQ(logBytes(), Bytes().i32(0).str());
    EXPECT_EQ(testing::readFile(m_dir.file("Summary.bin")), m_tree.Encode());
}

TEST_F(ExecutionLogTest, FinishedWithWarningsJoinsTextAndNote) {
    // Codes 1010, 11001 and 3 come out in the order added, and their values 0.5, 1.0 and 2.0 do
    // not reach the log. The first text runs straight into its note, with no blank after
    // "necessary.", and carries a zero byte of its own before the one from field512.
    WarningList::AddTo(1010, 0.5, m_warnings);
    WarningList::AddTo(11001, 1.0, m_warnings);
    WarningList::AddTo(3, 2.0, m_warnings);
    m_log.Write(1);
    const std::string expected =
        Bytes()
            .i32(1)
            .i32(3)
            .raw(field512("Compressor: incorrect admission quality which can indicate that the expansion device "
                          "has more capacity than the necessary.You are using a Capillary Tube/Short Tube as "
                          "expansion device. If you want fix this warning increase the CT/ST length or decrease "
                          "the CT/ST diameter so that the mass flow rate becomes lower." +
                          std::string(1, '\0')))
            .raw(field512("Evaporator: UA in is too low, 1 has been assumed as minimum value. Check UA "
                          "correlation, please."))
            .raw(field512("dogleg funcion, delta"))
            .str();
    EXPECT_EQ(logBytes(), expected);
    EXPECT_EQ(m_warnings.Count(), 0) << "a log with warnings empties the list";
    EXPECT_TRUE(exists("Summary.bin"));
}

TEST_F(ExecutionLogTest, ErrorWithManyWarningsReportsFirstFiveDistinct) {
    // 30 distinct codes: the log reports the first five, in order.
    const int codes[] = {71001, 71006, 61001, 31001, 11001, 21001, 1001, 1002};
    for (int i = 0; i < 30; ++i) {
        WarningList::AddTo(i < 8 ? codes[i] : 90000 + i, i, m_warnings);
    }
    ASSERT_EQ(m_warnings.Count(), 30);
    const std::string bytes = m_log.Encode(2);
    ASSERT_EQ(bytes.size(), 4u + 512u + 4u + 5u * 512u);
    EXPECT_EQ(bytes.substr(0, 4), Bytes().i32(3).str());
    EXPECT_EQ(bytes.substr(4, 512), field512(kCodeTwoText));
    EXPECT_EQ(bytes.substr(516, 4), Bytes().i32(5).str());
    // Warning fields start at 4 + 512 + 4 = 520, so index 3 is the fourth warning, code 31001, at
    // byte 2056.
    EXPECT_EQ(bytes.substr(520 + 3 * 512, 512),
              field512("Discharge pipe: line Refrigerant pressure drop is too high." + std::string(1, '\0')));
}

TEST_F(ExecutionLogTest, ErrorCodesWithoutTextAndPropertyMapTexts) {
    EXPECT_EQ(m_log.Encode(101), Bytes().i32(2).raw(std::string(512, ' ')).str());
    const std::string text = "Pressure higher than maximum map Pressure";
    EXPECT_EQ(m_log.Encode(300),
              Bytes().i32(2).raw(text).byte(0).raw(std::string(512 - text.size() - 1, ' ')).str());
}

// Warnings beyond the 20th entry are never reported, even when new.
TEST_F(ExecutionLogTest, OnlyTheFirstTwentyEntriesCount) {
    for (int i = 0; i < 20; ++i)
        WarningList::AddTo(71001, i, m_warnings);
    EXPECT_EQ(m_warnings.Count(), 1);
    WarningList list;
    for (int i = 0; i < 20; ++i)
        WarningList::AddTo(90000 + i, i, list);
    WarningList::AddTo(90000, 0, list);
    EXPECT_EQ(list.Count(), 20) << "up to 20 entries a known code is dropped";
    // With 20 entries 71001 is still new and becomes the 21st. Its repeat and 90000 are known
    // codes, yet both are appended, which gives 23.
    WarningList::AddTo(71001, 0, list);
    WarningList::AddTo(71001, 0, list);
    WarningList::AddTo(90000, 0, list);
    EXPECT_EQ(list.Count(), 23) << "from the 21st entry on, codes repeat";
    ExecutionLog log(m_tree, list);
    const std::string bytes = log.Encode(1);
    EXPECT_EQ(bytes.substr(0, 8), Bytes().i32(1).i32(5).str());
    EXPECT_EQ(bytes.find("two-phase"), std::string::npos);
}

TEST(WarningListTest, AddRules) {
    WarningList list;
    WarningList::AddTo(5, 1.0, list);
    WarningList::AddTo(5, 2.0, list);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.At(1).value, 1.0);
    // Code 5 holds entry 1 and the codes i + 10 follow, so entry k has code k + 8 from k = 2 on,
    // and entry 1000 has 1008.
    for (int i = 0; i < 2000; ++i)
        WarningList::AddTo(i + 10, i, list);
    EXPECT_EQ(list.Count(), 1000);
    EXPECT_EQ(list.At(1000).code, 1008);
    WarningList::AddTo(7, 0, list);
    EXPECT_EQ(list.At(1000).code, 1008) << "a full list drops new warnings";
    EXPECT_THROW(list.At(1001), std::out_of_range);

    // The global list is shared by the whole process, so it is emptied before and after use.
    WarningList::Clear(WarningList::Global());
    WarningList::Add(42, 4.2);
    EXPECT_EQ(WarningList::Global().Count(), 1);
    WarningList::CopyToGlobal(list);
    EXPECT_EQ(WarningList::Global().Count(), 1000);
    // Entry 2 is code 10 as in the source list: the copy replaced the earlier 42 rather than
    // adding behind it.
    EXPECT_EQ(WarningList::Global().At(2).code, 10);
    WarningList::Clear(list);
    EXPECT_EQ(list.Count(), 0);
    WarningList::Clear(WarningList::Global());
}

// The error path ends the process with exit code 3 after writing the log
// and the results file; the test runs it in a child process.
TEST_F(ExecutionLogTest, ErrorEndsTheProcessWithCodeThree) {
    ResultsNode& node = m_tree.AddChildNode(0, "Results", m_tree.Root());
    m_tree.AddVariable("COP", kRealResult, 0, 0, node);
    std::int32_t position = 1;
    m_tree.AppendVariableValue(position, 3.5, 0, "", node);
    // Write(2) runs in the child, so the tree here is unchanged and can be encoded again for the
    // comparison. The empty pattern accepts whatever is on stderr.
    EXPECT_EXIT(m_log.Write(2), ::testing::ExitedWithCode(3), "");
    EXPECT_EQ(logBytes(), Bytes().i32(2).raw(field512(kCodeTwoText)).str());
    EXPECT_EQ(testing::readFile(m_dir.file("Summary.bin")), m_tree.Encode());
}

// An error text of the solver's own (an input it cannot compute) replaces
// the code's text. The log (like the results file) replaces the previous
// one whole, so that a reader that opened it before keeps the old bytes,
// never a file emptied or half written under it.
TEST_F(ExecutionLogTest, OwnErrorTextAndWholeFileReplacement) {
    const std::string text = "Heat losses (1) is not at least 0 and below 1, calculations can\xB4t be performed.";
    EXPECT_EQ(m_log.Encode(2, text), Bytes().i32(2).raw(field512(text)).str());
    EXPECT_EQ(m_log.Encode(2), Bytes().i32(2).raw(field512(kCodeTwoText)).str());

    m_log.Write(1);
    // Opened before the second Write and read after it. A file rewritten in place would show the
    // new 516 bytes here instead of the four bytes of status 0.
    std::ifstream earlierLog(m_dir.file("Execution.log"), std::ios::binary);
    ASSERT_TRUE(earlierLog);
    EXPECT_EXIT(m_log.Write(2, text), ::testing::ExitedWithCode(3), "");
    EXPECT_EQ(logBytes(), Bytes().i32(2).raw(field512(text)).str());
    const std::string oldLog((std::istreambuf_iterator<char>(earlierLog)), std::istreambuf_iterator<char>());
    EXPECT_EQ(oldLog, Bytes().i32(0).str());
}

TEST_F(ExecutionLogTest, UnwritableLogIsReportedNotFatal) {
    m_log.SetLogName(m_dir.file("missing/Execution.log"));
    // The throw comes before the process is ended, and the results file is absent because the log
    // is written first.
    EXPECT_THROW(m_log.Write(2), platform::FileError);
    EXPECT_FALSE(exists("Summary.bin"));
}

}  // namespace
}  // namespace auxiliary
