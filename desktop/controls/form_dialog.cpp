#include "desktop/controls/form_dialog.h"

#include "forms/dialog_results.h"
#include "forms/form.h"

namespace controls {

FormDialog::FormDialog(const forms::Form& form, const QString& caption, QWidget* parent)
    : PictureDialog(parent), m_form(*this, form) {
    setWindowTitle(caption);
    setFixedSize(m_form.Size());
    setCancelResult(forms::kIdCancel);
    if (!forms::ControlsOf(form, forms::Kind::Picture).empty())
        m_form.ShowPictures(CreatePictureList());
    if (m_form.Widget(forms::kIdOk) != nullptr)
        m_form.OnClicked(forms::kIdOk, [this] {
            if (OnOk())
                done(forms::kIdOk);
        });
    if (m_form.Widget(forms::kIdCancel) != nullptr)
        m_form.OnClicked(forms::kIdCancel, [this] { reject(); });
}

FormDialog::~FormDialog() = default;

QSize FormDialog::sizeHint() const { return m_form.Size(); }

void FormDialog::reject() {
    OnCancel();
    // What the dialog edits, as it found it: no dialog's Cancel can forget it.
    m_form.Cancel();
    PictureDialog::reject();
}

}  // namespace controls
