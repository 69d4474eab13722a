#pragma once

// The document commands of a study window: Open, Save, Save As and Default
// Values, over the study they own (a theoretical cycle, a working cycle, a
// stand-alone exchanger). The window supplies the steps that read its
// controls into the study and show the study again; files are chosen through
// DocumentFiles and every message goes through the message presenter. A file
// loads into a scratch study that the window's study copies only when the
// load succeeded; a failed open or save changes nothing in memory. The
// document keeps the path of its file as the file system names it and saves
// there; the window's title shows it as it is, and the names stored in the
// file are texts of the code page made from it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/file_changes.h"
#include "platform/file_stamp.h"
#include "results/results_name.h"
#include "studies/results_inputs.h"

namespace appcore {
class DocumentFiles;
}  // namespace appcore
namespace cycle {
class CRealCycle;
}  // namespace cycle

namespace studies {

// What differs between the kinds of study document.
struct StudyFileType {
    // In the chooser's form: "Working Cycle file (*.rcf);;All files (*)".
    const char* filter = "";
    // Added to a name without one: ".rcf".
    const char* extension = "";
    // Where the first file dialog starts (a folder of the preferences).
    std::function<std::string()> defaultFolder;
    // Whether Default Values asks 5000 before it replaces the study.
    bool askBeforeDefaults = true;
    // The document name of the windows of this kind ("Working"), a text of
    // the code page.
    const char* docName = "";
    // How a message names a study of this kind, in UTF-8: "a Working Cycle
    // study".
    const char* studyName = "";
};

// Study: a framework::CStudyCase with a constructor from its name, a
// kDefaultName, CopyAll (variables, members and results) and the text
// variables "LoadFileName" and "LoadFilePath".
template <typename Study>
class CStudyDocuments {
public:
    struct ViewSteps {
        // Reads the controls into the study.
        std::function<void()> storeControls;
        // Puts the whole study on the form again (after Open and Default
        // Values).
        std::function<void()> showStudy;
        // Titles the window's document after its file, given as the file
        // system names it.
        std::function<void(const std::string&)> setTitle;
        // The title of the window's document: a study never saved offers it
        // as its file name (may be empty: no name is offered then).
        std::function<std::string()> title = {};
        // After an Open that took a file (may be empty).
        std::function<void()> afterOpen = {};
        // Shows a loaded study where that differs from showStudy (may be
        // empty).
        std::function<void()> showLoaded = {};
        // Before another study takes the window's place (Open, Default
        // Values): what showed the former study stops following the
        // document (may be empty).
        std::function<void()> replacing = {};
        // The study's results take the document's present name (may be
        // empty): after an Open, after new results, and after a Save As
        // while the study's inputs are those its results were calculated
        // from. The name says whether the file of that name holds other
        // inputs than those they were calculated from (it was read so, or
        // saved so since), and their windows say so; it carries the file's
        // stamp and how to tell it again once the file changes, which holds
        // nothing of the window (the results' windows may outlive it).
        std::function<void(const results::ResultsName&)> nameResults = {};
        // How results that record their inputs tell whether they were
        // calculated from those of a study (may be empty: none record
        // them); it must hold nothing of the window. Results that say
        // nothing are taken as those of the inputs they came with, read or
        // calculated, until these change.
        RecordedInputsCheck<Study> resultsInputsChanged = {};
    };

    // `files` must outlive the object.
    CStudyDocuments(StudyFileType type, ViewSteps steps, appcore::DocumentFiles& files);
    ~CStudyDocuments();

    Study& study() { return *m_study; }
    const Study& study() const { return *m_study; }

