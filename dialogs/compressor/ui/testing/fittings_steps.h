#pragma once

// The pipe fittings dialog driven as the engineer drives it, for the tests
// of the dialogs that open it.

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QPoint>
#include <QString>
#include <QTest>

#include "desktop/ui/testing/child_by_id.h"
#include "dialogs/compressor/pipe_fittings_form.h"
#include "forms/dialog_results.h"

namespace compressor::testing {

// Ticks a fitting (a click on its box: the caption is shorter than the
// control), types its count over the one shown and presses Ok; the dialog's
// result.
inline int AcceptFitting(QDialog& fittings, const pipe_fittings_form::FittingRow& row, const QString& count) {
    fittings.show();
    auto* box = ui::testing::Child<QAbstractButton>(fittings, row.check);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    QLineEdit* edit = ui::testing::Child<QLineEdit>(fittings, row.count);
    edit->selectAll();
    QTest::keyClicks(edit, count);
    QTest::mouseClick(ui::testing::Child<QAbstractButton>(fittings, forms::kIdOk), Qt::LeftButton);
    return fittings.result();
}

}  // namespace compressor::testing
