/*
 * Checks the execution log reader on real files: a test writes bytes as the log in a temporary
 * current folder, reads them back through ReadExecutionLog or ShowExecutionLogWarnings, and
 * compares the report, the return value and the message boxes. The logs are put together by hand
 * from int32 values and 512-byte fields, except one that the solver's own encoder produces, which
 * holds writer and reader to the same layout. Loops over rows or cuts reuse one fixture, so each
 * pass overwrites the log, and clears the recorded boxes where it counts them.
 */
#include "framework/execution_log_reader.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "auxiliary/shared/execution_log.h"
#include "framework/record_bytes.h"
#include "framework/recording_presenter.h"
#include "framework/settings_files.h"
#include "testing/scoped_value.h"
#include "testing/temp_folder.h"

namespace framework {
namespace {

namespace fs = std::filesystem;
using testing::RecordBytes;
using testing::RecordingPresenter;

// A 512-byte text field: the text, a zero byte when there is room, blanks.
std::string field(const std::string& text) {
    // "E" becomes the letter, a zero byte and 510 blanks. The blanks would show up in the result
    // if the reader did not stop at the zero byte. A text of 512 bytes or more fills the field and
    // leaves no zero byte.
    std::string f = text.substr(0, 512);
    if (f.size() < 512)
        f += '\0';
    return f + std::string(512 - f.size(), ' ');
}

// Runs each test in a fresh current folder, where the log is looked for.
class ExecutionLogReader : public ::testing::Test {
protected:
    void SetUp() override { m_temp.Enter(); }
    void putLog(const std::string& bytes) {
        // The temporary stream is closed at the end of the statement, so the bytes are on file
        // before a reader opens it. Opening it truncates an earlier log, and binary mode keeps
        // line feeds and zero bytes as given.
        std::ofstream(m_folder / kExecutionLogName, std::ios::binary) << bytes;
    }

