// Another copy of the program (or another program) saves the same file
// while this one saves it: a change that lands before the rename asks, and
// No leaves the other's file; one that lands after the rename is the
// other's, and the next save asks.
#include "framework/file_changes.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "framework/recording_presenter.h"
#include "platform/atomic_file.h"
#include "platform/file_steps.h"
#include "platform/testing/file_bytes.h"
#include "platform/user_file.h"
#include "testing/temp_folder.h"

namespace framework {
namespace {

namespace fs = std::filesystem;
using platform::FileStep;

std::set<std::string> Entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

TEST(FileChangesTest, AChangeAtEachStepOfASaveIsFoundBeforeTheRenameOrByTheNextSave) {
    const std::string others = "the other copy's catalogue";
    const struct {
        FileStep step;
        bool inPlace;  // written in place, else replaced by a rename
        int answer;
        bool askedNow;  // before the rename, else by the next save
    } rows[] = {
        {FileStep::temporaryWritten, false, kIdNo, true}, {FileStep::temporaryWritten, true, kIdYes, true},
        {FileStep::temporaryFlushed, true, kIdNo, true},  {FileStep::temporaryFlushed, false, kIdYes, true},
        {FileStep::temporaryClosed, false, kIdNo, true},  {FileStep::temporaryClosed, true, kIdYes, true},
        {FileStep::renamed, false, kIdNo, false},         {FileStep::renamed, true, kIdNo, false},
        {FileStep::folderFlushed, true, kIdNo, false},    {FileStep::folderFlushed, false, kIdYes, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << "step " << static_cast<int>(row.step) << (row.inPlace ? ", in place" : ", by a rename")
                     << ", answer " << row.answer);
        calyx::testing::TempFolder folder("file-changes");
        const std::string file = folder.file("ListaMateriales.bin");
        ForgetProgramFiles();
        platform::writeFileAtomically(file, "read at start-up");
        RememberProgramFile(file, platform::stampFile(file));
        testing::RecordingPresenter presenter;
        presenter.answer = row.answer;
        bool changed = false;
        const platform::FileStepObserver previous =
            platform::setFileStepObserver([&](FileStep step, const fs::path& at) {
                if (step != row.step || changed || at != fs::path(file))
                    return;
                changed = true;
                if (row.inPlace)
                    std::ofstream(file, std::ios::binary | std::ios::trunc) << others;
                else
                    platform::writeFileAtomically(file, others);
            });
        const bool written = SaveProgramFile(file, "this copy's catalogue");
        platform::setFileStepObserver(previous);
        ASSERT_TRUE(changed);

        if (row.askedNow) {
            ASSERT_EQ(presenter.boxes.size(), 1u);
            EXPECT_EQ(presenter.boxes[0].text,
                      file + " has changed since the save began.\nDo you want to replace it?");
            EXPECT_TRUE(presenter.boxes[0].question);
            EXPECT_TRUE(presenter.boxes[0].defaultNo);
            EXPECT_EQ(written, row.answer == kIdYes);
            EXPECT_EQ(*platform::testing::fileBytes(file), written ? "this copy's catalogue" : others);
            EXPECT_EQ(Entries(folder.path()), std::set<std::string>{"ListaMateriales.bin"}) << "no temporary file";
        } else {
            EXPECT_TRUE(presenter.boxes.empty());
            EXPECT_TRUE(written);
            EXPECT_EQ(*platform::testing::fileBytes(file), others) << "the other copy's, written after the rename";
        }

        // The file now holds the other copy's bytes (or this one's after a
        // Yes): the next save asks only in the first case.
        presenter.boxes.clear();
        presenter.answer = kIdNo;
        const bool othersKept = *platform::testing::fileBytes(file) == others;
        EXPECT_EQ(SaveProgramFile(file, "this copy's catalogue"), !othersKept);
        ASSERT_EQ(presenter.boxes.size(), othersKept ? 1u : 0u);
        if (othersKept) {
            EXPECT_EQ(presenter.boxes[0].text,
                      file + " has changed since the program read or wrote it.\nDo you want to replace it?");
            EXPECT_TRUE(presenter.boxes[0].defaultNo);
        }
    }
    ForgetProgramFiles();
}

// Records every box, and makes a change as the first question is up.
class ChangingWhileAsked : public testing::RecordingPresenter {
public:
    std::function<void()> change;
    int AskYesNoDefaultNoUtf8(const std::string& caption, const std::string& text) override {
        if (change)
            std::exchange(change, {})();
        return RecordingPresenter::AskYesNoDefaultNoUtf8(caption, text);
    }
};

// The window's own memory: a Yes to the first question lets the save
// replace what was there when it was asked; a change while the question is
// up, or after the answer, asks again.
TEST(FileChangesTest, AChangeWhileAskedOrAfterTheAnswerAsksAgain) {
    for (const bool whileAsked : {true, false}) {
        SCOPED_TRACE(whileAsked ? "while the question is up" : "while the temporary file is written");
        calyx::testing::TempFolder folder("file-changes");
        const std::string file = folder.file("Цикл.tcf");
        platform::writeFileAtomically(file, "opened");
        CKnownFile known;
        known.Remember(file, platform::stampFile(file));
        platform::writeFileAtomically(file, "another program's");
        ChangingWhileAsked presenter;
        presenter.answer = kIdYes;
        const auto again = [&] { platform::writeFileAtomically(file, "another program's, again"); };
        if (whileAsked)
            presenter.change = again;
        bool changed = false;
        const platform::FileStepObserver previous =
            platform::setFileStepObserver([&](FileStep step, const fs::path&) {
                if (!whileAsked && step == FileStep::temporaryWritten && !changed) {
                    changed = true;
                    again();
                }
            });
        const std::optional<platform::FileStamp> written = SaveUnlessKept(
            file, "mine", [&] { return known.ChangedAt(file); }, "this window opened or saved it");
        platform::setFileStepObserver(previous);
        ASSERT_EQ(presenter.boxes.size(), 2u);
        EXPECT_EQ(presenter.boxes[0].text,
                  file + " has changed since this window opened or saved it.\nDo you want to replace it?");
        EXPECT_EQ(presenter.boxes[1].text, file + " has changed since the save began.\nDo you want to replace it?");
        EXPECT_TRUE(written.has_value());
        EXPECT_EQ(*platform::testing::fileBytes(file), "mine");
    }
}

// A file that was there but could not be read (here a folder at its path,
// which nothing here can read) holds what nobody here has seen: a save to
// it, under any of its names, asks first while anything is there, until a
// save or a read here has known what it holds.
TEST(FileChangesTest, AFileThatCouldNotBeReadIsReplacedOnlyAfterAYes) {
    enum class Meanwhile { nothing, madeAFile, removed, readElsewhere };
    const struct {
        const char* name;
        Meanwhile meanwhile;
        bool throughALink;
        int answer;
        bool asked;
        bool written;
    } rows[] = {
        {"still a folder, No", Meanwhile::nothing, false, kIdNo, true, false},
        {"still a folder, Yes", Meanwhile::nothing, false, kIdYes, true, false},
        {"made a file since, No", Meanwhile::madeAFile, false, kIdNo, true, false},
        {"made a file since, Yes", Meanwhile::madeAFile, false, kIdYes, true, true},
        {"made a file since, saved through a link to it, No", Meanwhile::madeAFile, true, kIdNo, true, false},
        {"removed since", Meanwhile::removed, false, kIdNo, false, true},
        {"read by a window since", Meanwhile::readElsewhere, false, kIdNo, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        calyx::testing::TempFolder folder("file-changes");
        const std::string file = folder.file("ListaMateriales.bin");
        ForgetProgramFiles();
        fs::create_directory(file);
        const platform::UserFile read = platform::readUserFile(file, platform::kLargestUserDataFile);
        ASSERT_EQ(read.outcome, platform::UserFileOutcome::unreadable);
        RememberProgramFile(file, read.stamp);
        const std::string others = "another program's catalogue";
        switch (row.meanwhile) {
            case Meanwhile::nothing:
                break;
            case Meanwhile::madeAFile:
                fs::remove(file);
                platform::writeFileAtomically(file, others);
                break;
            case Meanwhile::removed:
                fs::remove(file);
                break;
            case Meanwhile::readElsewhere:
                fs::remove(file);
                platform::writeFileAtomically(file, others);
                ForgetUnreadFile(file);
                break;
        }
        const std::string saved = row.throughALink ? folder.file("link.bin") : file;
        if (row.throughALink)
            fs::create_symlink(file, saved);
        testing::RecordingPresenter presenter;
        presenter.answer = row.answer;
        bool written = false;
        try {
            written = SaveProgramFile(saved, "this copy's catalogue");
        } catch (const platform::FileError& failure) {
            EXPECT_EQ(failure.errorNumber(), EISDIR) << "Yes to a folder: the save's own refusal";
        }
        EXPECT_EQ(written, row.written);
        ASSERT_EQ(presenter.boxes.size(), row.asked ? 1u : 0u);
        if (row.asked) {
            EXPECT_TRUE(presenter.boxes[0].defaultNo);
            EXPECT_EQ(presenter.boxes[0].text,
                      saved + " could not be read: what it holds is unknown.\nDo you want to replace it?");
        }
        if (row.meanwhile == Meanwhile::madeAFile)
            EXPECT_EQ(platform::testing::fileBytes(file), written ? "this copy's catalogue" : others);
        if (written) {
            // What this save wrote is known: the next asks nothing.
            presenter.boxes.clear();
            EXPECT_TRUE(SaveProgramFile(saved, "this copy's catalogue, again"));
            EXPECT_TRUE(presenter.boxes.empty());
        }
    }
    ForgetProgramFiles();
}

}  // namespace
}  // namespace framework
