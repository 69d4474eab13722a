#include "desktop/shell/document.h"

#include "framework/messages.h"

namespace shell {

bool CDocument::SaveModified() {
    if (!m_modified)
        return true;
    switch (framework::AskYesNoCancel("Save changes to " + m_title + "?")) {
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
