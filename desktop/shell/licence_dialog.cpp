/*
 * Reads the licence file into memory, with line ends and length checked, and shows it in a modal
 * dialog. ReadLicenceText reports failure through a message number instead of throwing;
 * OnInitDialog shows that message or fills the box. RunLicenceViewer loads the text before it runs
 * the dialog, so a failure is reported first.
 */
#include "desktop/shell/licence_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <utility>

#include "desktop/ui/qt_text.h"
#include "framework/messages.h"
#include "platform/user_file.h"

namespace shell {

LicenceText ReadLicenceText(const std::string& path) {
    // Counted as the text-mode reader counts: one per character delivered
    // (a CR LF pair delivers one), plus the attempt that meets the end.
    constexpr std::size_t kMaxCharacters = kLicenceBufferSize - 2;
    // Every two bytes deliver one character at the least: a file of more
    // bytes than this holds too many.
    const platform::UserFile file = platform::readUserFile(path, 2 * kMaxCharacters + 1);
    if (file.outcome == platform::UserFileOutcome::tooLarge)
        return {5801, {}};
    if (!file.wasRead())
        return {5800, {}};
    std::string text;
    bool pendingCr = false;
    for (const char c : file.bytes) {
        // A CR waits until the next byte shows whether it belongs to a pair: CR LF gives LF, CR x
        // gives both characters, and CR CR LF gives CR LF.
        if (pendingCr && c != '\n')
            text.push_back('\r');
        pendingCr = c == '\r';
        if (!pendingCr)
            text.push_back(c);
        // The limit works out at 499998, so the 499999th character ends the reading.
        if (text.size() > kMaxCharacters)
            return {5801, {}};
    }
    // A CR as the very last byte is still waiting here. It may be the character that passes the
    // limit, hence the second check.
    if (pendingCr)
        text.push_back('\r');
    if (text.size() > kMaxCharacters)
        return {5801, {}};
    return {0, std::move(text)};
}

CEulaDlg::CEulaDlg(QWidget* parent) : ui::CalyxDialog(parent) {
    setObjectName(QStringLiteral("CEulaDlg"));
    setWindowTitle(QStringLiteral("End User License Agreement"));
    m_text = new QTextEdit(this);
    m_text->setObjectName(QStringLiteral("c2025"));
    m_text->setReadOnly(true);
    m_text->setAcceptRichText(false);
    m_text->setLineWrapMode(QTextEdit::WidgetWidth);
    auto* ok = makeButton(QStringLiteral("Ok"), QStringLiteral("c1"), this);
    auto* cancel = makeButton(QStringLiteral("Cancelar"), QStringLiteral("c2"), this);
    cancel->setHidden(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addLayout(buttons);
    resize(600, 460);
}

void CEulaDlg::OnInitDialog() { OnInitDialog("../license.txt"); }

void CEulaDlg::OnInitDialog(const std::string& path) {
    const LicenceText licence = ReadLicenceText(path);
    if (licence.message != 0) {
        framework::ShowErrorMessage(licence.message);
        return;
    }
    // Set as plain text, so a "<" in the file is shown and not read as markup.
    m_text->setPlainText(ui::toQString(licence.text));
}

void RunLicenceViewer(QWidget* parent) {
    CEulaDlg dialog(parent);
    dialog.OnInitDialog();
    dialog.runModal();
}

}  // namespace shell