    calyx::testing::TempFolder m_temp{"log"};
    // Initialised from m_temp, so it has to stay declared after it.
    const fs::path m_folder = m_temp.path();
    // The caption of a plain box is the program title; fixing it gives the caption check a known
    // value.
    const calyx::testing::ScopedValue<std::string> m_title{theConfiguration.PROGRAMTITLE, "Calyx"};
    RecordingPresenter m_presenter;
};

TEST_F(ExecutionLogReader, StatusesCountsAndShortFiles) {
    const std::string full512(512, 'x');
    struct Row {
        const char* what;
        std::string bytes;
        int result;
        std::string shown;  // the plain box's text; empty: no box
    };
    // An empty shown text covers two outcomes: a log read with status 0, and a log refused with
    // -1. With an empty error text the "Warnings" heading has no line feed before it, since the
    // reader adds that only after some text. The junk after five warnings does not begin with the
    // failed-cases tag and so changes nothing.
    const Row rows[] = {
        {"success", RecordBytes().int32(0).str(), 0, ""},
        {"error", RecordBytes().int32(2).str() + field("Compressor failed."), 0, "Compressor failed."},
        {"error text over all 512 bytes", RecordBytes().int32(2).str() + full512, 0, full512},
        {"two warnings", RecordBytes().int32(1).int32(2).str() + field("W one") + field("W two"), 0,
         "Warnings: \n- W one\n- W two\n"},
        {"error and a warning",
         RecordBytes().int32(3).str() + field("E") + RecordBytes().int32(1).str() + field("W"), 0,
         "E\nWarnings: \n- W\n"},
        {"error and warnings, empty error text",
         RecordBytes().int32(3).str() + field("") + RecordBytes().int32(1).str() + field("W"), 0,
         "Warnings: \n- W\n"},
        {"five warnings and bytes after them",
         RecordBytes().int32(1).int32(5).str() + field("a") + field("b") + field("c") + field("d") + field("e") +
             "junk",
         0, "Warnings: \n- a\n- b\n- c\n- d\n- e\n"},
        {"status 4", RecordBytes().int32(4).str() + field("E"), -1, ""},
        {"status -1", RecordBytes().int32(-1).str(), -1, ""},
        {"warning count 0", RecordBytes().int32(1).int32(0).str(), -1, ""},
        {"warning count 6",
         RecordBytes().int32(1).int32(6).str() + field("a") + field("b") + field("c") + field("d") + field("e") +
             field("f"),
         -1, ""},
        {"empty file", "", -1, ""},
        {"status cut", std::string("\x01\x00", 2), -1, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        m_presenter.boxes.clear();
        putLog(row.bytes);
        EXPECT_EQ(ShowExecutionLogWarnings(), row.result);
        if (row.shown.empty()) {
            EXPECT_TRUE(m_presenter.boxes.empty());
            continue;
        }
        ASSERT_EQ(m_presenter.boxes.size(), 1u);
        EXPECT_TRUE(m_presenter.boxes[0].plain);
        EXPECT_EQ(m_presenter.boxes[0].caption, "Calyx");
        EXPECT_EQ(m_presenter.boxes[0].text, row.shown);
    }
}

TEST_F(ExecutionLogReader, LogEndingInsideATextOrCountShowsNothing) {
    const std::string whole =
        RecordBytes().int32(3).str() + field("E") + RecordBytes().int32(2).str() + field("W1") + field("W2");
    // Cuts around every field boundary and inside each field.
    std::set<std::size_t> cuts;
    // The fields of the 1544-byte log end at 4 (status), 516 (error text), 520 (count), 1032 and
    // 1544 (warnings). The set drops repeats: 3 comes from both 0 + 3 and 4 - 1.
    for (std::size_t boundary : {0, 4, 516, 520, 1032, 1544}) {
        for (std::size_t cut : {boundary, boundary + 1, boundary + 3, boundary + 200})
            cuts.insert(cut);
        if (boundary > 0)
            cuts.insert(boundary - 1);
    }
    for (std::size_t cut : cuts) {
        // Cuts from 1544 on would leave the log whole, which is a valid one; 1543, one byte short,
        // is still tried.
        if (cut >= whole.size())
            continue;
        SCOPED_TRACE("cut at " + std::to_string(cut));
        m_presenter.boxes.clear();
        putLog(whole.substr(0, cut));
        EXPECT_EQ(ShowExecutionLogWarnings(), -1);
        EXPECT_TRUE(m_presenter.boxes.empty());
        // The file exists, so opened stays true although the result is -1. That is what separates
        // a broken log from a missing one, which gets message 1002.
        const ExecutionLogReport report = ReadExecutionLog(kExecutionLogName);
        EXPECT_TRUE(report.opened);
        EXPECT_EQ(report.text, "");
    }
}

TEST_F(ExecutionLogReader, MissingLogShowsMessage1002) {
    EXPECT_EQ(ShowExecutionLogWarnings(), -1);
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_FALSE(m_presenter.boxes[0].plain || m_presenter.boxes[0].question);
    // The text, then the log and the system's reason.
    EXPECT_EQ(m_presenter.boxes[0].text, "Error opening temporary file.\n" +
                                             (std::filesystem::current_path() / kExecutionLogName).string() + ": " +
                                             std::generic_category().message(ENOENT));
    EXPECT_FALSE(ReadExecutionLog(kExecutionLogName).opened);
}

TEST_F(ExecutionLogReader, ReadsWhatTheSolverWrites) {
    auxiliary::ResultsTree tree;
    auxiliary::WarningList warnings;
    auxiliary::WarningList::AddTo(1010, 0.5, warnings);
    auxiliary::WarningList::AddTo(3, 2.0, warnings);
    const auxiliary::ExecutionLog log(tree, warnings);
    // Error 2 together with a filled warning list has to come out as status 3. The numbers passed
    // to AddTo beside the codes, 0.5 and 2.0, do not appear in the expected text.
    putLog(log.Encode(2));

    // Texts of the solver's message tables: error 2, warnings 1010 and 3.
    const std::string error = "Calculations can\xB4t be performed. \nCheck input values.";
    const std::string first =
        "Compressor: incorrect admission quality which can indicate that the expansion device has more capacity "
        "than the necessary.You are using a Capillary Tube/Short Tube as expansion device. If you want fix this "
        "warning increase the CT/ST length or decrease the CT/ST diameter so that the mass flow rate becomes lower.";
    const std::string second = "dogleg funcion, delta";
    const ExecutionLogReport report = ReadExecutionLog(kExecutionLogName);
    EXPECT_EQ(report.result, 0);
    EXPECT_EQ(report.status, 3);
    EXPECT_EQ(report.text, error + "\nWarnings: \n- " + first + "\n- " + second + "\n");
}

// The solver's record of failed cases after the log's own fields: read
// when it is whole and well formed, refused as a whole otherwise; the log's
// own report is the same either way.
TEST_F(ExecutionLogReader, FailedCasesAfterTheLogsFields) {
    const std::string head = RecordBytes().int32(2).str() + field("Calculations failed.");
    const std::string tag = "\nCalyx failed cases\n";
    // Nine fields: the seven fixed ones, with an empty solver text between two tabs, and one pair
    // of kind and value. The other line has eleven, for two pairs.
    const std::string co2 =
        "2\tR744(CO2)\tCondenser saturated liquid\tSATT_INT\t5\tabove the critical temperature\t\t1\t323.15\n";
    const std::string outlet =
        "4\tR22\tCompressor outlet\tPHFLSH_INT\t7\tno convergence\tToo low.\t3\t1500000\t7\t4.5e5\n";
    struct Row {
        const char* name;
        std::string record;
        std::vector<int> cases;
    };
    // Each refused row breaks one rule. "too few fields" has six of the seven, "value without
    // kind" has eight and so half a pair, and "four inputs" has fifteen, a pair more than the
    // three allowed. In "2x" the number scan stops before the end of the field. The last row and
    // "line cut" also hold a good line, whose case must not be returned alone.
    const Row rows[] = {
        {"none", "", {}},
        {"two cases", tag + co2 + outlet, {2, 4}},
        {"tag alone", tag, {}},
        {"other bytes", "\nFailed cases\n" + co2, {}},
        {"without the line feed before", tag.substr(1) + co2, {}},
        {"line cut", tag + co2 + outlet.substr(0, outlet.size() - 1), {}},
        {"too few fields", tag + "2\tR22\tpoint\tSATT_INT\t5\ttext\n", {}},
        {"value without kind", tag + "2\tR22\tpoint\tSATT_INT\t5\ttext\t\t1\n", {}},
        {"four inputs", tag + "2\tR22\tp\tr\t5\tt\t\t1\t1\t1\t1\t1\t1\t1\t1\n", {}},
        {"case 0", tag + "0\tR22\tp\tr\t5\tt\t\t1\t1\n", {}},
        {"case not a number", tag + "2x\tR22\tp\tr\t5\tt\t\t1\t1\n", {}},
        {"value not a number", tag + "2\tR22\tp\tr\t5\tt\t\t1\tnan\n", {}},
        {"one bad line of two", tag + co2 + "4\tR22\tp\tr\tfive\tt\t\n", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        putLog(head + row.record);
        const ExecutionLogReport report = ReadExecutionLog(kExecutionLogName);
        EXPECT_EQ(report.result, 0);
        EXPECT_EQ(report.status, 2);
        EXPECT_EQ(report.text, "Calculations failed.");
        std::vector<int> cases;
        for (const FailedCaseRecord& failed : report.failedCases)
            cases.push_back(failed.caseNumber);
        EXPECT_EQ(cases, row.cases);
    }

    // The loop compared case numbers only; here the fields of a two-case record are checked one by
    // one, including 4.5e5 read as 450000. Exact comparison works because these values are whole
    // numbers that a double holds exactly.
    putLog(head + tag + co2 + outlet);
    const ExecutionLogReport report = ReadExecutionLog(kExecutionLogName);
    ASSERT_EQ(report.failedCases.size(), 2u);
    const FailedCaseRecord& second = report.failedCases[1];
    EXPECT_EQ(second.refrigerant, "R22");
    EXPECT_EQ(second.point, "Compressor outlet");
    EXPECT_EQ(second.routine, "PHFLSH_INT");
    EXPECT_EQ(second.engineError, 7);
    EXPECT_EQ(second.engineText, "no convergence");
    EXPECT_EQ(second.solverText, "Too low.");
    ASSERT_EQ(second.inputs.size(), 2u);
    EXPECT_EQ(second.inputs[0].unitKind, 3);
    EXPECT_EQ(second.inputs[0].value, 1500000.0);
    EXPECT_EQ(second.inputs[1].unitKind, 7);
    EXPECT_EQ(second.inputs[1].value, 450000.0);
    EXPECT_EQ(report.failedCases[0].solverText, "");
    // The box of the log's own report shows its text alone.
    EXPECT_EQ(ShowExecutionLogWarnings(), 0);
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text, "Calculations failed.");

    // A record longer than any run's is not read.
    std::string many = tag;
    // Each line is well formed and repeated case numbers are accepted, so size alone decides. At
    // least 307200 bytes of record exceed the reader's limit for the whole file, 3080 for the
    // log's fields plus 262144 for the record.
    while (many.size() < 300 * 1024)
        many += co2;
    putLog(head + many);
    EXPECT_TRUE(ReadExecutionLog(kExecutionLogName).failedCases.empty());
}

}  // namespace
}  // namespace framework
