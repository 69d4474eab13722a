#include "app/controls/form_dialog.h"

#include "app/ui/dialog_results.h"
#include "app/ui/form.h"

namespace controls {

FormDialog::FormDialog(const ui::Form& form, const QString& caption, QWidget* parent)
    : PictureDialog(parent), m_form(*this, form) {
    setWindowTitle(caption);
    setFixedSize(m_form.Size());
    setCancelResult(ui::kIdCancel);
    if (!ui::ControlsOf(form, ui::Kind::Picture).empty())
        m_form.ShowPictures(CreatePictureList());
    if (m_form.Widget(ui::kIdOk) != nullptr)
        m_form.OnClicked(ui::kIdOk, [this] {
            if (OnOk())
                done(ui::kIdOk);
        });
    if (m_form.Widget(ui::kIdCancel) != nullptr)
        m_form.OnClicked(ui::kIdCancel, [this] { reject(); });
}

FormDialog::~FormDialog() = default;

QSize FormDialog::sizeHint() const { return m_form.Size(); }

void FormDialog::reject() {
    OnCancel();
    PictureDialog::reject();
}

}  // namespace controls
