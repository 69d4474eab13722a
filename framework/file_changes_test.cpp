// Another copy of the program (or another program) saves the same file
// while this one saves it: a change that lands before the rename asks, and
// No leaves the other's file; one that lands after the rename is the
// other's, and the next save asks.
#include "framework/file_changes.h"

#include <cerrno>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "framework/recording_presenter.h"
#include "platform/atomic_file.h"
#include "platform/descriptor.h"
#include "platform/file_steps.h"
#include "platform/testing/file_bytes.h"
#include "platform/testing/step_observer.h"
#include "platform/testing/unreadable_file.h"
#include "platform/user_file.h"
#include "testing/binding_permissions.h"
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

// How another program writes the file.
enum class Written {
    inPlace,  // by its name
    renamed,  // a new file renamed over it
    opened,   // through a descriptor it opened before the save began, into
              // whichever file it opened
};

TEST(FileChangesTest, AChangeAtEachStepOfASaveIsFoundBeforeTheRenameOrByTheNextSave) {
    const std::string others = "the other copy's catalogue";
    const struct {
        FileStep step;
        Written how;
        int answer;
        bool askedNow;  // before the rename, else by the next save
    } rows[] = {
        {FileStep::temporaryWritten, Written::renamed, kIdNo, true},
        {FileStep::temporaryWritten, Written::inPlace, kIdYes, true},
        {FileStep::temporaryFlushed, Written::inPlace, kIdNo, true},
        {FileStep::temporaryFlushed, Written::renamed, kIdYes, true},
        {FileStep::temporaryClosed, Written::renamed, kIdNo, true},
        {FileStep::temporaryClosed, Written::inPlace, kIdYes, true},
        {FileStep::temporaryClosed, Written::opened, kIdNo, true},
        // Into the old file, which the exchange has just taken from the
        // name: it is put back before anything is lost.
        {FileStep::exchanged, Written::opened, kIdNo, true},
        {FileStep::exchanged, Written::opened, kIdYes, true},
        // By its name, which already holds this copy's file.
        {FileStep::exchanged, Written::inPlace, kIdNo, false},
        {FileStep::renamed, Written::renamed, kIdNo, false},
        {FileStep::renamed, Written::inPlace, kIdNo, false},
        {FileStep::folderFlushed, Written::inPlace, kIdNo, false},
        {FileStep::folderFlushed, Written::renamed, kIdYes, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "step " << static_cast<int>(row.step) << ", written "
                                          << static_cast<int>(row.how) << ", answer " << row.answer);
        calyx::testing::TempFolder folder("file-changes");
        const std::string file = folder.file("ListaMateriales.bin");
        ForgetProgramFiles();
        platform::writeFileAtomically(file, "read at start-up");
        RememberProgramFile(file, platform::stampFile(file));
        const platform::Descriptor opened(::open(file.c_str(), O_WRONLY | O_CLOEXEC));
        ASSERT_GE(opened.get(), 0);
        testing::RecordingPresenter presenter;
        presenter.answer = row.answer;
        bool changed = false;
        const platform::testing::ScopedStepObserver observer([&](FileStep step, const fs::path& at) {
            if (step != row.step || changed || at != fs::path(file))
                return;
            changed = true;
            switch (row.how) {
                case Written::inPlace:
                    std::ofstream(file, std::ios::binary | std::ios::trunc) << others;
                    break;
                case Written::renamed:
                    platform::writeFileAtomically(file, others);
                    break;
                case Written::opened:
                    ASSERT_EQ(::pwrite(opened.get(), others.data(), others.size(), 0), std::ssize(others));
                    break;
            }
        });
        const bool written = SaveProgramFile(file, "this copy's catalogue");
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

// Records every box, and makes a change as the first question is up. The
// questions take their answers from `answers` in turn, then `answer`.
class ChangingWhileAsked : public testing::RecordingPresenter {
public:
    std::function<void()> change;
    std::deque<int> answers;
    int AskYesNoDefaultNoUtf8(const std::string& caption, const std::string& text) override {
        if (change)
            std::exchange(change, {})();
        const int recorded = RecordingPresenter::AskYesNoDefaultNoUtf8(caption, text);
        if (answers.empty())
            return recorded;
        const int next = answers.front();
        answers.pop_front();
        return next;
    }
};

// Before it writes, a save reads the file it replaces once, for the stamp
// it begins with, whose bytes the check of the window's or the program's
// memory takes too; and not at all where the status of the file vouches for
// the stamp remembered of it.
TEST(FileChangesTest, ASaveReadsTheFileItReplacesAtMostOnceBeforeItWrites) {
    const struct {
        const char* name;
        bool program;  // the program's memory, else a window's
        bool vouches;  // remembered by a read long after the file's last write
        int reads;
    } rows[] = {
        {"a window's file, saved just now", false, false, 1},
        {"a window's file, read long after its last write", false, true, 0},
        {"the program's file, saved just now", true, false, 1},
        {"the program's file, read long after its last write", true, true, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        calyx::testing::TempFolder folder("file-changes");
        const std::string file = folder.file("ListaMateriales.bin");
        ForgetProgramFiles();
        std::optional<platform::FileStamp> stamp = platform::writeFileAtomically(file, "saved before");
        ASSERT_TRUE(stamp.has_value());
        if (row.vouches) {
            stamp = platform::stampFile(file);
            stamp->timesVouch = true;
        }
        CKnownFile known;
        if (row.program)
            RememberProgramFile(file, *stamp);
        else
            known.Remember(file, *stamp);
        testing::RecordingPresenter presenter;
        bool writing = false;
        int reads = 0;
        const platform::testing::ScopedStepObserver observer([&](FileStep step, const fs::path& at) {
            writing = writing || step == FileStep::temporaryWritten;
            reads += !writing && step == FileStep::pieceRead && at == fs::path(file);
        });
        if (row.program)
            EXPECT_TRUE(SaveProgramFile(file, "saved again"));
        else
            EXPECT_TRUE(SaveUnlessKept(file, "saved again", known, "this window opened or saved it").has_value());
        EXPECT_TRUE(presenter.boxes.empty());
        EXPECT_EQ(reads, row.reads);
        EXPECT_EQ(*platform::testing::fileBytes(file), "saved again");
    }
    ForgetProgramFiles();
}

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
        const platform::testing::ScopedStepObserver observer([&](FileStep step, const fs::path&) {
            if (!whileAsked && step == FileStep::temporaryWritten && !changed) {
                changed = true;
                again();
            }
        });
        const std::optional<platform::FileStamp> written =
            SaveUnlessKept(file, "mine", known, "this window opened or saved it");
        ASSERT_EQ(presenter.boxes.size(), 2u);
        EXPECT_EQ(presenter.boxes[0].text,
                  file + " has changed since this window opened or saved it.\nDo you want to replace it?");
        EXPECT_EQ(presenter.boxes[1].text, file + " has changed since the save began.\nDo you want to replace it?");
        EXPECT_TRUE(written.has_value());
        EXPECT_EQ(*platform::testing::fileBytes(file), "mine");
    }
}

// Another program's change that lands while the last check reads the file,
// after the bytes were read, is asked about before the rename; No leaves
// the other's file. The last check reads the file because it was written
// just before the save, too recently for its times to vouch.
TEST(FileChangesTest, AChangeAtTheLastChecksReadIsAskedAbout) {
    const std::string others = "the other copy's catalogue";
    const struct {
        const char* name;
        std::function<void(const fs::path& file)> change;
        int answer;
    } rows[] = {
        {"replaced by a rename, No", [&](const fs::path& f) { platform::writeFileAtomically(f, others); }, kIdNo},
        {"replaced by a rename, Yes", [&](const fs::path& f) { platform::writeFileAtomically(f, others); }, kIdYes},
        {"written in place",
         [&](const fs::path& f) { std::ofstream(f, std::ios::binary | std::ios::trunc) << others; }, kIdNo},
        {"a link to another file put in its place",
         [&](const fs::path& f) {
             platform::writeFileAtomically(f.parent_path() / "other.bin", others);
             fs::remove(f);
             fs::create_symlink("other.bin", f);
         },
         kIdNo},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        calyx::testing::TempFolder folder("file-changes");
        const std::string file = folder.file("ListaMateriales.bin");
        ForgetProgramFiles();
        platform::writeFileAtomically(file, "read at start-up");
        RememberProgramFile(file, platform::stampFile(file));
        testing::RecordingPresenter presenter;
        presenter.answer = row.answer;
        bool closed = false;
        bool changed = false;
        const platform::testing::ScopedStepObserver observer([&](FileStep step, const fs::path& at) {
            if (at != fs::path(file))
                return;
            closed = closed || step == FileStep::temporaryClosed;
            if (closed && step == FileStep::pieceRead && !changed) {
                changed = true;
                row.change(file);
            }
        });
        const bool written = SaveProgramFile(file, "this copy's catalogue");
        ASSERT_TRUE(changed) << "the last check read the file";

        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].text, file + " has changed since the save began.\nDo you want to replace it?");
        EXPECT_TRUE(presenter.boxes[0].defaultNo);
        EXPECT_EQ(written, row.answer == kIdYes);
        EXPECT_EQ(*platform::testing::fileBytes(file), written ? "this copy's catalogue" : others);
        std::set<std::string> entries = Entries(folder.path());
        entries.erase("other.bin");
        EXPECT_EQ(entries, std::set<std::string>{"ListaMateriales.bin"}) << "no temporary file";
    }
    ForgetProgramFiles();
}

