#pragma once

// What every study window does for its logic, whatever the study: the
// document's title, its unsaved-changes flag and closing the window. Each
// study's host adds what only that study asks (its dialogs, its
// calculation); the window implements both over Qt (studies/ui/study_window.h),
// tests in memory.

#include <string>

#include "results/results_name.h"

namespace studies {

class StudyWindowHost {
public:
    virtual ~StudyWindowHost() = default;
    // The document's title, a text of the code page.
    virtual std::string DocumentTitle() const = 0;
    // Titles the document after the file it now shows: `path` is the file
    // system's name, which the window's title and its questions show as it
    // is. The study's results keep their name (NameResultsAfterDocument).
    virtual void SetDocumentTitle(const std::string& path) = 0;
    // The results windows opened so far keep the name they have: another
    // study takes the window's place (Open, Default Values), or new results
    // take the place of those they show. A later Save As renames only the
    // windows of the study's own results.
    virtual void ReleaseResultsWindows() = 0;
    // The study's results carry the document's present name: they were
    // calculated or read under it, or the study was saved under it with the
    // inputs they were calculated from. The results windows of the study's
    // results take it, and those opened later show it. `name.inputsChanged`:
    // the file of that name holds other inputs than those the results were
    // calculated from, which their titles say; the windows tell it again
    // from the file once it changes (results::ResultsName).
    virtual void NameResultsAfterDocument(const results::ResultsName& name) = 0;
    // The study has (or no longer has) changes that are not saved; the
    // window's document keeps the flag for the question before it closes.
    virtual void SetModified(bool modified) = 0;
    // Before another study replaces this one: asks "Save changes to
    // <title>?" when the study has unsaved changes and saves on Yes. False
    // when the engineer cancels or the save did not happen: the study stays.
    virtual bool SaveModified() = 0;
    // Closes the window; the document asks first when the study has
    // unsaved changes.
    virtual void CloseWindow() = 0;
};

}  // namespace studies
