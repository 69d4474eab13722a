#pragma once

// The file questions and the wait of a study's document commands, and the
// program's other windows that may show the same file, as code without
// widgets reaches them. The program's implementation asks the file
// chooser of desktop/ui/seams.h (desktop/ui/chooser_document_files.h); tests
// script it through that chooser or fake this interface.

#include <optional>
#include <string>

namespace appcore {

class DocumentFiles {
public:
    virtual ~DocumentFiles() = default;
    // Each returns the chosen path, or an empty text when the user cancelled.
    // Paths (`folder`, `name` and the answer) are the file system's names
    // (UTF-8), never texts of the code page; title and filter are the
    // program's texts, the filter in the chooser's form:
    // "Theoretical Cycle file (*.tcf);;All files (*)". Each starts in
    // `folder`, which is never a file's path. The program's chooser adds the
    // extension of the filter's first pattern to a name typed without one.
    virtual std::string ChooseFileToOpen(const std::string& title, const std::string& folder,
                                         const std::string& filter) = 0;
    // Offers `name` (a bare file name; empty offers none). A file the save
    // would refuse (SaveRefusedAt) is refused before the chooser asks
    // whether to replace it.
    virtual std::string ChooseFileToSave(const std::string& title, const std::string& folder,
                                         const std::string& name, const std::string& filter) = 0;
    // The wait cursor while a file loads; calls nest.
    virtual void BeginWait() = 0;
    virtual void EndWait() = 0;

    // Whether another window of the program shows the file at `path` (the
    // same file under any of its names), so that one file has one window.
    // A study window's implementation looks among the program's windows;
    // these know of no other window.
    virtual bool OtherWindowShows(const std::string& path) const {
        (void)path;
        return false;
    }
    // Why a save to `path` will be refused as things are now: another
    // window shows that file ("it is open in another window"). None when it
    // may be written. Asked before any question about replacing the file.
    std::optional<std::string> SaveRefusedAt(const std::string& path) const {
        if (OtherWindowShows(path))
            return "it is open in another window";
        return std::nullopt;
    }
    // Brings that window forward; false when there is none.
    virtual bool BringOtherWindowForward(const std::string& path) {
        (void)path;
        return false;
    }
    // Opens the file at `path`, a study of another kind, in a new window of
    // the document name `docName` (a text of the code page), which reports
    // its own failure. False when the program opens no such window (none of
    // that name, one the configuration does not offer, too many windows
    // open); these open none.
    virtual bool OpenInWindowOfKind(const std::string& docName, const std::string& path) {
        (void)docName;
        (void)path;
        return false;
    }
    // The program has written a study file: whatever is named after one
    // (results) looks at its file again. These know of nothing named so.
    virtual void StudyFileWritten() {}
};

}  // namespace appcore
