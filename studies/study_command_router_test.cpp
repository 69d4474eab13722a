// What the router does with a study's own commands: a command its rule
// disables does nothing when it comes (a toolbar button pressed before the
// frame refreshed it), an enabled one runs with the id it came by, and an id
// the study does not route is left to the next link of the route.
#include "studies/study_command_router.h"

#include <gtest/gtest.h>

#include <vector>

#include "appcore/command_ids.h"
#include "appcore/document_files.h"
#include "results/results_name.h"
#include "studies/theoretical_cycle.h"

namespace studies {
namespace {

namespace cmd = appcore::cmd;

// Fails the test on any use: the study's own commands reach neither the
// window nor the files.
class UnusedWindow : public StudyWindowHost, public appcore::DocumentFiles {
public:
    std::string DocumentTitle() const override { return "Study1"; }
    void SetDocumentTitle(const std::string&) override { ADD_FAILURE(); }
    void ReleaseResultsWindows() override { ADD_FAILURE(); }
    void NameResultsAfterDocument(const results::ResultsName&) override { ADD_FAILURE(); }
    void SetModified(bool) override { ADD_FAILURE(); }
    void CloseWindow() override { ADD_FAILURE(); }
    bool SaveModified() override {
        ADD_FAILURE();
        return false;
    }
    std::string ChooseFileToOpen(const std::string&, const std::string&, const std::string&) override {
        ADD_FAILURE();
        return {};
    }
    std::string ChooseFileToSave(const std::string&, const std::string&, const std::string&,
                                 const std::string&) override {
        ADD_FAILURE();
        return {};
    }
    void BeginWait() override {}
    void EndWait() override {}
};

TEST(StudyCommandRouterTest, StudyCommandsRunOnlyWhenTheirRuleAllows) {
    struct Row {
        const char* name;
        int id;
        bool allowed;
        bool handled;
        std::vector<int> runs;
    };
    const Row rows[] = {
        {"menu, allowed", appcore::cmd::kParametricStudies, true, true, {appcore::cmd::kParametricStudies}},
        {"toolbar, allowed",
         appcore::cmd::kToolParametricStudies,
         true,
         true,
         {appcore::cmd::kToolParametricStudies}},
        {"menu, not allowed", appcore::cmd::kParametricStudies, false, true, {}},
        {"toolbar, not allowed", appcore::cmd::kToolParametricStudies, false, true, {}},
        {"not routed", appcore::cmd::kCalculate, true, false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        UnusedWindow window;
        CTheoreticalCycleDocuments documents(TheoreticalCycleFileType(), {}, window);
        std::vector<int> runs;
        StudyCommandRouter router(documents, window,
                                  {{.ids = {appcore::cmd::kParametricStudies, appcore::cmd::kToolParametricStudies},
                                    .enabled = [&](int) { return row.allowed; },
                                    .run = [&](int id) { runs.push_back(id); }}});
        EXPECT_EQ(router.handles(row.id), row.handled);
        EXPECT_EQ(router.isEnabled(row.id), row.handled && row.allowed);
        router.execute(row.id);
        EXPECT_EQ(runs, row.runs);
    }
}

}  // namespace
}  // namespace studies
