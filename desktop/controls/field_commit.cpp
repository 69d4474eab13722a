#include "desktop/controls/field_commit.h"

#include <QWidget>
#include <string>

#include "desktop/controls/edit_grid.h"
#include "desktop/controls/numeric_edit.h"
#include "desktop/controls/numeric_filter.h"
#include "desktop/ui/qt_text.h"
#include "forms/typed_numbers.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/settings_files.h"

namespace controls {
namespace {

// Why the edit's text cannot be committed; empty when it can.
std::string commitRefusal(const CNumericEdit& edit) {
    if (std::string refusal = edit.TextRefusal(); !refusal.empty())
        return refusal;
    if (edit.mode() != kModeFreeText && edit.isModified() && edit.text().trimmed().isEmpty())
        return forms::NotTakenMessage(ui::toCp1252(edit.text()));
    return {};
}

}  // namespace

bool CommitFocusedField(QWidget& view) {
    QWidget* focused = view.window()->focusWidget();
    if (focused == nullptr || (focused != &view && !view.isAncestorOf(focused)))
        return true;
    auto* edit = qobject_cast<CNumericEdit*>(focused);
    // A grid's editor goes into its cell when the grid commits it.
    if (edit == nullptr || qobject_cast<CGridInPlaceEdit*>(edit) != nullptr || !edit->isEnabled() ||
        edit->isReadOnly())
        return true;
    const std::string refusal = commitRefusal(*edit);
    if (refusal.empty())
        return true;
    // The focus comes back first, so that the box gives it back here.
    edit->setFocus();
    framework::CurrentPresenter().ShowError(framework::CurrentConfiguration().PROGRAMTITLE, refusal);
    return false;
}

}  // namespace controls