    // Each is true when it changed the study from or to a file: Open took a
    // file, Save or Save As wrote one, Default Values replaced the study.
    // One file has one window: Open of a file that another window of the
    // program shows brings that window forward and loads nothing here, and
    // Save and Save As refuse such a file with 5025 ("it is open in another
    // window"), Save when a link put in place of this window's file leads
    // to it. A save over the file this window opened or saved asks first
    // when the file changed since (Write). Open reads the file once
    // (platform::readUserFile) and remembers the stamp of the bytes it
    // loaded; a file that is absent, cannot be read or is larger than any
    // study shows 5024 with the file and the system's reason and keeps the
    // window's study, and one that is there but could not be read is
    // remembered by the program as unread, so that any save over it asks
    // first (framework::MayReplaceUnreadFile). A file of another study kind,
    // which this kind cannot load, opens in a window of its own kind and
    // loads nothing here. Save As gives the study's results the new name
    // only while the study's inputs are those they were calculated from;
    // after a change they keep the name they were calculated under. A file
    // read or saved under the results' name that holds other inputs than
    // those they were calculated from marks them (nameResults). After a
    // save, whatever is named after a study file looks at its file again
    // (DocumentFiles::StudyFileWritten): results of another window named
    // after the file written.
    bool OnFileOpen();
    bool OnFileSave();
    bool OnFileSaveAs();
    bool OnDefaultValues();
    // Open of the file at `chosen` without asking for it: the file a window
    // of another kind was asked to open.
    bool OpenFile(const std::string& chosen);
    // The study holds new results, calculated from its present inputs under
    // the document's present name: they take that name, and a later Save As
    // gives them the new one only while the study's inputs stay those. The
    // study's file is read once: where it holds other inputs (unsaved
    // changes, another program's since) or cannot be read, the results are
    // marked from the start, until a save writes their inputs there.
    void ResultsCalculated();
    // The study copies the loaded one, results included, remembers the file
    // (its path, and its name and folder as texts in `LoadFileName` and
    // `LoadFilePath`), is titled after the path and is shown. The results
    // take the file's name (as `stamp` stamps it), marked when they say
    // they were calculated from other inputs than the file holds.
    void ShowLoadedStudy(const Study& loaded, const std::string& path, const platform::FileStamp& stamp);

    // Where a file dialog starts: the folder of the last chosen file, else
    // the type's default folder.
    std::string InitialLocation() const;
    // The name Save As offers: the name of the study's file, else the
    // document's title with the type's extension when the title is a bare
    // name (a new window's "Working1"), else none.
    std::string OfferedName() const;

private:
    // Puts the name and folder of `path` into the study as texts.
    void NameFile(const std::string& path);
    // Whether the study holds results of other inputs than those it holds
    // now, its InputsDigestOf being `digest` (OtherInputsThan).
    bool ResultsOfOtherInputs(std::uint64_t digest) const;
    // The results take the document's present name (nameResults), marked
    // when `inputsChanged`, with the stamp of its file as `stamp` has it.
    void NameResults(bool inputsChanged, const platform::FileStamp& stamp);
    // A study file was written here: whatever is named after one looks
    // again (DocumentFiles::StudyFileWritten).
    void Written();
    // A file that does not load as this kind but whole as another study
    // kind goes to a new window of that kind, or, where the program opens
    // none, a message names its kind. False when it is no study of another
    // kind.
    bool OpenedAsAnotherKind(const std::string& path, std::string_view bytes);
    // Writes the study to path (behind the links there); false, and 5025
    // with the file and the system's reason, when it cannot be written, or
    // with "it is open in another window" when the file behind the links is
    // one that another window shows (one file, one window), before the save
    // or by its last check before the rename. When the program could not
    // read the file there (framework::MayReplaceUnreadFile), or the file
    // this window last opened or saved at that path changed since, or
    // changes while it is saved, asks first (framework::SaveUnlessKept); No
    // writes nothing and is false.
    bool Write(const std::string& path);

    StudyFileType m_type;
    ViewSteps m_steps;
    appcore::DocumentFiles& m_files;
    std::unique_ptr<Study> m_study;
    // The file the study was opened from or last saved to; empty for a
    // study never saved (and after Default Values).
    std::string m_path;
    // That file as this window last read or wrote it.
    framework::CKnownFile m_known;
    // What the study's results know of their inputs since they were
    // calculated or read; none while the study holds no results.
    std::optional<ResultsInputs> m_resultsInputs;
    // The file the results are named after (empty for a study never saved);
    // none after Default Values.
    std::optional<std::string> m_resultsPath;
};

class CTheoreticalCycle;
class CStandAloneCorvex;

// The ".tcf", ".rcf" and ".shf" documents.
StudyFileType TheoreticalCycleFileType();
StudyFileType WorkingCycleFileType();
StudyFileType StandAloneCorvexFileType();
using CTheoreticalCycleDocuments = CStudyDocuments<CTheoreticalCycle>;
using CWorkingCycleDocuments = CStudyDocuments<cycle::CRealCycle>;
using CStandAloneCorvexDocuments = CStudyDocuments<CStandAloneCorvex>;

}  // namespace studies
