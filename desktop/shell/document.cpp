#include "desktop/shell/document.h"

#include "framework/messages.h"
#include "platform/cp1252.h"
#include "platform/file_name_text.h"

namespace shell {

CDocument::CDocument() {
    static std::uint64_t lastId = 0;
    m_id = ++lastId;
}

void CDocument::SetPathName(const std::string& path) {
    m_title = platform::textOfFileName(path);
    m_shownTitle.clear();
    m_pathName = path;
}

std::string CDocument::ShownTitle() const {
    if (!m_pathName.empty())
        return m_pathName;
    return m_shownTitle.empty() ? platform::cp1252ToUtf8(m_title) : m_shownTitle;
}

bool CDocument::SaveModified() {
    if (!m_modified)
        return !m_closeQuestion || m_closeQuestion();
    // A file is named as the file system names it; a title is a text.
    const int answer = m_pathName.empty() ? framework::AskYesNoCancel("Save changes to " + m_title + "?")
                                          : framework::AskYesNoCancelUtf8("Save changes to " + m_pathName + "?");
    switch (answer) {
        case framework::kIdYes:
            // A save that did not happen (chooser cancelled, write failed)
            // keeps the window.
            return m_save && m_save();
        case framework::kIdNo:
            return true;
        default:
            return false;
    }
}

}  // namespace shell
