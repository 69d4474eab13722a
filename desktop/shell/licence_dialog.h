#pragma once

// The licence-agreement viewer: the text of "../license.txt" (in the data
// folder, one above the program's working folder) in a read-only box.

#include <string>

#include "desktop/ui/calyx_dialog.h"

class QTextEdit;

namespace shell {

// Read attempts of the viewer, the one that meets the end of the file
// included: a text needing this many is refused.
inline constexpr int kLicenceBufferSize = 500000;

struct LicenceText {
    int message = 0;   // 0, 5800 (no file) or 5801 (too long)
    std::string text;  // Windows-1252, CR LF made LF; empty after a message
};

// Reads the file as text: every CR LF becomes LF. A text of at most
// kLicenceBufferSize - 2 characters (after that) is accepted; a longer one
// gives 5801 and no text; a file that cannot be read gives 5800.
LicenceText ReadLicenceText(const std::string& path);

class CEulaDlg : public ui::CalyxDialog {
    Q_OBJECT
public:
    explicit CEulaDlg(QWidget* parent = nullptr);
    // Reads "../license.txt" into the box; on failure shows the message and
    // stays open with the box empty.
    void OnInitDialog();
    void OnInitDialog(const std::string& path);

private:
    QTextEdit* m_text;
};

void RunLicenceViewer(QWidget* parent);

}  // namespace shell