// A Yes replaces what was there when the last check asked: another change
// while that question is up asks again, and a No then leaves it.
TEST(FileChangesTest, AChangeWhileTheLastCheckAsksAsksAgain) {
    const struct {
        int second;
        const char* left;
    } rows[] = {{kIdNo, "another program's, again"}, {kIdYes, "this copy's catalogue"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.left);
        calyx::testing::TempFolder folder("file-changes");
        const std::string file = folder.file("ListaMateriales.bin");
        ForgetProgramFiles();
        platform::writeFileAtomically(file, "read at start-up");
        ChangingWhileAsked presenter;
        presenter.answers = {kIdYes, row.second};
        presenter.change = [&] { platform::writeFileAtomically(file, "another program's, again"); };
        bool changed = false;
        const platform::testing::ScopedStepObserver observer([&](FileStep step, const fs::path&) {
            if (step == FileStep::temporaryClosed && !changed) {
                changed = true;
                platform::writeFileAtomically(file, "another program's");
            }
        });
        const bool written = SaveProgramFile(file, "this copy's catalogue");
        ASSERT_TRUE(changed);
        ASSERT_EQ(presenter.boxes.size(), 2u);
        for (const auto& box : presenter.boxes)
            EXPECT_EQ(box.text, file + " has changed since the save began.\nDo you want to replace it?");
        EXPECT_EQ(written, row.second == kIdYes);
        EXPECT_EQ(*platform::testing::fileBytes(file), row.left);
        EXPECT_EQ(Entries(folder.path()), std::set<std::string>{"ListaMateriales.bin"}) << "no temporary file";
    }
    ForgetProgramFiles();
}

