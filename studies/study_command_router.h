#pragma once

// The command route of a study window, one for every study: Open, Save,
// Save As and Default Values go to the study's documents and clear or mark
// its unsaved changes, Close closes the window, and the study's own commands
// (Calculate, Parametric Studies, Last Results, Help) come from its logic as
// rows of ids with their rule and action. A study's logic owns one router
// beside its documents and forwards its command target to it.

#include <functional>
#include <string>
#include <vector>

#include "appcore/command_target.h"
#include "studies/study_documents.h"
#include "studies/study_window_host.h"

namespace studies {

// One of a study's own commands.
struct StudyCommand {
    // The menu's id and the toolbar's (one may be missing).
    std::vector<int> ids;
    // Whether it may run now; empty: whenever the window is open. A
    // disabled command does nothing when it comes.
    std::function<bool(int id)> enabled;
    std::function<void(int id)> run;
};

class StudyCommandRouter : public appcore::CommandTarget {
public:
    // `documents` and `host` must outlive the router. `markModified` records
    // whether the study has unsaved changes; empty, the host's SetModified
    // does.
    template <typename Study>
    StudyCommandRouter(CStudyDocuments<Study>& documents, StudyWindowHost& host, std::vector<StudyCommand> commands,
                       std::function<void(bool modified)> markModified = {})
        : StudyCommandRouter(
              DocumentSteps{[&documents] { return documents.OnFileOpen(); },
                            [&documents] { return documents.OnFileSave(); },
                            [&documents] { return documents.OnFileSaveAs(); },
                            [&documents] { return documents.OnDefaultValues(); },
                            [&documents](const std::string& path) { return documents.OpenFile(path); }},
              host, std::move(commands), std::move(markModified)) {}

    // Save, or Save As when the study has no file yet: true when the file
    // was written, which leaves no unsaved changes. The document's save
    // before its window closes.
    bool Save();
    // Open of the file at `path` without asking for it (the study of a
    // window of another kind, opened in this new window): true when the
    // study was read, which leaves no unsaved changes.
    bool OpenFile(const std::string& path);

    bool handles(int id) const override;
    bool isEnabled(int id) const override;
    void execute(int id) override;

private:
    // Each is true when it changed the study from or to a file.
    struct DocumentSteps {
        std::function<bool()> open;
        std::function<bool()> save;
        std::function<bool()> saveAs;
        std::function<bool()> defaultValues;
        std::function<bool(const std::string&)> openFile;
    };

    StudyCommandRouter(DocumentSteps documents, StudyWindowHost& host, std::vector<StudyCommand> commands,
                       std::function<void(bool modified)> markModified);
    // The study's command of the id; null when the id is not one.
    const StudyCommand* Find(int id) const;

    DocumentSteps m_documents;
    StudyWindowHost& m_host;
    std::vector<StudyCommand> m_commands;
    std::function<void(bool)> m_markModified;
};

}  // namespace studies
