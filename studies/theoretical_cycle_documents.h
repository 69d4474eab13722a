#pragma once

// The document commands of a theoretical-cycle window: Open, Save, Save As
// and Default Values, over the study they own. The window supplies the steps
// that read its controls into the study and show the study again; files are
// chosen through DocumentFiles and every message goes through the message
// presenter. A failed open or save changes nothing in memory.

#include <functional>
#include <memory>
#include <string>

namespace studies {

class CTheoreticalCycle;
class DocumentFiles;

class CTheoreticalCycleDocuments {
public:
    struct ViewSteps {
        // Reads the controls into the study.
        std::function<void()> storeControls;
        // Puts the whole study on the form again (inputs released, lists,
        // edits, options, units, the parametric box from the study, locks).
        std::function<void()> showCycle;
        // Sets the title of the window's document.
        std::function<void(const std::string&)> setTitle;
    };

    // `files` must outlive the object.
    CTheoreticalCycleDocuments(ViewSteps steps, DocumentFiles& files);
    ~CTheoreticalCycleDocuments();

    CTheoreticalCycle& study() { return *m_study; }
    const CTheoreticalCycle& study() const { return *m_study; }

    // Each is true when it did its work: a file was loaded, the study was
    // written, the default study replaced the old one.
    bool OnFileOpen();
    bool OnFileSave();
    bool OnFileSaveAs();
    bool OnDefaultValues();
    // The study copies the loaded one, results included, remembers the file
    // name and folder, takes "folder/name" as title and is shown.
    void ShowLoadedCycle(const CTheoreticalCycle& loaded, const std::string& fileName, const std::string& folder);

    // Where a file dialog starts: the last chosen file, else the
    // preferences' folder of theoretical cycles.
    static std::string InitialLocation();

private:
    // Writes the study to path; false (and 5025) when it cannot be written.
    bool Write(const std::string& path);

    ViewSteps m_steps;
    DocumentFiles& m_files;
    std::unique_ptr<CTheoreticalCycle> m_study;
};

// The folder of a path up to its last "/" (empty without one) and the name
// after it.
void SplitDocumentPath(const std::string& path, std::string& folder, std::string& name);

}  // namespace studies