// The caller's refusal (another window shows the file) is asked before the
// first question and again by the last check, whatever happened in
// between: a refusal that comes while the temporary file is written, or
// while either question is up, still writes nothing.
TEST(FileChangesTest, ARefusalAtAnyStepOfTheSaveWritesNothing) {
    enum class Refused { fromTheStart, whileWritten, whileAsked };
    const struct {
        const char* name;
        bool changedBefore;      // asks the first question
        bool changedDuringSave;  // asks the last check's question
        Refused when;
        std::size_t questions;
    } rows[] = {
        {"before the save", false, false, Refused::fromTheStart, 0},
        {"while the temporary file is written", false, false, Refused::whileWritten, 0},
        {"while the first question is up", true, false, Refused::whileAsked, 1},
        {"while the last check's question is up", false, true, Refused::whileAsked, 1},
    };
    const std::string reason = "it is open in another window";
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        calyx::testing::TempFolder folder("file-changes");
        const std::string file = folder.file("Цикл.tcf");
        platform::writeFileAtomically(file, "opened");
        CKnownFile known;
        known.Remember(file, platform::stampFile(file));
        if (row.changedBefore)
            platform::writeFileAtomically(file, "another program's");
        bool refusing = row.when == Refused::fromTheStart;
        ChangingWhileAsked presenter;
        presenter.answer = kIdYes;
        if (row.when == Refused::whileAsked)
            presenter.change = [&] { refusing = true; };
        const platform::testing::ScopedStepObserver observer([&](FileStep step, const fs::path&) {
            if (step == FileStep::temporaryWritten && row.when == Refused::whileWritten)
                refusing = true;
            if (step == FileStep::temporaryClosed && row.changedDuringSave)
                platform::writeFileAtomically(file, "another program's");
        });
        std::string refused;
        try {
            SaveUnlessKept(file, "mine", known, "this window opened or saved it",
                           [&]() -> std::optional<std::string> {
                               if (refusing)
                                   return reason;
                               return std::nullopt;
                           });
        } catch (const CSaveRefused& failure) {
            refused = failure.what();
        }
        EXPECT_EQ(refused, reason);
        EXPECT_EQ(presenter.boxes.size(), row.questions);
        EXPECT_EQ(*platform::testing::fileBytes(file),
                  row.changedBefore || row.changedDuringSave ? "another program's" : "opened");
        EXPECT_EQ(Entries(folder.path()), std::set<std::string>{"Цикл.tcf"}) << "no temporary file";
    }
}

