#pragma once

// Answers the next file dialog that runs as a user would: types a name into
// its name field and presses its Open or Save button.

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

namespace ui::testing {

// Types `name` into the next file dialog that runs and presses its Save or
// Open button, after `before` did what it does to the dialog; records the
// folder the dialog showed first. A dialog that stays open after that (the
// button disabled, the question answered No) is cancelled.
class TypeIntoNextFileDialog {
public:
    explicit TypeIntoNextFileDialog(QString name, std::function<void(QFileDialog&)> before = {})
        : m_name(std::move(name)), m_before(std::move(before)) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible())
                return;
            m_timer.stop();
            shown = dialog->directory().absolutePath();
            if (m_before)
                m_before(*dialog);
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(field, nullptr);
            field->setText(m_name);
            auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            ASSERT_NE(buttons, nullptr);
            buttons
                ->button(dialog->acceptMode() == QFileDialog::AcceptOpen ? QDialogButtonBox::Open
                                                                         : QDialogButtonBox::Save)
                ->click();
            if (dialog->isVisible())
                dialog->reject();
        });
        m_timer.start(5);
    }
    QString shown;

private:
    QString m_name;
    std::function<void(QFileDialog&)> m_before;
    QTimer m_timer;
};

}  // namespace ui::testing
