/*
 * Routes a command id in two stages: a fixed switch for the document commands, then a search of
 * the study's own rows. The switches in handles and execute list the same ids, so an id added to
 * one belongs in the other too. Each document step returns whether it took effect, and only a true
 * result changes the unsaved-changes mark.
 */
#include "studies/study_command_router.h"

#include <algorithm>

#include "appcore/command_ids.h"

namespace studies {

namespace cmd = appcore::cmd;

// The fallback markModified captures this, so the router must stay at the address where it was
// built.
StudyCommandRouter::StudyCommandRouter(DocumentSteps documents, StudyWindowHost& host,
                                       std::vector<StudyCommand> commands,
                                       std::function<void(bool modified)> markModified)
    : m_documents(std::move(documents)),
      m_host(host),
      m_commands(std::move(commands)),
      m_markModified(markModified ? std::move(markModified)
                                  : [this](bool modified) { m_host.SetModified(modified); }) {}

// The pointer leads into m_commands, which does not change after construction. If two rows list
// the same id, the first one wins.
const StudyCommand* StudyCommandRouter::Find(int id) const {
    for (const StudyCommand& command : m_commands)
        if (std::find(command.ids.begin(), command.ids.end(), id) != command.ids.end())
            return &command;
    return nullptr;
}

bool StudyCommandRouter::Save() {
    if (!m_documents.save())
        return false;
    m_markModified(false);
    return true;
}

bool StudyCommandRouter::OpenFile(const std::string& path) {
    if (!m_documents.openFile(path))
        return false;
    m_markModified(false);
    return true;
}

bool StudyCommandRouter::handles(int id) const {
    switch (id) {
        case appcore::cmd::kOpen:
        case appcore::cmd::kToolOpen:
        case appcore::cmd::kSave:
        case appcore::cmd::kToolSave:
        case appcore::cmd::kSaveAs:
        case appcore::cmd::kDefaultValues:
        case appcore::cmd::kToolDefaultValues:
        case appcore::cmd::kToolClose:
            return true;
        default:
            return Find(id) != nullptr;
    }
}

// An id with a row follows that row's rule, an empty rule meaning allowed; an id without one is
// enabled exactly when it is a document command.
bool StudyCommandRouter::isEnabled(int id) const {
    if (const StudyCommand* command = Find(id))
        return !command->enabled || command->enabled(id);
    return handles(id);
}

void StudyCommandRouter::execute(int id) {
    switch (id) {
        case appcore::cmd::kOpen:
        case appcore::cmd::kToolOpen:
            // An opened file replaces the study: unsaved changes are asked
            // for first, as before the window closes.
            if (m_host.SaveModified() && m_documents.open())
                m_markModified(false);
            return;
        case appcore::cmd::kSave:
        case appcore::cmd::kToolSave:
            Save();
            return;
        case appcore::cmd::kSaveAs:
            if (m_documents.saveAs())
                m_markModified(false);
            return;
        case appcore::cmd::kDefaultValues:
        case appcore::cmd::kToolDefaultValues:
            // Marks the study modified, where Open and Save clear the mark: the default values
            // have not been written to a file.
            if (m_documents.defaultValues())
                m_markModified(true);
            return;
        case appcore::cmd::kToolClose:
            m_host.CloseWindow();
            return;
        default:
            break;
    }
    if (const StudyCommand* command = Find(id); command != nullptr && isEnabled(id))
        command->run(id);
}

}  // namespace studies
