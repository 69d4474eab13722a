// The ".tcf" document of a theoretical-cycle study: the component record, a
// results flag and the stored results, read whole before anything changes.
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "framework/calyx_exception.h"
#include "framework/record_bytes.h"
#include "framework/results_test_support.h"
#include "framework/testing/file_writes.h"
#include "platform/archive.h"
#include "platform/testing/file_bytes.h"
#include "studies/theoretical_cycle.h"
#include "testing/temp_folder.h"

namespace studies {
namespace {

namespace fs = std::filesystem;
using framework::testing::RecordBytes;

constexpr const char* kTheoreticalCorrupted = "This file is corrupted. The data shown may be incorrect.";
constexpr const char* kTheoreticalResultsDiscarded =
    "An error has occurred while loading the results saved with the file. The program will discard these results.";

// A study away from its defaults: parametric, two cases, two varied inputs.
void edit(CTheoreticalCycle& study) {
    study.SetName("Plant A");
    study.FindIntegerVariable("TheoCycParametrics")->value = 1;
    study.FindIntegerVariable("TheoCycCompDeff")->value = 2;
    study.SetCaseCount(2);
    auto* condensing = study.FindRealVariable("TheoCycCondTemp");
    condensing->varied = true;
    condensing->caseValues = {313.15, 318.15};
    condensing->value = 313.15;
    auto* refrigerant = study.FindStringVariable("TheoCycRef");
    refrigerant->varied = true;
    refrigerant->caseValues = {"R22", "R134a"};
    study.FindRealVariable("TheoCycVolFlowRate")->value = 0.001;
    study.FindStringVariable("LoadFileName")->value = "plant.tcf";
}

std::string save(const CTheoreticalCycle& study) {
    platform::ArchiveWriter writer;
    study.SaveToArchive(writer);
    return writer.take();
}

std::string componentRecord(const CTheoreticalCycle& study) {
    platform::ArchiveWriter writer;
    study.CComponent::SaveToArchive(writer);
    return writer.take();
}

void load(CTheoreticalCycle& study, const std::string& bytes) {
    platform::ArchiveReader reader(bytes);
    study.LoadFromArchive(reader);
}

TEST(TheoreticalCycleDocument, RoundTripsWithAndWithoutResults) {
    for (const bool withResults : {false, true}) {
        SCOPED_TRACE(withResults ? "with results" : "without results");
        CTheoreticalCycle original;
        edit(original);
        if (withResults)
            original.SetResults(framework::testing::TwoCaseResults("TheoreticalCycle"));
        const std::string bytes = save(original);
        // The component record, then the flag, then the results record last.
        const std::string record = componentRecord(original);
        ASSERT_EQ(bytes.substr(0, record.size()), record);
        EXPECT_EQ(bytes.substr(record.size(), 4),
                  withResults ? std::string("\x01\0\0\0", 4) : std::string(4, '\0'));
        if (!withResults) {
            EXPECT_EQ(bytes.size(), record.size() + 4);
        }

        CTheoreticalCycle loaded;
        loaded.SetResults(withResults ? nullptr : framework::testing::TwoCaseResults("TheoreticalCycle"));
        load(loaded, bytes);
        EXPECT_EQ(loaded.GetName(), "Plant A");
        EXPECT_EQ(loaded.FindIntegerVariable("TheoCycCompDeff")->value, 2);
        EXPECT_EQ(loaded.FindRealVariable("TheoCycVolFlowRate")->value, 0.001);
        EXPECT_TRUE(loaded.FindRealVariable("TheoCycCondTemp")->varied);
        EXPECT_EQ(loaded.FindRealVariable("TheoCycCondTemp")->caseValues, (std::vector<double>{313.15, 318.15}));
        EXPECT_EQ(loaded.FindStringVariable("TheoCycRef")->caseValues, (std::vector<std::string>{"R22", "R134a"}));
        EXPECT_FALSE(loaded.FindRealVariable("TheoCycEvapTemp")->varied);
        EXPECT_EQ(loaded.FindRealVariable("TheoCycEvapTemp")->caseValues, (std::vector<double>{273.15, 273.15}));
        EXPECT_EQ(loaded.GetParametricCaseCount(), 2);
        EXPECT_EQ(save(loaded), bytes);
        if (withResults) {
            ASSERT_NE(loaded.GetResults(), nullptr);
            EXPECT_EQ(loaded.GetResults()->GetCaseCount(), 2);
        } else {
            EXPECT_EQ(loaded.GetResults(), nullptr) << "the earlier results are dropped";
        }
    }
}

TEST(TheoreticalCycleDocument, LoadReplacesCaseListsAndName) {
    // A record without case lists empties those of the study it is read into.
    const CTheoreticalCycle fresh;
    CTheoreticalCycle study;
    edit(study);
    load(study, save(fresh));
    EXPECT_EQ(save(study), save(fresh));
    EXPECT_TRUE(study.FindRealVariable("TheoCycEvapTemp")->caseValues.empty());
    EXPECT_EQ(study.GetName(), "Theoretical Cycle");
}

TEST(TheoreticalCycleDocument, EveryCutGivesAnArchiveErrorOrTheDiscardWarning) {
    CTheoreticalCycle original;
    edit(original);
    original.SetResults(framework::testing::TwoCaseResults("TheoreticalCycle"));
    const std::string full = save(original);
    const std::size_t caseDataEnd = componentRecord(original).size() + 4;

    const CTheoreticalCycle untouched;
    const std::string before = save(untouched);
    for (std::size_t length = 0; length < full.size(); ++length) {
        SCOPED_TRACE("cut at " + std::to_string(length));
        CTheoreticalCycle study;
        const std::string cut = full.substr(0, length);
        if (length < caseDataEnd) {
            EXPECT_THROW(load(study, cut), platform::ArchiveError);
            EXPECT_EQ(save(study), before) << "nothing changes";
            continue;
        }
        try {
            load(study, cut);
            ADD_FAILURE() << "no exception";
        } catch (const framework::CCalyxException& e) {
            EXPECT_EQ(e.GetMessage(), kTheoreticalResultsDiscarded);
            EXPECT_EQ(e.GetCode(), 0);
        }
        EXPECT_EQ(study.GetResults(), nullptr);
        EXPECT_EQ(study.GetName(), "Plant A") << "the case data stay loaded";
        EXPECT_EQ(study.FindRealVariable("TheoCycCondTemp")->caseValues, (std::vector<double>{313.15, 318.15}));
    }
}

TEST(TheoreticalCycleDocument, DamagedFilesGiveTheirTextsAndCodes) {
    CTheoreticalCycle original;
    edit(original);
    const std::string withoutResults = save(original);
    original.SetResults(framework::testing::TwoCaseResults("TheoreticalCycle"));
    const std::string withResults = save(original);

    struct Case {
        const char* name;
        std::string bytes;
        const char* text;
        int code;
        bool caseDataLoaded;
    };
    const Case cases[] = {
        {"one byte after a record without results", withoutResults + "x", kTheoreticalCorrupted, 1, false},
        {"a flag other than 1 followed by bytes", componentRecord(original) + RecordBytes().int32(7).byte(0).str(),
         kTheoreticalCorrupted, 1, false},
        {"one byte after the results", withResults + "x", kTheoreticalResultsDiscarded, 0, true},
        {"a results record with a damaged count",
         componentRecord(original) +
             RecordBytes().int32(1).text("TheoreticalCycle").text("").int32(0).int32(-5).str(),
         kTheoreticalResultsDiscarded, 0, true},
        {"another kind's record without results",
         RecordBytes()
             .text("Plant A")
             .text("3.03")
             .int32(1)
             .text("Length")
             .byte(0)
             .int32(22)
             .text("2.5")
             .int32(0)
             .int32(0)
             .int32(1)
             .text("Material")
             .byte(0)
             .int32(0)
             .text("Copper")
             .int32(0)
             .int32(0)
             .str(),
         kTheoreticalCorrupted, 1, false},
        {"a record without variables and without results",
         RecordBytes().text("Plant A").text("3.03").int32(0).int32(0).int32(0).int32(0).str(),
         kTheoreticalCorrupted, 1, false},
        {"the old record form",
         RecordBytes().text("Version 2.15").text("Plant A").int32(0).int32(0).int32(0).int32(0).str(),
         "The old version of this component cannot be loaded.", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTheoreticalCycle study;
        study.SetResults(framework::testing::TwoCaseResults("TheoreticalCycle"));
        try {
            load(study, c.bytes);
            ADD_FAILURE() << "no exception";
        } catch (const framework::CCalyxException& e) {
            EXPECT_EQ(e.GetMessage(), c.text);
            EXPECT_EQ(e.GetCode(), c.code);
        }
        if (c.caseDataLoaded) {
            EXPECT_EQ(study.GetName(), "Plant A");
            EXPECT_EQ(study.GetResults(), nullptr);
        } else {
            EXPECT_EQ(study.GetName(), "Theoretical Cycle");
            EXPECT_EQ(study.GetVersion(), "3.03");
            EXPECT_FALSE(study.FindRealVariable("TheoCycCondTemp")->varied);
            EXPECT_NE(study.GetResults(), nullptr);
        }
    }
}

class TheoreticalCycleFile : public ::testing::Test {
protected:
    calyx::testing::TempFolder m_temp{"tcf"};
    const fs::path m_dir = m_temp.path();
};

// Sets a resource limit for the life of the object.
class ResourceLimit {
public:
    ResourceLimit(int resource, rlim_t value) : m_resource(resource) {
        getrlimit(resource, &m_previous);
        rlimit limited = m_previous;
        limited.rlim_cur = value;
        m_set = setrlimit(resource, &limited) == 0;
    }
    ~ResourceLimit() { setrlimit(m_resource, &m_previous); }
    bool set() const { return m_set; }

private:
    int m_resource;
    rlimit m_previous{};
    bool m_set = false;
};

TEST_F(TheoreticalCycleFile, FailedSaveKeepsTheOldDocument) {
    const std::string path = (m_dir / "plant.tcf").string();
    CTheoreticalCycle study;
    ASSERT_EQ(framework::testing::SaveFileOf(study, path), 0);
    const std::string old = platform::testing::fileBytes(path).value();
    edit(study);
    study.SetResults(framework::testing::TwoCaseResults("TheoreticalCycle"));

    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    {
        // The write fails part-way, as on a full disk.
        ResourceLimit fileSize(RLIMIT_FSIZE, old.size() / 2);
        ASSERT_TRUE(fileSize.set());
        EXPECT_EQ(framework::testing::SaveFileOf(study, path), -1);
    }
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(platform::testing::fileBytes(path), old);
    {
        // No descriptor is left for the temporary file.
        const int lowestFree = dup(0);
        ASSERT_GE(lowestFree, 0);
        close(lowestFree);
        ResourceLimit descriptors(RLIMIT_NOFILE, static_cast<rlim_t>(lowestFree));
        ASSERT_TRUE(descriptors.set());
        EXPECT_EQ(framework::testing::SaveFileOf(study, path), -1);
    }
    EXPECT_EQ(platform::testing::fileBytes(path), old);
    EXPECT_EQ(framework::testing::SaveFileOf(study, (m_dir / "missing" / "plant.tcf").string()), -1);
    EXPECT_EQ(fs::directory_iterator(m_dir)->path().filename(), "plant.tcf");
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);

    ASSERT_EQ(framework::testing::SaveFileOf(study, path), 0);
    CTheoreticalCycle loaded;
    ASSERT_EQ(loaded.LoadFromFile(path), 0);
    EXPECT_EQ(save(loaded), save(study));
}

}  // namespace
}  // namespace studies
