#pragma once

// Documents of the shell. They hold almost nothing: case data lives in the
// study views, results in the result views (results/ui/results_doc.h). A document knows its template
// and its title; the child frame around its view owns it.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "appcore/command_target.h"

namespace shell {

class CDocTemplate;

class CDocument : public appcore::CommandTarget {
public:
    CDocument();
    virtual ~CDocument() = default;

    // A number no other document of the program has had: a window that
    // shows another document's data (a study's results) knows it by it.
    std::uint64_t Id() const { return m_id; }

    // The title as a text of the code page ("Theo1", "MX\xB2 Component1");
    // for a document that shows its file, made from the file's path (what
    // the code page lacks left out).
    const std::string& GetTitle() const { return m_title; }
    void SetTitle(const std::string& title) { SetTitle(title, {}); }
    // A title that names another document's file ("Results - " and the
    // study's path): the window shows `shownTitle`, in UTF-8, while the
    // title keeps what the code page holds of it.
    void SetTitle(const std::string& title, const std::string& shownTitle) {
        m_title = title;
        m_shownTitle = shownTitle;
        m_pathName.clear();
    }
    // The file the document was opened from or saved to, as the file system
    // names it; empty for a document that shows no file.
    const std::string& GetPathName() const { return m_pathName; }
    void SetPathName(const std::string& path);
    // What the window's title shows, in UTF-8: the file's own name when the
    // document shows one, else the shown title it was given, else the title.
    std::string ShownTitle() const;
    const CDocTemplate* GetDocTemplate() const { return m_template; }
    void SetDocTemplate(const CDocTemplate* docTemplate) { m_template = docTemplate; }

    // Unsaved changes: the study's inputs changed or results were calculated
    // since it was last saved or opened. Its view keeps the flag; result and
    // detail documents never have changes.
    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }
    // How the view saves the document: Save, or Save As without a file; true
    // only when the file was written.
    void SetSaveHandler(std::function<bool()> save) { m_save = std::move(save); }

    // Before the window closes, by any path. Without changes: true. With
    // changes: asks "Save changes to <shown title>?" with Yes, No and Cancel
    // (a file's path as the file system names it); Yes
    // saves and is true only when the save succeeded, No is true and lets
    // the changes go, Cancel is false.
    bool SaveModified();
    // A question for a window without changes to save that still holds
    // something the close would lose (inputs typed in a window that has no
    // file): SaveModified asks it when there is nothing to save, and its
    // answer is SaveModified's. None: such a window closes without asking.
    void SetCloseQuestion(std::function<bool()> ask) { m_closeQuestion = std::move(ask); }

    bool handles(int) const override { return false; }
    bool isEnabled(int) const override { return false; }
    void execute(int) override {}

private:
    std::uint64_t m_id;
    std::string m_title;
    std::string m_shownTitle;
    std::string m_pathName;
    const CDocTemplate* m_template = nullptr;
    bool m_modified = false;
    std::function<bool()> m_save;
    std::function<bool()> m_closeQuestion;
};

// The document of the study, property and theoretical-results windows.
class CCalyxDoc : public CDocument {};

}  // namespace shell
