#pragma once

// A dialog built from its form table (forms/form.h): the controls of the
// table with the table's ids as "c<id>" (controls::QtFormWindow), the size
// of the form, and the pictures of its picture rows painted by the dialog.
// The rows with the ids forms::kIdOk ("Ok") and forms::kIdCancel ("Cancel") end
// it: Ok runs OnOk and ends the dialog with kIdOk when that returns true;
// Cancel, Escape and the close box run OnCancel, then put back what the
// form kept for Cancel (forms::FormWindow::KeepForCancel), and end it with
// kIdCancel, never with Qt's Rejected. Enter clicks the focused push button, else only
// a default button of the table (ui::CalyxDialog).
// The dialog's logic reaches the controls through Form().

#include <QSize>
#include <QString>

#include "desktop/controls/picture_list.h"
#include "desktop/controls/qt_form_window.h"

namespace controls {

class FormDialog : public PictureDialog {
    Q_OBJECT
public:
    // The form must outlive the dialog (the forms' tables are constants).
    FormDialog(const forms::Form& form, const QString& caption, QWidget* parent = nullptr);
    ~FormDialog() override;

    QtFormWindow& Form() { return m_form; }
    QSize sizeHint() const override;

    void reject() override;

protected:
    // The checks and stores of Ok; true ends the dialog with kIdOk.
    virtual bool OnOk() { return true; }
    // What Cancel does before the dialog ends with kIdCancel.
    virtual void OnCancel() {}

private:
    QtFormWindow m_form;
};

}  // namespace controls
