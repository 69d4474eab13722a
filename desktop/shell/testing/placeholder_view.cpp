/*
 * Makes a widget of two labels, the document template's type name over a fixed note, and answers a
 * single command, kToolClose, by closing the child frame around it. UsePlaceholderViews puts this
 * widget over the templates that a registry holds at the time of the call.
 */
#include "desktop/shell/testing/placeholder_view.h"

#include <QLabel>
#include <QVBoxLayout>

#include "appcore/command_ids.h"
#include "desktop/shell/child_frame.h"
#include "desktop/shell/doc_template.h"
#include "desktop/shell/document.h"
#include "desktop/shell/view_frame.h"
#include "desktop/ui/qt_text.h"

namespace shell::testing {

PlaceholderView::PlaceholderView(CDocument& document, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("placeholderView"));
    // A document without a template is allowed: its title label is then empty.
    const CDocTemplate* docTemplate = document.GetDocTemplate();
    const QString name = docTemplate != nullptr ? ui::toQString(docTemplate->GetTypeName()) : QString();
    auto* title = new QLabel(name, this);
    QFont font = title->font();
    // Scales the label's own font, so the title follows the desktop: 10 pt gives 14 pt.
    font.setPointSizeF(font.pointSizeF() * 1.4);
    font.setBold(true);
    title->setFont(font);
    auto* note = new QLabel(QStringLiteral("This window has no content in this version of the program."), this);
    note->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(title);
    layout->addWidget(note);
    layout->addStretch();
    setMinimumSize(460, 260);
}

bool PlaceholderView::handles(int id) const { return id == appcore::cmd::kToolClose; }

bool PlaceholderView::isEnabled(int id) const { return id == appcore::cmd::kToolClose; }

void PlaceholderView::execute(int id) {
    if (id == appcore::cmd::kToolClose)
        CloseViewFrame(this);
}

void UsePlaceholderViews(TemplateRegistry& registry) {
    // A template added after this loop keeps the factory it came with, so registration must come
    // first.
    for (const auto& docTemplate : registry.Templates())
        docTemplate->SetViewFactory([](CDocument& document) { return new PlaceholderView(document); });
}

}  // namespace shell::testing