// A file that was there but could not be read (no permission, a folder, a
// pipe another program holds) holds what nobody here has seen: a save to
// it, under any of its names, asks first while anything is there, until a
// save or a read here, by a window or by the program, has known what it
// holds.
TEST(FileChangesTest, AFileThatCouldNotBeReadIsReplacedOnlyAfterAYes) {
    enum class Meanwhile { nothing, madeAFile, removed, readByAWindow, readByTheProgram };
    const struct {
        const char* name;
        Meanwhile meanwhile;
        bool throughALink;
        int answer;
        bool asked;
        // Unless the save refuses what is still there.
        bool written;
    } rows[] = {
        {"still there, No", Meanwhile::nothing, false, kIdNo, true, false},
        {"still there, Yes", Meanwhile::nothing, false, kIdYes, true, true},
        {"made a file since, No", Meanwhile::madeAFile, false, kIdNo, true, false},
        {"made a file since, Yes", Meanwhile::madeAFile, false, kIdYes, true, true},
        {"made a file since, saved through a link to it, No", Meanwhile::madeAFile, true, kIdNo, true, false},
        {"removed since", Meanwhile::removed, false, kIdNo, false, true},
        {"read by a window since", Meanwhile::readByAWindow, false, kIdNo, false, true},
        {"read by the program since, under another name", Meanwhile::readByTheProgram, false, kIdNo, false, true},
    };
    using platform::testing::Unreadable;
    // What a save itself refuses to replace, with its reason.
    const auto refusal = [](Unreadable kind) {
        return kind == Unreadable::folder ? EISDIR : kind == Unreadable::busyPipe ? ENOTSUP : 0;
    };
    const calyx::testing::BindingPermissions permissions;
    for (const platform::testing::UnreadableRow& kind : platform::testing::UnreadableRows()) {
        if (kind.needsBindingPermissions && !permissions.binding())
            continue;
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(kind.name) + ", " + row.name);
            calyx::testing::TempFolder folder("file-changes");
            const std::string file = folder.file("ListaMateriales.bin");
            ForgetProgramFiles();
            platform::testing::UnreadableFile obstacle(file, kind.kind, "the engineer's catalogue");
            const platform::UserFile read = platform::readUserFile(file, platform::kLargestUserDataFile);
            ASSERT_EQ(read.outcome, platform::UserFileOutcome::unreadable);
            RememberProgramFile(file, read.stamp);
            const std::string others = "another program's catalogue";
            const auto readAt = [](const std::string& at) {
                return platform::readUserFile(at, platform::kLargestUserDataFile).stamp;
            };
            CKnownFile window;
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
                case Meanwhile::readByAWindow:
                    fs::remove(file);
                    platform::writeFileAtomically(file, others);
                    window.Remember(file, readAt(file));
                    break;
                case Meanwhile::readByTheProgram:
                    // Under another of its names.
                    fs::remove(file);
                    platform::writeFileAtomically(file, others);
                    fs::create_symlink(file, folder.file("other.bin"));
                    RememberProgramFile(folder.file("other.bin"), readAt(folder.file("other.bin")));
                    break;
            }
            const std::string saved = row.throughALink ? folder.file("link.bin") : file;
            if (row.throughALink)
                fs::create_symlink(file, saved);
            testing::RecordingPresenter presenter;
            presenter.answer = row.answer;
            const bool refused = row.meanwhile == Meanwhile::nothing && refusal(kind.kind) != 0;
            bool written = false;
            try {
                written = SaveProgramFile(saved, "this copy's catalogue");
            } catch (const platform::FileError& failure) {
                EXPECT_EQ(failure.errorNumber(), refusal(kind.kind))
                    << "Yes to what a save refuses: its own refusal";
            }
            EXPECT_EQ(written, row.written && !refused);
            ASSERT_EQ(presenter.boxes.size(), row.asked ? 1u : 0u);
            if (row.asked) {
                EXPECT_TRUE(presenter.boxes[0].defaultNo);
                // Named as the file a Yes replaces: the one behind the link.
                const std::string named = row.throughALink ? saved + " (a link to " + file + ")" : saved;
                EXPECT_EQ(presenter.boxes[0].text,
                          named + " could not be read: what it holds is unknown.\nDo you want to replace it?");
            }
            if (row.meanwhile == Meanwhile::madeAFile) {
                EXPECT_EQ(platform::testing::fileBytes(file), written ? "this copy's catalogue" : others);
            }
            if (row.meanwhile == Meanwhile::nothing && !written) {
                EXPECT_TRUE(obstacle.Kept()) << "the engineer's file as it was";
            }
            if (written) {
                // What this save wrote is known: the next asks nothing (the
                // file keeps the mode it replaced: readable again, so that
                // the next save can tell it holds the same bytes).
                if (kind.kind == Unreadable::writeOnly)
                    fs::permissions(file, fs::perms::owner_read, fs::perm_options::add);
                presenter.boxes.clear();
                EXPECT_TRUE(SaveProgramFile(saved, "this copy's catalogue, again"));
                EXPECT_TRUE(presenter.boxes.empty());
            }
        }
    }
    ForgetProgramFiles();
}

}  // namespace
}  // namespace framework
